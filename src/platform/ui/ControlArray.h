#pragma once
// A control array: elements of one kind under one name, addressed by any
// (sparse) indexes. The design elements are made with create(); Load makes
// further ones at run time as copies of the lowest existing element.
// The array holds the handlers; each element forwards its events to them
// with its own index.
//
// A wait that lets events run may unload an element, or unload it and load
// another at the same index: across such a wait hold a Held (hold) and
// find the element again with find, which gives null once the element held
// is gone.
#include "ui/Controls.h"

#include <cstdint>
#include <map>
#include <set>
#include <memory>
#include <stdexcept>
#include <string>

namespace torvelle::ui {

template <class T>
class ControlArray {
public:
    explicit ControlArray(QString name) : name_(std::move(name)) {}
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    std::function<void(int index)> onClick;
    std::function<void(int index)> onDblClick;
    std::function<void(int index, int button, int shift, double x, double y)> onMouseDown;
    std::function<void(int index, int button, int shift, double x, double y)> onMouseUp;
    std::function<void(int index, int button, int shift, double x, double y)> onMouseMove;
    std::function<void(int index, int& keyCode, int shift)> onKeyDown;
    std::function<void(int index, int& keyCode, int shift)> onKeyUp;
    std::function<void(int index, int& keyAscii)> onKeyPress;
    std::function<void(int index)> onScroll;   // list boxes
    std::function<void(int index)> onChange;   // text boxes

    const QString& name() const { return name_; }

    // One element as it was when held: its index and the load it came from.
    struct Held {
        int index = 0;
        uint64_t load = 0;
    };
    // A hold on the element at index, which exists.
    Held hold(int index) const
    {
        at(index);
        return {index, loads_.at(index)};
    }
    // The element held, or null when it was unloaded since (even if another
    // was loaded at its index).
    T* find(const Held& h)
    {
        auto it = loads_.find(h.index);
        return it != loads_.end() && it->second == h.load ? elements_.at(h.index).get() : nullptr;
    }

    // A design element at its design defaults (shown), in the given container.
    T& create(int index, Container& parent)
    {
        if (exists(index))
            throw std::logic_error(what("already exists", index));
        T& e = make(index, parent);
        designed_.insert(index);
        return e;
    }

    // A new element copied from the lowest existing one as it stands now,
    // in the same container, hidden, lying right above the element it copies.
    T& Load(int index)
    {
        if (exists(index))
            throw std::logic_error(what("is already loaded", index));
        if (elements_.empty())
            throw std::logic_error(what("has no element to copy for", index));
        const T& from = *elements_.begin()->second;
        T& e = make(index, from.parent());
        e.copyFrom(from);
        e.Visible = false;
        e.placeAbove(from);
        return e;
    }

    // Removes an element loaded at run time; design elements stay.
    void Unload(int index)
    {
        at(index);
        if (designed_.count(index))
            throw std::logic_error(what("cannot unload the design element", index));
        elements_.erase(index);
        loads_.erase(index);
    }

    bool exists(int index) const { return elements_.count(index) != 0; }
    T& operator()(int index) { return at(index); }
    const T& operator()(int index) const { return at(index); }
    T& at(int index)
    {
        auto it = elements_.find(index);
        if (it == elements_.end())
            throw std::out_of_range(what("has no element", index));
        return *it->second;
    }
    const T& at(int index) const { return const_cast<ControlArray*>(this)->at(index); }

    int count() const { return int(elements_.size()); }
    // The lowest and highest index; an empty array is a programming error.
    int lbound() const { return bound(elements_.begin()); }
    int ubound() const { return bound(std::prev(elements_.end())); }

    // Iteration over the elements in index order.
    class iterator {
    public:
        using Inner = typename std::map<int, std::unique_ptr<T>>::const_iterator;
        explicit iterator(Inner it) : it_(it) {}
        T& operator*() const { return *it_->second; }
        T* operator->() const { return it_->second.get(); }
        iterator& operator++() { ++it_; return *this; }
        bool operator==(const iterator& o) const { return it_ == o.it_; }
    private:
        Inner it_;
    };
    iterator begin() const { return iterator(elements_.begin()); }
    iterator end() const { return iterator(elements_.end()); }

private:
    std::string what(const char* msg, int index) const
    {
        return name_.toStdString() + " " + msg + " " + std::to_string(index);
    }

    int bound(typename std::map<int, std::unique_ptr<T>>::const_iterator it) const
    {
        if (elements_.empty())
            throw std::out_of_range(name_.toStdString() + " has no elements");
        return it->first;
    }

    T& make(int index, Container& parent)
    {
        auto e = std::make_unique<T>(parent, name_, index);
        wire(*e, index);
        T& ref = *e;
        elements_[index] = std::move(e);
        loads_[index] = ++lastLoad_;
        return ref;
    }

    void wire(T& e, int i)
    {
        e.onClick = [this, i] { if (onClick) onClick(i); };
        e.onDblClick = [this, i] { if (onDblClick) onDblClick(i); };
        e.onMouseDown = [this, i](int b, int s, double x, double y) { if (onMouseDown) onMouseDown(i, b, s, x, y); };
        e.onMouseUp = [this, i](int b, int s, double x, double y) { if (onMouseUp) onMouseUp(i, b, s, x, y); };
        e.onMouseMove = [this, i](int b, int s, double x, double y) { if (onMouseMove) onMouseMove(i, b, s, x, y); };
        e.onKeyDown = [this, i](int& k, int s) { if (onKeyDown) onKeyDown(i, k, s); };
        e.onKeyUp = [this, i](int& k, int s) { if (onKeyUp) onKeyUp(i, k, s); };
        e.onKeyPress = [this, i](int& k) { if (onKeyPress) onKeyPress(i, k); };
        if constexpr (requires { e.onScroll; })
            e.onScroll = [this, i] { if (onScroll) onScroll(i); };
        if constexpr (requires { e.onChange; })
            e.onChange = [this, i] { if (onChange) onChange(i); };
    }

    QString name_;
    std::map<int, std::unique_ptr<T>> elements_;
    std::set<int> designed_;
    std::map<int, uint64_t> loads_;   // which load made each element
    uint64_t lastLoad_ = 0;
};

} // namespace torvelle::ui
