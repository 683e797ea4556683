#pragma once
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

// Where a pitch lies: the goal line at z = goalLineZ, the field running from it towards
// z × direction for `length` units (105 is a whole pitch, 52.5 ends at the halfway line), between
// touchlines `width` apart centred on x = centreX. Markings have their real sizes: a 16.5 deep
// penalty area 40.32 wide, a 5.5 deep six-yard box 18.32 wide, the spot 11 out, arcs and the
// centre circle of radius 9.15.
struct PitchLayout {
    float width = 68.0f;
    float goalLineZ = 0.0f;
    float direction = -1.0f;   // +1 or -1
    float length = 105.0f;
    float centreX = 0.0f;
    float margin = 6.0f;       // grass beyond the touchlines and behind the goal line
    float stripeWidth = 5.25f; // the mower's bands, across the pitch
    bool boards = true;        // low advertising boards round the pitch
    bool stands = true;        // stands full of people behind the boards
    bool sky = true;           // a dome of sky round it all
};

// A pitch as a phone game shows it: mown stripes with white lines in one textured mesh, low
// advertising boards, stands and a sky dome as simple shapes (one mesh each), so the whole
// ground costs four draw calls.
class PitchArt {
public:
    struct Objects {
        mw::Ref<mw::GameObject> root, grass, boards, stands, sky;
    };
    // Objects named "Pitch" (root), "Grass", "Boards", "Stands" and "Sky" under `parent`.
    static Objects Create(mw::Transform* parent, const PitchLayout& layout);

    // A sky to clear the cameras to, matching the pitch's light.
    static constexpr mw::Color kSky = mw::Color::Hex(0x8cc4ec);
    static constexpr float kLineWidth = 0.12f;
    static constexpr float kLineHeight = 0.012f;  // lines lie just above the grass
};
