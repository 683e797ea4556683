/*
 * Keeps a tree of poses, each stored relative to its parent, with the world matrix as a cache
 * built on demand. Setters in world space convert into the parent's space and end in the local
 * setters, which call MarkDirty to invalidate the node and its descendants; the next
 * localToWorldMatrix call rebuilds what it needs up the chain. SetParent relinks a node and keeps
 * either its world or its local pose. Render offsets affect renderMatrix only.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace mw {

glm::quat EulerDegrees(const glm::vec3& d) {
    const glm::vec3 r = glm::radians(d);
    // Roll about z first, then pitch about x, then yaw about y.
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

// Reverses EulerDegrees, with negative angles wrapped, so a pitch of -30 comes back as 330. Pitch
// comes from asin and stays within 90 degrees of level, so the angles can differ from those that
// built the same rotation.
glm::vec3 ToEulerDegrees(const glm::quat& qIn) {
    const glm::quat q = glm::normalize(qIn);
    const glm::mat3 m = glm::mat3_cast(q);
    // m = Ry * Rx * Rz; m[2] is the rotated z axis, m[1] the rotated y axis (columns).
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx), y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking almost straight up or down, yaw and roll turn about the same axis and only their
        // combination can be read; it all goes to yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    auto wrap = [](float deg) { return deg < 0 ? deg + 360.0f : deg; };
    return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

// Builds the rotation from perpendicular right, up and forward columns. Forward (0, 0, 1) with up
// (0, 1, 0) gives right (1, 0, 0), the identity. A forward of almost no length has no direction
// and gives the identity too.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    const float len = glm::length(forward);
    if (len < 1e-6f) return glm::quat(1, 0, 0, 0);
    const glm::vec3 f = forward / len;
    glm::vec3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) {
        // Looking straight along up: pick any right axis perpendicular to forward.
        r = glm::cross(std::abs(f.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1), f);
    }
    r = glm::normalize(r);
    const glm::vec3 u = glm::cross(f, r);
    return glm::quat_cast(glm::mat3(r, u, f));
}

// Goes down the tree even when this node is already dirty, because each change must raise the
// version and call OnPoseChanged on every descendant.
void Transform::MarkDirty() {
    ++version_;
    dirty_ = true;
    OnPoseChanged();
    for (Transform* c : children_) c->MarkDirty();
}

void Transform::SetLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    MarkDirty();
}
void Transform::SetLocalRotation(const glm::quat& q) {
    localRotation_ = glm::normalize(q);
    MarkDirty();
}
void Transform::SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    MarkDirty();
}
glm::vec3 Transform::localEulerAngles() const { return ToEulerDegrees(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& d) { SetLocalRotation(EulerDegrees(d)); }

// Rebuilds through the parent, which refreshes itself the same way first. Scale applies first,
// then rotation, then translation. The reference is to the cache, so its contents change with a
// later rebuild.
const glm::mat4& Transform::localToWorldMatrix() const {
    if (dirty_) {
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                          glm::scale(glm::mat4(1.0f), localScale_);
        world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        dirty_ = false;
    }
    return world_;
}

glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

glm::vec3 Transform::position() const { return glm::vec3(localToWorldMatrix()[3]); }

glm::quat Transform::rotation() const {
    return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

glm::vec3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(const glm::vec3& p) {
    SetLocalPosition(parent_ ? glm::vec3(parent_->worldToLocalMatrix() * glm::vec4(p, 1.0f)) : p);
}

void Transform::SetRotation(const glm::quat& q) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

glm::vec3 Transform::eulerAngles() const { return ToEulerDegrees(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& d) { SetRotation(EulerDegrees(d)); }

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    SetPosition(p);
    SetRotation(q);
}

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const { return rotation() * d; }
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& d) const { return glm::inverse(rotation()) * d; }
glm::vec3 Transform::TransformVector(const glm::vec3& v) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(v, 0.0f));
}

void Transform::Translate(const glm::vec3& delta, bool worldSpace) {
    SetPosition(position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, bool worldSpace) {
    const glm::quat r = EulerDegrees(eulerDegrees);
    // Multiplied from the left, r turns about the world axes; from the right, about the object's
    // own.
    if (worldSpace)
        SetRotation(r * rotation());
    else
        SetLocalRotation(localRotation_ * r);
}

// Moves the position around point and turns the object by the same rotation. From (0, 0, 1), 90
// degrees about y through the origin leads to (1, 0, 0).
void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
    const glm::quat r = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    SetPosition(point + r * (position() - point));
    SetRotation(r * rotation());
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    const glm::vec3 dir = target - position();
    if (glm::length(dir) < 1e-6f) return;
    SetRotation(LookRotation(dir, worldUp));
}

void Transform::SetRenderOffset(const glm::quat& rotation, const glm::vec3& translation) {
    // The count follows the flag, so setting an offset twice counts once, and renderMatrix can
    // skip its walk while the count is 0.
    if (!hasRenderOffset_) ++renderOffsets_;
    hasRenderOffset_ = true;
    renderRotation_ = rotation;
    renderTranslation_ = translation;
}

void Transform::ClearRenderOffset() {
    if (hasRenderOffset_) --renderOffsets_;
    hasRenderOffset_ = false;
}

glm::mat4 Transform::renderMatrix() const {
    const glm::mat4& m = localToWorldMatrix();
    if (renderOffsets_ == 0) return m;
    // The nearest offset on the way up wins and those above it are ignored. Multiplied from the
    // left, it turns about the world origin and then moves.
    for (const Transform* t = this; t; t = t->parent_) {
        if (!t->hasRenderOffset_) continue;
        glm::mat4 offset = glm::mat4_cast(t->renderRotation_);
        offset[3] = glm::vec4(t->renderTranslation_, 1.0f);
        return offset * m;
    }
    return m;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // The link is gone on both sides before the old parent's hook runs. The cached matrix still
    // includes that parent, so the caller has to call MarkDirty.
    Transform* old = parent_;
    parent_ = nullptr;
    old->OnChildrenChanged();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
    // Read before the link changes, since all three are worked out through the current parent.
    const glm::vec3 p = position();
    const glm::quat q = rotation();
    const glm::vec3 s = lossyScale();
    const int oldScene = owner_->sceneId();
    DetachFromParent();
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        parent_->OnChildrenChanged();
    }
    if (worldPositionStays) {
        localPosition_ = parent_ ? glm::vec3(parent_->worldToLocalMatrix() * glm::vec4(p, 1.0f)) : p;
        localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : q;
        // Divides axis by axis, the reverse of lossyScale: a world scale of 1 under a parent of 2
        // becomes 0.5.
        localScale_ = parent_ ? s / parent_->lossyScale() : s;
    }
    MarkDirty();
    owner_->OnParentChanged(oldScene);
}

// Matches one name per level. If the search below one child fails, it goes on to the next of the
// same name, so "A/B" is found when any child A holds a B.
Transform* Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->gameObject().name() == head) {
            if (slash == std::string_view::npos) return c;
            if (Transform* t = c->Find(path.substr(slash + 1))) return t;
        }
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

size_t Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& s = parent_->children_;
    return static_cast<size_t>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(size_t index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(s.begin() + static_cast<std::ptrdiff_t>(GetSiblingIndex()));
    // Clamped after the erase, when the list is one shorter. In [A, B, C], SetAsLastSibling on A
    // passes 3, which becomes 2, and the order ends as [B, C, A].
    index = std::min(index, s.size());
    s.insert(s.begin() + static_cast<std::ptrdiff_t>(index), this);
    parent_->OnChildrenChanged();
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->children_.size());
}

}  // namespace mw
