// Writes down the touches of a level being played as a swipe script, so a
// solution found by hand can be replayed headless.
#pragma once

#include <map>

#include "engine/engine.h"
#include "testing/swipe_script.h"

namespace game {

class ScriptRecorder {
public:
    explicit ScriptRecorder(eng::Engine& e);
    ~ScriptRecorder();
    ScriptRecorder(const ScriptRecorder&) = delete;
    ScriptRecorder& operator=(const ScriptRecorder&) = delete;

    // Record from now on; times count from `t0` on the game clock (the tap
    // on the title card). Touches before this are not written.
    void start(double t0);
    bool started() const { return t0_ >= 0; }
    double startMs() const { return t0_; }
    const SwipeScript& script() const { return script_; }

private:
    void onTouch(const eng::TouchEvent& ev);

    struct Press {
        double at;
        float x, y;
    };
    eng::Engine& e_;
    eng::ListenerId listener_ = 0;
    double t0_ = -1;
    std::map<int, Press> presses_;
    SwipeScript script_;
};

}  // namespace game
