#pragma once

// Always from the point of view of the team being booked.
enum class MatchResult : int {
    win = 0,
    draw = 1,
    lose = 2,
};
