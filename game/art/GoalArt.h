#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <glm/glm.hpp>

#include <array>

// A goal on the goal line: `position` is the middle of the line between the posts, on the
// ground; the mouth looks along z × facing (into the field), the net runs back the other way.
// Sizes are the inside of the frame: 7.32 between the posts, 2.44 under the bar.
struct GoalLayout {
    glm::vec3 position{0.0f};
    float facing = -1.0f;      // +1 or -1
    float width = 7.32f;
    float height = 2.44f;
    float depth = 2.0f;        // how far back the net reaches on the ground
    float topDepth = 1.0f;     // how far back the roof of the net reaches at the bar's height
    float postRadius = 0.06f;
};

// Posts, crossbar and back stanchions in white and a see-through net.
class GoalArt {
public:
    // One face of the net: an empty object at the face's centre, turned so that a BoxCollider of
    // `size` on it covers the face (thin along its local z).
    struct NetPanel {
        mw::Ref<mw::GameObject> object;
        glm::vec3 size{0.0f};
    };
    struct Objects {
        mw::Ref<mw::GameObject> root;
        // Each post's object stands at the post's centre, upright: a CapsuleCollider of radius
        // postRadius and height `height` + postRadius along y fits it. The crossbar's object is
        // at the bar's centre: a capsule along x of length width + 2 × postRadius.
        mw::Ref<mw::GameObject> postLeft, postRight, crossbar;
        mw::Ref<mw::GameObject> stanchions;  // the frame holding the net at the back
        mw::Ref<mw::GameObject> net;         // the netting, one transparent mesh
        std::array<NetPanel, 4> netPanels;   // back, left, right, roof ("NetBack", "NetLeft", ...)
    };
    // A root object named "Goal" under `parent`, at the layout's position and turned to face.
    static Objects Create(mw::Transform* parent, const GoalLayout& layout);
};
