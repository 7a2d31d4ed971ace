/*
 * Reads, writes and checks swipe scripts. readSwipeScript loads a file and hands its text to
 * parseSwipeScript, which takes it line by line through parseLine and keeps the time order. Errors
 * are passed up as text, each level adding its place, such as the line number and then the path.
 * checkHumanPace works on the parsed actions, so it also covers scripts made in code.
 */
#include "testing/swipe_script.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

namespace game {

namespace {

std::string lineError(int line, const std::string& what) {
    return "line " + std::to_string(line) + ": " + what;
}

// A word of the script as it may be shown back: printable text only, short.
std::string shown(const std::string& word) {
    std::string out;
    // Control and non-ASCII bytes become '?', so a binary file cannot garble the terminal. Past 24
    // bytes the word is cut and marked with dots.
    for (unsigned char c : word.substr(0, 24)) out += (c >= 0x20 && c < 0x7f) ? char(c) : '?';
    return "'" + out + (word.size() > 24 ? "...'" : "'");
}

// A finite number filling the whole word; NaN, infinity and numbers too
// large for the game are refused alike.
bool readNumber(const std::string& word, float& out) {
    // strtod on an empty word stops where it began, which the whole-word test below would take for
    // success.
    if (word.empty()) return false;
    char* end = nullptr;
    // strtod sets errno on a range error but never clears it, so an old ERANGE would refuse a good
    // number.
    errno = 0;
    const double v = std::strtod(word.c_str(), &end);
    // The end pointer must reach the end of the word, so "12x" is refused. The float limit is
    // tested before the cast, because a larger double does not fit.
    if (end != word.c_str() + word.size() || errno == ERANGE || !std::isfinite(v) ||
        std::fabs(v) > std::numeric_limits<float>::max())
        return false;
    out = static_cast<float>(v);
    return true;
}

// The error for a swipe no hand makes, or "" for one it can.
std::string swipeTooLong(const ScriptAction& a) {
    // Exactly kLongestSwipeMs is still allowed, and taps always pass.
    if (a.kind != ScriptAction::Kind::Swipe || a.duration <= kLongestSwipeMs) return "";
    return "a swipe of " + std::to_string(std::llround(a.duration)) + " ms is longer than a person's (at most " +
           std::to_string(int(kLongestSwipeMs)) + ")";
}

// One line without its comment; true with no action for a blank line.
bool parseLine(const std::string& raw, int line, ScriptAction& a, bool& any, std::string& error) {
    // Without a '#', find gives npos and substr keeps the whole line.
    std::istringstream in(raw.substr(0, raw.find('#')));
    std::vector<std::string> w;
    for (std::string word; in >> word;) w.push_back(word);
    any = false;
    if (w.empty()) return true;
    if (w[0] != "at") {
        error = lineError(line, "expected 'at <ms> swipe|tap ...', got " + shown(w[0]));
        return false;
    }
    if (w.size() < 3) {
        error = lineError(line, "expected a time and an action");
        return false;
    }
    a.line = line;
    // Words a complete line has, counting "at", the time and the action: 8 for a swipe, 5 for a
    // tap. Fewer are reported as missing, and the first one beyond is named as unexpected.
    size_t want = 0;
    // Pointers into the action in the order its numbers are written, so one loop can read both
    // kinds.
    std::vector<float*> fields = {&a.at};
    if (w[2] == "swipe") {
        a.kind = ScriptAction::Kind::Swipe;
        fields.insert(fields.end(), {&a.x0, &a.y0, &a.x1, &a.y1, &a.duration});
        want = 8;
        if (w.size() < want) {
            error = lineError(line, "swipe needs <x0> <y0> <x1> <y1> <duration>");
            return false;
        }
    } else if (w[2] == "tap") {
        a.kind = ScriptAction::Kind::Tap;
        fields.insert(fields.end(), {&a.x0, &a.y0});
        want = 5;
        if (w.size() < want) {
            error = lineError(line, "tap needs <x> <y>");
            return false;
        }
    } else {
        error = lineError(line, "unknown action " + shown(w[2]));
        return false;
    }
    if (w.size() > want) {
        error = lineError(line, "unexpected " + shown(w[want]));
        return false;
    }
    for (size_t i = 0; i < fields.size(); ++i) {
        // The time is word 1 and word 2 is the action, so the other numbers start at word 3: field
        // 1 reads w[3], field 5 reads w[7].
        const std::string& word = w[i == 0 ? 1 : i + 2];
        if (!readNumber(word, *fields[i])) {
            error = lineError(line, shown(word) + " is not a number");
            return false;
        }
    }
    if (a.kind == ScriptAction::Kind::Tap) {
        // A tap ends where it began, so its end point is not left at 0, 0.
        a.x1 = a.x0;
        a.y1 = a.y0;
    }
    if (a.at < 0 || a.duration < 0) {
        error = lineError(line, "times must not be negative");
        return false;
    }
    if (std::string why = swipeTooLong(a); !why.empty()) {
        error = lineError(line, why);
        return false;
    }
    any = true;
    return true;
}

// Rounds to a tenth, so 12.34 is written as 12.3 and 250 stays "250" without a decimal point.
std::string number(float v) {
    std::ostringstream o;
    o << std::round(v * 10) / 10;
    return o.str();
}

}  // namespace

bool parseSwipeScript(const std::string& text, SwipeScript& out, std::string& error) {
    // Old actions are dropped first. After a failure the lines before the faulty one remain in
    // out, so it must not be used then.
    out.actions.clear();
    std::istringstream in(text);
    std::string raw;
    int line = 0;
    while (std::getline(in, raw)) {
        ++line;
        ScriptAction a;
        bool any = false;
        if (!parseLine(raw, line, a, any, error)) return false;
        if (!any) continue;
        // Equal times are allowed; only a step back is an error.
        if (!out.actions.empty() && a.at < out.actions.back().at) {
            error = lineError(line, "actions must be in time order");
            return false;
        }
        out.actions.push_back(a);
    }
    return true;
}

bool readSwipeScript(const std::string& path, SwipeScript& out, std::string& error) {
    std::error_code ec;
    // Tested first because on some systems a folder opens like a file and fails only on reading.
    // The error code form keeps a bad path from throwing; such a path goes on to the open below.
    if (std::filesystem::is_directory(path, ec)) {
        error = path + " is a folder, not a script";
        return false;
    }
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        error = "cannot read " + path;
        return false;
    }
    std::ostringstream all;
    all << f.rdbuf();
    if (f.bad()) {
        error = "cannot read " + path;
        return false;
    }
    if (!parseSwipeScript(all.str(), out, error)) {
        error = path + ": " + error;
        return false;
    }
    // A script that asks for nothing would report a run nobody played.
    if (out.actions.empty()) {
        error = path + " holds no swipe or tap";
        return false;
    }
    return true;
}

std::string formatSwipeScript(const SwipeScript& script) {
    std::string s;
    for (const ScriptAction& a : script.actions) {
        s += "at " + number(a.at);
        if (a.kind == ScriptAction::Kind::Tap) {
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

// Gaps run from start to start, not from end to start. With a minimum of 250, swipes at 0 and 200
// are refused while 0 and 250 pass. Taps are skipped and do not reset the gap, so a tap between
// two swipes does not help.
bool checkHumanPace(const SwipeScript& script, std::string& error, float minGapMs) {
    const ScriptAction* last = nullptr;
    for (const ScriptAction& a : script.actions) {
        if (a.kind != ScriptAction::Kind::Swipe) continue;
        if (std::string why = swipeTooLong(a); !why.empty()) {
            error = lineError(a.line, why);
            return false;
        }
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
