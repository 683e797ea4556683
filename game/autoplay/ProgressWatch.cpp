/*
 * Times how long a mark stays unchanged.
 */
#include "game/autoplay/ProgressWatch.h"

bool ProgressWatch::Observe(const Mark& mark, double now) {
    // An all-zero first mark would equal last_, hence started_.
    if (!started_ || mark != last_) {
        started_ = true;
        last_ = mark;
        since_ = now;
        return false;
    }
    return now - since_ >= limit_;
}
