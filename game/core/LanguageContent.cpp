/*
 * Turns the JSON text of the language file into a LanguagesData, or into one line saying what is
 * wrong with it. LoadLanguages reads the file and passes its text to LoadLanguagesFromText, which
 * checks the limits and the outer shape, then runs ReadLanguage on the entries in turn. There an
 * EntryReader keeps the first fault and turns later reads into no-ops, so the long list of fields
 * needs no test after each call. An empty fault string means success until the loader converts it
 * to its bool and adds the file's name.
 */
#include "game/core/LanguageContent.h"

#include <fmt/format.h>

#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "engine/system/Files.h"

namespace {

using nlohmann::json;

// Used only to name the expected language in the wrong-order error. Positions must follow
// LanguagesEnum, since the entry's index picks the name.
constexpr std::array<std::string_view, kLanguageCount> kLanguageNames = {
    "English", "Italiano", "Portugues", "Turkce", "Deutsch", "Espanol", "Francais",
};

// Same names, same order as MessageType.
constexpr std::array<std::string_view, kMessageTypeCount> kPoolNames = {
    "PositionBeginMessagesOpponent",
    "PositionBeginMessagesPass",
    "PositionBeginMessagesDrippling",
    "FailDefense",
    "FailDrippling",
    "CompletePass",
    "CompleteDrippling",
    "CompleteShoot",
    "FailKeeper",
    "FailCamera",
    "OpponentFail",
};

// Reads the fields of one language entry, stopping at the first fault. The first fault is
// the one reported, so fields are read in declaration order.
class EntryReader {
public:
    // The entry is held by reference, so the parsed document must outlive the reader; the prefix
    // is an own copy.
    EntryReader(const json& entry, std::string prefix) : entry_(entry), prefix_(std::move(prefix)) {}

    // The fault text doubles as the failure flag, so a message given to Fail must not be empty.
    bool Failed() const { return !fault_.empty(); }
    const std::string& Fault() const { return fault_; }

    // An empty string passes, as only presence and type are checked. On a fault the target keeps
    // its old value.
    void String(const char* name, std::string& out) {
        const json* value = Find(name);
        if (value == nullptr) return;
        if (!value->is_string()) {
            Fail(fmt::format("{}.{} must be a string", prefix_, name));
            return;
        }
        out = value->get<std::string>();
    }

    // A list of strings; count > 0 demands exactly that many, otherwise at least one.
    void Strings(std::string_view name, std::vector<std::string>& out, int count = 0) {
        const json* value = Find(name);
        if (value == nullptr) return;
        if (!value->is_array()) {
            Fail(fmt::format("{}.{} must be an array of strings", prefix_, name));
            return;
        }
        // With a count of 8, a list of 7 leagueNames in entry 2 gives "languages[2].leagueNames
        // has 7 entries, expected 8".
        if (count > 0 && value->size() != static_cast<size_t>(count)) {
            Fail(fmt::format("{}.{} has {} entries, expected {}", prefix_, name, value->size(), count));
            return;
        }
        if (value->empty()) {
            Fail(fmt::format("{}.{} is empty", prefix_, name));
            return;
        }
        // Collected in a local list, so a wrong element halfway through leaves the target as it
        // was.
        std::vector<std::string> lines;
        lines.reserve(value->size());
        for (size_t i = 0; i < value->size(); ++i) {
            const json& line = (*value)[i];
            if (!line.is_string()) {
                Fail(fmt::format("{}.{}[{}] must be a string", prefix_, name, i));
                return;
            }
            lines.push_back(line.get<std::string>());
        }
        out = std::move(lines);
    }

    void Language(const char* name, LanguagesEnum& out, int expected) {
        const json* value = Find(name);
        if (value == nullptr) return;
        // The type test is strict: 2.0 is a floating-point number in the parsed document and "2" a
        // string, so both are refused.
        if (!value->is_number_integer()) {
            Fail(fmt::format("{}.{} must be an integer", prefix_, name));
            return;
        }
        // Read as 64 bits so that a huge value is not cut down to a matching one: 4294967296 would
        // become 0 in a 32-bit int and pass for the first language.
        const auto got = value->get<long long>();
        if (got != expected) {
            Fail(fmt::format("{}.{} is {}, expected {} ({}); languages must be in this order", prefix_, name,
                             got, expected, kLanguageNames[static_cast<size_t>(expected)]));
            return;
        }
        out = static_cast<LanguagesEnum>(expected);
    }

private:
    // Each typed read starts here, and this test is what makes the first fault stick: after it,
    // Find yields null and the caller returns without touching its target or the fault. A field
    // present as JSON null is found, and then fails the caller's type test.
    const json* Find(std::string_view name) {
        if (Failed()) return nullptr;
        const auto it = entry_.find(name);
        if (it == entry_.end()) {
            Fail(fmt::format("{}.{} is missing", prefix_, name));
            return nullptr;
        }
        return &*it;
    }

    void Fail(std::string fault) { fault_ = std::move(fault); }

    const json& entry_;
    std::string prefix_;
    std::string fault_;
};

// Returns "" when the entry is sound, else the fault.
std::string ReadLanguage(const json& entry, int index, LanguageSystem& lang) {
    const std::string prefix = fmt::format("languages[{}]", index);
    // Tested before any field is read, because a lookup in a non-object finds nothing and the
    // fault would wrongly say that flag is missing.
    if (!entry.is_object()) return prefix + " must be an object";

    EntryReader r(entry, prefix);
    r.String("flag", lang.flag);
    // The index is also the expected value, so entries that were swapped are reported here, before
    // their pools and menu texts are read.
    r.Language("languageEnum", lang.languageEnum, index);
    r.String("languageName", lang.languageName);
    // The name and the target field are both picked by t, so kPoolNames and the table behind
    // MessagePool must keep the same order; otherwise lines would land in another pool without a
    // fault. MessagePool cannot return null here, as t stays within its range.
    for (int t = 0; t < kMessageTypeCount; ++t) {
        r.Strings(kPoolNames[static_cast<size_t>(t)], *lang.MessagePool(static_cast<MessageType>(t)));
    }
    // A text added to LanguageSystem needs its own read in this list. Without one the field stays
    // empty and the file still loads without a fault.
    r.String("menuLanguage", lang.menuLanguage);
    r.String("menuName", lang.menuName);
    r.String("menuLeague", lang.menuLeague);
    r.String("menuTeam", lang.menuTeam);
    r.String("menuNewCareer", lang.menuNewCareer);
    r.String("options", lang.options);
    r.String("voice", lang.voice);
    r.String("on", lang.on);
    r.String("off", lang.off);
    r.String("play", lang.play);
    r.String("aboutMe", lang.aboutMe);
    r.String("career", lang.career);
    r.String("loadCareer", lang.loadCareer);
    r.String("newCareer", lang.newCareer);
    r.String("saveSlot", lang.saveSlot);
    r.String("back", lang.back);
    r.Strings("leagueNames", lang.leagueNames, kLeagueNameCount);
    r.String("week", lang.week);
    r.String("KickOff", lang.KickOff);
    r.String("matchended", lang.matchended);
    r.String("tactic", lang.tactic);
    r.String("transfer", lang.transfer);
    r.String("home", lang.home);
    r.String("matchRevenues", lang.matchRevenues);
    r.String("win", lang.win);
    r.String("draw", lang.draw);
    r.String("lose", lang.lose);
    r.String("supporter", lang.supporter);
    r.String("season", lang.season);
    r.String("budget", lang.budget);
    r.String("nextMatch", lang.nextMatch);
    r.String("position", lang.position);
    r.String("transitionTactic", lang.transitionTactic);
    r.String("offensiveTactic", lang.offensiveTactic);
    r.String("longPass", lang.longPass);
    r.String("dribbling", lang.dribbling);
    r.String("longShoot", lang.longShoot);
    r.String("crossBall", lang.crossBall);
    r.String("endOfTheSeason", lang.endOfTheSeason);
    r.String("goalScored", lang.goalScored);
    r.String("concededGoal", lang.concededGoal);
    r.String("very", lang.very);
    r.String("happy", lang.happy);
    r.String("emotionless", lang.emotionless);
    r.String("sad", lang.sad);
    r.String("next", lang.next);
    r.String("exit", lang.exit);
    r.String("slotLoadFailed", lang.slotLoadFailed);
    r.String("saveFailed", lang.saveFailed);
    r.String("newCareerSaveFailed", lang.newCareerSaveFailed);
    r.String("transferDone", lang.transferDone);
    r.String("transferTooDear", lang.transferTooDear);
    r.String("defenceLine", lang.defenceLine);
    r.String("midfieldLine", lang.midfieldLine);
    r.String("attackLine", lang.attackLine);
    // Titles and lines are paired by position, so both lists must have exactly kHouseAdCount
    // entries.
    r.Strings("houseAdTitles", lang.houseAdTitles, kHouseAdCount);
    r.Strings("houseAdLines", lang.houseAdLines, kHouseAdCount);
    r.String("passCaption", lang.passCaption);
    r.String("goalCaption", lang.goalCaption);
    r.String("unsavedLeaveTitle", lang.unsavedLeaveTitle);
    r.String("unsavedLeaveMessage", lang.unsavedLeaveMessage);
    r.String("unsavedLeaveRetry", lang.unsavedLeaveRetry);
    r.String("unsavedLeaveAnyway", lang.unsavedLeaveAnyway);
    r.String("deleteCareerTitle", lang.deleteCareerTitle);
    r.String("deleteCareerMessage", lang.deleteCareerMessage);
    r.String("deleteCareerKeep", lang.deleteCareerKeep);
    r.String("deleteCareerConfirm", lang.deleteCareerConfirm);
    return r.Fault();
}

}  // namespace

bool LoadLanguagesFromText(const std::string& text, const std::string& name, LanguagesData& out,
                           std::string& error) {
    // The parser also rejects ill-formed UTF-8, so every text is safe to hand to the font.
    if (const std::string why = kContentFileLimits.Check(text); !why.empty()) {
        // The limits are tested before parsing, so an oversized text never reaches the parser.
        error = fmt::format("{}: refused unparsed, the file is {}", name, why);
        return false;
    }
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        error = fmt::format("{}: not valid JSON (at byte {})", name, e.byte);
        return false;
    }
    if (!doc.is_object()) {
        error = fmt::format("{}: the top level must be an object holding languages", name);
        return false;
    }
    const auto it = doc.find("languages");
    if (it == doc.end()) {
        error = fmt::format("{}: languages is missing", name);
        return false;
    }
    if (!it->is_array()) {
        error = fmt::format("{}: languages must be an array", name);
        return false;
    }
    // The loop below indexes entries 0 to 6 without a bounds check and relies on this exact count.
    if (it->size() != static_cast<size_t>(kLanguageCount)) {
        error = fmt::format("{}: languages has {} entries, expected {}", name, it->size(), kLanguageCount);
        return false;
    }

    // Built aside and moved in only when every entry is sound.
    auto data = std::make_unique<LanguagesData>();
    for (int k = 0; k < kLanguageCount; ++k) {
        const std::string fault = ReadLanguage((*it)[static_cast<size_t>(k)], k, data->languages[k]);
        if (!fault.empty()) {
            // The file's name is put in front here, giving for example "content/languages.json:
            // languages[2].flag is missing".
            error = fmt::format("{}: {}", name, fault);
            return false;
        }
    }
    // Replaces the whole table at once; nothing before this line writes to out, so a failed load
    // leaves the caller's table usable.
    out = std::move(*data);
    return true;
}

bool LoadLanguages(const std::string& path, LanguagesData& out, std::string& error) {
    if (!mw::Files::Exists(path)) {
        error = fmt::format("{}: cannot be opened", path);
        return false;
    }
    // The byte limit applies to the read itself, so a huge file is not first pulled into memory.
    const std::optional<std::string> text = mw::Files::ReadAllText(path, kContentFileLimits.maxBytes);
    if (!text) {
        error = fmt::format("{}: cannot be read, or is larger than {} bytes", path, kContentFileLimits.maxBytes);
        return false;
    }
    return LoadLanguagesFromText(*text, path, out, error);
}
