/*
 * Turns a career into JSON text and back, and refuses a text that does not fit the league it
 * names. Writing goes from GameData through WriteText; ToJson builds the same content as a tree.
 * Reading runs in a fixed order: size limits, parse, league id, the shape that id stands for, then
 * the fields, and last the fixtures. A Reader walks one JSON object and keeps the first failure,
 * which turns its later calls into no-ops. The result is handed over after the last check has
 * passed, so a failed load leaves the caller's career as it was.
 */
#include "game/data/GameData.h"

#include "game/data/PlayerName.h"

#include "engine/system/JsonWriter.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

using nlohmann::ordered_json;

namespace {

// A float is written as the shortest decimal that reads back as the same float, so a budget
// of 0.1f appears as 0.1 and not as its double expansion.
ordered_json FloatValue(float value) {
    if (!std::isfinite(value)) return 0.0;  // JSON has no infinities; never produced by play
    // The detour through text matters: widening 0.1f straight to double would give
    // 0.10000000149011612, while the text "0.1" read back as a double prints as 0.1 again.
    return std::strtod(fmt::format("{}", value).c_str(), nullptr);
}

ordered_json FloatArray(const std::vector<float>& values) {
    // Starting from an explicit array makes an empty vector come out as [] and not as null, which
    // CheckArray would refuse.
    ordered_json out = ordered_json::array();
    for (float v : values) out.push_back(FloatValue(v));
    return out;
}

// Keys appear in the file in the order they are assigned here. WriteText spells out the same list
// by hand and ReadTeam asks for the same names, so a new or renamed key has to be changed in all
// three places.
ordered_json TeamJson(const Team& team) {
    ordered_json t = ordered_json::object();
    t["name"] = team.name;
    t["position"] = team.position;
    t["played"] = team.played;
    t["won"] = team.won;
    t["drawn"] = team.drawn;
    t["lost"] = team.lost;
    t["goalScored"] = team.goalScored;
    t["concededGoal"] = team.concededGoal;
    t["averaj"] = team.averaj;
    t["point"] = team.point;
    t["fixtureTeamIds"] = team.fixtureTeamIds;
    return t;
}

// ---- Reading ------------------------------------------------------------------------------

// Walks one object, naming every failure by its full key path.
class Reader {
public:
    // Keeps a reference to object, so the parsed document must outlive the Reader. The prefix in
    // where, such as "gameData.teams[3]", is what makes a message read "gameData.teams[3].won:
    // missing".
    Reader(const ordered_json& object, std::string where) : object_(object), where_(std::move(where)) {}

    const std::string& error() const { return error_; }
    // Success is judged by the message alone, so a failure reported with an empty text would pass
    // unnoticed.
    bool ok() const { return error_.empty(); }

    // A whole number in [low, high].
    void Int(const char* key, int& out, int low = std::numeric_limits<int>::min(), int high = std::numeric_limits<int>::max()) {
        // The number goes into a local first, so out keeps its old value when the type or range is
        // wrong. Both bounds are inclusive, and the defaults admit whatever fits an int.
        Field(key, true, [&](const ordered_json& v, const std::string& at) {
            int value = 0;
            if (!ReadInt(v, at, value)) return false;
            if (value < low || value > high) return Fail(fmt::format("{}: {} is outside {}..{}", at, value, low, high));
            out = value;
            return true;
        });
    }
    // A number in [low, high].
    void Float(const char* key, float& out, float low, float high) {
        Field(key, true, [&](const ordered_json& v, const std::string& at) {
            float value = 0.0f;
            if (!ReadFloat(v, at, value)) return false;
            // Written as a negated "inside" test so that a NaN would fail it too, although
            // ReadFloat has already turned away values that are not finite.
            if (!(value >= low && value <= high)) return Fail(fmt::format("{}: {} is outside {}..{}", at, value, low, high));
            out = value;
            return true;
        });
    }
    void String(const char* key, std::string& out, bool required) {
        // A null counts as present and reads as an empty string, even for a required key. A
        // missing optional key leaves out unchanged.
        Field(key, required, [&](const ordered_json& v, const std::string& at) { return ReadString(v, at, out); });
    }
    // An int array of exactly `length` entries whose values lie in [low, high].
    void IntArray(const char* key, std::vector<int>& out, size_t length, int low, int high) {
        Field(key, true, [&](const ordered_json& v, const std::string& at) {
            // Passing the same length as minimum and maximum asks for an exact count, and also
            // selects the wording of the message in CheckArray.
            if (!CheckArray(v, at, length, length)) return false;
            std::vector<int> values(v.size());
            for (size_t i = 0; i < v.size(); ++i) {
                const std::string item = fmt::format("{}[{}]", at, i);
                if (!ReadInt(v[i], item, values[i])) return false;
                if (values[i] < low || values[i] > high)
                    return Fail(fmt::format("{}: {} is outside {}..{}", item, values[i], low, high));
            }
            // Handed over once the last entry has passed, so a bad value in the middle does not
            // leave a half-filled list behind.
            out = std::move(values);
            return true;
        });
    }
    // A spare list: any length up to the cap.
    template <class T>
    void SpareArray(const char* key, std::vector<T>& out) {
        // Not required: without the key the list stays as the caller made it, and an empty array
        // is accepted as well.
        Field(key, false, [&](const ordered_json& v, const std::string& at) {
            if (!CheckArray(v, at, 0, SaveShape::kMaxSpareEntries)) return false;
            std::vector<T> values(v.size());
            for (size_t i = 0; i < v.size(); ++i) {
                const std::string item = fmt::format("{}[{}]", at, i);
                bool read = false;
                // The reader is picked at compile time from the element type. Whatever is neither
                // int nor float goes to ReadString, so T has to be one of int, float and
                // std::string.
                if constexpr (std::is_same_v<T, int>) read = ReadInt(v[i], item, values[i]);
                else if constexpr (std::is_same_v<T, float>) read = ReadFloat(v[i], item, values[i]);
                else read = ReadString(v[i], item, values[i]);
                if (!read) return false;
            }
            out = std::move(values);
            return true;
        });
    }
    // The array under `key`, checked to hold exactly `length` entries; null after a failure.
    const ordered_json* Array(const char* key, size_t length) {
        // Stays null when the key is missing, the count is wrong or an earlier field has already
        // failed. Otherwise it points into the parsed document and is valid as long as that is.
        const ordered_json* found = nullptr;
        Field(key, true, [&](const ordered_json& v, const std::string& at) {
            if (!CheckArray(v, at, length, length)) return false;
            found = &v;
            return true;
        });
        return found;
    }
    std::string At(const char* key) const { return fmt::format("{}.{}", where_, key); }

    bool Fail(std::string message) {
        // The first message wins, since later ones would hide the original cause. The constant
        // false lets a caller report and leave in one statement.
        if (error_.empty()) error_ = std::move(message);
        return false;
    }

private:
    template <class F>
    void Field(const char* key, bool required, F&& read) {
        // After one failure the remaining reads do nothing. This is why FromJson and ReadTeam can
        // list their fields one after another without testing each call.
        if (!ok()) return;
        const std::string at = At(key);
        auto it = object_.find(key);
        if (it == object_.end()) {
            if (required) Fail(fmt::format("{}: missing", at));
            return;
        }
        // The returned bool can be dropped because a failing read has already stored its message
        // through Fail.
        read(*it, at);
    }

    bool CheckArray(const ordered_json& v, const std::string& at, size_t minLength, size_t maxLength) {
        if (!v.is_array()) return Fail(fmt::format("{}: not an array", at));
        if (v.size() < minLength || v.size() > maxLength) {
            if (minLength == maxLength)
                return Fail(fmt::format("{}: {} entries, the league needs {}", at, v.size(), minLength));
            return Fail(fmt::format("{}: {} entries, at most {} allowed", at, v.size(), maxLength));
        }
        return true;
    }

    bool ReadInt(const ordered_json& v, const std::string& at, int& out) {
        // Unsigned has to be tested first: the library's is_number_integer is true for unsigned
        // values too, and one above the int64 range would change its value in the signed branch. A
        // number such as 3000000000 is refused here, and 2.0 is stored as a float and ends at "not
        // a whole number".
        if (v.is_number_unsigned()) {
            const auto u = v.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
                return Fail(fmt::format("{}: {} does not fit an int", at, u));
            out = static_cast<int>(u);
            return true;
        }
        if (v.is_number_integer()) {
            const auto s = v.get<std::int64_t>();
            if (s < std::numeric_limits<int>::min() || s > std::numeric_limits<int>::max())
                return Fail(fmt::format("{}: {} does not fit an int", at, s));
            out = static_cast<int>(s);
            return true;
        }
        return Fail(fmt::format("{}: not a whole number", at));
    }

    bool ReadFloat(const ordered_json& v, const std::string& at, float& out) {
        if (!v.is_number()) return Fail(fmt::format("{}: not a number", at));
        const double d = v.get<double>();
        // Above 2^128 - 2^103 a value no longer rounds to the largest float.
        static const double kFloatLimit = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
        // The limit itself is refused as well. It lies halfway between the largest float, 2^128 -
        // 2^104, and 2^128, and such a tie rounds up to infinity.
        if (!std::isfinite(d) || std::fabs(d) >= kFloatLimit)
            return Fail(fmt::format("{}: {} does not fit a float", at, d));
        out = static_cast<float>(d);
        return true;
    }

    bool ReadString(const ordered_json& v, const std::string& at, std::string& out) {
        if (v.is_null()) {  // a string never set
            out.clear();
            return true;
        }
        if (!v.is_string()) return Fail(fmt::format("{}: not a string", at));
        out = v.get<std::string>();
        return true;
    }

    const ordered_json& object_;
    std::string where_;
    std::string error_;
};

// Reads one entry of the teams array with a Reader of its own, so messages carry the team's index.
// Fields are stored as they pass, which can leave team partly filled on failure; FromJson reads
// into a local career and drops it in that case. On success error is set to empty.
bool ReadTeam(const ordered_json& v, const std::string& at, const SaveShape& shape, Team& team, std::string& error) {
    if (!v.is_object()) {
        error = fmt::format("{}: not an object", at);
        return false;
    }
    Reader r(v, at);
    // A season's counters: one match a week, at most three points and kMaxGoalsPerMatch goals
    // each. Both bounds fit an int for any league the content accepts.
    const int weeks = static_cast<int>(shape.weeks);
    const int goals = weeks * SaveRanges::kMaxGoalsPerMatch;
    r.String("name", team.name, false);
    // Int treats its key as required, so the test for presence is what makes position optional.
    // Zero is accepted along with 1 up to the number of teams.
    if (r.ok() && v.contains("position")) r.Int("position", team.position, 0, static_cast<int>(shape.teams));
    r.Int("played", team.played, 0, weeks);
    r.Int("won", team.won, 0, weeks);
    r.Int("drawn", team.drawn, 0, weeks);
    r.Int("lost", team.lost, 0, weeks);
    r.Int("goalScored", team.goalScored, 0, goals);
    r.Int("concededGoal", team.concededGoal, 0, goals);
    // The one signed counter: the difference reaches -goals when a team concedes the maximum in
    // every match without scoring.
    r.Int("averaj", team.averaj, -goals, goals);
    // With 38 weeks the highest total accepted is 3 * 38 = 114.
    r.Int("point", team.point, 0, 3 * weeks);
    // CheckPairings uses these ids as indices without testing them, so the exact length and the
    // range 0..teams-1 must be established here.
    r.IntArray("fixtureTeamIds", team.fixtureTeamIds, shape.weeks, 0, static_cast<int>(shape.teams) - 1);
    error = r.error();
    return r.ok();
}

// Every week must pair the teams off: nobody meets itself and every opponent points back.
bool CheckPairings(const std::vector<Team>& teams, size_t weeks, std::string& error) {
    // Needs at least weeks valid ids in every team's list. If team 0 has 3 in week 0, team 3 must
    // have 0 in week 0. An odd number of teams can't pass, because one team would be left without
    // a partner.
    for (size_t w = 0; w < weeks; ++w) {
        for (size_t i = 0; i < teams.size(); ++i) {
            const int j = teams[i].fixtureTeamIds[w];
            // Tested before the look back, because a team that names itself also points back at
            // itself and would pass the second test.
            if (static_cast<size_t>(j) == i) {
                error = fmt::format("gameData.teams[{}].fixtureTeamIds[{}]: the team meets itself", i, w);
                return false;
            }
            if (teams[static_cast<size_t>(j)].fixtureTeamIds[w] != static_cast<int>(i)) {
                error = fmt::format("gameData.teams[{}].fixtureTeamIds[{}]: team {} does not meet team {} that week", i, w, j, i);
                return false;
            }
        }
    }
    return true;
}

// Returns a pointer into document, not a copy, so the document has to stay alive while it is used.
// On null, error says why.
const ordered_json* GameDataObject(const ordered_json& document, std::string& error) {
    if (!document.is_object()) {
        error = "the file is not a JSON object";
        return nullptr;
    }
    auto it = document.find("gameData");
    if (it == document.end()) {
        error = "gameData: missing";
        return nullptr;
    }
    if (!it->is_object()) {
        error = "gameData: not an object";
        return nullptr;
    }
    return &*it;
}

}  // namespace

namespace savefile {

// Builds the tree in file order, since ordered_json keeps keys as inserted. Budget and nextFloats
// go through FloatValue, the other numbers are ints and need no such care.
ordered_json ToJson(const JsonWrapper& wrapper) {
    const GameData& g = wrapper.gameData;
    ordered_json data = ordered_json::object();
    data["playerName"] = g.playerName;
    data["week"] = g.week;
    data["ourTeamId"] = g.ourTeamId;
    data["ourLeagueId"] = g.ourLeagueId;
    data["scoredGoal"] = g.scoredGoal;
    data["concededGoal"] = g.concededGoal;
    data["defPower"] = g.defPower;
    data["midPower"] = g.midPower;
    data["atackPower"] = g.atackPower;
    ordered_json teams = ordered_json::array();
    for (const Team& team : g.teams) teams.push_back(TeamJson(team));
    data["teams"] = std::move(teams);
    data["budget"] = FloatValue(g.budget);
    data["season"] = g.season;
    data["tacticNumbers"] = g.tacticNumbers;
    data["nextFloats"] = FloatArray(g.nextFloats);
    data["nextInt"] = g.nextInt;
    data["nextStrings"] = g.nextStrings;
    data["defPlayerName"] = g.defPlayerName;
    data["midPlayerName"] = g.midPlayerName;
    data["attackPlayerName"] = g.attackPlayerName;
    ordered_json top = ordered_json::object();
    top["gameData"] = std::move(data);
    return top;
}

namespace {

void WriteInts(mw::JsonWriter& w, const std::vector<int>& values) {
    w.BeginArray();
    for (int v : values) w.Int(v);
    w.EndArray();
}

}  // namespace

// The same keys in the same order as ToJson.
void WriteText(const GameData& g, std::string& out) {
    // Replaces whatever out held, so one string can serve for several saves.
    out.clear();
    mw::JsonWriter w(out, 2);
    w.BeginObject();
    w.Key("gameData");
    w.BeginObject();
    w.Key("playerName");
    w.String(g.playerName);
    w.Key("week");
    w.Int(g.week);
    w.Key("ourTeamId");
    w.Int(g.ourTeamId);
    w.Key("ourLeagueId");
    w.Int(g.ourLeagueId);
    w.Key("scoredGoal");
    WriteInts(w, g.scoredGoal);
    w.Key("concededGoal");
    WriteInts(w, g.concededGoal);
    w.Key("defPower");
    w.Int(g.defPower);
    w.Key("midPower");
    w.Int(g.midPower);
    w.Key("atackPower");
    w.Int(g.atackPower);
    w.Key("teams");
    w.BeginArray();
    // These keys must match the ones ReadTeam looks up. Apart from name and position, a key left
    // out here would make the written save fail to load with "missing".
    for (const Team& team : g.teams) {
        w.BeginObject();
        w.Key("name");
        w.String(team.name);
        w.Key("position");
        w.Int(team.position);
        w.Key("played");
        w.Int(team.played);
        w.Key("won");
        w.Int(team.won);
        w.Key("drawn");
        w.Int(team.drawn);
        w.Key("lost");
        w.Int(team.lost);
        w.Key("goalScored");
        w.Int(team.goalScored);
        w.Key("concededGoal");
        w.Int(team.concededGoal);
        w.Key("averaj");
        w.Int(team.averaj);
        w.Key("point");
        w.Int(team.point);
        w.Key("fixtureTeamIds");
        WriteInts(w, team.fixtureTeamIds);
        w.EndObject();
    }
    w.EndArray();
    w.Key("budget");
    w.Float(g.budget);
    w.Key("season");
    w.Int(g.season);
    w.Key("tacticNumbers");
    WriteInts(w, g.tacticNumbers);
    w.Key("nextFloats");
    w.BeginArray();
    for (float v : g.nextFloats) w.Float(v);
    w.EndArray();
    w.Key("nextInt");
    WriteInts(w, g.nextInt);
    w.Key("nextStrings");
    w.BeginArray();
    for (const std::string& s : g.nextStrings) w.String(s);
    w.EndArray();
    w.Key("defPlayerName");
    w.String(g.defPlayerName);
    w.Key("midPlayerName");
    w.String(g.midPlayerName);
    w.Key("attackPlayerName");
    w.String(g.attackPlayerName);
    w.EndObject();
    w.EndObject();
    // The final newline goes directly into out, so it has to come after both objects are closed.
    out += '\n';
}

std::string Serialize(const JsonWrapper& wrapper) {
    std::string text;
    WriteText(wrapper.gameData, text);
    return text;
}

// Reads the league id ahead of everything else, because the league decides how many teams, weeks
// and tactic groups FromJson must insist on. leagueId is written on success alone.
bool PeekLeagueId(const ordered_json& document, int& leagueId, std::string& error) {
    const ordered_json* data = GameDataObject(document, error);
    if (data == nullptr) return false;
    Reader r(*data, "gameData");
    int id = 0;
    // Any int passes here; whether such a league exists is for the caller's shapeOf to decide.
    r.Int("ourLeagueId", id);
    if (!r.ok()) {
        error = r.error();
        return false;
    }
    leagueId = id;
    return true;
}

// Checks the document against shape and fills a local career that replaces out.gameData at the
// very end. The order of the reads decides which problem is reported when a file has several.
bool FromJson(const ordered_json& document, const SaveShape& shape, JsonWrapper& out, std::string& error) {
    const ordered_json* data = GameDataObject(document, error);
    if (data == nullptr) return false;

    GameData g;
    Reader r(*data, "gameData");
    const int teamCount = static_cast<int>(shape.teams);
    r.String("playerName", g.playerName, true);
    // The same rule as a typed name: a hostile file's million letters never reach a screen.
    if (r.ok()) g.playerName = PlayerName::Clean(g.playerName);
    // Read without bounds and tested separately, so that the message can speak of the season. The
    // week is an index: a season of 38 weeks accepts 0..37.
    r.Int("week", g.week);
    if (r.ok() && (g.week < 0 || static_cast<size_t>(g.week) >= shape.weeks))
        r.Fail(fmt::format("gameData.week: {} is outside the season's weeks 0..{}", g.week, static_cast<int>(shape.weeks) - 1));
    r.Int("ourTeamId", g.ourTeamId);
    if (r.ok() && (g.ourTeamId < 0 || g.ourTeamId >= teamCount))
        r.Fail(fmt::format("gameData.ourTeamId: {} is not a team of the league (0..{})", g.ourTeamId, teamCount - 1));
    // No range here, as Read has already passed this id to shapeOf to obtain the shape.
    r.Int("ourLeagueId", g.ourLeagueId);
    r.IntArray("scoredGoal", g.scoredGoal, shape.weeks, 0, SaveRanges::kMaxGoalsPerMatch);
    r.IntArray("concededGoal", g.concededGoal, shape.weeks, 0, SaveRanges::kMaxGoalsPerMatch);
    r.Int("defPower", g.defPower, 0, SaveRanges::kMaxPower);
    r.Int("midPower", g.midPower, 0, SaveRanges::kMaxPower);
    r.Int("atackPower", g.atackPower, 0, SaveRanges::kMaxPower);
    // Array has compared the count with shape.teams, so the resize below cannot be driven by the
    // file. After an earlier failure it returns null and the teams are skipped.
    if (const ordered_json* teams = r.Array("teams", shape.teams)) {
        g.teams.resize(teams->size());
        for (size_t i = 0; i < teams->size(); ++i) {
            std::string teamError;
            if (!ReadTeam((*teams)[i], fmt::format("gameData.teams[{}]", i), shape, g.teams[i], teamError)) {
                // The message already holds the full path. Passing it to r stops the reads that
                // follow and brings it to the common exit below.
                r.Fail(teamError);
                break;
            }
        }
    }
    r.Float("budget", g.budget, SaveRanges::kMinBudget, SaveRanges::kMaxBudget);
    r.Int("season", g.season, 0, SaveRanges::kMaxSeason);
    r.IntArray("tacticNumbers", g.tacticNumbers, shape.tacticGroups, 0, SaveRanges::kTacticOptions - 1);
    r.SpareArray("nextFloats", g.nextFloats);
    r.SpareArray("nextInt", g.nextInt);
    r.SpareArray("nextStrings", g.nextStrings);
    r.String("defPlayerName", g.defPlayerName, false);
    r.String("midPlayerName", g.midPlayerName, false);
    r.String("attackPlayerName", g.attackPlayerName, false);
    if (!r.ok()) {
        error = r.error();
        return false;
    }
    // Must wait until r is ok: only then is every fixture list complete and every id a valid index
    // into g.teams.
    if (!CheckPairings(g.teams, shape.weeks, error)) return false;
    out.gameData = std::move(g);
    return true;
}

bool Read(std::string_view text, const ShapeOf& shapeOf, JsonWrapper& out, std::string& error) {
    // An empty answer from Check means the text is within the limits. It runs on the raw text,
    // before the parser builds a tree from it.
    if (std::string why = kLimits.Check(text); !why.empty()) {
        error = "the file is " + why;
        return false;
    }
    // With exceptions off, malformed text yields a discarded value, which the next test turns into
    // an ordinary error.
    const auto document = ordered_json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded()) {
        error = "not valid JSON";
        return false;
    }
    int leagueId = 0;
    if (!PeekLeagueId(document, leagueId, error)) return false;
    // No message is added here, so shapeOf has to put its reason into error when it returns no
    // shape.
    const std::optional<SaveShape> shape = shapeOf(leagueId, error);
    if (!shape) return false;
    return FromJson(document, *shape, out, error);
}

// Builds a career whose fields sit at or near the widest values FromJson accepts, to measure the
// longest save a league can produce. It needs an even number of teams, two or more, for the
// fixtures to pair off.
JsonWrapper LargestCareer(const std::vector<std::string>& teamNames, size_t tacticGroups, size_t spareEntries) {
    const size_t n = teamNames.size();
    const SaveShape shape = SaveShape::ForLeague(n, tacticGroups);
    const int weeks = static_cast<int>(shape.weeks);
    const int goals = weeks * SaveRanges::kMaxGoalsPerMatch;
    GameData g;
    // Twenty of the widest characters UTF-8 has.
    for (int i = 0; i < PlayerName::kMaxLength; ++i) g.playerName += "\xF4\x8F\xBF\xBF";
    g.week = weeks - 1;
    g.ourTeamId = static_cast<int>(n) - 1;
    g.ourLeagueId = 0;
    g.scoredGoal.assign(shape.weeks, SaveRanges::kMaxGoalsPerMatch);
    g.concededGoal.assign(shape.weeks, SaveRanges::kMaxGoalsPerMatch);
    g.defPower = g.midPower = g.atackPower = SaveRanges::kMaxPower;
    // A real schedule (the circle method), so the file passes the pairing check; every
    // schedule holds the same ids, each opponent twice.
    std::vector<std::vector<int>> fixtures(n, std::vector<int>(shape.weeks, 0));
    const size_t rounds = n - 1;
    // The last team stays fixed and meets team r, while the others pair up around r. With 4 teams
    // there are 3 rounds: round 0 gives 3-0 and 1-2, round 1 gives 3-1 and 2-0, round 2 gives 3-2
    // and 0-1. The test on n keeps the loop from running for an empty list, where n - 1 wraps to a
    // huge number.
    for (size_t r = 0; r < rounds && n >= 2; ++r) {
        std::vector<int> opponent(n, 0);
        opponent[n - 1] = static_cast<int>(r);
        opponent[r] = static_cast<int>(n - 1);
        for (size_t k = 1; k < n / 2; ++k) {
            const size_t a = (r + k) % rounds;
            // Adding rounds first keeps the unsigned difference from wrapping: with r = 0, k = 1
            // and 3 rounds it gives 2.
            const size_t b = (r + rounds - k) % rounds;
            opponent[a] = static_cast<int>(b);
            opponent[b] = static_cast<int>(a);
        }
        // The second half of the season repeats the first, so with 4 teams round 0 fills weeks 0
        // and 3. This relies on shape.weeks being at least 2 * (n - 1).
        for (size_t t = 0; t < n; ++t) fixtures[t][r] = fixtures[t][r + rounds] = opponent[t];
    }
    for (size_t t = 0; t < n; ++t) {
        Team team;
        team.name = teamNames[t];
        team.position = static_cast<int>(n);
        // No real season has these totals together. They are accepted because ReadTeam checks each
        // counter against its own range, not against the others.
        team.played = team.won = team.drawn = team.lost = weeks;
        team.goalScored = team.concededGoal = goals;
        // Negative on purpose: the minus sign makes it one character longer than the positive
        // maximum.
        team.averaj = -goals;
        team.point = 3 * weeks;
        team.fixtureTeamIds = std::move(fixtures[t]);
        g.teams.push_back(std::move(team));
    }
    // The float with the longest shortest form inside the budget's range.
    g.budget = -std::numeric_limits<float>::min();
    g.season = SaveRanges::kMaxSeason;
    g.tacticNumbers.assign(tacticGroups, SaveRanges::kTacticOptions - 1);
    // The spare lists as a new career writes them.
    g.nextFloats.assign(spareEntries, 0.0f);
    g.nextInt.assign(spareEntries, 0);
    g.nextStrings.assign(spareEntries, std::string());
    return JsonWrapper{std::move(g)};
}

// Proves for one league that its widest save passes the same limits and checks as any loaded file.
// It writes the career, reads the text back and discards the result; error is left alone on
// success.
bool LargestCareerLoadsBack(const std::vector<std::string>& teamNames, size_t tacticGroups, size_t spareEntries,
                            std::string& error) {
    // One team has nobody to meet, and LargestCareer counts its rounds as n - 1.
    if (teamNames.size() < 2) {
        error = "a league needs at least two teams";
        return false;
    }
    const std::string text = Serialize(LargestCareer(teamNames, tacticGroups, spareEntries));
    const SaveShape shape = SaveShape::ForLeague(teamNames.size(), tacticGroups);
    JsonWrapper back;
    std::string why;
    // The league id in the text is ignored and the shape computed above is returned, so no table
    // of leagues is needed. The lambda refers to the local shape, which lives through the call.
    const bool read = Read(text, [&](int, std::string&) { return std::optional<SaveShape>(shape); }, back, why);
    if (!read) error = fmt::format("its largest save would be refused ({})", why);
    return read;
}

}  // namespace savefile
