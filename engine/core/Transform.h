#pragma once
#include "engine/core/Object.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

namespace mw {

class GameObject;

// Position, rotation and scale of an object relative to its parent, and its place in the
// hierarchy. The world pose is derived lazily and cached; any change marks the subtree dirty
// and bumps `version()`, which systems (physics, rendering) use to notice moved objects.
// World axes: +x right, +y up, +z forward (left-handed view, like a camera looking along +z).
// A transform is an Object, so a Ref<Transform> (or Ref<RectTransform>) reads as empty once
// its game object is gone.
class Transform : public Object {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    ~Transform() override { ClearRenderOffset(); }

    GameObject& gameObject() const { return *owner_; }

    // Local pose.
    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    void SetLocalPosition(const glm::vec3& p);
    void SetLocalRotation(const glm::quat& q);
    void SetLocalScale(const glm::vec3& s);
    glm::vec3 localEulerAngles() const;  // degrees
    void SetLocalEulerAngles(const glm::vec3& degrees);

    // World pose.
    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 lossyScale() const;
    void SetPosition(const glm::vec3& p);
    void SetRotation(const glm::quat& q);
    glm::vec3 eulerAngles() const;  // degrees
    void SetEulerAngles(const glm::vec3& degrees);
    void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q);

    glm::vec3 forward() const;  // +z of this object in world space
    glm::vec3 right() const;    // +x
    glm::vec3 up() const;       // +y

    const glm::mat4& localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& p) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
    glm::vec3 TransformDirection(const glm::vec3& d) const;  // rotation only
    glm::vec3 InverseTransformDirection(const glm::vec3& d) const;
    glm::vec3 TransformVector(const glm::vec3& v) const;  // rotation and scale

    void Translate(const glm::vec3& delta, bool worldSpace = false);
    void Rotate(const glm::vec3& eulerDegrees, bool worldSpace = false);
    void RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);
    // Turns +z toward the target, keeping +y as close to worldUp as it can.
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = {0, 1, 0});

    // Hierarchy. Children keep their order; new children go last.
    Transform* parent() const { return parent_; }
    Transform& root();
    void SetParent(Transform* parent, bool worldPositionStays = true);
    size_t childCount() const { return children_.size(); }
    Transform* GetChild(size_t i) const { return children_[i]; }
    const std::vector<Transform*>& children() const { return children_; }
    Transform* Find(std::string_view childName) const;  // direct children; "a/b" walks down
    bool IsChildOf(const Transform& other) const;       // true for itself too
    size_t GetSiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    uint32_t version() const { return version_; }

    // Drawing only. A rigid offset in world space that the renderer applies to this object and
    // everything below it; physics sets one on an interpolated body between steps. The pose
    // above (what game code reads and writes) is untouched by it.
    void SetRenderOffset(const glm::quat& rotation, const glm::vec3& translation);
    void ClearRenderOffset();
    bool hasRenderOffset() const { return hasRenderOffset_; }
    // Where the renderer draws this object: its world matrix moved by the render offset of the
    // nearest object on the way up (itself included) that has one.
    glm::mat4 renderMatrix() const;
    glm::vec3 renderPosition() const { return glm::vec3(renderMatrix()[3]); }

protected:
    // Called after the pose of this transform (or an ancestor) changed.
    virtual void OnPoseChanged() {}
    // Called after children were added, removed or reordered.
    virtual void OnChildrenChanged() {}

private:
    void MarkDirty();
    void DetachFromParent();

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    mutable glm::mat4 world_{1.0f};
    mutable bool dirty_ = true;
    uint32_t version_ = 0;
    bool hasRenderOffset_ = false;
    glm::quat renderRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 renderTranslation_{0.0f};
    // Offsets alive in the process: with none the renderer's walk up the tree is skipped.
    static inline int renderOffsets_ = 0;
};

// Quaternion helpers with degrees, so game code never converts by hand.
glm::quat EulerDegrees(const glm::vec3& degrees);  // z, then x, then y (roll, pitch, yaw)
glm::vec3 ToEulerDegrees(const glm::quat& q);
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = {0, 1, 0});

}  // namespace mw
