#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace mw {

class World;

// A node of the scene: a name, a tag, an active flag, a transform and owned components.
// Game objects are created through GameObject::Create or Instantiate and owned by the world;
// code holds them by reference within a frame and by Ref<GameObject> across frames.
class GameObject final : public Object {
public:
    // Creates an object under `parent` (or at the root of the active scene).
    static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() const { return *transform_; }
    // Replaces the plain transform with a derived one (a UI rect transform), keeping the
    // pose and the place in the hierarchy. Only for a transform without children.
    template <class T, class... Args>
    T& ReplaceTransform(Args&&... args);

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Visits the behaviours that are active and enabled (for delivering notifications).
    void ForEachActiveBehaviour(const std::function<void(class Behaviour&)>& fn) const;

    // The scene this object belongs to: a load number, or kPersistentScene for objects that
    // survive scene loads. Children belong to their root's scene.
    int sceneId() const;
    static constexpr int kPersistentScene = -1;

    bool destroyed() const { return destroyScheduled_ || destroying_; }

    // Lookups over every live object.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    explicit GameObject(std::string name);
    ~GameObject() override;

private:
    friend class World;
    friend class Transform;
    friend void DontDestroyOnLoad(GameObject& object);
    void OnParentChanged(int oldSceneId);
    void AttachComponent(std::unique_ptr<Component> c);

    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyScheduled_ = false;
    bool destroying_ = false;
    int sceneId_ = 0;
    size_t worldSlot_ = 0;
    std::unique_ptr<Transform> transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

// Destroys the object (with its children) at the end of this frame.
void Destroy(GameObject& object);
void Destroy(GameObject* object);
// Destroys a component at the end of this frame.
void Destroy(Component& component);
// Destroys at once. Safe between frames and from notifications of other objects; an object
// must not destroy itself at once from inside its own notification.
void DestroyImmediate(GameObject& object);
void DestroyImmediate(Component& component);
// Keeps the object's root across scene loads.
void DontDestroyOnLoad(GameObject& object);

// A prefab is a builder: it makes an object tree under `parent` and returns its chief
// component. Instantiate runs it and then delivers Awake and OnEnable to the whole tree, so
// the builder can set every reference first.
template <class T>
using Prefab = std::function<T&(Transform* parent)>;

template <class T>
T& Instantiate(const Prefab<T>& prefab, Transform* parent = nullptr);

// ---------------------------------------------------------------------------------------

namespace detail {
// Opens and closes a building scope: components made inside it get their first
// notifications only when the outermost scope closes.
void BeginBuild();
void EndBuild();
void ComponentAdded(Component& c);
}  // namespace detail

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    AttachComponent(std::move(owned));
    detail::ComponentAdded(ref);
    return ref;
}

template <class T, class... Args>
T& GameObject::ReplaceTransform(Args&&... args) {
    auto t = std::make_unique<T>(*this, std::forward<Args>(args)...);
    T& ref = *t;
    Transform* parent = transform_->parent();
    const size_t sibling = transform_->GetSiblingIndex();
    const glm::vec3 p = transform_->localPosition();
    const glm::quat q = transform_->localRotation();
    const glm::vec3 s = transform_->localScale();
    transform_->SetParent(nullptr, false);
    transform_ = std::move(t);
    transform_->SetLocalPosition(p);
    transform_->SetLocalRotation(q);
    transform_->SetLocalScale(s);
    if (parent) {
        transform_->SetParent(parent, false);
        transform_->SetSiblingIndex(sibling);
    }
    return ref;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* c : transform_->children())
        if (T* t = c->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    std::function<void(const GameObject&)> visit = [&](const GameObject& g) {
        if (!includeInactive && !g.activeInHierarchy_) return;
        for (T* t : g.GetComponents<T>()) out.push_back(t);
        for (Transform* c : g.transform_->children()) visit(c->gameObject());
    };
    visit(*this);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (Transform* t = transform_.get(); t; t = t->parent())
        if (T* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

template <class T>
T& Instantiate(const Prefab<T>& prefab, Transform* parent) {
    detail::BeginBuild();
    T& made = prefab(parent);
    detail::EndBuild();
    return made;
}

}  // namespace mw
