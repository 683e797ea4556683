/*
 * Turns the JSON content into checked records and swaps them into the store together. Load reads
 * the files and LoadFromText takes the texts directly; both end in Parse, which builds everything
 * in local objects and moves them into the members only after the last check has passed. The
 * readers report a fault by throwing ContentError with the file and field path, and Parse turns
 * that into a false result and an error line. Leagues are read before settings, because the
 * preselected league is checked against their number.
 */
#include "game/data/ContentStore.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "engine/system/Files.h"
#include "game/data/GameData.h"

#include "game/core/LanguageContent.h"
#include "game/data/ColorsEnum.h"
#include "game/data/LeaguesEnum.h"

namespace {

using nlohmann::json;

// Thrown inside the readers only; Load turns it into its error line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where the reader is: the file and the field path inside it, for the error line.
struct At {
    // Held by reference, so the file name must outlive every At made from it. The path is a copy,
    // which lets Key and Index return a deeper position without changing the one they start from.
    const std::string& file;
    std::string path;

    // Steps chain into a readable path: Key("leagues"), Index(2), Key("teams") gives
    // "leagues[2].teams".
    At Key(std::string_view key) const { return {file, path.empty() ? std::string(key) : fmt::format("{}.{}", path, key)}; }
    At Index(size_t i) const { return {file, fmt::format("{}[{}]", path, i)}; }

    // Never returns, so the readers can use a value straight after its check without an else
    // branch.
    [[noreturn]] void Fail(std::string_view what) const {
        if (path.empty()) throw ContentError(fmt::format("{}: {}", file, what));
        throw ContentError(fmt::format("{}: {}: {}", file, path, what));
    }
};

// A wrong container is reported at the object's own path, a missing field at the path it should
// have had. The reference returned points into the parsed document and is good only as long as
// that is.
const json& Field(const json& object, const At& at, std::string_view key) {
    if (!object.is_object()) at.Fail("must be an object");
    const auto it = object.find(key);
    if (it == object.end()) at.Key(key).Fail("missing field");
    return *it;
}

int Int(const json& object, const At& at, std::string_view key, int min, int max) {
    const json& value = Field(object, at, key);
    const At here = at.Key(key);
    // A number written with a fraction part, even 5.0, is parsed as floating point and refused
    // here.
    if (!value.is_number_integer()) here.Fail("must be a whole number");
    const long long v = value.get<long long>();
    // Compared as a 64-bit value before narrowing, so 4294967296 is refused instead of wrapping to
    // 0.
    if (v < min || v > max) here.Fail(fmt::format("is {}, must be {} to {}", v, min, max));
    return static_cast<int>(v);
}

float Float(const json& object, const At& at, std::string_view key, float min, float max) {
    const json& value = Field(object, at, key);
    const At here = at.Key(key);
    // Whole numbers pass as well, so a price may be written 50 or 50.0. The range is checked in
    // double precision before the value is narrowed.
    if (!value.is_number()) here.Fail("must be a number");
    const double v = value.get<double>();
    if (v < min || v > max) here.Fail(fmt::format("is {}, must be {} to {}", v, min, max));
    return static_cast<float>(v);
}

std::string String(const json& object, const At& at, std::string_view key) {
    const json& value = Field(object, at, key);
    const At here = at.Key(key);
    if (!value.is_string()) here.Fail("must be a string");
    std::string s = value.get<std::string>();
    // Empty text is refused for every field read through here, so an absent name is caught at load
    // and not on a screen.
    if (s.empty()) here.Fail("must not be empty");
    return s;
}

const json& Array(const json& object, const At& at, std::string_view key) {
    const json& value = Field(object, at, key);
    if (!value.is_array()) at.Key(key).Fail("must be a list");
    return value;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Colours are written "#RRGGBB" or "#RRGGBBAA".
mw::Color Colour(const json& object, const At& at, std::string_view key) {
    const json& value = Field(object, at, key);
    const At here = at.Key(key);
    // A value that is not a string becomes an empty one, which fails the shape test and so ends in
    // the same message as a malformed colour.
    const std::string s = value.is_string() ? value.get<std::string>() : std::string();
    const bool shapeOk = (s.size() == 7 || s.size() == 9) && s[0] == '#';
    // Alpha keeps this 1 when only six digits are given.
    float channels[4] = {1, 1, 1, 1};
    bool digitsOk = shapeOk;
    // Each pass reads two digits after the '#': three passes for length 7, four for length 9.
    // "#FF8000" gives 255/255 = 1, 128/255 = about 0.502, and 0.
    for (size_t c = 0; digitsOk && c * 2 + 2 < s.size(); ++c) {
        const int hi = HexDigit(s[c * 2 + 1]);
        const int lo = HexDigit(s[c * 2 + 2]);
        if (hi < 0 || lo < 0) digitsOk = false;
        else channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    if (!digitsOk) here.Fail("must be a colour written \"#RRGGBB\" or \"#RRGGBBAA\"");
    return {channels[0], channels[1], channels[2], channels[3]};
}

CrestRecipe Crest(const json& object, const At& at, std::string_view key) {
    const json& node = Field(object, at, key);
    const At here = at.Key(key);
    if (!node.is_object()) here.Fail("must be an object");
    CrestRecipe crest;
    const std::string shape = String(node, here, "shape");
    if (shape == "shield") crest.shape = CrestShape::shield;
    else if (shape == "roundel") crest.shape = CrestShape::roundel;
    else here.Key("shape").Fail(fmt::format("is \"{}\", must be \"shield\" or \"roundel\"", shape));
    crest.initials = String(node, here, "initials");
    // The length is counted in UTF-8 bytes, so a non-ASCII initial takes up more than one of the
    // four.
    if (crest.initials.size() > 4) here.Key("initials").Fail("must be at most 4 letters");
    crest.primary = Colour(node, here, "primary");
    crest.secondary = Colour(node, here, "secondary");
    return crest;
}

KitRecipe Kit(const json& object, const At& at, std::string_view key) {
    const json& node = Field(object, at, key);
    const At here = at.Key(key);
    if (!node.is_object()) here.Fail("must be an object");
    // The position in this list is cast straight to KitPattern, so the order must follow the
    // enum's values; a new pattern goes at the same place in both.
    static constexpr std::string_view kPatterns[] = {"plain", "stripes", "hoops", "halves", "sash"};
    KitRecipe kit;
    const std::string pattern = String(node, here, "pattern");
    bool found = false;
    for (size_t i = 0; i < std::size(kPatterns); ++i) {
        if (kPatterns[i] == pattern) {
            kit.pattern = static_cast<KitPattern>(i);
            found = true;
        }
    }
    if (!found) here.Key("pattern").Fail(fmt::format("is \"{}\", must be plain, stripes, hoops, halves or sash", pattern));
    kit.primary = Colour(node, here, "primary");
    kit.secondary = Colour(node, here, "secondary");
    return kit;
}

json ParseText(const std::string& text, const std::string& file) {
    // The limits are applied to the raw text first, so the parser never works on a text that
    // breaks them.
    if (const std::string why = kContentFileLimits.Check(text); !why.empty())
        throw ContentError(fmt::format("{}: refused unparsed, the file is {}", file, why));
    try {
        return json::parse(text);
    } catch (const json::parse_error& e) {
        // The library's message carries the byte position of the fault.
        throw ContentError(fmt::format("{}: not valid JSON: {}", file, e.what()));
    }
}

std::unique_ptr<TeamsScriptable> ReadTeam(const json& node, const At& at, size_t position) {
    auto team = std::make_unique<TeamsScriptable>();
    team->id = Int(node, at, "id", 0, 1000);
    // Ids double as list positions: RestoreAuthoredRatings looks a team's ratings up by id in a
    // table filled in list order. A gap or a duplicate id would hand one team another's ratings.
    if (static_cast<size_t>(team->id) != position)
        at.Key("id").Fail(fmt::format("is {}, must equal the team's list position {}", team->id, position));
    team->teamName = String(node, at, "teamName");
    team->teamColor = Colour(node, at, "teamColor");
    team->sliderColor = Colour(node, at, "sliderColor");
    team->secondColor = Colour(node, at, "secondColor");
    const std::string colorType = String(node, at, "firstColorType");
    const auto type = ColorsEnumFromName(colorType);
    if (!type) at.Key("firstColorType").Fail(fmt::format("\"{}\" is not a kit colour class", colorType));
    team->firstColorType = *type;
    team->logo = Crest(node, at, "crest");
    team->JerseyTexture = Kit(node, at, "kit");
    team->attack = Int(node, at, "attack", 0, 100);
    team->midrange = Int(node, at, "midrange", 0, 100);
    team->defense = Int(node, at, "defense", 0, 100);
    // Read as a value of its own, not summed from the three ratings above; 300 is what three
    // ratings of 100 add up to.
    team->totalPower = Int(node, at, "totalPower", 0, 300);
    return team;
}

std::unique_ptr<AllLeaguesScriptable> ReadLeagues(const json& root, const std::string& file) {
    const At top{file, ""};
    const json& list = Array(root, top, "leagues");
    if (list.empty()) top.Key("leagues").Fail("must hold at least one league");
    // Tested before the loop, because k also indexes kLeaguesEnumNames when an error line is
    // built.
    if (list.size() > static_cast<size_t>(kLeagueCount))
        top.Key("leagues").Fail(fmt::format("holds {} leagues, at most {}", list.size(), kLeagueCount));

    auto all = std::make_unique<AllLeaguesScriptable>();
    for (size_t k = 0; k < list.size(); ++k) {
        const At at = top.Key("leagues").Index(k);
        const json& node = list[k];
        auto league = std::make_unique<LeagueScriptable>();

        const std::string enumName = String(node, at, "leagueEnum");
        const auto leagueEnum = LeaguesEnumFromName(enumName);
        // Both the enum name and the id must agree with the position k, so the finished list can
        // be indexed by either one. Reordering the leagues in the file therefore fails here
        // instead of silently shifting them.
        if (!leagueEnum || static_cast<size_t>(*leagueEnum) != k)
            at.Key("leagueEnum").Fail(fmt::format("is \"{}\", must be \"{}\" at this position", enumName, kLeaguesEnumNames[k]));
        league->leagueEnum = *leagueEnum;
        league->id = Int(node, at, "id", 0, kLeagueCount - 1);
        if (static_cast<size_t>(league->id) != k)
            at.Key("id").Fail(fmt::format("is {}, must equal the league's list position {}", league->id, k));
        league->leagueName = String(node, at, "leagueName");
        league->logo = Crest(node, at, "logo");

        const json& teams = Array(node, at, "teams");
        // RoundRobinFixture pairs every team each week and declines a league with an odd count or
        // fewer than two teams, so such a league is refused at load. This also guarantees that
        // teams[0] exists for the preselected league.
        if (teams.size() < 2 || teams.size() % 2 != 0)
            at.Key("teams").Fail(fmt::format("holds {} teams, must be an even number of at least 2", teams.size()));
        for (size_t i = 0; i < teams.size(); ++i) league->teams.push_back(ReadTeam(teams[i], at.Key("teams").Index(i), i));

        all->leagues.push_back(std::move(league));
    }
    return all;
}

TransferLine ReadTransferLine(const json& root, const At& top, std::string_view key) {
    const json& node = Field(root, top, key);
    const At at = top.Key(key);
    if (!node.is_object()) at.Fail("must be an object");
    TransferLine line;
    line.startingRating = Int(node, at, "startingRating", 1, 100);
    line.startingPrice = Float(node, at, "startingPrice", 0.0f, 100000.0f);
    const json& players = Array(node, at, "players");
    // Must come before the size is reduced by one below, as an empty list would wrap to a huge
    // unsigned number.
    if (players.empty()) at.Key("players").Fail("must hold at least one player");
    // Every offered row must cost something and carry a rating: the row of player i is
    // rated startingRating - i at startingPrice - 10 i.
    const size_t last = players.size() - 1;
    // With a starting price of 50, five players end at 50 - 40 = 10 and pass; a sixth would be
    // offered at 0 and the line is refused.
    const float lowestPrice = line.startingPrice - 10.0f * static_cast<float>(last);
    if (lowestPrice <= 0.0f)
        at.Key("players").Fail(fmt::format("holds {} players, so the last would be offered at {} M; "
                                           "startingPrice must exceed 10 M per further player",
                                           players.size(), lowestPrice));
    // A starting rating of 80 allows up to 80 players, the last rated 80 - 79 = 1; one more would
    // reach 0.
    if (line.startingRating - static_cast<int>(last) < 1)
        at.Key("players").Fail(fmt::format("holds {} players, more than startingRating {} allows",
                                           players.size(), line.startingRating));
    for (size_t i = 0; i < players.size(); ++i) {
        const At pat = at.Key("players").Index(i);
        auto player = std::make_unique<PlayerScriptable>();
        player->playerName = String(players[i], pat, "playerName");
        const json& face = Field(players[i], pat, "face");
        if (!face.is_object()) pat.Key("face").Fail("must be an object");
        const json& seed = Field(face, pat.Key("face"), "seed");
        // The unsigned test turns away negative and fractional seeds, and the bound is checked in
        // 64 bits so that the cast to uint32_t below cannot drop any digits.
        if (!seed.is_number_unsigned() || seed.get<unsigned long long>() > 0xffffffffull)
            pat.Key("face").Key("seed").Fail("must be a whole number from 0 to 4294967295");
        player->face.seed = static_cast<uint32_t>(seed.get<unsigned long long>());
        line.players.push_back(std::move(player));
    }
    return line;
}

// The three lines share one set of rules. The first fault throws, and the partly filled market is
// freed by its unique_ptr.
std::unique_ptr<TransferMarket> ReadTransfers(const json& root, const std::string& file) {
    const At top{file, ""};
    if (!root.is_object()) top.Fail("must be an object");
    auto market = std::make_unique<TransferMarket>();
    market->defense = ReadTransferLine(root, top, "defense");
    market->mid = ReadTransferLine(root, top, "mid");
    market->attack = ReadTransferLine(root, top, "attack");
    return market;
}

// Carries what settings.json says to Parse. Only the inner settings are stored as they are; speed
// goes into PlayerSettings, and the two counts set the lengths of the career record's lists.
struct SettingsRead {
    ContentSettings settings;
    float speed = 0.0f;
    int tacticGroups = 0;
    int spareEntries = 0;
};

SettingsRead ReadSettings(const json& root, const std::string& file, size_t leagueCount) {
    const At top{file, ""};
    if (!root.is_object()) top.Fail("must be an object");
    SettingsRead read;
    const json& player = Field(root, top, "playerSettings");
    if (!player.is_object()) top.Key("playerSettings").Fail("must be an object");
    read.speed = Float(player, top.Key("playerSettings"), "speed", 0.01f, 100.0f);
    read.settings.initNumberOfBoost = Int(root, top, "initNumberOfBoost", 0, 100);
    read.settings.leagueOrder = Int(root, top, "leagueOrder", 0, kLeagueCount - 1);
    // The range above covers every league the enum knows, while this check covers the ones really
    // read. Parse uses the value as an index into that list.
    if (static_cast<size_t>(read.settings.leagueOrder) >= leagueCount)
        top.Key("leagueOrder").Fail(fmt::format("is {}, but leagues.json holds {} leagues", read.settings.leagueOrder, leagueCount));

    const json& career = Field(root, top, "careerData");
    const At cat = top.Key("careerData");
    if (!career.is_object()) cat.Fail("must be an object");
    read.tacticGroups = Int(career, cat, "tacticGroups", 1, 16);
    // A save holds the spare lists at this length, and a load reads no longer ones.
    read.spareEntries = Int(career, cat, "spareEntries", CareerDataScriptable::kSpareEntries,
                            static_cast<int>(SaveShape::kMaxSpareEntries));

    const json& adverts = Field(root, top, "adverts");
    const At aat = top.Key("adverts");
    if (!adverts.is_object()) aat.Fail("must be an object");
    read.settings.interstitialId = String(adverts, aat, "interstitialId");
    read.settings.rewardedId = String(adverts, aat, "rewardedId");
    return read;
}

// Missing, unreadable and oversized files all give false, and text is then left untouched. The
// size limit is passed to the read itself.
bool ReadFile(const std::string& path, std::string& text) {
    if (!mw::Files::Exists(path)) return false;
    std::optional<std::string> read = mw::Files::ReadAllText(path, kContentFileLimits.maxBytes);
    if (!read) return false;
    text = std::move(*read);
    return true;
}

// An empty directory leaves a bare name, relative to the working directory. "content" and
// "content/" both lead to "content/leagues.json".
std::string JoinPath(const std::string& dir, const std::string& name) {
    if (dir.empty()) return name;
    return dir.back() == '/' ? dir + name : dir + "/" + name;
}

}  // namespace

// Each of these records exists, though empty, from the start, so none of the pointers is null
// before the first load. The career record has no league or team until Parse sets them.
ContentStore::ContentStore()
    : allLeagues_(std::make_unique<AllLeaguesScriptable>()),
      careerData_(std::make_unique<CareerDataScriptable>()),
      playerSettings_(std::make_unique<PlayerSettings>()),
      transfers_(std::make_unique<TransferMarket>()),
      languages_(std::make_unique<LanguagesData>()) {}

ContentStore::~ContentStore() = default;

bool ContentStore::Load(const std::string& contentDir, std::string& error) {
    // Languages are read into a local record and handed on to Parse, so a fault in any later file
    // leaves the current languages in place too.
    auto languages = std::make_unique<LanguagesData>();
    if (!LoadLanguages(JoinPath(contentDir, "languages.json"), *languages, error)) return false;

    const std::string leaguesPath = JoinPath(contentDir, "leagues.json");
    const std::string transfersPath = JoinPath(contentDir, "transfers.json");
    const std::string settingsPath = JoinPath(contentDir, "settings.json");
    std::string leagues, transfers, settings;
    // Stops at the first file that cannot be read, before any of the three is parsed.
    for (const auto& [path, text] : {std::pair{&leaguesPath, &leagues}, std::pair{&transfersPath, &transfers},
                                     std::pair{&settingsPath, &settings}}) {
        if (!ReadFile(*path, *text)) {
            error = fmt::format("{}: cannot be read (missing, unreadable or larger than {} bytes)", *path,
                                kContentFileLimits.maxBytes);
            return false;
        }
    }
    return Parse(leagues, leaguesPath, transfers, transfersPath, settings, settingsPath, std::move(languages), error);
}

bool ContentStore::LoadFromText(const std::string& leaguesJson, const std::string& transfersJson,
                                const std::string& settingsJson, std::string& error) {
    // The bare file names serve only to label error lines. The null pointer tells Parse to keep
    // the languages already in the store.
    return Parse(leaguesJson, "leagues.json", transfersJson, "transfers.json", settingsJson, "settings.json", nullptr,
                 error);
}

// Puts attack, midrange and defense back to the values copied at the last successful load. Other
// team fields keep whatever they hold now.
void ContentStore::RestoreAuthoredRatings() {
    if (!allLeagues_) return;
    for (size_t l = 0; l < allLeagues_->leagues.size() && l < authoredRatings_.size(); ++l) {
        // By id, as the league list is sorted by points for a moment on every hub visit.
        for (auto& team : allLeagues_->leagues[l]->teams) {
            // A team whose id has no row in the table is skipped and keeps its present ratings.
            if (team->id < 0 || static_cast<size_t>(team->id) >= authoredRatings_[l].size()) continue;
            const auto& r = authoredRatings_[l][static_cast<size_t>(team->id)];
            team->attack = r[0];
            team->midrange = r[1];
            team->defense = r[2];
        }
    }
}

bool ContentStore::Parse(const std::string& leaguesText, const std::string& leaguesName, const std::string& transfersText,
                         const std::string& transfersName, const std::string& settingsText,
                         const std::string& settingsName, std::unique_ptr<LanguagesData> languages,
                         std::string& error) {
    try {
        // Everything is read into fresh records first, so a fault leaves the store as it was.
        auto leagues = ReadLeagues(ParseText(leaguesText, leaguesName), leaguesName);
        auto transfers = ReadTransfers(ParseText(transfersText, transfersName), transfersName);
        // Needs the league count, so it cannot be moved above the reading of the leagues.
        SettingsRead settings = ReadSettings(ParseText(settingsText, settingsName), settingsName, leagues->leagues.size());
        // A league whose careers could be saved but not loaded back would lose them all.
        for (size_t k = 0; k < leagues->leagues.size(); ++k) {
            std::vector<std::string> names;
            for (const auto& team : leagues->leagues[k]->teams) names.push_back(team->teamName);
            std::string why;
            // The check gets the real team names along with the tactic and spare counts from the
            // settings. A single league that fails it rejects the whole content, and why supplies
            // the reason for the error line.
            if (!savefile::LargestCareerLoadsBack(names, static_cast<size_t>(settings.tacticGroups),
                                                  static_cast<size_t>(settings.spareEntries), why))
                throw ContentError(fmt::format("{}: leagues[{}].teams: holds {} teams, so a career in this league "
                                               "could be saved but never loaded back: {}",
                                               leaguesName, k, names.size(), why));
        }

        auto playerSettings = std::make_unique<PlayerSettings>();
        playerSettings->SetSpeed(settings.speed);

        auto career = std::make_unique<CareerDataScriptable>();
        // These lengths last: RestartCareerData and OnEndOfSeason overwrite the tactic entries in
        // place and never resize the list. The spare lists have at least kSpareEntries entries, so
        // a new career does not have to grow them.
        career->tacticNumbers.assign(static_cast<size_t>(settings.tacticGroups), 0);
        career->nextFloats.assign(static_cast<size_t>(settings.spareEntries), 0.0f);
        career->nextInt.assign(static_cast<size_t>(settings.spareEntries), 0);
        career->nextStrings.assign(static_cast<size_t>(settings.spareEntries), std::string());
        // Until the career screens choose, the record shows the preselected league's first team.
        LeagueScriptable& league = *leagues->leagues[static_cast<size_t>(settings.settings.leagueOrder)];
        // Points at objects owned through unique_ptr inside the new league list. Moving that list
        // into the store later passes on the ownership without moving the leagues or teams, so
        // both pointers stay good.
        career->league = &league;
        career->team = league.teams[0].get();
        career->leagueId = league.id;
        career->teamId = 0;
        career->leagueName = league.leagueName;

        // Indexed by league position, then by team id, which ReadTeam has made equal to the list
        // position. Each row holds attack, midrange, defense, the order RestoreAuthoredRatings
        // reads them back in.
        std::vector<std::vector<std::array<int, 3>>> ratings(leagues->leagues.size());
        for (size_t l = 0; l < leagues->leagues.size(); ++l)
            for (const auto& team : leagues->leagues[l]->teams) ratings[l].push_back({team->attack, team->midrange, team->defense});

        // All checks are done by now, so the records change together. Each assignment destroys the
        // record it replaces; pointers taken from an earlier load must not be used after this.
        allLeagues_ = std::move(leagues);
        authoredRatings_ = std::move(ratings);
        transfers_ = std::move(transfers);
        playerSettings_ = std::move(playerSettings);
        careerData_ = std::move(career);
        settings_ = settings.settings;
        // Null when the content came from LoadFromText, which brings no languages.
        if (languages) languages_ = std::move(languages);
        loaded_ = true;
        return true;
    } catch (const ContentError& e) {
        // The local records built so far have already been freed on the way here, and the members
        // still hold the previous content.
        error = e.what();
        return false;
    } catch (const nlohmann::json::exception& e) {
        // Type faults the readers did not foresee still name the file set being read.
        error = fmt::format("{}: {}", leaguesName, e.what());
        return false;
    }
}

ContentStore& Content() {
    // Made on the first call and shared by all callers for the rest of the process. It holds only
    // empty records until a load succeeds.
    static ContentStore store;
    return store;
}

std::string DefaultContentDir() {
#ifdef MW_CONTENT_DIR
    // A directory fixed at build time takes precedence; without one, the relative name below
    // depends on the working directory the game is started from.
    return MW_CONTENT_DIR;
#else
    return "content";
#endif
}
