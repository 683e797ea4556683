/*
 * Connects game objects and components to the engine's world. Creation, destruction, activation
 * and lookups all go through the World of the current Engine. The setters store a changed flag
 * first and then tell the world, which thus finds the new value in place. The name and tag lookups
 * scan the world's list in order and pass over inactive or destroyed objects.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"

namespace mw {

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(std::make_unique<Transform>(*this)) {}

GameObject::~GameObject() {
    // Later components may depend on earlier ones (a collider on its body): release in reverse.
    while (!components_.empty()) components_.pop_back();
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
    return Engine::Get().world().CreateObject(std::move(name), parent);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Engine::Get().world().OnActivationChanged(*this);
}

void GameObject::OnParentChanged(int oldSceneId) {
    // An object that has just become a root takes the scene passed in. While it has a parent its
    // own value goes unread by sceneId(), which climbs to the root, so it may be stale.
    if (!transform_->parent()) sceneId_ = oldSceneId;
    if (Engine::Exists()) Engine::Get().world().OnActivationChanged(*this);
}

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
    c->gameObject_ = this;
    components_.push_back(std::move(c));
}

// fn may add components or destroy this object. Indexing and rereading the size survive a
// reallocated vector, and the Ref ends the loop once the object is gone. A component that fn
// appends is reached in the same pass.
void GameObject::ForEachActiveBehaviour(const std::function<void(Behaviour&)>& fn) const {
    Ref<const GameObject> alive(this);
    for (size_t i = 0; alive && i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->isActiveAndEnabled()) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c)) fn(*b);
    }
}

int GameObject::sceneId() const {
    const GameObject* g = this;
    while (Transform* p = g->transform_->parent()) g = &p->gameObject();
    return g->sceneId_;
}

GameObject* GameObject::Find(std::string_view name) {
    for (auto& o : Engine::Get().world().objects())
        if (o->activeInHierarchy_ && !o->destroyed() && o->name_ == name) return o.get();
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (auto& o : Engine::Get().world().objects())
        if (o->activeInHierarchy_ && !o->destroyed() && o->tag_ == tag) return o.get();
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (auto& o : Engine::Get().world().objects())
        if (o->activeInHierarchy_ && !o->destroyed() && o->tag_ == tag) out.push_back(o.get());
    return out;
}

Transform& Component::transform() const { return gameObject_->transform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // A component that has not awoken, on an inactive object, only has its flag stored.
    if (awoken_ || gameObject_->activeInHierarchy()) Engine::Get().world().Refresh(*this);
}

void Destroy(GameObject& object) { Engine::Get().world().ScheduleDestroy(object); }
void Destroy(GameObject* object) {
    if (object) Destroy(*object);
}
void Destroy(Component& component) { Engine::Get().world().ScheduleDestroy(component); }
void DestroyImmediate(GameObject& object) { Engine::Get().world().DestroyNow(object); }
void DestroyImmediate(Component& component) { Engine::Get().world().DestroyNow(component); }

void DontDestroyOnLoad(GameObject& object) {
    // Marking the root keeps the whole tree, even when called on a child, since sceneId() reads
    // the root's value.
    GameObject* root = &object.transform().root().gameObject();
    root->sceneId_ = GameObject::kPersistentScene;
}

namespace detail {
void BeginBuild() { Engine::Get().world().BeginBuild(); }
void EndBuild() { Engine::Get().world().EndBuild(); }
void ComponentAdded(Component& c) { Engine::Get().world().Refresh(c); }
}  // namespace detail

}  // namespace mw
