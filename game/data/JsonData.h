#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <utility>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/StaticInstance.h"
#include "game/data/GameData.h"

class AllLeaguesScriptable;
class CareerDataScriptable;
class CareerSceneManager;
class LeagueScriptable;

// What a slot card shows of a saved career, read from its file: the league and club, the
// season and week to be played (both from 0) and the club's place in the saved table.
struct SlotCardInfo {
    int leagueId = 0;
    int teamId = 0;
    int season = 0;
    int week = 0;
    int position = 0;
};

// The save service: holds the in-memory save record and moves data between it and the live
// records (the career record and the league's teams, reached through GameManager). Each of the
// three slots is one JSON file in the persistent data folder.
//
// A slot file is only trusted once all of it has been checked against the league it names;
// a file that is missing, unreadable, malformed or does not fit the content changes nothing,
// neither the save record nor the live records, and LoadLeague says so.
class JsonData : public PersistentSingleton<JsonData> {
public:
    static constexpr std::array<const char*, 3> kSlotFileNames = {"careerOne.json", "careerTwo.json",
                                                                   "careerThree.json"};
    // Larger than any save of the shipped leagues by far; a bigger file is refused unread.
    static constexpr size_t kMaxSaveBytes = savefile::kLimits.maxBytes;

    // The slot file in the persistent data folder; careerNumber 0..2.
    static std::string SlotPath(int careerNumber);
    // The preference key of a slot's label: "career" followed by the slot number.
    static std::string SlotLabelKey(int careerNumber);
    // "<player> - <team>".
    static std::string SlotLabel(std::string_view playerName, std::string_view teamName);

private:
    std::string path = " ";  // the last loaded file
    LeagueScriptable* leagueScriptable = nullptr;
    GameData gameData;

public:
    // The three slot file paths, index = careerNumber; written by the slot screen. A slot
    // without an entry falls back to SlotPath.
    std::vector<std::string> paths;
    // The career scene's fixture generator (authored). Without one, a generator over the
    // shared records is used; the schedule only depends on the team list.
    CareerSceneManager* careerSceneManager = nullptr;

    // What the caller of a save hears once the file is written or its write failed, on the main
    // thread, a frame or so after the save was asked for.
    using SaveDone = std::function<void(bool saved)>;

    // Starts a new career for the slot, league, team and player already in the career record,
    // and writes its file, waiting for the disk. False (logged) when the records are missing or
    // the file could not be written.
    bool InitLeague();
    // The same without waiting: true when the file is on its way, and `done` hears whether it
    // reached the disk; false (done never called) when the records are missing.
    bool InitLeague(SaveDone done);
    // The saves of the hub. Each copies what it is for into the record at once and hands the
    // file's text to the engine's background writer, so the frame does not wait for the disk.
    // True when the save is on its way: `done` then hears whether it reached the disk. False,
    // with `done` never called, when there was nothing to save (no career, no slot).
    // After a booked match: the table, week, per-week scores, budget and season.
    bool SaveLeague(SaveDone done = {});
    // After a transfer: the three powers and the budget.
    bool SaveTransfer(SaveDone done = {});
    // After a tactic choice: the tactic numbers.
    bool SaveTactic(SaveDone done = {});
    // Writes the record to the slot file (a temporary file renamed over it) and waits for the
    // disk: true once it is there.
    bool SaveData();
    // True after a save failed and until one succeeds: the record holds a change the slot file
    // has not got, and leaving the career now would lose it. Waits for the saves on their way
    // first, so the answer is the disk's.
    bool hasUnsavedChanges();
    // Waits until every save handed to the background writer is on the disk or has failed;
    // whatever reads, lists or deletes a slot file calls it first.
    static void WaitForSaves();
    // Reads the slot file into the record. False, with the reason logged and the record
    // untouched, when the file is missing, unreadable, not a save, or does not fit the league.
    bool ReadData();
    // Reads the slot file and puts it into the live records. False when ReadData failed: then
    // nothing at all has changed and the caller should stay where it is.
    bool LoadLeague();
    // The summary of slot careerNumber's career, read and checked like a load but changing
    // nothing; none when the file is missing or does not load.
    std::optional<SlotCardInfo> ReadSlotSummary(int careerNumber) const;
    void SetPaths(std::vector<std::string> slotPaths) { paths = std::move(slotPaths); }

    // What the slot screen shows of a career before it is deleted.
    struct SlotSummary {
        std::string playerName;
        std::string teamName;
        int leagueId = 0;
        int season = 0;  // from 0
    };
    // The slot's career as a load would read it (the same checks), without touching the record;
    // nullopt (logged) when the slot has no file or its file would not load.
    std::optional<SlotSummary> PeekSlot(int careerNumber) const;

    // Read-only views for screens and tests.
    const GameData& record() const { return gameData; }
    const std::string& lastLoadedPath() const { return path; }
    const LeagueScriptable* league() const { return leagueScriptable; }

protected:
    // Quitting waits for the saves on their way.
    void OnApplicationQuit() override;

private:
    bool unsavedChanges = false;

    // The slot file the saves go to, kept from save to save (a save then builds no path). It is
    // worked out again when the slot, the path set for it or the data folder changed, and after
    // a save that failed (which makes the data folder again when it has gone).
    std::filesystem::path saveFile;
    int saveFileSlot = -1;
    std::string saveFileSetPath;  // the slot screen's path it came from; empty: SlotPath
    unsigned long saveFileFolderChanges = 0;
    // The callers' callbacks of the saves on their way, by save number; the writer's callback
    // carries the number only, so handing a save over allocates nothing.
    std::vector<std::pair<uint64_t, SaveDone>> savesOnTheirWay;
    uint64_t lastSaveNumber = 0;
    size_t lastSaveBytes = 0;  // the last save's text

    // The records behind GameManager; false (logged) when either is missing.
    bool Records(CareerDataScriptable*& career, AllLeaguesScriptable*& allLeagues) const;
    // The career record alone, under the same check; null (logged) when either is missing.
    CareerDataScriptable* CareerRecord() const;
    std::string CurrentPath(const CareerDataScriptable& career) const;
    // The current slot's file for a save (see saveFile); null (logged) when the slot does not exist.
    const std::filesystem::path* SaveFile(const CareerDataScriptable& career);
    // A save's outcome: the record's state and the caller's callback.
    void SaveFinished(uint64_t number, bool saved);
    // A valid slot's file: the path the slot screen set for it, else SlotPath.
    std::string SlotFile(int careerNumber) const;
    // Reads and checks `file` against the content into `out`; false (logged) and `out`
    // untouched when it does not load.
    static bool ReadFile(const std::string& file, const CareerDataScriptable& career,
                         const AllLeaguesScriptable& allLeagues, GameData& out);
    // Reads and checks a slot file against the league it names.
    static bool ReadSlotFile(const std::string& file, const AllLeaguesScriptable& allLeagues, size_t tacticGroups,
                             JsonWrapper& out, std::string& error);
    // Lets `take` copy what a save is for from the career record into the record (false: there
    // is nothing to save), then hands the slot file's text to the background writer; `done`
    // hears the outcome.
    bool SaveWith(const std::function<bool(const CareerDataScriptable&)>& take, SaveDone done);
    // Waits for the saves on their way and delivers their outcomes.
    static void FinishSaves();
    // The live arrays that the record mirrors since the career was started or loaded.
    void CopyMirroredArrays(const CareerDataScriptable& career);
};
