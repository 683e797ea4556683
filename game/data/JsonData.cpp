/*
 * Moves a career between the live records and a slot's JSON file by way of one in-memory record,
 * gameData. A save copies live values into gameData, turns the whole record into text on the
 * calling thread and queues that text for the background writer; SaveFinished later matches the
 * outcome to the caller's callback. A load goes the other way: the file is parsed and checked into
 * a temporary, moved into gameData, and LoadLeague then spreads it over the career record and the
 * league's teams. Starting or loading a career also sets leagueScriptable, which SaveLeague needs.
 * The readers first wait for queued writes, so they see the newest file.
 */
#include "game/data/JsonData.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/system/BackgroundWriter.h"
#include "engine/system/DataFolder.h"
#include "engine/system/Files.h"
#include "engine/system/Prefs.h"
#include "game/core/GameManager.h"
#include "game/data/AllLeaguesScriptable.h"
#include "game/data/CareerDataScriptable.h"
#include "game/data/CareerSceneManager.h"
#include "game/data/LeagueScriptable.h"
#include "game/data/TeamsScriptable.h"

namespace {

// The sign is tested before the cast, since -1 as size_t would be a huge number. With three file
// names, 0, 1 and 2 pass and 3 does not.
bool ValidSlot(int careerNumber) {
    return careerNumber >= 0 && static_cast<size_t>(careerNumber) < JsonData::kSlotFileNames.size();
}

// The table counters, the same fields on the live team and on its saved copy, either way.
template <typename From, typename To>
void CopyCounters(const From& from, To& to) {
    // Name, position and fixtures are left out; InitLeague and LoadLeague copy the fixtures
    // themselves. A counter added to the saved team must be added here too, or it is neither saved
    // nor restored.
    to.point = from.point;
    to.goalScored = from.goalScored;
    to.averaj = from.averaj;
    to.concededGoal = from.concededGoal;
    to.drawn = from.drawn;
    to.lost = from.lost;
    to.played = from.played;
    to.won = from.won;
}

}  // namespace

// An empty string means there is no such slot; callers test for it instead of catching an error.
std::string JsonData::SlotPath(int careerNumber) {
    if (!ValidSlot(careerNumber)) return {};
    return mw::Files::Combine(mw::PersistentDataPath(), kSlotFileNames[static_cast<size_t>(careerNumber)]);
}

std::string JsonData::SlotLabelKey(int careerNumber) { return "career" + std::to_string(careerNumber); }

std::string JsonData::SlotLabel(std::string_view playerName, std::string_view teamName) {
    std::string label(playerName);
    label += " - ";
    label += teamName;
    return label;
}

// Both pointers are set together and only on success, so a caller's pointers keep their old values
// when this returns false.
bool JsonData::Records(CareerDataScriptable*& career, AllLeaguesScriptable*& allLeagues) const {
    GameManager* manager = GameManager::Instance();
    if (manager == nullptr || manager->careerData == nullptr || manager->allLeagues == nullptr) {
        mw::Log::Error("JsonData: no game manager with a career record and leagues");
        return false;
    }
    career = manager->careerData;
    allLeagues = manager->allLeagues;
    return true;
}

CareerDataScriptable* JsonData::CareerRecord() const {
    CareerDataScriptable* career = nullptr;
    AllLeaguesScriptable* allLeagues = nullptr;
    return Records(career, allLeagues) ? career : nullptr;
}

// The slot is checked here because SlotFile takes a valid number for granted: with a longer paths
// list it would return the entry of a slot that does not exist.
std::string JsonData::CurrentPath(const CareerDataScriptable& career) const {
    if (!ValidSlot(career.careerNumber)) {
        mw::Log::Error("JsonData: slot {} does not exist", career.careerNumber);
        return {};
    }
    return SlotFile(career.careerNumber);
}

// An entry that is present but empty counts as not set, so the screen can fill in some slots and
// leave the others on their default file.
std::string JsonData::SlotFile(int careerNumber) const {
    const size_t slot = static_cast<size_t>(careerNumber);
    if (slot < paths.size() && !paths[slot].empty()) return paths[slot];
    return SlotPath(careerNumber);
}

void JsonData::CopyMirroredArrays(const CareerDataScriptable& career) {
    // These arrays are changed in place by the screens (a week's score, a tactic, the season's
    // reset of the tactics) and the record follows them, so every save carries their latest
    // contents, whichever operation wrote it.
    gameData.scoredGoal = career.scoredGoal;
    gameData.concededGoal = career.concededGoal;
    gameData.tacticNumbers = career.tacticNumbers;
    // Teams are paired by index, so the fixtures are copied only when both lists have the same
    // length. Before a career is started or loaded there is no league to copy from and the record
    // keeps what it has.
    if (leagueScriptable != nullptr && leagueScriptable->teams.size() == gameData.teams.size()) {
        for (size_t i = 0; i < gameData.teams.size(); ++i)
            gameData.teams[i].fixtureTeamIds = leagueScriptable->teams[i]->fixtureTeamsId;
    }
}

// The callback writes to a local variable, so the outcome must be delivered before this returns.
// FinishSaves does that, and an outcome that never came counts as a failure.
bool JsonData::InitLeague() {
    std::optional<bool> written;
    if (!InitLeague([&written](bool saved) { written = saved; })) return false;
    FinishSaves();  // the callback does not outlive this call
    return written.value_or(false);
}

bool JsonData::InitLeague(SaveDone done) {
    CareerDataScriptable* career = nullptr;
    AllLeaguesScriptable* allLeagues = nullptr;
    if (!Records(career, allLeagues)) return false;
    // Checked before anything is changed: a refusal here leaves the fixtures, the team counters
    // and the current record as they were.
    if (career->league == nullptr || career->team == nullptr) {
        mw::Log::Error("JsonData: no league or team chosen; the career is not started");
        return false;
    }
    LeagueScriptable& league = *career->league;
    TeamsScriptable& team = *career->team;
    leagueScriptable = &league;

    if (careerSceneManager != nullptr) {
        careerSceneManager->RoundRobinFixture();
    } else {
        CareerSceneManager generator(*career, *allLeagues);
        generator.RoundRobinFixture();
    }

    // The counters are reset before the table is copied into the fresh record below; copied
    // earlier, the last career's results would go into the new save.
    for (auto& t : league.teams) t->ResetTeamStats();
    // Each team meets every other twice, one match a week: 18 teams give 34 weeks.
    // SaveShape::ForLeague uses the same formula, and a save whose weekly arrays have another
    // length is refused on loading.
    const int weeks = 2 * static_cast<int>(league.teams.size()) - 2;
    career->RestartCareerData(weeks);

    // A fresh record: starting a second career on the same service must not append its teams
    // to the first one's.
    GameData fresh;
    fresh.ourTeamId = career->teamId;
    fresh.ourLeagueId = career->leagueId;
    fresh.playerName = career->playerName;
    // Taken after RestartCareerData, so the record gets the restarted arrays and not those of the
    // career before.
    fresh.scoredGoal = career->scoredGoal;
    fresh.concededGoal = career->concededGoal;
    fresh.week = 0;

    fresh.defPower = team.defense;
    fresh.midPower = team.midrange;
    fresh.atackPower = team.attack;
    fresh.season = career->season;
    fresh.tacticNumbers = career->tacticNumbers;
    fresh.nextStrings = career->nextStrings;
    fresh.nextInt = career->nextInt;
    fresh.nextFloats = career->nextFloats;

    // The career record needs the powers as well, because SaveTransfer copies them from there.
    // Left stale, they would overwrite the new team's powers in the record at the first transfer.
    career->defPower = team.defense;
    career->midPower = team.midrange;
    career->attackPower = team.attack;
    // Ratings of 70, 68 and 72 add up to 210 and give a budget of 12. Three zeros give -198, the
    // lowest budget a save may hold (SaveRanges::kMinBudget), so the two numbers must change
    // together.
    career->budget = static_cast<float>(team.defense + team.midrange + team.attack - 198);
    fresh.budget = career->budget;

    fresh.teams.reserve(league.teams.size());
    // The order of the league's list is kept: loading and saving pair teams by index, and
    // ourTeamId is used as an index into this list.
    for (const auto& t : league.teams) {
        Team saved;
        saved.name = t->teamName;
        CopyCounters(*t, saved);
        saved.fixtureTeamIds = t->fixtureTeamsId;
        fresh.teams.push_back(std::move(saved));
    }
    gameData = std::move(fresh);

    mw::Prefs::SetString(SlotLabelKey(career->careerNumber), SlotLabel(career->playerName, team.teamName));
    // The record is already complete, so there is nothing for a take function to copy.
    return SaveWith(nullptr, std::move(done));
}

bool JsonData::SaveLeague(SaveDone done) {
    return SaveWith([this](const CareerDataScriptable& career) {
        if (leagueScriptable == nullptr) {
            mw::Log::Error("JsonData: no career started or loaded; nothing to save");
            return false;
        }
        // The shorter list sets the limit, so neither is read past its end. The per-week goals are
        // not copied here; CopyMirroredArrays brings them in for every kind of save.
        const size_t count = std::min(leagueScriptable->teams.size(), gameData.teams.size());
        for (size_t i = 0; i < count; ++i) CopyCounters(*leagueScriptable->teams[i], gameData.teams[i]);
        gameData.week = career.week;
        gameData.budget = career.budget;
        gameData.season = career.season;
        return true;
    }, std::move(done));
}

// The powers and the budget go into the same file text, so a slot file cannot hold a bought player
// without the payment for him.
bool JsonData::SaveTransfer(SaveDone done) {
    return SaveWith([this](const CareerDataScriptable& career) {
        gameData.defPower = career.defPower;
        gameData.midPower = career.midPower;
        gameData.atackPower = career.attackPower;
        gameData.budget = career.budget;
        return true;
    }, std::move(done));
}

bool JsonData::SaveTactic(SaveDone done) {
    return SaveWith([this](const CareerDataScriptable& career) {
        gameData.tacticNumbers = career.tacticNumbers;
        return true;
    }, std::move(done));
}

bool JsonData::SaveData() {
    std::optional<bool> written;
    if (!SaveWith(nullptr, [&written](bool saved) { written = saved; })) return false;
    // Delivered here: the callback does not outlive this call.
    FinishSaves();
    return written.value_or(false);
}

// A false from take stops the save before any text is made, and done is dropped uncalled. take
// runs before the slot's file is looked up, so the record may already have changed when a missing
// slot makes this return false.
bool JsonData::SaveWith(const std::function<bool(const CareerDataScriptable&)>& take, SaveDone done) {
    CareerDataScriptable* career = CareerRecord();
    if (career == nullptr || (take && !take(*career))) return false;
    const std::filesystem::path* file = SaveFile(*career);
    if (file == nullptr) return false;
    CopyMirroredArrays(*career);
    // The live records are the main thread's: the text is made here, only its bytes go to the
    // writer. It writes a temporary file and renames it over the slot, so a crash mid-save
    // leaves the previous save whole. Outcomes arrive in the order the writes were made, so
    // the last one tells whether the file holds the record. The text is written into a string
    // the writer is done with, and the callback is kept here: in steady play a save allocates
    // nothing.
    mw::BackgroundWriter& writer = mw::Engine::Get().GetSystem<mw::BackgroundWriter>();
    std::string text = writer.SpareText();
    // A new string (the others are still on their way) is sized once, not grown in steps.
    if (text.capacity() < lastSaveBytes) text.reserve(lastSaveBytes + lastSaveBytes / 4);
    savefile::WriteText(gameData, text);
    // Sizes the next new string with a quarter to spare: after a save of 40000 bytes, 50000 are
    // reserved. Before the first save this is 0 and nothing is reserved.
    lastSaveBytes = text.size();
    const uint64_t number = ++lastSaveNumber;
    // Entered before the write is queued, so SaveFinished finds the callback however soon the
    // outcome arrives.
    savesOnTheirWay.emplace_back(number, std::move(done));
    writer.Write(*file, std::move(text), *this, [this, number](bool saved) { SaveFinished(number, saved); });
    return true;
}

void JsonData::SaveFinished(uint64_t number, bool saved) {
    // Every save writes the whole record, so the latest outcome alone decides: if save 4 fails and
    // save 5 succeeds, nothing is unsaved any more.
    unsavedChanges = !saved;
    const auto it = std::find_if(savesOnTheirWay.begin(), savesOnTheirWay.end(),
                                 [number](const auto& entry) { return entry.first == number; });
    if (it == savesOnTheirWay.end()) return;
    // The callback is moved out and its entry erased before it is called. It may start another
    // save, which appends to this vector and could invalidate the iterator.
    SaveDone done = std::move(it->second);
    savesOnTheirWay.erase(it);
    if (done) done(saved);
}

const std::filesystem::path* JsonData::SaveFile(const CareerDataScriptable& career) {
    if (!ValidSlot(career.careerNumber)) {
        mw::Log::Error("JsonData: slot {} does not exist", career.careerNumber);
        return nullptr;
    }
    const size_t slot = static_cast<size_t>(career.careerNumber);
    // Gives the reference below something lasting to bind to when the slot has no entry, without
    // copying a path on each save.
    static const std::string kNone;
    const std::string& setPath = slot < paths.size() ? paths[slot] : kNone;
    const bool same = saveFileSlot == career.careerNumber && saveFileSetPath == setPath &&
                      saveFileFolderChanges == mw::PersistentDataPathChanges() && !unsavedChanges &&
                      !saveFile.empty();
    if (!same) {
        saveFile = SlotFile(career.careerNumber);
        saveFileSlot = career.careerNumber;
        saveFileSetPath = setPath;
        saveFileFolderChanges = mw::PersistentDataPathChanges();
    }
    // The pointer is to a member, so it is good only until the next call works the path out again.
    return saveFile.empty() ? nullptr : &saveFile;
}

// Callbacks of saves still on their way can run inside this call, because FinishSaves delivers
// their outcomes.
bool JsonData::hasUnsavedChanges() {
    FinishSaves();
    return unsavedChanges;
}

// Only waits: the outcomes stay undelivered, so unsavedChanges and the callers' callbacks are not
// brought up to date here. Does nothing when there is no engine or no writer.
void JsonData::WaitForSaves() {
    if (!mw::Engine::Exists()) return;
    if (mw::BackgroundWriter* writer = mw::Engine::Get().FindSystem<mw::BackgroundWriter>()) writer->WaitForWrites();
}

void JsonData::FinishSaves() {
    if (!mw::Engine::Exists()) return;
    if (mw::BackgroundWriter* writer = mw::Engine::Get().FindSystem<mw::BackgroundWriter>()) {
        // Waiting comes first; delivering before it would miss the writes still in progress.
        writer->WaitForWrites();
        writer->Deliver();
    }
}

void JsonData::OnApplicationQuit() {
    WaitForSaves();
    PersistentSingleton<JsonData>::OnApplicationQuit();
}

// Fills the record only. The live records keep their values until LoadLeague puts the record into
// them.
bool JsonData::ReadData() {
    WaitForSaves();
    CareerDataScriptable* career = nullptr;
    AllLeaguesScriptable* allLeagues = nullptr;
    if (!Records(career, allLeagues)) return false;
    const std::string file = CurrentPath(*career);
    if (file.empty()) return false;
    return ReadFile(file, *career, *allLeagues, gameData);
}

std::optional<SlotCardInfo> JsonData::ReadSlotSummary(int careerNumber) const {
    WaitForSaves();
    CareerDataScriptable* career = nullptr;
    AllLeaguesScriptable* allLeagues = nullptr;
    if (!ValidSlot(careerNumber) || !Records(career, allLeagues)) return std::nullopt;
    const std::string file = SlotFile(careerNumber);
    GameData read;
    if (file.empty() || !ReadFile(file, *career, *allLeagues, read)) return std::nullopt;
    SlotCardInfo summary;
    summary.leagueId = read.ourLeagueId;
    summary.teamId = read.ourTeamId;
    summary.season = read.season;
    summary.week = read.week;
    // The saved table's counters give the place; the file's own positions are not kept up.
    const Team& ours = read.teams[static_cast<size_t>(read.ourTeamId)];
    // Ranks by points, then averaj, then goals scored, each deciding only when the ones before are
    // equal.
    auto above = [&ours](const Team& t) {
        if (t.point != ours.point) return t.point > ours.point;
        if (t.averaj != ours.averaj) return t.averaj > ours.averaj;
        return t.goalScored > ours.goalScored;
    };
    summary.position = 1;
    for (size_t i = 0; i < read.teams.size(); ++i) {
        const Team& t = read.teams[i];
        // Teams equal on all three counters rank in list order. If ours is team 3 and teams 1 and
        // 5 are level with it, only team 1 counts as above, so with no one else ahead the place is
        // 2. Our own row is level with itself but not before itself, so it is not counted.
        const bool level = t.point == ours.point && t.averaj == ours.averaj && t.goalScored == ours.goalScored;
        if (above(t) || (level && static_cast<int>(i) < read.ourTeamId)) ++summary.position;
    }
    return summary;
}

bool JsonData::ReadFile(const std::string& file, const CareerDataScriptable& career,
                        const AllLeaguesScriptable& allLeagues, GameData& out) {
    // Every refusal names the file and why, and leaves the record as it was.
    auto refuse = [&file](const std::string& why) {
        mw::Log::Error("Unable to read the save data {}: {}", file, why);
        return false;
    };
    if (!mw::Files::Exists(file)) {
        mw::Log::Warn("Unable to read the save data, file does not exist");
        return false;
    }
    JsonWrapper parsed;
    std::string error;
    // The live tactic list's length is the length the file's list must have, so resizing that list
    // makes existing saves fail to load.
    if (!ReadSlotFile(file, allLeagues, career.tacticNumbers.size(), parsed, error)) return refuse(error);
    out = std::move(parsed.gameData);
    return true;
}

bool JsonData::ReadSlotFile(const std::string& file, const AllLeaguesScriptable& allLeagues, size_t tacticGroups,
                            JsonWrapper& out, std::string& error) {
    // Too large a file is refused unread (and the read itself stops there, should it grow).
    std::error_code ec;
    // The overload with an error code reports a failure, such as a file deleted since the check
    // for it, without throwing.
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    // The limit itself is allowed: 1048576 bytes pass, one more is refused.
    if (size > kMaxSaveBytes) {
        error = fmt::format("{} bytes is too large for a save", size);
        return false;
    }
    const std::optional<std::string> text = mw::Files::ReadAllText(file, kMaxSaveBytes);
    if (!text) {
        error = "the file could not be read";
        return false;
    }
    // The league id comes straight from the file, so it is checked against the list, null entries
    // included, before it is used as an index.
    const auto shapeOf = [&](int leagueId, std::string& why) -> std::optional<SaveShape> {
        if (leagueId < 0 || static_cast<size_t>(leagueId) >= allLeagues.leagues.size() ||
            allLeagues.leagues[static_cast<size_t>(leagueId)] == nullptr) {
            why = fmt::format("league {} does not exist", leagueId);
            return std::nullopt;
        }
        const size_t n = allLeagues.leagues[static_cast<size_t>(leagueId)]->teams.size();
        // Also guards the unsigned 2n - 2 in ForLeague: one team would give 0 weeks, and none
        // would wrap round to a huge count.
        if (n < 2) {
            why = fmt::format("league {} has no season to play", leagueId);
            return std::nullopt;
        }
        return SaveShape::ForLeague(n, tacticGroups);
    };
    return savefile::Read(*text, shapeOf, out, error);
}

std::optional<JsonData::SlotSummary> JsonData::PeekSlot(int careerNumber) const {
    WaitForSaves();
    CareerDataScriptable* career = nullptr;
    AllLeaguesScriptable* allLeagues = nullptr;
    if (!ValidSlot(careerNumber) || !Records(career, allLeagues)) return std::nullopt;
    const std::string file = SlotFile(careerNumber);
    if (!mw::Files::Exists(file)) return std::nullopt;
    JsonWrapper parsed;
    std::string error;
    if (!ReadSlotFile(file, *allLeagues, career->tacticNumbers.size(), parsed, error)) {
        mw::Log::Warn("Save data {} does not load: {}", file, error);
        return std::nullopt;
    }
    const GameData& g = parsed.gameData;
    // Needs no check of its own: ReadSlotFile succeeds only when shapeOf has found this league.
    const LeagueScriptable& league = *allLeagues->leagues[static_cast<size_t>(g.ourLeagueId)];
    SlotSummary summary;
    summary.playerName = g.playerName;
    summary.leagueId = g.ourLeagueId;
    // By id: the list is in id order except for a moment on every hub visit.
    for (const auto& team : league.teams)
        if (team && team->id == g.ourTeamId) summary.teamName = team->teamName;
    summary.season = g.season;
    return summary;
}

bool JsonData::LoadLeague() {
    WaitForSaves();
    CareerDataScriptable* career = nullptr;
    AllLeaguesScriptable* allLeagues = nullptr;
    if (!Records(career, allLeagues)) return false;
    const std::string file = CurrentPath(*career);
    if (file.empty()) return false;
    // Everything below relies on the record having been checked against the league: the
    // league and team indices, the team count and every array length.
    if (!ReadFile(file, *career, *allLeagues, gameData)) return false;
    // Set only after the file has loaded, so a failed load keeps the path of the last good one.
    path = file;

    career->week = gameData.week;
    career->leagueId = gameData.ourLeagueId;
    career->teamId = gameData.ourTeamId;
    career->playerName = gameData.playerName;

    LeagueScriptable& league = *allLeagues->leagues[static_cast<size_t>(gameData.ourLeagueId)];
    career->league = &league;
    // Uses the team id as an index, so the league's list must be in id order when a career is
    // loaded.
    TeamsScriptable& team = *league.teams[static_cast<size_t>(gameData.ourTeamId)];
    career->team = &team;

    team.defense = gameData.defPower;
    team.attack = gameData.atackPower;
    team.midrange = gameData.midPower;

    career->scoredGoal = gameData.scoredGoal;
    career->concededGoal = gameData.concededGoal;
    career->budget = gameData.budget;
    career->season = gameData.season;
    career->attackPower = gameData.atackPower;
    career->defPower = gameData.defPower;
    career->midPower = gameData.midPower;

    // From here on SaveLeague takes its table from this league, and CopyMirroredArrays its
    // fixtures.
    leagueScriptable = &league;
    career->tacticNumbers = gameData.tacticNumbers;

    // Both lists have the same length, since the file was checked against this league's team
    // count.
    for (size_t i = 0; i < league.teams.size(); ++i) {
        CopyCounters(gameData.teams[i], *league.teams[i]);
        league.teams[i]->fixtureTeamsId = gameData.teams[i].fixtureTeamIds;
    }
    return true;
}
