#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace mw {

// A list of handlers called in the order they were added (a button's click, an advert closing).
// A handler may add or remove handlers, or destroy the object that fired, while the event runs:
// it fires over a snapshot, and the change counts from the next Invoke.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    int AddListener(Handler fn) {
        handlers_.push_back({nextId_, std::make_shared<Handler>(std::move(fn))});
        return nextId_++;
    }
    void RemoveListener(int id) {
        std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { handlers_.clear(); }
    size_t listenerCount() const { return handlers_.size(); }

    void Invoke(Args... args) const {
        if (handlers_.empty()) return;
        const std::vector<Entry> snapshot = handlers_;
        for (const Entry& e : snapshot) (*e.fn)(args...);
    }

private:
    struct Entry {
        int id;
        std::shared_ptr<Handler> fn;
    };
    std::vector<Entry> handlers_;
    int nextId_ = 1;
};

}  // namespace mw
