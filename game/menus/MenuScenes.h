#pragma once

// Builders of the menu scenes: the first menu (0), the career slots and new career (1) and the
// main menu hub (8). Each builds the scene's objects; persistent services come from scene 0.
void BuildFirstMenuScene();
void BuildStartMenuScene();
void BuildMainMenuScene();
