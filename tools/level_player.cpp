// Plays a level from a swipe script headless and tells how it ended, or
// records the script of a level played by hand with the mouse.
//
//   level_player --level N --script FILE [--max-ms MS] [--track FILE] [--window]
//                [--png-every N --png-dir DIR] [--asset-root DIR] [--no-audio]
//   level_player --level N --record FILE [--max-ms MS] [--asset-root DIR]
//
// Exit status: 0 won, 1 died, 2 still playing or left, 3 bad use or input.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "game/lvls/core/level_harness.h"
#include "game/lvls/core/script_recorder.h"
#include "game/myvars.h"

namespace {

struct Args {
    int level = 0;
    std::string script, record, track, pngDir = ".", assetRoot;
    float maxMs = 60000;
    bool maxGiven = false;
    int pngEvery = 0;
    bool audio = true;
    bool window = false;
};

int usage(const std::string& why) {
    std::cerr << "level_player: " << why << "\n"
              << "usage: level_player --level N --script FILE [--max-ms MS] [--track FILE] [--window]\n"
                 "                    [--png-every N --png-dir DIR] [--asset-root DIR] [--no-audio]\n"
                 "       level_player --level N --record FILE [--max-ms MS] [--asset-root DIR]\n";
    return 3;
}

bool parse(int argc, char** argv, Args& a, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string k = argv[i];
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
        if (k == "--level") a.level = std::atoi(v);
        else if (k == "--script") a.script = v;
        else if (k == "--record") a.record = v;
        else if (k == "--track") a.track = v;
        else if (k == "--max-ms") {
            a.maxMs = static_cast<float>(std::atof(v));
            a.maxGiven = true;
        }
        else if (k == "--png-every") a.pngEvery = std::atoi(v);
        else if (k == "--png-dir") a.pngDir = v;
        else if (k == "--asset-root") a.assetRoot = v;
        else {
            error = "unknown option " + k;
            return false;
        }
    }
    if (a.level < 1 || a.level > game::kLevelCount) error = "--level must be 1 to 80";
    else if (a.script.empty() == a.record.empty()) error = "give one of --script and --record";
    return error.empty();
}

int play(const Args& a) {
    game::SwipeScript script;
    std::string error;
    if (!game::readSwipeScript(a.script, script, error)) return usage(error);
    game::HarnessOptions o;
    o.assetRoot = a.assetRoot;
    o.audio = a.audio;
    o.pngEvery = a.pngEvery;
    o.pngDir = a.pngDir;
    o.headless = !a.window;
    game::LevelHarness h(o);
    if (!h.enterLevel(a.level)) return usage("level " + std::to_string(a.level) + " could not be entered");
    if (!h.tapTitleCard()) return usage("the title card of level " + std::to_string(a.level) + " did not start play");
    const auto wallStart = std::chrono::steady_clock::now();
    game::PlayResult r = h.play(script, a.maxMs);
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;
    if (r.kind == game::PlayResult::Kind::refused) return usage(r.error);
    if (!a.track.empty()) {
        std::ofstream t(a.track);
        t << "ms,x,y\n";
        for (const game::TrackPoint& p : r.track) t << p.ms << "," << p.x << "," << p.y << "\n";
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
        case game::PlayResult::Kind::won: return 0;
        case game::PlayResult::Kind::died: return 1;
        default: return 2;
    }
}

// Play in a window; every touch from the tap on the title card on becomes a
// line of the script.
int record(const Args& a) {
    game::HarnessOptions o;
    o.assetRoot = a.assetRoot;
    o.headless = false;
    game::LevelHarness h(o);
    eng::Engine& e = h.engine();
    if (!h.enterLevel(a.level)) return usage("level " + std::to_string(a.level) + " could not be entered");

    game::ScriptRecorder recorder(e);

    std::cout << "tap the title card and play; close the window to stop\n";
    game::Outcome last = game::Outcome::ready;
    e.run(0, [&] {
        game::LevelScene* lvl = h.level();
        if (!recorder.started() && game::myVars().gameOn) recorder.start(e.nowMs());
        if (!lvl) return false;
        last = lvl->outcome();
        if (last == game::Outcome::won || last == game::Outcome::died || last == game::Outcome::left) return false;
        return !(a.maxGiven && recorder.started() && e.nowMs() - recorder.startMs() >= a.maxMs);
    });
    const game::SwipeScript& script = recorder.script();
    if (!game::writeSwipeScript(a.record, script)) return usage("cannot write " + a.record);
    std::string pace;
    if (!game::checkHumanPace(script, pace)) std::cout << "note: " << pace << "\n";
    const char* how = last == game::Outcome::won ? "won" : last == game::Outcome::died ? "died" : "stopped";
    std::cout << "level " << a.level << ": " << how << "; " << script.actions.size() << " actions written to "
              << a.record << "\n";
    return last == game::Outcome::won ? 0 : last == game::Outcome::died ? 1 : 2;
}

}  // namespace

int main(int argc, char** argv) {
    Args a;
    std::string error;
    if (!parse(argc, argv, a, error)) return usage(error);
    return a.record.empty() ? play(a) : record(a);
}
