#pragma once
#include <memory>
#include <type_traits>
#include <utility>

namespace mw {

namespace detail {
// Shared between an object and every weak reference to it; cleared when the object dies.
struct Anchor {
    bool alive = true;
};
}  // namespace detail

// Base of everything that lives in a scene (game objects and components). It carries the
// anchor that weak references watch, so a reference to a destroyed object reads as empty.
class Object {
public:
    Object() : anchor_(std::make_shared<detail::Anchor>()) {}
    virtual ~Object() { anchor_->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<detail::Anchor>& anchor() const { return anchor_; }

private:
    std::shared_ptr<detail::Anchor> anchor_;
};

// A weak reference to a game object or component. Reads as empty (nullptr) once the object
// has been destroyed, so a missing singleton or widget is never a dangling pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr_(object), anchor_(object ? object->anchor() : nullptr) {}
    Ref(T& object) : Ref(&object) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return anchor_ && anchor_->alive ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }

    void reset() {
        ptr_ = nullptr;
        anchor_.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<detail::Anchor> anchor_;
};

// A callback kept by something that may outlive `owner` (a dialog's choice, a panel's hook):
// calls `fn` with its arguments while the owner lives and does nothing once it is gone, so the
// caller never guards a weak reference of its own. For an event, AddListener(owner, fn) does this.
template <class Fn>
auto TiedTo(const Object& owner, Fn fn) {
    return [anchor = owner.anchor(), fn = std::move(fn)](auto&&... args) {
        if (anchor->alive) fn(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace mw
