// Plays a level from a swipe script headless and tells how it ended, or
// records the script of a level played by hand with the mouse.
//
//   level_player --level N --script FILE [--max-ms MS] [--track FILE] [--window]
//                [--png-every N --png-dir DIR] [--asset-root DIR] [--no-audio]
//   level_player --level N --record FILE [--max-ms MS] [--asset-root DIR]
//
// Exit status: 0 won, 1 died, 2 still playing or left, 3 bad use or input.
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "game/asset_root.h"
#include "testing/level_harness.h"
#include "testing/script_recorder.h"
#include "game/myvars.h"

namespace {

// Level 0 and the empty strings mean "not given": the checks at the end of parse turn level 0 away
// and tell from the empty strings which mode was asked for.
struct Args {
    int level = 0;
    std::string script, record, track, pngDir = ".", assetRoot;
    float maxMs = 60000;
    // play always applies maxMs, default or not, while record sets a limit only when maxGiven is
    // true, so a recording without --max-ms has no time limit.
    bool maxGiven = false, pngDirGiven = false;
    int pngEvery = 0;
    bool audio = true;
    bool window = false;
};

// Returns the exit status for bad use or input, so callers can report and leave in one statement.
// Failures met later, such as a refused script or an unwritable track, come through here too.
int usage(const std::string& why) {
    std::cerr << "level_player: " << why << "\n"
              << "usage: level_player --level N --script FILE [--max-ms MS] [--track FILE] [--window]\n"
                 "                    [--png-every N --png-dir DIR] [--asset-root DIR] [--no-audio]\n"
                 "       level_player --level N --record FILE [--max-ms MS] [--asset-root DIR]\n";
    return 3;
}

// A whole number filling the whole word.
bool wholeNumber(const char* text, long lo, long hi, int& out) {
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would
    // otherwise reject a good number.
    errno = 0;
    const long v = std::strtol(text, &end, 10);
    // For "12x" end stops at the x, and for an empty word it stays at text; both are refused. The
    // bounds must fit an int, because the cast below relies on them.
    if (end == text || *end != '\0' || errno == ERANGE || v < lo || v > hi) return false;
    out = static_cast<int>(v);
    return true;
}

// A folder this run can write PNG files into.
bool writableFolder(const std::string& dir) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) return false;
    std::string probe = dir + "/.level_player.XXXXXX";
    // mkstemp writes the real name over the X's in place, so probe has to be a modifiable string,
    // and the removal below then deletes the file just created.
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) return false;
    ::close(fd);
    std::filesystem::remove(probe, ec);
    return true;
}

// Expects error to be empty on entry, since the result is simply whether it still is. A repeated
// option keeps its last value. Checks that involve several options wait until after the loop, so
// the order of options does not matter.
bool parse(int argc, char** argv, Args& a, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string k = argv[i];
        // Taking a value moves i onto it, so the loop's own step goes on to the next option. The
        // switches without a value must be handled before this is called, or they would swallow
        // the following word.
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (k == "--no-audio") {
            a.audio = false;
            continue;
        }
        if (k == "--window") {
            a.window = true;
            continue;
        }
        if (!(v = value())) {
            error = k + " needs a value";
            return false;
        }
        if (k == "--level") {
            if (!wholeNumber(v, 1, game::kLevelCount, a.level)) {
                error = "--level must be 1 to 80, not \"" + std::string(v) + "\"";
                return false;
            }
        } else if (k == "--script") a.script = v;
        else if (k == "--record") a.record = v;
        else if (k == "--track") a.track = v;
        else if (k == "--max-ms") {
            char* end = nullptr;
            const double ms = std::strtod(v, &end);
            // strtod accepts "nan" and "inf". NaN compares false with both bounds, so only
            // isfinite stops it.
            if (end == v || *end != '\0' || !std::isfinite(ms) || ms <= 0 || ms > 3.6e6) {
                error = "--max-ms must be a number of milliseconds above 0 (at most an hour), not \"" +
                        std::string(v) + "\"";
                return false;
            }
            a.maxMs = static_cast<float>(ms);
            a.maxGiven = true;
        } else if (k == "--png-every") {
            if (!wholeNumber(v, 1, 1000000, a.pngEvery)) {
                error = "--png-every must be a whole number of frames above 0, not \"" + std::string(v) + "\"";
                return false;
            }
        }
        else if (k == "--png-dir") {
            a.pngDir = v;
            a.pngDirGiven = true;
        }
        else if (k == "--asset-root") a.assetRoot = v;
        else {
            error = "unknown option " + k;
            return false;
        }
    }
    if (a.level < 1 || a.level > game::kLevelCount) error = "--level must be 1 to 80";
    else if (a.script.empty() == a.record.empty()) error = "give one of --script and --record";
    else if (a.pngDirGiven && !writableFolder(a.pngDir)) error = "--png-dir " + a.pngDir + " is no folder that can be written";
    else if (!a.assetRoot.empty() && !game::isAssetTree(a.assetRoot))
        error = "no asset tree at \"" + a.assetRoot + "\" (--asset-root)";
    return error.empty();
}

// A level played without its pictures would be played by other rules.
bool assetsFound(game::LevelHarness& h) {
    // Asks the engine for the root it uses rather than the option, which may be empty.
    if (game::isAssetTree(h.engine().assetRoot())) return true;
    std::cerr << "level_player: no asset tree at \"" << h.engine().assetRoot()
              << "\" (build the assets, or give --asset-root)\n";
    return false;
}

int play(const Args& a) {
    game::SwipeScript script;
    std::string error;
    if (!game::readSwipeScript(a.script, script, error)) return usage(error);
    // Opened before the run, so a track that cannot be written costs no play.
    std::ofstream track;
    if (!a.track.empty()) {
        track.open(a.track, std::ios::trunc);
        if (!track) return usage("cannot write the track to " + a.track);
    }
    game::HarnessOptions o;
    o.assetRoot = a.assetRoot;
    o.audio = a.audio;
    o.pngEvery = a.pngEvery;
    o.pngDir = a.pngDir;
    o.headless = !a.window;
    game::LevelHarness h(o);
    if (!assetsFound(h)) return 3;
    if (const std::string why = h.enterAndStart(a.level); !why.empty()) return usage(why);
    // Started after the level has been entered, so loading is not counted. A steady clock is
    // unaffected by changes to the system time.
    const auto wallStart = std::chrono::steady_clock::now();
    game::PlayResult r = h.play(script, a.maxMs);
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;
    // Leaves before any result is printed. A track file opened above has already been truncated
    // and stays empty.
    if (r.kind == game::PlayResult::Kind::Refused) return usage(r.error);
    if (track.is_open()) {
        track << "ms,x,y\n";
        for (const game::TrackPoint& p : r.track) track << p.ms << "," << p.x << "," << p.y << "\n";
        track.close();
        // Buffered output may fail only when it is flushed, so the stream is tested after close.
        if (!track) return usage("could not write the whole track to " + a.track);
    }
    std::cout << "level " << a.level << ": " << game::resultName(r.kind) << " at " << std::lround(r.endMs) << " ms";
    if (a.window) {
        // How close the window keeps to real time.
        char took[64];
        std::snprintf(took, sizeof took, " (%.2f s of wall time)", wall.count());
        std::cout << took;
    }
    std::cout << "\n";
    switch (r.kind) {
        case game::PlayResult::Kind::Won: return 0;
        case game::PlayResult::Kind::Died: return 1;
        // Refused has already returned above, so this covers runs that ended neither won nor dead.
        default: return 2;
    }
}

// Play in a window; every touch from the tap on the title card on becomes a
// line of the script.
int record(const Args& a) {
    // Of the options, only the asset root is handed to the harness here, and the window is opened
    // with or without --window.
    game::HarnessOptions o;
    o.assetRoot = a.assetRoot;
    o.headless = false;
    game::LevelHarness h(o);
    if (!assetsFound(h)) return 3;
    eng::Engine& e = h.engine();
    if (!h.enterLevel(a.level)) return usage("level " + std::to_string(a.level) + " could not be entered");
    if (h.level()->outcome() == game::Outcome::Unplayable) return usage(h.level()->unplayableLine());

    game::ScriptRecorder recorder(e);

    std::cout << "tap the title card and play; close the window to stop\n";
    // Kept outside the callback because the level may be gone by the time the loop ends; the last
    // outcome seen then decides the message and exit status.
    game::Outcome last = game::Outcome::Ready;
    e.run(0, [&] {
        game::LevelScene* lvl = h.level();
        // Runs before the checks that end the loop. The started() test keeps the start time from
        // being moved on later passes.
        if (!recorder.started() && game::myVars().gameOn) recorder.start(e.nowMs());
        if (!lvl) return false;
        last = lvl->outcome();
        if (last == game::Outcome::Won || last == game::Outcome::Died || last == game::Outcome::Left) return false;
        // The limit counts from the recorder's start, not from the window opening: started at 5000
        // ms with --max-ms 60000, the loop ends on the first pass at 65000 ms or later.
        return !(a.maxGiven && recorder.started() && e.nowMs() - recorder.startMs() >= a.maxMs);
    });
    const game::SwipeScript& script = recorder.script();
    // The script is written whether the level was won, lost or stopped.
    if (!game::writeSwipeScript(a.record, script)) return usage("cannot write " + a.record);
    std::string pace;
    // A failed pace check only adds a note; the file and the exit status stay as they are.
    if (!game::checkHumanPace(script, pace)) std::cout << "note: " << pace << "\n";
    const char* how = last == game::Outcome::Won ? "won" : last == game::Outcome::Died ? "died" : "stopped";
    std::cout << "level " << a.level << ": " << how << "; " << script.actions.size() << " actions written to "
              << a.record << "\n";
    return last == game::Outcome::Won ? 0 : last == game::Outcome::Died ? 1 : 2;
}

}  // namespace

int main(int argc, char** argv) {
    Args a;
    std::string error;
    if (!parse(argc, argv, a, error)) return usage(error);
    // parse has made sure that exactly one of record and script is set, so an empty record means
    // there is a script to play.
    return a.record.empty() ? play(a) : record(a);
}
