#pragma once
#include <array>
#include <string>
#include <vector>

// The seven languages; the value is the language's index in LanguagesData::languages and the
// integer kept under the "Language" preference.
enum class LanguagesEnum : int {
    English = 0,
    Italiano = 1,
    Portugues = 2,
    Turkce = 3,
    Deutsch = 4,
    Espanol = 5,
    Francais = 6,
};

inline constexpr int kLanguageCount = 7;

// The eleven pools of match-feed lines. Each value names the LanguageSystem field of the same
// name, and the fields are declared in this order.
enum class MessageType : int {
    PositionBeginMessagesOpponent = 0,   // the opponent gets a chance
    PositionBeginMessagesPass = 1,       // our chance starts with the passing scene
    PositionBeginMessagesDrippling = 2,  // our chance starts with the dribbling scene
    FailDefense = 3,                     // our pass was taken by an opponent
    FailDrippling = 4,                   // the dribbler was tackled
    CompletePass = 5,                    // the pass reached a team-mate
    CompleteDrippling = 6,               // the dribble came off
    CompleteShoot = 7,                   // a goal, for either side
    FailKeeper = 8,                      // the keeper caught our shot
    FailCamera = 9,                      // the ball went out, left the view or stopped
    OpponentFail = 10,                   // the opponent's chance came to nothing
};

inline constexpr int kMessageTypeCount = 11;

// League names are listed in LeaguesEnum order, one per league.
inline constexpr int kLeagueNameCount = 8;

// The house adverts each language writes.
inline constexpr int kHouseAdCount = 4;

// One language: every text the player reads. Authored in content/languages.json and never
// changed by the game. Fields are in their authored order; the loader reads them in this order.
class LanguageSystem {
public:
    std::string flag;  // key of the flag picture drawn by the art code ("gb", "tr", ...)
    LanguagesEnum languageEnum = LanguagesEnum::English;
    std::string languageName;  // the language's own name

    // Match-feed pools, in MessageType order. Lines carry no team names: the feed row shows
    // the team's colour and crest beside them.
    std::vector<std::string> PositionBeginMessagesOpponent;
    std::vector<std::string> PositionBeginMessagesPass;
    std::vector<std::string> PositionBeginMessagesDrippling;
    std::vector<std::string> FailDefense;
    std::vector<std::string> FailDrippling;
    std::vector<std::string> CompletePass;
    std::vector<std::string> CompleteDrippling;
    std::vector<std::string> CompleteShoot;
    std::vector<std::string> FailKeeper;
    std::vector<std::string> FailCamera;
    std::vector<std::string> OpponentFail;

    std::string menuLanguage;
    std::string menuName;
    std::string menuLeague;
    std::string menuTeam;
    std::string menuNewCareer;
    std::string options;
    std::string voice;
    std::string on;
    std::string off;
    std::string play;
    std::string aboutMe;
    std::string career;
    std::string loadCareer;
    std::string newCareer;
    std::string saveSlot;  // followed by " " and the slot number
    std::string back;
    std::vector<std::string> leagueNames;  // indexed by LeaguesEnum
    std::string week;
    std::string KickOff;
    std::string matchended;
    std::string tactic;
    std::string transfer;
    std::string home;
    std::string matchRevenues;
    std::string win;
    std::string draw;
    std::string lose;
    std::string supporter;
    std::string season;
    std::string budget;
    std::string nextMatch;
    std::string position;
    std::string transitionTactic;
    std::string offensiveTactic;
    std::string longPass;
    std::string dribbling;
    std::string longShoot;
    std::string crossBall;
    std::string endOfTheSeason;
    std::string goalScored;
    std::string concededGoal;
    std::string very;  // "very" + " " + happy reads as one mood
    std::string happy;
    std::string emotionless;
    std::string sad;
    std::string next;
    std::string exit;

    // OUR ADDITION beyond the authored fields: shown on a save slot whose file is broken, so
    // the player learns why the slot did not open instead of nothing happening.
    std::string slotLoadFailed;
    // Also ours: the banner shown when a career file could not be written, on the hub (after a
    // match, a purchase or a tactic; the next save writes it) and on the new-career panel (the
    // career did not start, the start control can be pressed again).
    std::string saveFailed;
    std::string newCareerSaveFailed;
    // Ours: the transfer banners. "{player}", "{line}", "{price}" and "{budget}" are filled in
    // by the panel (prices and budget in millions, shortest form); a line is one of the three
    // line words.
    std::string transferDone;
    std::string transferTooDear;
    std::string defenceLine;
    std::string midfieldLine;
    std::string attackLine;
    // Ours: the house adverts, a title and a line each, in the same order: the skill scenes,
    // the boost, tactics, transfers.
    std::vector<std::string> houseAdTitles;
    std::vector<std::string> houseAdLines;
    // Ours too: the captions of the kick scenes, over a team-mate who receives the pass and
    // over the goal when the ball goes in.
    std::string passCaption;
    std::string goalCaption;
    // Also ours: the question asked before the hub is left (by its exit or by closing the
    // window) while the career could not be saved, and its two choices.
    std::string unsavedLeaveTitle;
    std::string unsavedLeaveMessage;
    std::string unsavedLeaveRetry;
    std::string unsavedLeaveAnyway;
    // Also ours: the question asked before a career slot is deleted; the career's name, team,
    // league and season are shown above deleteCareerMessage.
    std::string deleteCareerTitle;
    std::string deleteCareerMessage;
    std::string deleteCareerKeep;
    std::string deleteCareerConfirm;

    // Draws one line of the pool of messageType with mw::Random, every line equally likely and
    // each draw independent of the last. Yields "" for a value outside the eleven pools and
    // for an empty pool. The chance manager keeps the result as its current message.
    // One line of the pool, drawn at random; a reference, so taking it into a kept string reuses
    // that string's storage.
    const std::string& GenerateMessage(MessageType messageType) const;

    // The pool field that messageType names, or nullptr for a value outside the eleven pools.
    const std::vector<std::string>* MessagePool(MessageType messageType) const;
    std::vector<std::string>* MessagePool(MessageType messageType);

    bool operator==(const LanguageSystem&) const = default;
};

// The table of all languages; entry k is the language whose LanguagesEnum value is k.
class LanguagesData {
public:
    std::array<LanguageSystem, kLanguageCount> languages;

    bool operator==(const LanguagesData&) const = default;
};
