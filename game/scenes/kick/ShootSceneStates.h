#pragma once

// The shoot scene keeps its state in PassSceneLevelManager; this enumeration has no members.
enum class ShootSceneStates : int {};
