#pragma once
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <unordered_map>
#include <utility>

namespace mw {

class GameObject;

// The layer of every object and the table of which layers meet, read by both physics worlds
// (the Physics facade sets them and tells the worlds).
class PhysicsLayers final : public EngineSystem {
public:
    PhysicsLayers();

    int LayerOf(const GameObject& object) const;
    // False when the object was on that layer already.
    bool SetLayer(GameObject& object, int layer);

    bool LayersMeet(int a, int b) const { return (masks_[a & 31] >> (b & 31)) & 1u; }
    // False when the table already said so.
    bool IgnoreLayerCollision(int a, int b, bool ignore);

private:
    std::unordered_map<const GameObject*, std::pair<Ref<const GameObject>, int>> layers_;
    uint32_t masks_[32];
};

}  // namespace mw
