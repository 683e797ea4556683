#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <string>

// The match ball: a faceted white ball with the twelve black patches of a classic football.
class BallArt {
public:
    // The shared mesh, diameter 1, centred on its origin.
    static const std::shared_ptr<mw::Mesh>& BallMesh();
    // A ball of `diameter` under `parent`: the root (unscaled, at the ball's centre, with a blob
    // shadow) holds a child "Model" that draws it, so colliders on the root keep their sizes.
    static mw::GameObject& Create(const std::string& name, mw::Transform* parent, float diameter = 0.22f);
};
