/*
 * Stores a layer per object and a symmetric bit table of which layers meet; both setters clamp
 * layer numbers and return false when nothing changed.
 */
#include "engine/physics/PhysicsLayers.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"

#include <algorithm>
#include <iterator>

namespace mw {

PhysicsLayers::PhysicsLayers() { std::fill(std::begin(masks_), std::end(masks_), 0xffffffffu); }

int PhysicsLayers::LayerOf(const GameObject& object) const {
    auto it = layers_.find(&object);
    // An entry whose object died no longer matches, so a new object at the same address starts on
    // layer 0.
    if (it == layers_.end() || it->second.first.get() != &object) return 0;
    return it->second.second;
}

bool PhysicsLayers::SetLayer(GameObject& object, int layer) {
    layer = std::clamp(layer, 0, kLayerCount - 1);
    if (layer == LayerOf(object)) return false;
    // Forget entries of objects that died, so the table stays small.
    for (auto it = layers_.begin(); it != layers_.end();) it = it->second.first ? std::next(it) : layers_.erase(it);
    layers_[&object] = {Ref<const GameObject>(&object), layer};
    return true;
}

bool PhysicsLayers::IgnoreLayerCollision(int a, int b, bool ignore) {
    a = std::clamp(a, 0, 31);
    b = std::clamp(b, 0, 31);
    if (LayersMeet(a, b) == !ignore) return false;
    if (ignore) {
        // Both rows change together, keeping the table symmetric: ignoring 2 and 5 clears bit 5 of
        // masks_[2] and bit 2 of masks_[5].
        masks_[a] &= ~LayerBit(b);
        masks_[b] &= ~LayerBit(a);
    } else {
        masks_[a] |= LayerBit(b);
        masks_[b] |= LayerBit(a);
    }
    return true;
}

}  // namespace mw
