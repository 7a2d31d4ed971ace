/*
 * Reads, writes and checks a text script of timed swipes and taps, one action to a line. Parsing
 * goes line by line through parseLine, which validates a single line, while parseSwipeScript
 * numbers the lines and enforces the time order between them. The first bad line stops the parse
 * with a message that carries its number. Formatting produces the same syntax with values rounded
 * to tenths, and checkHumanPace is a separate test that parsing does not run.
 */
#include "game/lvls/core/swipe_script.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace game {

namespace {

bool finite(float v) { return std::isfinite(v); }

std::string lineError(int line, const std::string& what) {
    return "line " + std::to_string(line) + ": " + what;
}

// One line without its comment; true with no action for a blank line.
bool parseLine(const std::string& raw, int line, ScriptAction& a, bool& any, std::string& error) {
    // Without a '#', find gives npos and substr keeps the whole line.
    std::string text = raw.substr(0, raw.find('#'));
    std::istringstream in(text);
    std::string word;
    any = false;
    // Blank and comment-only lines succeed with any still false, which tells the caller to add
    // nothing.
    if (!(in >> word)) return true;
    if (word != "at") {
        error = lineError(line, "expected 'at <ms> swipe|tap ...', got '" + word + "'");
        return false;
    }
    std::string kind;
    if (!(in >> a.at >> kind)) {
        error = lineError(line, "expected a time and an action");
        return false;
    }
    // Kept in the action so that checkHumanPace can still name the line after parsing is over.
    a.line = line;
    if (kind == "swipe") {
        a.kind = ScriptAction::Kind::swipe;
        if (!(in >> a.x0 >> a.y0 >> a.x1 >> a.y1 >> a.duration)) {
            error = lineError(line, "swipe needs <x0> <y0> <x1> <y1> <duration>");
            return false;
        }
    } else if (kind == "tap") {
        a.kind = ScriptAction::Kind::tap;
        if (!(in >> a.x0 >> a.y0)) {
            error = lineError(line, "tap needs <x> <y>");
            return false;
        }
        // A tap ends where it starts, so the end point holds real values for the finite check
        // below.
        a.x1 = a.x0;
        a.y1 = a.y0;
    } else {
        error = lineError(line, "unknown action '" + kind + "'");
        return false;
    }
    // A word left over after the expected fields is an error, so a tap given swipe arguments is
    // refused rather than cut short.
    if (in >> word) {
        error = lineError(line, "unexpected '" + word + "'");
        return false;
    }
    // Must come before the sign test: a NaN compares false with 0 and would pass it.
    for (float v : {a.at, a.x0, a.y0, a.x1, a.y1, a.duration})
        if (!finite(v)) {
            error = lineError(line, "not a number");
            return false;
        }
    if (a.at < 0 || a.duration < 0) {
        error = lineError(line, "times must not be negative");
        return false;
    }
    any = true;
    return true;
}

// Rounds to one decimal: 12.34 becomes 123.4, then 123, and prints as 12.3; a whole value prints
// without a decimal point.
std::string number(float v) {
    std::ostringstream o;
    o << std::round(v * 10) / 10;
    return o.str();
}

}  // namespace

// Clears out first. On failure it returns false with the actions before the bad line still in out,
// so the result is usable only when this returns true; error is not touched on success.
bool parseSwipeScript(const std::string& text, SwipeScript& out, std::string& error) {
    out.actions.clear();
    std::istringstream in(text);
    std::string raw;
    int line = 0;
    while (std::getline(in, raw)) {
        // Counted before blank lines are skipped, so the numbers in messages match the text.
        ++line;
        ScriptAction a;
        bool any = false;
        if (!parseLine(raw, line, a, any, error)) return false;
        if (!any) continue;
        // Each action is compared with the last one accepted. Equal times pass; only a step back
        // in time is refused.
        if (!out.actions.empty() && a.at < out.actions.back().at) {
            error = lineError(line, "actions must be in time order");
            return false;
        }
        out.actions.push_back(a);
    }
    return true;
}

bool readSwipeScript(const std::string& path, SwipeScript& out, std::string& error) {
    std::ifstream f(path);
    if (!f) {
        error = "cannot read " + path;
        return false;
    }
    std::ostringstream all;
    all << f.rdbuf();
    return parseSwipeScript(all.str(), out, error);
}

// Comments, blank lines and the original line numbers are not written, so a script read and
// written again keeps its actions only, to a tenth.
std::string formatSwipeScript(const SwipeScript& script) {
    std::string s;
    for (const ScriptAction& a : script.actions) {
        s += "at " + number(a.at);
        if (a.kind == ScriptAction::Kind::tap) {
            s += " tap " + number(a.x0) + " " + number(a.y0) + "\n";
        } else {
            s += " swipe " + number(a.x0) + " " + number(a.y0) + " " + number(a.x1) + " " +
                 number(a.y1) + " " + number(a.duration) + "\n";
        }
    }
    return s;
}

bool writeSwipeScript(const std::string& path, const SwipeScript& script) {
    std::ofstream f(path);
    f << formatSwipeScript(script);
    return static_cast<bool>(f);
}

// The gap is measured from start to start and does not count the earlier swipe's duration. With a
// minimum of 200, swipes at 1000 and 1150 fail with a gap of 150, while a gap of exactly 200
// passes.
bool checkHumanPace(const SwipeScript& script, std::string& error, float minGapMs) {
    const ScriptAction* last = nullptr;
    for (const ScriptAction& a : script.actions) {
        // Taps are skipped entirely: one between two swipes neither fails nor resets the gap.
        if (a.kind != ScriptAction::Kind::swipe) continue;
        if (last && a.at - last->at < minGapMs) {
            error = lineError(a.line, "swipe starts " + number(a.at - last->at) +
                                          " ms after the one before; a person needs at least " +
                                          number(minGapMs));
            return false;
        }
        last = &a;
    }
    return true;
}

}  // namespace game
