// The content loader on arbitrary text for one of its four files, the other three as shipped.
// The first byte picks the file: 0 languages, 1 leagues, 2 transfers, 3 settings (the rest of
// the input is the file). scripts/fuzz.sh seeds it with the shipped files.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "game/core/LanguageContent.h"
#include "game/data/ContentStore.h"

namespace {

std::string Shipped(const char* name) {
    std::ifstream in(std::string(MW_CONTENT_DIR "/") + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (text.str().empty()) std::abort();  // the shipped content is missing
    return text.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string leagues = Shipped("leagues.json");
    static const std::string transfers = Shipped("transfers.json");
    static const std::string settings = Shipped("settings.json");
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string error;
    switch (data[0] % 4) {
        case 0: {
            LanguagesData languages;
            LoadLanguagesFromText(text, "languages.json", languages, error);
            break;
        }
        case 1: {
            ContentStore store;
            store.LoadFromText(text, transfers, settings, error);
            break;
        }
        case 2: {
            ContentStore store;
            store.LoadFromText(leagues, text, settings, error);
            break;
        }
        default: {
            ContentStore store;
            store.LoadFromText(leagues, transfers, text, error);
            break;
        }
    }
    // A refusal is always one line.
    if (error.find('\n') != std::string::npos) std::abort();
    return 0;
}
