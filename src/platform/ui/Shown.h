#pragma once
// A property that shows on screen: it reads like the plain value it holds,
// and a write that changes the value tells its owner, which marks the form
// it lies on as needing a repaint. Writing the value it already holds
// marks nothing.
#include "ui/Picture.h"

#include <utility>

namespace torvelle::ui {

// What owns shown properties: a control or a form.
class ShownOwner {
public:
    // Called after one of the owner's shown properties took a new value.
    virtual void shownChanged() = 0;

protected:
    ~ShownOwner() = default;
};

// Whether a new value looks the same as the old one. Pictures are compared
// without their pixels: a numbered picture is the same picture however often
// it is loaded; any other is the same only when it is the same image.
template <class T>
bool sameLook(const T& a, const T& b) { return a == b; }
inline bool sameLook(const Picture& a, const Picture& b)
{
    if (a.resourceId != b.resourceId || a.type != b.type)
        return false;
    return a.resourceId != 0 || a.image.cacheKey() == b.image.cacheKey();
}

template <class T>
class Shown {
public:
    explicit Shown(ShownOwner* owner, T value = T()) : owner_(owner), value_(std::move(value)) {}
    // A copy holds the value alone: it belongs to no owner.
    Shown(const Shown& o) : owner_(nullptr), value_(o.value_) {}

    Shown& operator=(const T& v)
    {
        if (!sameLook(value_, v)) {
            value_ = v;
            if (owner_)
                owner_->shownChanged();
        }
        return *this;
    }
    // Copies the value only; the owner stays.
    Shown& operator=(const Shown& o) { return *this = o.value_; }

    operator const T&() const { return value_; }
    const T& get() const { return value_; }
    const T* operator->() const { return &value_; }

    template <class U>
    Shown& operator+=(const U& d) { return *this = T(value_ + d); }
    template <class U>
    Shown& operator-=(const U& d) { return *this = T(value_ - d); }

private:
    ShownOwner* owner_;
    T value_;
};

} // namespace torvelle::ui
