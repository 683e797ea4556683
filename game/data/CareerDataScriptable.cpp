#include "game/data/CareerDataScriptable.h"

#include <algorithm>

#include "game/data/GameData.h"

namespace {

size_t Weeks(int fixtureLength) { return static_cast<size_t>(std::max(fixtureLength, 0)); }

template <class T>
void ClearFirstSpares(std::vector<T>& values) {
    // The spare arrays are authored with at least ten entries; a shorter one is grown
    // rather than written past its end.
    if (values.size() < CareerDataScriptable::kSpareEntries) values.resize(CareerDataScriptable::kSpareEntries);
    std::fill_n(values.begin(), CareerDataScriptable::kSpareEntries, T{});
}

}  // namespace

void CareerDataScriptable::RestartCareerData(int FixtureLenght) {
    season = 0;
    week = 0;
    scoredGoal.assign(Weeks(FixtureLenght), 0);
    concededGoal.assign(Weeks(FixtureLenght), 0);
    std::fill(tacticNumbers.begin(), tacticNumbers.end(), 0);
    ClearFirstSpares(nextFloats);
    ClearFirstSpares(nextInt);
    ClearFirstSpares(nextStrings);
}

void CareerDataScriptable::OnEndOfSeason(int FixtureLenght) {
    week = 0;
    // Seasons stop counting far beyond any career, so the number never overflows.
    season = std::min(season + 1, SaveRanges::kMaxSeason);
    scoredGoal.assign(Weeks(FixtureLenght), 0);
    concededGoal.assign(Weeks(FixtureLenght), 0);
    std::fill(tacticNumbers.begin(), tacticNumbers.end(), 0);
}
