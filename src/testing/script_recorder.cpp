/*
 * Turns live touches into script actions. The constructor hooks a listener into the engine's
 * input, start sets the zero time and clears old data, and from then on each press is held by
 * touch id until its release completes an action. The engine must outlive the recorder, whose
 * destructor removes the listener.
 */
#include "testing/script_recorder.h"

#include <cmath>

namespace game {

ScriptRecorder::ScriptRecorder(eng::Engine& e) : e_(e) {
    // Added outside any scene, so no scene change takes it away.
    e_.scenes.withContext("", [this] {
        listener_ = e_.input.addTouchListener([this](const eng::TouchEvent& ev) { onTouch(ev); });
    });
}

ScriptRecorder::~ScriptRecorder() { e_.input.removeTouchListener(listener_); }

void ScriptRecorder::start(double t0) {
    t0_ = t0;
    presses_.clear();
    script_.actions.clear();
}

void ScriptRecorder::onTouch(const eng::TouchEvent& ev) {
    // t0_ is negative until start is called.
    if (t0_ < 0) return;
    double now = e_.nowMs() - t0_;
    if (ev.phase == eng::TouchPhase::Began) {
        presses_[ev.touchId] = {now, ev.x, ev.y};
        return;
    }
    if (ev.phase != eng::TouchPhase::Ended) return;
    auto it = presses_.find(ev.touchId);
    // A finger already down when start cleared the presses has no entry, so its release is
    // dropped.
    if (it == presses_.end()) return;
    const Press p = it->second;
    presses_.erase(it);
    ScriptAction a{.at = static_cast<float>(p.at), .x0 = p.x};
    a.y0 = p.y;
    a.x1 = ev.x;
    a.y1 = ev.y;
    bool moved = std::hypot(ev.x - p.x, ev.y - p.y) > e_.input.tapSlop;
    a.kind = moved ? ScriptAction::Kind::Swipe : ScriptAction::Kind::Tap;
    a.duration = moved ? static_cast<float>(now - p.at) : 0;
    // Kept in order of their start, as scripts are read.
    auto at = script_.actions.end();
    while (at != script_.actions.begin() && std::prev(at)->at > a.at) --at;
    // Actions complete at release but are sorted by press: a swipe from 100 to 400 ms goes in
    // before a tap pressed at 200 and released at 250.
    script_.actions.insert(at, a);
}

}  // namespace game
