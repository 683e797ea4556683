#pragma once
#include <array>
#include <string>
#include <vector>

class LeagueScriptable;
class TeamsScriptable;

// The one record of the running career. It lives for the whole process and is changed in
// place when a career is started, loaded, played and carried into a new season.
class CareerDataScriptable {
public:
    CareerDataScriptable() = default;
    CareerDataScriptable(const CareerDataScriptable&) = delete;
    CareerDataScriptable& operator=(const CareerDataScriptable&) = delete;

    int careerNumber = 0;  // save slot 0..2
    int week = 0;          // week to be played next, 0..2n-3
    int leagueId = 0;
    int teamId = 0;
    std::vector<int> scoredGoal;    // per week
    std::vector<int> concededGoal;  // per week
    std::string playerName;
    LeagueScriptable* league = nullptr;
    TeamsScriptable* team = nullptr;
    std::string leagueName;  // in the language current when the league was chosen
    // This week's fixtures that do not involve the career team, one pair per row.
    std::vector<std::array<TeamsScriptable*, 2>> fixtureTeams;
    float budget = 0.0f;  // millions
    int season = 0;
    int defPower = 0;
    int midPower = 0;
    int attackPower = 0;
    std::vector<int> tacticNumbers;  // one entry per tactic group; its length is authored
    // Reserved; nothing reads or writes them. An empty string stands for none.
    std::string defPlayerName;
    std::string midPlayerName;
    std::string attackPlayerName;
    // Spare values kept for later use (an empty string stands for none).
    std::vector<float> nextFloats;
    std::vector<int> nextInt;
    std::vector<std::string> nextStrings;

    // Number of spare entries cleared by a new career.
    static constexpr int kSpareEntries = 10;

    // A new career: season and week 0, fresh per-week arrays, tactics and spares cleared.
    void RestartCareerData(int FixtureLenght);
    // The next season: week 0, season + 1, fresh per-week arrays, tactics cleared.
    void OnEndOfSeason(int FixtureLenght);
};
