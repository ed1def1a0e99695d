#pragma once
// A typed list of listeners: a layer tells those above it what happened
// without knowing who listens. Listeners run in the order they were added,
// synchronously, on the one thread of the program.
#include <functional>
#include <utility>
#include <vector>

namespace torvelle {

template <class Event>
class EventList {
public:
    using Listener = std::function<void(const Event&)>;

    void listen(Listener l) { listeners_.push_back(std::move(l)); }
    void notify(const Event& e) const
    {
        // A listener added while the event is told hears the next one.
        const std::vector<Listener> now = listeners_;
        for (const Listener& l : now)
            l(e);
    }
    bool empty() const { return listeners_.empty(); }

private:
    std::vector<Listener> listeners_;
};

} // namespace torvelle
