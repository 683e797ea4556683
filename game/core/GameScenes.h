#pragma once
#include <string>

// Start-up of the game on an engine: the authored content and the scenes by build index.
namespace GameScenes {

// Loads and checks the shipped content into the process-wide store. On failure `error`
// holds one line naming the file and the field.
bool LoadContent(const std::string& contentDir, std::string& error);

// Registers every scene the game has so far with the current engine.
void RegisterAll();

// Builds the services of the first scene: the GameManager pointing at the shared records, the
// language loader, and the sound manager (made once per run; a later visit keeps the one that
// plays). The match's sounds are routed to the sound manager. A newer GameManager replaces an
// older one, so loading the first scene again is safe. The save service comes with the career
// scene.
void BuildPersistentServices();

// Practice (`--scene N`): the persistent services, then skill scene `buildIndex` at once for a
// match between the first two clubs of the first league, opened again after each result.
// False when `buildIndex` is not a registered skill scene.
bool BeginPractice(int buildIndex);
// A skill scene (dribble, pass, shoot, overhead, header, volley) that this build has.
bool IsSkillScene(int buildIndex);

}  // namespace GameScenes
