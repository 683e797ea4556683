/*
 * Keeps the program's identity in one function-local static and builds environment variable names
 * from its prefix; the accessors hand out that same object, without locking.
 */
#include "engine/core/AppIdentity.h"

#include "engine/core/Log.h"

#include <cstdlib>

namespace mw {
namespace {

AppIdentity& Current() {
    static AppIdentity identity;
    return identity;
}

}  // namespace

void SetAppIdentity(AppIdentity identity) {
    Current() = std::move(identity);
    // Must follow the assignment above, as the lookup uses the new prefix; with an empty prefix it
    // finds nothing and the log level stays.
    if (auto level = AppEnvironment("LOG")) Log::SetLevel(Log::ParseLevel(*level));
}

const AppIdentity& CurrentAppIdentity() { return Current(); }

std::string AppEnvironmentVariable(std::string_view name) {
    const std::string& prefix = Current().environmentPrefix;
    if (prefix.empty()) return {};
    return prefix + "_" + std::string(name);
}

std::optional<std::string> AppEnvironment(std::string_view name) {
    const std::string variable = AppEnvironmentVariable(name);
    if (variable.empty()) return std::nullopt;
    const char* value = std::getenv(variable.c_str());
    if (!value) return std::nullopt;
    return std::string(value);
}

}  // namespace mw
