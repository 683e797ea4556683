#pragma once
#include "engine/core/AppIdentity.h"
#include "engine/core/Log.h"

#include <utility>

namespace testsupport {

// Makes `identity` the program's for one test, then puts the old one (and the log level) back.
class ScopedAppIdentity {
public:
    explicit ScopedAppIdentity(mw::AppIdentity identity)
        : old_(mw::CurrentAppIdentity()), level_(mw::Log::Level()) {
        mw::SetAppIdentity(std::move(identity));
    }
    ~ScopedAppIdentity() {
        mw::SetAppIdentity(old_);
        mw::Log::SetLevel(level_);
    }
    ScopedAppIdentity(const ScopedAppIdentity&) = delete;
    ScopedAppIdentity& operator=(const ScopedAppIdentity&) = delete;

private:
    mw::AppIdentity old_;
    mw::LogLevel level_;
};

}  // namespace testsupport
