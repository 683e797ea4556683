/*
 * Feeds a watch with a 60-second limit one look every half second of made-up time and checks its
 * verdict at the last look.
 */
#include "game/autoplay/ProgressWatch.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgressWatch, AMarkUnchangedForTheLimitIsStuckAndAnyChangeStartsAgain) {
    struct Case {
        const char* what;
        double changeAt;  // when the mark changes; negative: never
        double lastLook;
        bool stuck;
    };
    const Case cases[] = {
        {"still, short of the limit", -1, 59.9, false},
        {"still, at the limit", -1, 60.0, true},
        {"moved at 30 s, 60 s later", 30, 90.0, true},
        {"moved at 30 s, 59 s later", 30, 89.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgressWatch watch(60.0);
        ProgressWatch::Mark mark{};
        bool stuck = false;
        // Looks fall on half seconds, so 59.9 ends with the look at 59.5.
        for (double t = 0; t <= c.lastLook + 1e-9; t += 0.5) {
            if (c.changeAt >= 0 && t >= c.changeAt && mark[3] == 0) mark[3] = 1;
            stuck = watch.Observe(mark, t);
            // Keeps an early stuck verdict from being overwritten: one at 60 s would fail the 89 s
            // case.
            if (stuck && t < c.lastLook - 1e-9) break;
        }
        EXPECT_EQ(stuck, c.stuck);
    }
}

}  // namespace
