#include "input.h"

#include <cmath>

#include "engine.h"

namespace eng {

namespace {
TouchEvent touchEvent(TouchPhase phase, float x, float y, int touchId) {
    TouchEvent e;
    e.phase = phase;
    e.x = x;
    e.y = y;
    e.touchId = touchId;
    return e;
}
}  // namespace

Input::Input(Engine& e) : eng_(e) {}

ListenerId Input::addTouchListener(std::function<void(const TouchEvent&)> fn) {
    ListenerId id = next_++;
    listeners_[id] = Listener{std::move(fn), eng_.scenes.context()};
    return id;
}

void Input::removeTouchListener(ListenerId id) { listeners_.erase(id); }

void Input::removeScene(const std::string& scene) {
    std::erase_if(listeners_, [&](const auto& kv) { return kv.second.owner == scene; });
}

void Input::inject(TouchPhase phase, float x, float y, int touchId) {
    queue_.push_back(touchEvent(phase, x, y, touchId));
}

void Input::step() {
    // A scene change swallows every touch so that a second tap cannot start
    // another change (or save twice).
    if (blocked()) {
        queue_.clear();
        cancelTouches();
        return;
    }
    // Handlers may inject; those events wait for the next frame.
    std::deque<TouchEvent> batch;
    batch.swap(queue_);
    for (const TouchEvent& e : batch) {
        deliver(e.phase, e.x, e.y, e.touchId);
        if (blocked()) break;
    }
}

bool Input::blocked() const { return eng_.scenes.inTransition() || eng_.scenes.changePending(); }

// Touches in progress end as cancelled for whoever holds them, so a pressed
// button lets go without firing.
void Input::cancelTouches() {
    std::vector<int> ids;
    for (const auto& kv : active_) ids.push_back(kv.first);
    for (int id : ids) {
        auto it = active_.find(id);
        if (it != active_.end()) deliver(TouchPhase::Cancelled, it->second.xStart, it->second.yStart, id);
    }
}

std::vector<Handle<DisplayObject>> Input::under(float x, float y, bool wantTouch) {
    std::vector<Handle<DisplayObject>> out;
    for (DisplayObject* o : eng_.display.hitTestAll(x, y, wantTouch)) out.emplace_back(o);
    return out;
}

bool Input::callTouch(DisplayObject* obj, const TouchEvent& e) {
    bool took = false;
    eng_.scenes.withContext(obj->ownerScene(), [&] {
        // Keep the handler alive even if it replaces itself.
        auto fn = obj->onTouch;
        if (fn) took = fn(e);
    });
    return took;
}

void Input::toListeners(const TouchEvent& e) {
    // A listener may add or remove listeners: walk a snapshot of the ids.
    std::vector<ListenerId> ids;
    for (const auto& kv : listeners_) ids.push_back(kv.first);
    for (ListenerId id : ids) {
        auto it = listeners_.find(id);
        if (it == listeners_.end()) continue;
        auto fn = it->second.fn;
        eng_.scenes.withContext(it->second.owner, [&] { fn(e); });
    }
}

void Input::tap(float x, float y) {
    for (auto& h : under(x, y, false)) {
        DisplayObject* obj = h.get();
        if (!obj) continue;
        bool took = false;
        eng_.scenes.withContext(obj->ownerScene(), [&] {
            auto fn = obj->onTap;
            if (fn) took = fn(TapEvent{obj, x, y});
        });
        if (took) return;
    }
}

void Input::deliver(TouchPhase phase, float x, float y, int touchId) {
    TouchEvent e = touchEvent(phase, x, y, touchId);
    if (phase == TouchPhase::Began) {
        // A press on a finger still down (a lost release) starts afresh.
        if (auto it = active_.find(touchId); it != active_.end())
            deliver(TouchPhase::Cancelled, it->second.xStart, it->second.yStart, touchId);
        Active a;
        a.xStart = x, a.yStart = y;
        e.xStart = x, e.yStart = y;
        for (auto& h : under(x, y, true)) {
            DisplayObject* obj = h.get();
            if (!obj) continue;
            e.target = obj;
            if (callTouch(obj, e)) {
                a.owner = h;
                a.taken = true;
                break;
            }
        }
        active_[touchId] = a;
        if (!a.taken) {
            e.target = nullptr;
            toListeners(e);
        }
        return;
    }

    auto it = active_.find(touchId);
    if (it == active_.end()) return;  // its press was never seen
    Active& a = it->second;
    e.xStart = a.xStart, e.yStart = a.yStart;
    if (std::hypot(x - a.xStart, y - a.yStart) >= tapSlop) a.moved = true;
    const bool taken = a.taken;
    const bool isTap = phase == TouchPhase::Ended && !a.moved;
    Handle<DisplayObject> owner = a.owner;
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) active_.erase(it);

    if (taken) {
        if (DisplayObject* obj = owner.get()) {
            e.target = obj;
            callTouch(obj, e);
        }
    } else {
        toListeners(e);
    }
    if (isTap) tap(x, y);
}

}  // namespace eng
