#pragma once
#include "engine/core/Object.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace mw {

// A list of handlers called in the order they were added (a button's click, an advert closing).
// A handler may add or remove handlers, or destroy the object that fired, while the event runs:
// it fires over a snapshot, and the change counts from the next Invoke.
//
// A handler can be tied to an owner (a game object or component): it is called only while the
// owner lives and is dropped once the owner is gone, so a screen wires its buttons with
// `button.onClick.AddListener(*this, &Screen::OnPress)` and never guards a weak reference of
// its own. A handler whose owner dies during an Invoke is not called for the rest of it.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    int AddListener(Handler fn) { return Add(nullptr, std::move(fn)); }

    // Called only while `owner` lives.
    int AddListener(const Object& owner, Handler fn) { return Add(owner.anchor(), std::move(fn)); }

    // Calls owner.method while the owner lives; the method takes the event's arguments or none.
    template <class T, class Method>
        requires std::is_base_of_v<Object, T> && std::is_member_function_pointer_v<Method>
    int AddListener(T& owner, Method method) {
        T* target = &owner;
        return Add(owner.anchor(), [target, method](Args... args) {
            if constexpr (std::is_invocable_v<Method, T*, Args...>)
                (target->*method)(args...);
            else
                (target->*method)();
        });
    }

    void RemoveListener(int id) {
        std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { handlers_.clear(); }
    // Handlers that can still be called (those of a gone owner do not count).
    size_t listenerCount() const {
        size_t n = 0;
        for (const Entry& e : handlers_) n += e.Live() ? 1 : 0;
        return n;
    }

    // The handlers as they were when it was called: one added or removed by a handler takes
    // effect from the next call. The copy goes into a list taken from spares kept per thread
    // (one per nesting level in use), so a call reuses their storage; the list is the call's
    // own, so a handler may even destroy the event.
    void Invoke(Args... args) const {
        if (handlers_.empty()) return;
        std::vector<std::vector<Entry>>& spares = Spares();
        std::vector<Entry> snapshot;
        if (!spares.empty()) {
            snapshot = std::move(spares.back());
            spares.pop_back();
        }
        snapshot.assign(handlers_.begin(), handlers_.end());
        struct GiveBack {
            std::vector<Entry>& list;
            ~GiveBack() {
                list.clear();  // handlers (and their owners' anchors) are not kept alive
                Spares().push_back(std::move(list));
            }
        } giveBack{snapshot};
        for (const Entry& e : snapshot)
            if (e.Live()) (*e.fn)(args...);
    }

private:
    struct Entry {
        int id;
        std::shared_ptr<Handler> fn;
        std::shared_ptr<detail::Anchor> owner;  // null for a handler tied to nothing
        bool Live() const { return !owner || owner->alive; }
    };

    int Add(std::shared_ptr<detail::Anchor> owner, Handler fn) {
        // Dropping the handlers of gone owners here keeps a long-lived event (a static one that
        // screens join and leave) from growing with every screen that ever listened.
        std::erase_if(handlers_, [](const Entry& e) { return !e.Live(); });
        handlers_.push_back({nextId_, std::make_shared<Handler>(std::move(fn)), std::move(owner)});
        return nextId_++;
    }

    static std::vector<std::vector<Entry>>& Spares() {
        thread_local std::vector<std::vector<Entry>> spares;
        return spares;
    }

    std::vector<Entry> handlers_;
    int nextId_ = 1;
};

}  // namespace mw
