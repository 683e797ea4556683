#pragma once

// Whether the match clock may run. Only the chance manager's clock reads it.
enum class GameStates : int {
    MainMenu = 0,   // the match is over; the clock stays stopped
    MatchMenu = 1,  // the match screen is showing; the clock runs
    Playing = 2,    // a skill scene is being played; the clock is stopped
};
