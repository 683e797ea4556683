#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"

#include <functional>
#include <vector>

namespace mw::ui {

class Canvas;
class Graphic;
class InputField;

// Marks a UI behaviour that takes presses on its object and on its children's graphics (a
// button with a label and an icon is pressed as a whole). It gets the Behaviour pointer
// notifications, plus a cancel when a drag is handed over to an enclosing scroll list.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
    virtual void OnPointerCancel() {}
};

// What the pointer hit in the world, for presses that no UI element took: the object of the
// volume that was hit, and the object of the rigid body that volume belongs to (null when the
// volume has no body or sits on the body's own object).
struct WorldHit {
    GameObject* object = nullptr;
    GameObject* body = nullptr;
    glm::vec3 point{0.0f};
};
// Finds the object under a screen point (pixels, top left); false when nothing is there.
using WorldPicker = std::function<bool(glm::vec2 screen, WorldHit& out)>;

// Routes the pointer once a frame before Update. A press goes to the topmost UI element that
// is a raycast target (highest canvas sort order, then the latest in hierarchy order); failing
// that, to the world object the picker finds: the object of the volume hit and, when that
// volume is part of a rigid body on another object (a collider on a child of the body's object), the body's
// object too, the volume's object first. Press, drag and release are delivered to the active
// behaviours of the pressed objects, even once the pointer has left them; every event carries
// the pointer's screen position now and where the press began (window pixels, origin top
// left, y down, the same space as the cameras' screen points). The wheel goes to the scroll
// list under the pointer. Made by the first canvas, or by Ensure().
//
// A press belongs to the screen on which it began. Whatever has just come on screen (a panel
// shown, a canvas enabled, a scene loaded) takes no press for its first newScreenGuard seconds
// of real time: a press that begins on it sooner, the second press of a double click that
// opened it, is swallowed and reaches nothing, neither the new screen nor what lies under it.
// A press that began before a screen opened stays with what it began on: its drag and release
// go there, never to the new screen; and when what it began on leaves the screen before the
// release (hidden, even if shown again), the press is cancelled rather than released. Losing
// the window's focus cancels a press on the UI the same way.
class EventSystem final : public EngineSystem {
public:
    static EventSystem& Ensure() { return Engine::Get().GetSystem<EventSystem>(); }

    EventSystem();
    void PreUpdate() override;
    void EndOfFrame() override;
    void OnApplicationFocus(bool hasFocus) override;

    // Whether a press at `p` would now reach what is there: false while that has just come on
    // screen (what a player, or a script that plays like one, waits for).
    bool TakesPressAt(glm::vec2 p) const override;

    // The UI object that would take a press at `p` (after bubbling up to its pointer handler),
    // or null when the point is over no raycast target.
    GameObject* UiTargetAt(glm::vec2 p) const;
    // The topmost raycast-target graphic's object at `p`, before bubbling.
    GameObject* UiHitAt(glm::vec2 p) const;
    bool IsPointerOverUi(glm::vec2 p) const { return UiHitAt(p) != nullptr; }

    // Replaces how presses reach the world (3D colliders through the cameras, 2D colliders).
    void SetWorldPicker(WorldPicker picker) { picker_ = std::move(picker); }
    const WorldPicker& worldPicker() const { return picker_; }

    GameObject* pressedObject() const { return pressed_.get(); }
    // The body's object of a pressed world volume, when it is another object; else null.
    GameObject* pressedBody() const { return pressedBody_.get(); }
    bool pressing() const { return pressing_; }

    // Text entry focus: one input field at a time. Pressing elsewhere ends its editing.
    void SetFocus(InputField* field);
    InputField* focused() const { return focus_.get(); }

    // Distance in pixels a press inside a scroll list must move before the list takes it over.
    float dragThreshold = 12.0f;
    // Seconds of real time for which something just come on screen takes no press: longer
    // than the gap between the presses of a double click, shorter than anyone reads a screen.
    float newScreenGuard = 0.3f;

private:
    struct UiHit {
        GameObject* object = nullptr;  // the topmost raycast target's object, before bubbling
        Graphic* graphic = nullptr;
        Canvas* canvas = nullptr;
    };
    UiHit HitUi(glm::vec2 p) const;
    // Whether what a press at the hit point would reach has just come on screen: the hit
    // graphic or its canvas, or with no UI there, the scene.
    bool JustShown(const UiHit& hit) const;
    void NoteScene();
    void CancelPress();
    void Press(glm::vec2 p);
    void Move(glm::vec2 p);
    void Release(glm::vec2 p);
    void HandOverToScrollList(glm::vec2 p);
    // To the pressed object's behaviours, then to the pressed body's.
    template <class Fn>
    void DeliverTo(const Ref<GameObject>& object, const Ref<GameObject>& body, Fn&& fn);
    template <class Fn>
    void Deliver(GameObject& target, Fn&& fn);
    PointerEvent MakeEvent(glm::vec2 p) const;

    WorldPicker picker_;
    Ref<GameObject> pressed_;
    Ref<GameObject> pressedBody_;
    bool pressing_ = false;
    bool pressedUi_ = false;
    Ref<Graphic> pressedGraphic_;  // the one whose leaving the screen cancels the press
    bool watchShown_ = false;      // whether there is one to watch
    double pressTime_ = 0.0;
    int sceneId_ = -1;
    double sceneShownAt_ = 0.0;
    glm::vec2 pressPosition_{0.0f}, lastPosition_{0.0f}, delta_{0.0f};
    glm::vec3 worldPosition_{0.0f};
    Ref<InputField> focus_;
    std::vector<Ref<Behaviour>> scratch_;
};

}  // namespace mw::ui
