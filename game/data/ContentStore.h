#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/core/LanguageSystem.h"
#include "game/data/AllLeaguesScriptable.h"
#include "game/data/CareerDataScriptable.h"
#include "game/data/PlayerScriptable.h"
#include "game/data/PlayerSettings.h"

// The players of one line of the transfer market. Their rating and price are written by the
// transfer window from startingRating and startingPrice, one rating point and 10 M per row.
struct TransferLine {
    int startingRating = 95;
    float startingPrice = 250.0f;
    std::vector<std::unique_ptr<PlayerScriptable>> players;
};

struct TransferMarket {
    TransferLine defense;
    TransferLine mid;
    TransferLine attack;
};

// Authored values that belong to no single record.
struct ContentSettings {
    int initNumberOfBoost = 3;  // boosts per match
    int leagueOrder = 0;        // league preselected on the new-career screens
    // Advertising units; the house units until settings.json names the build's own.
    std::string interstitialId = "house-interstitial";
    std::string rewardedId = "house-rewarded";
};

// Owns every authored record for the life of the process: all leagues with their teams, the
// transfer market, the dribbling settings, the career record and the table of languages. Screens hold references to
// these records and change them in place; nothing copies them.
class ContentStore {
public:
    ContentStore();
    ~ContentStore();
    ContentStore(const ContentStore&) = delete;
    ContentStore& operator=(const ContentStore&) = delete;

    // Reads languages.json, leagues.json, transfers.json and settings.json from contentDir and
    // checks them.
    // On failure error holds one line naming the file and the field, and the store keeps what
    // it held before. A successful load replaces every record, so it belongs at start-up.
    bool Load(const std::string& contentDir, std::string& error);
    // The same from file texts, without languages (the table keeps what it held); the names in
    // error messages are the bare file names. Tests use it to load small content without
    // touching the disk.
    bool LoadFromText(const std::string& leaguesJson, const std::string& transfersJson,
                      const std::string& settingsJson, std::string& error);

    bool IsLoaded() const { return loaded_; }

    AllLeaguesScriptable& AllLeagues() { return *allLeagues_; }
    const AllLeaguesScriptable& AllLeagues() const { return *allLeagues_; }
    CareerDataScriptable& CareerData() { return *careerData_; }
    const CareerDataScriptable& CareerData() const { return *careerData_; }
    PlayerSettings& DribblingSettings() { return *playerSettings_; }
    const PlayerSettings& DribblingSettings() const { return *playerSettings_; }
    TransferMarket& Transfers() { return *transfers_; }
    const TransferMarket& Transfers() const { return *transfers_; }
    const ContentSettings& Settings() const { return settings_; }

    // Gives every team back the line ratings it was authored with. A loaded career writes its
    // own club's ratings (with the players it bought) into the club's record, so without this
    // a later career in the same run would start from, or play against, those.
    void RestoreAuthoredRatings();
    LanguagesData& Languages() { return *languages_; }
    const LanguagesData& Languages() const { return *languages_; }

private:
    bool Parse(const std::string& leaguesText, const std::string& leaguesName, const std::string& transfersText,
               const std::string& transfersName, const std::string& settingsText, const std::string& settingsName,
               std::unique_ptr<LanguagesData> languages, std::string& error);

    std::unique_ptr<AllLeaguesScriptable> allLeagues_;
    std::unique_ptr<CareerDataScriptable> careerData_;
    std::unique_ptr<PlayerSettings> playerSettings_;
    std::unique_ptr<TransferMarket> transfers_;
    std::unique_ptr<LanguagesData> languages_;
    ContentSettings settings_;
    // Per league, per team id: attack, midrange, defense as authored.
    std::vector<std::vector<std::array<int, 3>>> authoredRatings_;
    bool loaded_ = false;
};

// The process-wide store the game runs on.
ContentStore& Content();

// Where the shipped content lies in this build.
std::string DefaultContentDir();
