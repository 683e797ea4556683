#pragma once

// The dribbling scene: its authored objects and values, and its build index.
void BuildDribblingScene();
void RegisterDribblingScene();
