#pragma once
#include <array>

// Tells when a run has stopped moving: what the bot sees (the scene, the panels shown, the
// week, the match minute, the outcomes reported, a skill scene's state) is folded into a
// mark every frame, and a mark unchanged for `limitSeconds` of game time is a stuck run.
class ProgressWatch {
public:
    static constexpr int kParts = 8;
    using Mark = std::array<int, kParts>;

    explicit ProgressWatch(double limitSeconds = 60.0) : limit_(limitSeconds) {}

    // True once the mark has stayed the same for the limit; `now` is game seconds.
    bool Observe(const Mark& mark, double now);
    double stillFor(double now) const { return started_ ? now - since_ : 0.0; }
    double limit() const { return limit_; }

private:
    double limit_;
    Mark last_{};
    double since_ = 0.0;
    bool started_ = false;
};
