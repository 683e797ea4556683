/*
 * Keeps a stock of tacklers moving between two lists: a ring of inactive ones ready to go out, and
 * depooled, which holds those on the pitch. StartPooling has to run before GetPooledObject can
 * give anything, as it sizes both lists and fills the ring. Taking one out may send the oldest
 * back through PushQueue, so the ring refills as it is used.
 */
#include "game/scenes/dribbling/PoolSystem.h"

#include "engine/render/Animator.h"
#include "game/art/FootballerArt.h"
#include "game/core/GameManager.h"
#include "game/match/MatchData.h"
#include "game/scenes/dribbling/OpponentPlayerController.h"

void PoolSystem::Queue::Reset(size_t capacity) {
    ring_.assign(capacity, nullptr);
    head_ = 0;
    count_ = 0;
}

void PoolSystem::Queue::Enqueue(Drippling::OpponentPlayerController* item) {
    // A full ring includes one of capacity 0, which grows to 1 here before the modulo below would
    // divide by zero.
    if (count_ == ring_.size()) {
        // More than was reserved: lay the queue out from the start in a larger ring.
        std::vector<mw::Ref<Drippling::OpponentPlayerController>> grown(ring_.size() * 2 + 1);
        // Head 2 in a full ring of 3 copies slots 2, 0, 1 to slots 0, 1, 2 of a ring of 7.
        for (size_t i = 0; i < count_; ++i) grown[i] = ring_[(head_ + i) % ring_.size()];
        ring_ = std::move(grown);
        head_ = 0;
    }
    ring_[(head_ + count_) % ring_.size()] = item;
    ++count_;
}

Drippling::OpponentPlayerController* PoolSystem::Queue::Dequeue() {
    // Null entries are dropped on the way, so one call can lower the count by more than one.
    while (count_ > 0) {
        Drippling::OpponentPlayerController* item = ring_[head_].get();
        ring_[head_] = nullptr;
        head_ = (head_ + 1) % ring_.size();
        --count_;
        if (item) return item;
    }
    return nullptr;
}

void PoolSystem::StartPooling() {
    const MatchData* match = GameManager::Instance() ? GameManager::Instance()->matchData : nullptr;
    const KitRecipe* away = match ? match->awayTeamJerseyTexture : nullptr;
    jerseyTexture = away ? FootballerArt::JerseyTexture(*away) : nullptr;
    opponentPool.Reset(static_cast<size_t>(size > 0 ? size : 0));
    depooled.clear();
    depooled.reserve(static_cast<size_t>(size > 0 ? size : 0));
    if (!opponentTemplate) return;
    for (int i = 0; i < size; ++i) {
        Drippling::OpponentPlayerController& made = mw::Instantiate(opponentTemplate, tacklerParent);
        made.gameObject().SetActive(false);
        opponentPool.Enqueue(&made);
        made.AdjustJersey(jerseyTexture.get() ? jerseyTexture : nullptr);
        // Its figure's bones are looked up now, with the scene, rather than when it first runs
        // on: a tackler sent out in play costs no lookups and no storage.
        for (mw::Animator* animator : made.gameObject().GetComponentsInChildren<mw::Animator>(true)) animator->Rebind();
    }
}

mw::GameObject* PoolSystem::GetPooledObject() {
    Drippling::OpponentPlayerController* next = opponentPool.Dequeue();
    if (!next) return nullptr;
    depooled.emplace_back(next);
    // With size 10 the fifth take leaves 5 waiting, so the oldest goes back and 6 wait with 4 out;
    // later takes repeat this.
    if (opponentPool.Count() <= 5 && !depooled.empty()) {
        Drippling::OpponentPlayerController* oldest = depooled.front().get();
        if (oldest) {
            oldest->ResetOpponent();
            PushQueue(oldest);
        }
        // The entry goes even if its tackler reads null, or it would stay at the front and block
        // the recycling.
        depooled.erase(depooled.begin());
    }
    next->gameObject().SetActive(true);
    return &next->gameObject();
}

void PoolSystem::PushQueue(Drippling::OpponentPlayerController* obj) {
    if (!obj) return;
    obj->gameObject().SetActive(false);
    opponentPool.Enqueue(obj);
}
