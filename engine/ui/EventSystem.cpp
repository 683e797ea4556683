#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/WorldPicker.h"

#include <algorithm>

namespace mw::ui {

namespace {

// Depth first, last child first: the first hit is the one drawn on top.
Graphic* HitNode(RectTransform& node, glm::vec2 p) {
    GameObject& go = node.gameObject();
    if (!go.activeInHierarchy()) return nullptr;
    const Rect& r = node.laidOutRect();
    bool masked = false;
    for (const auto& comp : go.components())
        if (comp->isActiveAndEnabled() && dynamic_cast<RectMask*>(comp.get())) masked = true;
    if (!masked || r.Contains(p)) {
        const auto& kids = node.children();
        for (size_t i = kids.size(); i-- > 0;)
            if (auto* rt = dynamic_cast<RectTransform*>(kids[i]))
                if (Graphic* hit = HitNode(*rt, p)) return hit;
    }
    for (const auto& comp : go.components()) {
        if (!comp->isActiveAndEnabled()) continue;
        if (auto* g = dynamic_cast<Graphic*>(comp.get()); g && g->raycastTarget() && g->HitTest(p, r)) return g;
    }
    return nullptr;
}

bool HasPointerHandler(const GameObject& go) {
    for (const auto& comp : go.components())
        if (comp->isActiveAndEnabled() && dynamic_cast<IPointerHandler*>(comp.get())) return true;
    return false;
}

}  // namespace

EventSystem::EventSystem() : picker_(PickWorld), sceneId_(Engine::Get().world().activeSceneId()) {}

EventSystem::UiHit EventSystem::HitUi(glm::vec2 p) const {
    auto* sys = Engine::Get().FindSystem<CanvasSystem>();
    if (!sys) return {};
    const auto& list = sys->canvases();
    for (size_t i = list.size(); i-- > 0;) {
        RectTransform* root = list[i]->rectTransform();
        if (!root) continue;
        root->EnsureLayout();
        if (Graphic* hit = HitNode(*root, p)) return {&hit->gameObject(), hit, list[i]};
    }
    return {};
}

GameObject* EventSystem::UiHitAt(glm::vec2 p) const { return HitUi(p).object; }

void EventSystem::NoteScene() {
    const int scene = Engine::Get().world().activeSceneId();
    if (scene == sceneId_) return;
    sceneId_ = scene;
    sceneShownAt_ = Time::unscaledTime();
}

bool EventSystem::JustShown(const UiHit& hit) const {
    double shownAt = sceneShownAt_;
    if (hit.graphic) shownAt = std::max(hit.graphic->shownAt(), hit.canvas ? hit.canvas->shownAt() : 0.0);
    return Time::unscaledTime() - shownAt < static_cast<double>(newScreenGuard);
}

bool EventSystem::TakesPressAt(glm::vec2 p) const {
    const UiHit hit = HitUi(p);
    // A scene swapped in since the last frame counts as shown now.
    if (!hit.graphic && Engine::Get().world().activeSceneId() != sceneId_) return newScreenGuard <= 0.0f;
    return !JustShown(hit);
}

GameObject* EventSystem::UiTargetAt(glm::vec2 p) const {
    GameObject* hit = UiHitAt(p);
    if (!hit) return nullptr;
    for (Transform* t = &hit->transform(); t; t = t->parent())
        if (HasPointerHandler(t->gameObject())) return &t->gameObject();
    return hit;
}

void EventSystem::SetFocus(InputField* field) {
    InputField* old = focus_.get();
    if (old == field) return;
    focus_ = field;
    if (old) old->DeactivateInputField();
}

PointerEvent EventSystem::MakeEvent(glm::vec2 p) const {
    PointerEvent e;
    e.position = p;
    e.delta = delta_;
    e.pressPosition = pressPosition_;
    e.worldPosition = pressedUi_ ? glm::vec3(0.0f) : worldPosition_;
    e.pointerId = 0;
    return e;
}

template <class Fn>
void EventSystem::Deliver(GameObject& target, Fn&& fn) {
    // Collected first: a handler may enable, disable or add behaviours on the same object.
    scratch_.clear();
    target.ForEachActiveBehaviour([&](Behaviour& b) { scratch_.emplace_back(&b); });
    for (size_t i = 0; i < scratch_.size(); ++i) {
        Behaviour* b = scratch_[i].get();
        if (b && b->isActiveAndEnabled()) fn(*b);
    }
}

template <class Fn>
void EventSystem::DeliverTo(const Ref<GameObject>& object, const Ref<GameObject>& body, Fn&& fn) {
    // The body is looked at again after the object's handlers: they may destroy it.
    if (GameObject* target = object.get()) Deliver(*target, fn);
    if (GameObject* target = body.get()) Deliver(*target, fn);
}

void EventSystem::EndOfFrame() { NoteScene(); }

void EventSystem::OnApplicationFocus(bool hasFocus) {
    // The release that follows (every button let go) is no click.
    if (!hasFocus && pressing_ && pressedUi_) CancelPress();
}

void EventSystem::CancelPress() {
    pressing_ = false;
    const Ref<GameObject> object = pressed_;
    pressed_.reset();
    pressedBody_.reset();
    pressedGraphic_.reset();
    watchShown_ = false;
    GameObject* target = object.get();
    if (!target || !target->activeInHierarchy()) return;
    for (const auto& comp : target->components())
        if (auto* h = dynamic_cast<IPointerHandler*>(comp.get()); h && comp->isActiveAndEnabled()) h->OnPointerCancel();
}

void EventSystem::PreUpdate() {
    NoteScene();
    const glm::vec2 p = Input::pointerPosition();
    if (const float wheel = Input::wheelDelta(); wheel != 0.0f)
        if (GameObject* hit = UiHitAt(p))
            if (auto* list = hit->GetComponentInParent<ScrollList>(); list && list->isActiveAndEnabled())
                list->Scroll(wheel);

    if (Input::pointerPressed()) {
        if (pressing_) Release(lastPosition_);  // a release we never saw
        Press(p);
    } else if (pressing_ && p != lastPosition_) {
        Move(p);
    }
    if (pressing_ && (Input::pointerReleased() || !Input::pointerHeld())) {
        if (p != lastPosition_) Move(p);
        Release(p);
    }
}

void EventSystem::Press(glm::vec2 p) {
    pressing_ = true;
    pressPosition_ = lastPosition_ = p;
    delta_ = {0, 0};
    worldPosition_ = {0, 0, 0};
    pressTime_ = Time::unscaledTime();
    pressed_.reset();
    pressedBody_.reset();
    pressedGraphic_.reset();
    watchShown_ = false;
    const UiHit hit = HitUi(p);
    pressedUi_ = hit.object != nullptr;
    // The second press of a double click on what the first one opened: it reaches nothing.
    if (JustShown(hit)) return;
    GameObject* target = nullptr;
    if (hit.object)
        for (Transform* t = &hit.object->transform(); t && !target; t = t->parent())
            if (HasPointerHandler(t->gameObject())) target = &t->gameObject();
    if (hit.object && !target) target = hit.object;
    GameObject* body = nullptr;
    if (!target && picker_) {
        WorldHit world;
        if (picker_(p, world) && world.object) {
            target = world.object;
            body = world.body != world.object ? world.body : nullptr;
            worldPosition_ = world.point;
        }
    }
    // Pressing anywhere but on the focused field ends its editing.
    if (InputField* f = focus_.get(); f && (!target || target != &f->gameObject())) SetFocus(nullptr);
    pressed_ = target;
    pressedBody_ = body;
    if (!target) return;
    if (pressedUi_) {
        // The handler's own graphic when it has one: a child's (an icon swapped) may come and go.
        Graphic* own = target->GetComponent<Graphic>();
        pressedGraphic_ = own ? own : hit.graphic;
        watchShown_ = true;
    }
    const PointerEvent e = MakeEvent(p);
    DeliverTo(pressed_, pressedBody_, [&](Behaviour& b) { b.OnPointerDown(e); });
}

void EventSystem::Move(glm::vec2 p) {
    delta_ = p - lastPosition_;
    lastPosition_ = p;
    GameObject* target = pressed_.get();
    if (target && pressedUi_ && !target->GetComponent<ScrollList>() && glm::length(p - pressPosition_) > dragThreshold)
        HandOverToScrollList(p);
    if (!pressed_ && !pressedBody_) return;
    const PointerEvent e = MakeEvent(p);
    DeliverTo(pressed_, pressedBody_, [&](Behaviour& b) { b.OnDrag(e); });
}

// A drag that starts on a row of a scroll list scrolls the list: the row's press is cancelled
// (a button then does not click) and the list gets the press from where it began.
void EventSystem::HandOverToScrollList(glm::vec2 p) {
    GameObject* target = pressed_.get();
    ScrollList* list = target->GetComponentInParent<ScrollList>();
    if (!list || !list->isActiveAndEnabled() || !list->dragScrolls()) return;
    for (const auto& comp : target->components())
        if (auto* h = dynamic_cast<IPointerHandler*>(comp.get()); h && comp->isActiveAndEnabled()) h->OnPointerCancel();
    pressed_ = &list->gameObject();
    pressedBody_.reset();
    pressedGraphic_ = list->gameObject().GetComponent<Graphic>();
    watchShown_ = pressedGraphic_.get() != nullptr;
    PointerEvent e = MakeEvent(p);
    e.position = pressPosition_;
    e.delta = {0, 0};
    list->OnPointerDown(e);
}

void EventSystem::Release(glm::vec2 p) {
    // What the press began on has left the screen since (and may be back as part of another).
    if (watchShown_ && pressed_ && (!pressedGraphic_ || pressedGraphic_->shownAt() > pressTime_)) {
        CancelPress();
        return;
    }
    pressing_ = false;
    pressedGraphic_.reset();
    watchShown_ = false;
    const Ref<GameObject> object = pressed_, body = pressedBody_;
    pressed_.reset();
    pressedBody_.reset();
    if (!object && !body) return;
    const PointerEvent e = MakeEvent(p);
    DeliverTo(object, body, [&](Behaviour& b) { b.OnPointerUp(e); });
}

}  // namespace mw::ui
