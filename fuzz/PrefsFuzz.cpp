// The preference store on an arbitrary prefs.json: it is read on first use, read from and then
// written (the write walks every value it holds). The data folder lives in memory where it can.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/system/DataFolder.h"
#include "engine/system/Prefs.h"

namespace {

std::filesystem::path Folder() {
    const std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string tmpl = (base / "mw-prefs-fuzz-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) std::abort();
    return tmpl;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path folder = [] {
        mw::Log::SetSink([](mw::LogLevel, std::string_view) {});
        const auto f = Folder();
        mw::SetPersistentDataPath(f);
        return f;
    }();
    std::ofstream(folder / "prefs.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    mw::Prefs::Reload();
    const int language = mw::Prefs::GetInt("Language", 2);
    const std::string label = mw::Prefs::GetString("career0");
    mw::Prefs::SetInt("Sound", mw::Prefs::GetInt("Sound") == 0 ? 1 : 0);
    mw::Prefs::SetString("career1", label);
    mw::Prefs::Reload();
    // What was written reads back.
    if (mw::Prefs::GetString("career1") != label) std::abort();
    (void)language;
    return 0;
}
