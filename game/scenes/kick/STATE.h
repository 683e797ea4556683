#pragma once

// Whether a footballer of a kick scene stands or runs at the ball.
enum class STATE : int {
    wait = 0,
    go = 1,
};
