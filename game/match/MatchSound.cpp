/*
 * Keeps the play and stop callbacks in function-local statics, created on first use; Play and Stop
 * forward the index, or do nothing while theirs is empty.
 */
#include "game/match/MatchSound.h"

#include <utility>

namespace MatchSound {
namespace {
Player& PlayHook() {
    static Player hook;
    return hook;
}
Player& StopHook() {
    static Player hook;
    return hook;
}
}  // namespace

void SetPlayer(Player play, Player stop) {
    PlayHook() = std::move(play);
    StopHook() = std::move(stop);
}

void Play(int index) {
    if (PlayHook()) PlayHook()(index);
}

void Stop(int index) {
    if (StopHook()) StopHook()(index);
}

}  // namespace MatchSound
