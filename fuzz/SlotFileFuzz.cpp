// The slot loader on arbitrary bytes: limits, JSON, league, then every field's check. The
// leagues are the shipped ones (their team counts, read once), so real saves reach every
// check; a load that passes must write back a file that loads to the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "game/data/GameData.h"

namespace {

std::vector<size_t> ShippedTeamCounts() {
    std::ifstream in(MW_CONTENT_DIR "/leagues.json");
    std::stringstream text;
    text << in.rdbuf();
    std::vector<size_t> counts;
    const auto doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (doc.is_object() && doc.contains("leagues"))
        for (const auto& league : doc["leagues"]) counts.push_back(league["teams"].size());
    if (counts.empty()) std::abort();  // the shipped content is missing: nothing worth fuzzing
    return counts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<size_t> teams = ShippedTeamCounts();
    const savefile::ShapeOf shapeOf = [](int leagueId, std::string& error) -> std::optional<SaveShape> {
        if (leagueId < 0 || static_cast<size_t>(leagueId) >= teams.size()) {
            error = "no such league";
            return std::nullopt;
        }
        return SaveShape::ForLeague(teams[static_cast<size_t>(leagueId)], 3);
    };
    JsonWrapper out;
    std::string error;
    if (!savefile::Read(std::string_view(reinterpret_cast<const char*>(data), size), shapeOf, out, error)) return 0;
    // What a load accepts, a save writes and a load takes again unchanged.
    const std::string written = savefile::Serialize(out);
    JsonWrapper again;
    if (!savefile::Read(written, shapeOf, again, error)) std::abort();
    if (savefile::Serialize(again) != written) std::abort();
    return 0;
}
