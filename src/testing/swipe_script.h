// Swipe scripts: a level played as text, one action per line.
//
//   # comment (also after an action)
//   at <ms> swipe <x0> <y0> <x1> <y1> <duration ms>
//   at <ms> tap <x> <y>
//
// Times count from the tap on the title card; positions are content points.
// Actions are listed in time order.
#pragma once

#include <string>
#include <vector>

namespace game {

struct ScriptAction {
    enum class Kind { Swipe, Tap };
    Kind kind = Kind::Swipe;
    float at = 0;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // a tap uses x0, y0
    float duration = 0;
    int line = 0;  // where it was read (0 = made in code)
};

struct SwipeScript {
    std::vector<ScriptAction> actions;
};

// The fastest a person swipes: two swipes never start closer than this.
constexpr float kHumanSwipeGapMs = 250;
// No hand keeps one swipe going longer (and a script asking for more would
// have the harness lay out millions of touch points).
constexpr float kLongestSwipeMs = 5000;

// Parse a script; on failure `error` names the line and the fault.
bool parseSwipeScript(const std::string& text, SwipeScript& out, std::string& error);
// A file's script: a folder, an unreadable file or one without any action is
// an error naming the file.
bool readSwipeScript(const std::string& path, SwipeScript& out, std::string& error);
std::string formatSwipeScript(const SwipeScript& script);
bool writeSwipeScript(const std::string& path, const SwipeScript& script);

// Human pace: no two swipes start closer than `minGapMs`, and none lasts
// longer than kLongestSwipeMs.
bool checkHumanPace(const SwipeScript& script, std::string& error, float minGapMs = kHumanSwipeGapMs);

}  // namespace game
