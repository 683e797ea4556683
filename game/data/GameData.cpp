#include "game/data/GameData.h"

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
    return std::strtod(fmt::format("{}", value).c_str(), nullptr);
}

ordered_json FloatArray(const std::vector<float>& values) {
    ordered_json out = ordered_json::array();
    for (float v : values) out.push_back(FloatValue(v));
    return out;
}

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
    Reader(const ordered_json& object, std::string where) : object_(object), where_(std::move(where)) {}

    const std::string& error() const { return error_; }
    bool ok() const { return error_.empty(); }

    void Int(const char* key, int& out) { Field(key, true, [&](const ordered_json& v, const std::string& at) { return ReadInt(v, at, out); }); }
    void Float(const char* key, float& out) { Field(key, true, [&](const ordered_json& v, const std::string& at) { return ReadFloat(v, at, out); }); }
    void String(const char* key, std::string& out, bool required) {
        Field(key, required, [&](const ordered_json& v, const std::string& at) { return ReadString(v, at, out); });
    }
    // An int array of exactly `length` entries whose values lie in [low, high).
    void IntArray(const char* key, std::vector<int>& out, size_t length, bool required,
                  int low = std::numeric_limits<int>::min(), int high = std::numeric_limits<int>::max()) {
        Field(key, required, [&](const ordered_json& v, const std::string& at) {
            if (!CheckArray(v, at, length, length)) return false;
            std::vector<int> values(v.size());
            for (size_t i = 0; i < v.size(); ++i) {
                const std::string item = fmt::format("{}[{}]", at, i);
                if (!ReadInt(v[i], item, values[i])) return false;
                if (values[i] < low || values[i] >= high)
                    return Fail(fmt::format("{}: {} is outside {}..{}", item, values[i], low, high - 1));
            }
            out = std::move(values);
            return true;
        });
    }
    // A spare list: any length up to the cap.
    template <class T>
    void SpareArray(const char* key, std::vector<T>& out) {
        Field(key, false, [&](const ordered_json& v, const std::string& at) {
            if (!CheckArray(v, at, 0, SaveShape::kMaxSpareEntries)) return false;
            std::vector<T> values(v.size());
            for (size_t i = 0; i < v.size(); ++i) {
                const std::string item = fmt::format("{}[{}]", at, i);
                bool read = false;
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
        if (error_.empty()) error_ = std::move(message);
        return false;
    }

private:
    template <class F>
    void Field(const char* key, bool required, F&& read) {
        if (!ok()) return;
        const std::string at = At(key);
        auto it = object_.find(key);
        if (it == object_.end()) {
            if (required) Fail(fmt::format("{}: missing", at));
            return;
        }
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

bool ReadTeam(const ordered_json& v, const std::string& at, const SaveShape& shape, Team& team, std::string& error) {
    if (!v.is_object()) {
        error = fmt::format("{}: not an object", at);
        return false;
    }
    Reader r(v, at);
    r.String("name", team.name, false);
    if (r.ok() && v.contains("position")) r.Int("position", team.position);
    r.Int("played", team.played);
    r.Int("won", team.won);
    r.Int("drawn", team.drawn);
    r.Int("lost", team.lost);
    r.Int("goalScored", team.goalScored);
    r.Int("concededGoal", team.concededGoal);
    r.Int("averaj", team.averaj);
    r.Int("point", team.point);
    r.IntArray("fixtureTeamIds", team.fixtureTeamIds, shape.weeks, true, 0, static_cast<int>(shape.teams));
    error = r.error();
    return r.ok();
}

// Every week must pair the teams off: nobody meets itself and every opponent points back.
bool CheckPairings(const std::vector<Team>& teams, size_t weeks, std::string& error) {
    for (size_t w = 0; w < weeks; ++w) {
        for (size_t i = 0; i < teams.size(); ++i) {
            const int j = teams[i].fixtureTeamIds[w];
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

std::string Serialize(const JsonWrapper& wrapper) { return ToJson(wrapper).dump(2) + "\n"; }

bool PeekLeagueId(const ordered_json& document, int& leagueId, std::string& error) {
    const ordered_json* data = GameDataObject(document, error);
    if (data == nullptr) return false;
    Reader r(*data, "gameData");
    int id = 0;
    r.Int("ourLeagueId", id);
    if (!r.ok()) {
        error = r.error();
        return false;
    }
    leagueId = id;
    return true;
}

bool FromJson(const ordered_json& document, const SaveShape& shape, JsonWrapper& out, std::string& error) {
    const ordered_json* data = GameDataObject(document, error);
    if (data == nullptr) return false;

    GameData g;
    Reader r(*data, "gameData");
    const int teamCount = static_cast<int>(shape.teams);
    r.String("playerName", g.playerName, true);
    r.Int("week", g.week);
    if (r.ok() && (g.week < 0 || static_cast<size_t>(g.week) >= shape.weeks))
        r.Fail(fmt::format("gameData.week: {} is outside the season's weeks 0..{}", g.week, static_cast<int>(shape.weeks) - 1));
    r.Int("ourTeamId", g.ourTeamId);
    if (r.ok() && (g.ourTeamId < 0 || g.ourTeamId >= teamCount))
        r.Fail(fmt::format("gameData.ourTeamId: {} is not a team of the league (0..{})", g.ourTeamId, teamCount - 1));
    r.Int("ourLeagueId", g.ourLeagueId);
    r.IntArray("scoredGoal", g.scoredGoal, shape.weeks, true);
    r.IntArray("concededGoal", g.concededGoal, shape.weeks, true);
    r.Int("defPower", g.defPower);
    r.Int("midPower", g.midPower);
    r.Int("atackPower", g.atackPower);
    if (const ordered_json* teams = r.Array("teams", shape.teams)) {
        g.teams.resize(teams->size());
        for (size_t i = 0; i < teams->size(); ++i) {
            std::string teamError;
            if (!ReadTeam((*teams)[i], fmt::format("gameData.teams[{}]", i), shape, g.teams[i], teamError)) {
                r.Fail(teamError);
                break;
            }
        }
    }
    r.Float("budget", g.budget);
    r.Int("season", g.season);
    r.IntArray("tacticNumbers", g.tacticNumbers, shape.tacticGroups, true);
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
    if (!CheckPairings(g.teams, shape.weeks, error)) return false;
    out.gameData = std::move(g);
    return true;
}

}  // namespace savefile
