#pragma once

// The match scene (build index 2): the chance manager, the match screen with its feed and
// result view, and the component that starts the match.
void RegisterMatchScene();
void BuildMatchScene();
