#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <memory>
#include <vector>

namespace mw {
class Texture;
}
namespace Drippling {
class OpponentPlayerController;
}

// The tacklers of the scene, all made when it starts and recycled: a tackler taken out stays
// on the pitch until the queue runs low, then the oldest one out goes back in. Nothing is
// made or destroyed while the scene runs.
class PoolSystem : public mw::Behaviour {
public:
    // A first-in first-out queue over storage reserved once, so taking and giving back never
    // allocates.
    class Queue {
    public:
        void Reset(size_t capacity);
        void Enqueue(Drippling::OpponentPlayerController* item);
        Drippling::OpponentPlayerController* Dequeue();  // null when empty
        size_t Count() const { return count_; }

    private:
        std::vector<mw::Ref<Drippling::OpponentPlayerController>> ring_;
        size_t head_ = 0, count_ = 0;
    };

    Queue opponentPool;
    mw::Prefab<Drippling::OpponentPlayerController> opponentTemplate;
    int size = 10;  // at least 7, so the tackler just taken is never the one retired
    std::vector<mw::Ref<Drippling::OpponentPlayerController>> depooled;  // oldest first
    std::shared_ptr<mw::Texture> jerseyTexture;  // the away shirt; none on a kit clash
    mw::Transform* tacklerParent = nullptr;      // where the tacklers are made (the scene root if null)

    void StartPooling();
    mw::GameObject* GetPooledObject();
    void PushQueue(Drippling::OpponentPlayerController* obj);
};
