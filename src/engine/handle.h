// Weak handles to engine-owned objects.
//
// Display objects are owned by their parent group. Game code keeps plain
// pointers while it builds, and a Handle wherever a pointer must survive
// across frames (timers, tween completions, collision handlers), because the
// object may be removed in the meantime. A Handle turns null once its object
// is gone.
#pragma once

#include <memory>

namespace eng {

// Every object that can be handed out as a Handle carries a LifeToken.
class LifeToken {
public:
    LifeToken() : alive_(std::make_shared<char>(1)) {}
    LifeToken(const LifeToken&) : alive_(std::make_shared<char>(1)) {}
    LifeToken& operator=(const LifeToken&) { return *this; }
    std::weak_ptr<char> watch() const { return alive_; }
    // Called when the owner is removed, before it is freed.
    void kill() { alive_.reset(); }

private:
    std::shared_ptr<char> alive_;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* p) : p_(p) {
        if (p) watch_ = p->lifeToken().watch();
    }
    T* get() const { return watch_.expired() ? nullptr : p_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = Handle(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* p_ = nullptr;
    std::weak_ptr<char> watch_;
};

}  // namespace eng
