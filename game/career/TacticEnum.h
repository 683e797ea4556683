#pragma once

// The team tactic shown by the cycling tactic button.
enum class TacticEnum : int { both = 0, attack = 1, defense = 2 };

// Option numbers of a tactic group.
enum class TacticNumber : int { first = 0, second = 1, third = 2, fourth = 3 };
