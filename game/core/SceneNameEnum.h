#pragma once

// Build index of every scene; callers pass the plain number.
enum class SceneNameEnum : int {
    FirstMenu = 0,
    StartMenu = 1,
    MatchMenu = 2,
    Drippling = 3,
    Pass = 4,
    Shoot = 5,
    Overhead = 6,
    Head = 7,
    MainMenu = 8,
    Vole = 9,
    ThrowIn = 10,  // a throw-in drill; no chance of a match opens it
};
