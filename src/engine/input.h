// Touch input at content positions (the mouse counts as a touch).
//
// Delivery of one touch: objects under the press point with an onTouch
// handler, top-down, get every phase of the touch until one takes it; a touch
// nobody takes goes to the screen-wide listeners. A press and release within
// a small distance is also a tap, given to the topmost object with an onTap
// handler under the release point. While a scene transition runs all input
// is dropped.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "handle.h"

namespace eng {

class Engine;
class DisplayObject;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct TouchEvent {
    TouchPhase phase = TouchPhase::Began;
    float x = 0, y = 0;            // content position now
    float xStart = 0, yStart = 0;  // where the touch began
    int touchId = 0;
    DisplayObject* target = nullptr;  // object handling it (object handlers)
};

using ListenerId = std::uint64_t;

// Default distance (content points) under which a press and release count
// as a tap; scroll views start dragging beyond it.
inline constexpr float kTapSlop = 10;

class Input {
public:
    explicit Input(Engine& e);
    // Screen-wide touch listener (owned by the context scene).
    ListenerId addTouchListener(std::function<void(const TouchEvent&)> fn);
    void removeTouchListener(ListenerId id);
    void removeScene(const std::string& scene);
    size_t listenerCount() const { return listeners_.size(); }

    // Queue a raw touch (from SDL or a test); delivered at the next frame's
    // input step. Positions are content points.
    void inject(TouchPhase phase, float x, float y, int touchId = 0);
    // Deliver queued events (called by the engine).
    void step();
    // End every touch in progress as cancelled (a scene change begins).
    void cancelTouches();

    // Distance under which a press and release count as a tap.
    float tapSlop = kTapSlop;

private:
    struct Listener {
        std::function<void(const TouchEvent&)> fn;
        std::string owner;
    };
    struct Active {
        float xStart = 0, yStart = 0;
        Handle<DisplayObject> owner;  // object that took the touch
        bool taken = false;           // by an object (it may be gone since)
        bool moved = false;           // went beyond tapSlop at some point
    };
    void deliver(TouchPhase phase, float x, float y, int touchId);
    // Objects under a point with the handler, topmost first.
    std::vector<Handle<DisplayObject>> under(float x, float y, bool wantTouch);
    bool callTouch(DisplayObject* obj, const TouchEvent& e);
    void toListeners(const TouchEvent& e);
    void tap(float x, float y);
    bool blocked() const;
    Engine& eng_;
    std::deque<TouchEvent> queue_;
    std::map<ListenerId, Listener> listeners_;
    std::map<int, Active> active_;
    ListenerId next_ = 1;
};

}  // namespace eng
