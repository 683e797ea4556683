#pragma once
#include <functional>

// The match engine plays its sounds through this seam, so that it runs before and without
// the sound manager; the app points it at the sound manager, tests at a recorder.
namespace MatchSound {

// Indices of the sound sources the match uses.
inline constexpr int Menu = 0;
inline constexpr int Click = 1;
inline constexpr int Fan = 2;
inline constexpr int Cheer = 4;
inline constexpr int Missed = 5;
inline constexpr int Referee = 9;

using Player = std::function<void(int index)>;
// Replaces where plays and stops go; empty functions make both silent.
void SetPlayer(Player play, Player stop);

void Play(int index);
void Stop(int index);

}  // namespace MatchSound
