#pragma once

// The line of the career team a transfer-market player plays in.
enum class PlayerType : int { defense = 0, mid = 1, attack = 2 };
