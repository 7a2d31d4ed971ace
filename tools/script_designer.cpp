// Designs levels' swipe scripts: steers the hero along routes read from a
// world's route file and writes what it did, or widens a script's slack
// under a person's hand, or measures the narrowest window a script leaves.
//
//   script_designer write ROUTES [--plan NAME] [--out DIR]
//   script_designer shift ROUTES --plan NAME [--from MS] [--to MS] [--step MS]
//   script_designer trail --level N --line "X,Y X,Y ..." --out FILE [--off W]
//                         [--look MS] [--prefix "1 4 4 ..."]
//   script_designer search --level N --script FILE --out FILE [--steps N]
//                          [--limit-ms MS] [--trials N] [--seed N] [--no-window]
//   script_designer window --level N --script FILE [--limit-ms MS]
//
// A route file holds plans, one block each ('#' starts a comment):
//
//   plan lvl30.swipes        the script written (into --out, else beside ROUTES)
//   level 30
//   mustWin yes              yes: the run must win; no: it must die
//   limit 60000              optional: the longest run, in ms
//   orbit hand 160 240 145 -14.36    a named orbit: centre, phase, degrees per second
//   at X Y HOLD REACH SPEED [until CONDITION]
//   ride ORBIT RADIUS UNTIL_MS
//   push AT DX DY            a fixed 100 ms push taking over at `limit`
//   replay MS                judge the written script by replaying it this long
//   exactHand SEED           steer with no lag or noise, the game drawing from SEED
//   follow OBJECT DX DY LEAD_S until CONDITION     a target kept on a moving object
//   rideAxis OBJECT UNTIL_ROT ROT RADIUS ...       riding a piece circling the centre
//   aboard OBJECT Y UNTIL_ROT                      right along the top until it is under the hero
//   toDealt NAME             to the slot where the level dealt NAME (level 67)
//   toLookalike NAME         to another slot in NAME's row
//   end
//
// A plan whose run does not do what it should is written to /tmp/NAME.failed
// instead; every run's track (ms x y, each 30th frame) goes to /tmp/NAME.track.
// Exit status: 0 all went as planned, 1 a plan failed, 3 bad use or input.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/display.h"
#include "game/lvls/core/level_scene.h"
#include "support/autopilot.h"
#include "support/dealt_route.h"
#include "support/slack_search.h"
#include "support/trail_search.h"
#include "testing/swipe_script.h"

namespace {

using level_test::Waypoint;
using Condition = std::function<bool(game::LevelScene&)>;

// A boss's x heading one way past a line; each plan gets its own, as the
// heading is read from the last frame's x.
Condition heading(float line, bool right) {
    auto lastX = std::make_shared<float>(0.f);
    return [=](game::LevelScene& level) {
        const eng::DisplayObject* boss = level.object("spikeBall");
        const bool ok = boss && (right ? boss->x > line && boss->x > *lastX : boss->x < line && boss->x < *lastX);
        if (boss) *lastX = boss->x;
        return ok;
    };
}

Condition rotationPast(const char* name, float degrees) {
    return [=](game::LevelScene& level) {
        const eng::DisplayObject* o = level.object(name);
        return o && o->rotation > degrees;
    };
}

Condition below(const char* name, float y) {
    return [=](game::LevelScene& level) {
        const eng::DisplayObject* o = level.object(name);
        return o && o->y > y;
    };
}

// The conditions a waypoint can wait on, by the name route files use.
std::map<std::string, std::function<Condition()>> conditions() {
    return {
        {"bossHeadsRight", [] { return heading(180, true); }},
        {"bossDashesLeft", [] { return heading(100, false); }},
        {"boxGone", [] {
             return Condition([](game::LevelScene& level) {
                 const eng::DisplayObject* box = level.object("box");
                 return box && box->y > 560;
             });
         }},
        // The king away on the right half of his beat.
        {"kingOnTheRight", [] {
             return Condition([](game::LevelScene& level) {
                 const eng::DisplayObject* king = level.object("spikeBall");
                 return king && king->x > 150;
             });
         }},
        // Level 33: the lever thrown; the carrier low on the left.
        {"switchThrown", [] { return rotationPast("switch", 40); }},
        {"carrierLow", [] {
             return Condition([](game::LevelScene& level) {
                 const eng::DisplayObject* c = level.object("carrier");
                 return c && c->x < 185 && c->y > 385;
             });
         }},
        // Level 32: the cup come down the shaft.
        {"cupLow", [] { return below("cup", 272); }},
        // Level 37's clouds: the second down beside the first, the third low beside the
        // second, the third at the top.
        {"secondCloudBeside", [] {
             return Condition([](game::LevelScene& level) {
                 const eng::DisplayObject* a = level.object("levelImage");
                 const eng::DisplayObject* b = level.object("levelImage2");
                 return a && b && a->x > 135 && b->y > 350;
             });
         }},
        {"thirdCloudBeside", [] {
             return Condition([](game::LevelScene& level) {
                 const eng::DisplayObject* b = level.object("levelImage2");
                 const eng::DisplayObject* c = level.object("levelImage3");
                 return b && c && b->y < 160 && c->y > 140;
             });
         }},
        {"thirdCloudTop", [] {
             return Condition([](game::LevelScene& level) {
                 const eng::DisplayObject* c = level.object("levelImage3");
                 return c && c->y < 62;
             });
         }},
        // A charge is gone once it has blasted.
        {"blasted", [] { return Condition([](game::LevelScene& level) { return level.object("charge") == nullptr; }); }},
    };
}

struct Plan {
    std::string file;
    int level = 0;
    bool mustWin = true;
    float limitMs = 60000;
    std::vector<Waypoint> route;
    // Fixed pushes that take over from the player at `limitMs`.
    std::vector<game::ScriptAction> pushes;
    float replayMs = 0;  // > 0: judge the written script by replaying it this long
    // Waypoints that move with the level, bound to the route each run steers.
    std::vector<std::function<void(std::vector<Waypoint>&)>> binders;
    bool exactHand = false;  // a hand with no lag or noise, the game drawing from `gameSeed`
    std::uint64_t gameSeed = 0;
};

// A waypoint that rides along with a moving object (at `offset` from it)
// until `done` holds. The pilot reads its waypoints afresh at every step,
// so the wait condition keeps the target on the object.
struct Follow {
    std::string object;
    eng::Vec2 offset;
    Condition done;
    float leadS = 0.6f;  // how far ahead of the object to aim, in seconds of its motion
};

// The target leads the object by its speed over the last step, so the
// hero keeps up with it instead of trailing behind.
Waypoint follow(std::vector<Waypoint>& route, size_t index, Follow f) {
    struct Seen {
        eng::Vec2 at{};
        double ms = -1;
        eng::Vec2 speed{};
    };
    auto seen = std::make_shared<Seen>();
    return Waypoint(0, 0, 0, 1e6f, 45, [&route, index, f, seen](game::LevelScene& level) {
        if (const eng::DisplayObject* o = level.object(f.object)) {
            const double now = level.engine->nowMs();
            if (seen->ms >= 0 && now > seen->ms) {
                const float dt = static_cast<float>(now - seen->ms) / 1000.f;
                seen->speed = {(o->x - seen->at.x) / dt, (o->y - seen->at.y) / dt};
            }
            seen->at = {o->x, o->y};
            seen->ms = now;
            route[index].x = o->x + f.offset.x + seen->speed.x * f.leadS;
            route[index].y = o->y + f.offset.y + seen->speed.y * f.leadS;
        }
        return f.done(level);
    });
}

// Riding a piece that circles a pivot (its anchor point), as level 34's cup
// floor does: the target is the point at `radius` on the piece's axis, led
// along its motion so that the pilot matches the piece's speed instead of
// trailing it. The radius follows a schedule of (piece's rotation, radius)
// points; the ride ends once the piece has turned to `untilRotation`.
struct Ride {
    std::string object;
    std::vector<std::pair<float, float>> radiusAt;
    float untilRotation;
    eng::Vec2 pivot{160, 240};
    float degPerSec = 17.95f;
};

Waypoint ride(std::vector<Waypoint>& route, size_t index, Ride r) {
    Waypoint w(0, 0, 0, 0, 140, [&route, index, r](game::LevelScene& level) {
        const eng::DisplayObject* o = level.object(r.object);
        if (!o) return true;
        // Aim where the piece is a step ahead (the pilot acts a little later).
        const float rot = o->rotation + r.degPerSec * 0.15f;
        float radius = r.radiusAt.front().second;
        for (size_t i = 1; i < r.radiusAt.size(); ++i) {
            const auto [r0, a] = r.radiusAt[i - 1];
            const auto [r1, b] = r.radiusAt[i];
            if (rot >= r0) radius = rot >= r1 ? b : a + (b - a) * (rot - r0) / (r1 - r0);
        }
        const float t = rot * 3.14159265f / 180.f, w = r.degPerSec * 3.14159265f / 180.f;
        const float px = r.pivot.x + radius * std::sin(t), py = r.pivot.y - radius * std::cos(t);
        // The pilot wants 1.2 x the distance to its target as its speed: a lead of
        // speed / 1.2 asks for the piece's speed plus a pull onto the point.
        route[index].x = px + radius * w * std::cos(t) / 1.2f;
        route[index].y = py + radius * w * std::sin(t) / 1.2f;
        const bool done = o->rotation >= r.untilRotation;
        if (done) route[index].reach = 1e6f;
        return done;
    });
    return w;
}

// A 100 ms push through the screen's middle, `dx`/`dy` its direction.
game::ScriptAction push(float at, int dx, int dy) {
    game::ScriptAction a;
    a.at = at;
    a.duration = 100;
    a.x0 = 160 - dx * 30.f;
    a.x1 = 160 + dx * 30.f;
    a.y0 = 300 - dy * 30.f;
    a.y1 = 300 + dy * 30.f;
    return a;
}

bool fail(const std::string& where, const std::string& why) {
    std::cerr << "script_designer: " << where << ": " << why << "\n";
    return false;
}

// One line of a plan into `plan` (orbits named so far in `orbits`).
bool readPlanLine(const std::string& key, std::istringstream& in, Plan& plan,
                  std::map<std::string, level_test::Orbit>& orbits,
                  std::map<std::string, Condition>& made, std::string& why) {
    if (key == "level") return bool(in >> plan.level) || (why = "level wants a number", false);
    if (key == "limit") return bool(in >> plan.limitMs) || (why = "limit wants ms", false);
    if (key == "replay") return bool(in >> plan.replayMs) || (why = "replay wants ms", false);
    if (key == "push") {
        float at = 0;
        int dx = 0, dy = 0;
        if (!(in >> at >> dx >> dy)) return why = "push wants AT DX DY", false;
        plan.pushes.push_back(push(at, dx, dy));
        return true;
    }
    if (key == "mustWin") {
        std::string v;
        in >> v;
        if (v != "yes" && v != "no") return why = "mustWin wants yes or no", false;
        plan.mustWin = v == "yes";
        return true;
    }
    if (key == "orbit") {
        std::string name;
        level_test::Orbit o;
        if (!(in >> name >> o.cx >> o.cy >> o.phase >> o.degPerSec)) return why = "orbit wants NAME CX CY PHASE DEG/S", false;
        orbits[name] = o;
        return true;
    }
    if (key == "ride") {
        std::string name;
        float radius = 0, untilMs = 0;
        if (!(in >> name >> radius >> untilMs)) return why = "ride wants ORBIT RADIUS UNTIL_MS", false;
        if (!orbits.count(name)) return why = "no orbit named " + name, false;
        plan.route.push_back(Waypoint::riding(orbits[name], radius, untilMs));
        return true;
    }
    if (key == "exactHand") {
        if (!(in >> plan.gameSeed)) return why = "exactHand wants the game's seed (0: the harness's own)", false;
        plan.exactHand = true;
        return true;
    }
    if (key == "aboard") {
        // Heading right along the top with a piece coming up from behind,
        // until it has turned to UNTIL_ROT under the hero.
        float y = 0, untilRotation = 0;
        std::string object;
        if (!(in >> object >> y >> untilRotation)) return why = "aboard wants OBJECT Y UNTIL_ROT", false;
        plan.route.emplace_back(260, y, 0, 1e6f, 55, [=](game::LevelScene& l) {
            const eng::DisplayObject* o = l.object(object);
            return o && o->rotation >= untilRotation;
        });
        return true;
    }
    if (key == "follow") {
        Follow f;
        std::string word, name;
        if (!(in >> f.object >> f.offset.x >> f.offset.y >> f.leadS >> word >> name) || word != "until")
            return why = "follow wants OBJECT DX DY LEAD_S until CONDITION", false;
        static const auto known = conditions();
        if (!known.count(name)) return why = "no condition named " + name, false;
        f.done = known.at(name)();
        const size_t index = plan.route.size();
        plan.route.emplace_back(0, 0);
        plan.binders.push_back([index, f](std::vector<Waypoint>& r) { r[index] = follow(r, index, f); });
        return true;
    }
    if (key == "rideAxis") {
        Ride r;
        if (!(in >> r.object >> r.untilRotation)) return why = "rideAxis wants OBJECT UNTIL_ROT ROT RADIUS ...", false;
        for (float rot, radius; in >> rot >> radius;) r.radiusAt.push_back({rot, radius});
        if (r.radiusAt.empty()) return why = "rideAxis wants at least one ROT RADIUS pair", false;
        const size_t index = plan.route.size();
        plan.route.emplace_back(0, 0);
        plan.binders.push_back([index, r](std::vector<Waypoint>& route) { route[index] = ride(route, index, r); });
        return true;
    }
    if (key == "toDealt" || key == "toLookalike") {
        std::string name;
        if (!(in >> name)) return why = key + " wants an object name", false;
        if (plan.level <= 0) return why = key + " wants the plan's level first", false;
        const eng::Vec2 dealt = level_test::dealtPlace(plan.level, name.c_str());
        const auto part = level_test::toToothSlot(key == "toDealt" ? dealt : level_test::otherSlotInRow(dealt));
        plan.route.insert(plan.route.end(), part.begin(), part.end());
        return true;
    }
    if (key == "at") {
        float x, y, hold, reach, speed;
        if (!(in >> x >> y >> hold >> reach >> speed)) return why = "at wants X Y HOLD REACH SPEED", false;
        Condition until;
        std::string word, name;
        if (in >> word) {
            static const auto known = conditions();
            if (word != "until" || !(in >> name)) return why = "after SPEED only 'until CONDITION' may follow", false;
            if (!known.count(name)) return why = "no condition named " + name, false;
            if (!made.count(name)) made[name] = known.at(name)();
            until = made[name];
        }
        plan.route.emplace_back(x, y, hold, reach, speed, until);
        return true;
    }
    return why = "unknown line '" + key + "'", false;
}

bool readRoutes(const std::string& path, std::vector<Plan>& plans) {
    std::ifstream f(path);
    if (!f) return fail(path, "cannot read");
    std::string line;
    int n = 0;
    bool open = false;
    Plan plan;
    std::map<std::string, level_test::Orbit> orbits;
    std::map<std::string, Condition> made;
    while (std::getline(f, line)) {
        ++n;
        const std::string where = path + ":" + std::to_string(n);
        line = line.substr(0, line.find('#'));
        std::istringstream in(line);
        std::string key, why;
        if (!(in >> key)) continue;
        if (key == "plan") {
            if (open) return fail(where, "plan inside a plan (missing 'end')");
            plan = Plan{};
            made.clear();
            if (!(in >> plan.file)) return fail(where, "plan wants a script name");
            open = true;
        } else if (!open) {
            if (key != "orbit" || !readPlanLine(key, in, plan, orbits, made, why))
                return fail(where, why.empty() ? "'" + key + "' outside a plan" : why);
        } else if (key == "end") {
            if (plan.level <= 0) return fail(where, "plan " + plan.file + " names no level");
            plans.push_back(plan);
            open = false;
        } else if (!readPlanLine(key, in, plan, orbits, made, why)) {
            return fail(where, why);
        }
    }
    if (open) return fail(path, "last plan has no 'end'");
    return true;
}

// The plan's script: the player's run, the pushes taking over at the limit
// (moved by `shiftMs`, the player's swipes kept clear of them by the human
// gap), judged by a replay where the plan asks for one.
level_test::AutopilotRun designed(const Plan& plan, float shiftMs = 0) {
    std::vector<Waypoint> route = plan.route;
    for (const auto& bind : plan.binders) bind(route);
    level_test::AutopilotHand exact{
        .lagMs = 0, .gameSeed = plan.gameSeed, .noise = {.startMs = 0, .pointPts = 0, .durationPart = 0}};
    level_test::AutopilotRun run =
        level_test::autopilot(plan.level, route, plan.limitMs, plan.exactHand ? &exact : nullptr);
    if (!plan.pushes.empty()) {
        const float until = std::min(plan.limitMs, plan.pushes.front().at + shiftMs - game::kHumanSwipeGapMs);
        std::erase_if(run.script.actions, [&](const game::ScriptAction& a) { return a.at >= until; });
        for (game::ScriptAction p : plan.pushes) {
            p.at += shiftMs;
            run.script.actions.push_back(p);
        }
    }
    if (plan.replayMs > 0) {
        game::HarnessOptions o;
        o.audio = false;
        game::LevelHarness h(o);
        run.result = h.playLevel(plan.level, run.script, plan.replayMs);
    }
    return run;
}

// How far a plan's pushes may move early or late: each shift played exact
// and under a person's hand.
int shift(const std::string& routes, const std::string& only, float fromMs, float toMs, float stepMs) {
    std::vector<Plan> plans;
    if (!readRoutes(routes, plans)) return 3;
    for (const Plan& plan : plans) {
        if (plan.file != only) continue;
        if (plan.pushes.empty() || stepMs <= 0) {
            std::cerr << "script_designer: " << only << " has no pushes to shift\n";
            return 3;
        }
        const float limit = plan.replayMs > 0 ? plan.replayMs : plan.limitMs;
        for (float s = fromMs; s <= toMs; s += stepMs) {
            const level_test::AutopilotRun run = designed(plan, s);
            const level_test::NoisyTally t = level_test::replayWithHandNoise(plan.level, run.script, limit);
            std::cout << "shift " << s << ": " << game::resultName(run.result.kind) << " at " << run.result.endMs
                      << ", shaken " << t.won << "/" << t.trials << std::endl;
        }
        return 0;
    }
    std::cerr << "script_designer: no plan " << only << " in " << routes << "\n";
    return 3;
}

int write(const std::string& routes, const std::string& only, std::string outDir) {
    std::vector<Plan> plans;
    if (!readRoutes(routes, plans)) return 3;
    if (outDir.empty()) outDir = std::filesystem::path(routes).parent_path().string();
    if (outDir.empty()) outDir = ".";
    int failed = 0, ran = 0;
    for (const Plan& plan : plans) {
        if (!only.empty() && only != plan.file) continue;
        ++ran;
        const level_test::AutopilotRun run = designed(plan);
        const auto want = plan.mustWin ? game::PlayResult::Kind::Won : game::PlayResult::Kind::Died;
        const bool ok = run.result.kind == want;
        std::cout << plan.file << ": " << game::resultName(run.result.kind) << " at " << run.result.endMs
                  << (ok ? "" : " (not as planned)") << "\n";
        // A draft that did not do what it should stays out of the data folder.
        const std::string out = ok ? outDir + "/" + plan.file : "/tmp/" + plan.file + ".failed";
        if (!game::writeSwipeScript(out, run.script)) {
            std::cerr << "script_designer: cannot write " << out << "\n";
            return 3;
        }
        std::ofstream track("/tmp/" + plan.file + ".track");
        for (size_t i = 0; i < run.result.track.size(); i += 30)
            track << run.result.track[i].ms << " " << run.result.track[i].x << " " << run.result.track[i].y << "\n";
        failed += ok ? 0 : 1;
    }
    if (ran == 0) {
        std::cerr << "script_designer: no plan " << (only.empty() ? "in " + routes : only) << "\n";
        return 3;
    }
    return failed ? 1 : 0;
}

struct Args {
    std::string mode, routes, plan, out, script, line, prefix;
    float offWeight = 1.5f, lookMs = 1500;
    int level = 0, steps = -1, trials = -1, seed = -1;
    float limitMs = 90000, fromMs = -500, toMs = 500, stepMs = 50;
    bool window = true;
};

int usage(const std::string& why) {
    std::cerr << "script_designer: " << why << "\n"
              << "usage: script_designer write ROUTES [--plan NAME] [--out DIR]\n"
                 "       script_designer shift ROUTES --plan NAME [--from MS] [--to MS] [--step MS]\n"
                 "       script_designer trail --level N --line \"X,Y X,Y ...\" --out FILE [--off W]\n"
                 "                             [--look MS] [--prefix \"1 4 4 ...\"]\n"
                 "       script_designer search --level N --script FILE --out FILE [--steps N]\n"
                 "                              [--limit-ms MS] [--trials N] [--seed N] [--no-window]\n"
                 "       script_designer window --level N --script FILE [--limit-ms MS]\n";
    return 3;
}

bool number(const char* text, float& out) {
    char* end = nullptr;
    out = std::strtof(text, &end);
    return end != text && *end == '\0';
}

bool parse(int argc, char** argv, Args& a, std::string& why) {
    if (argc < 2) return why = "no mode given", false;
    a.mode = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--no-window") {
            a.window = false;
            continue;
        }
        if (arg.rfind("--", 0) != 0) {
            if ((a.mode != "write" && a.mode != "shift") || !a.routes.empty()) return why = "unexpected '" + arg + "'", false;
            a.routes = arg;
            continue;
        }
        if (i + 1 >= argc) return why = arg + " wants a value", false;
        const char* v = argv[++i];
        float f = 0;
        if (arg == "--plan") a.plan = v;
        else if (arg == "--out") a.out = v;
        else if (arg == "--script") a.script = v;
        else if (arg == "--line") a.line = v;
        else if (arg == "--prefix") a.prefix = v;
        else if (!number(v, f)) return why = arg + " wants a number", false;
        else if (arg == "--level") a.level = int(f);
        else if (arg == "--steps") a.steps = int(f);
        else if (arg == "--trials") a.trials = int(f);
        else if (arg == "--seed") a.seed = int(f);
        else if (arg == "--limit-ms") a.limitMs = f;
        else if (arg == "--off") a.offWeight = f;
        else if (arg == "--look") a.lookMs = f;
        else if (arg == "--from") a.fromMs = f;
        else if (arg == "--to") a.toMs = f;
        else if (arg == "--step") a.stepMs = f;
        else return why = "unknown option " + arg, false;
    }
    return true;
}

bool readScript(const std::string& path, game::SwipeScript& s) {
    std::string error;
    if (game::readSwipeScript(path, s, error)) return true;
    std::cerr << "script_designer: " << path << ": " << error << "\n";
    return false;
}

void printWindow(int level, const game::SwipeScript& s, float limitMs) {
    const level_test::SwipeWindow w = level_test::narrowestWindow(level, s, limitMs);
    std::cout << "level " << level << ": narrowest window: action " << w.action << " -" << w.earlyMs << "/+"
              << w.lateMs << " ms" << std::endl;
}

int search(const Args& a) {
    game::SwipeScript start;
    if (!readScript(a.script, start)) return 3;
    level_test::SlackSearch search;
    search.level = a.level;
    search.limitMs = a.limitMs;
    if (a.steps >= 0) search.steps = a.steps;
    if (a.trials > 0) search.trials = a.trials;
    if (a.seed >= 0) search.seed = std::uint32_t(a.seed);
    search.log = [&](const std::string& line) { std::cout << "level " << a.level << " " << line << std::endl; };
    const level_test::SlackResult r = level_test::widenSlack(search, start);
    if (!game::writeSwipeScript(a.out, r.script)) {
        std::cerr << "script_designer: cannot write " << a.out << "\n";
        return 3;
    }
    const level_test::NoisyTally proof = level_test::replayWithHandNoise(a.level, r.script, a.limitMs);
    std::cout << "level " << a.level << ": search won " << r.won << " of " << r.trials << ", unseen seeds "
              << r.checkedWon << " of " << r.checkedTrials << ", proof seeds " << proof.won << " of "
              << proof.trials << std::endl;
    if (a.window) printWindow(a.level, r.script, a.limitMs);
    return 0;
}

// A level's script found along its trail's centre line.
int trail(const Args& a) {
    level_test::TrailSearch search;
    search.level = a.level;
    search.offWeight = a.offWeight;
    search.lookMs = a.lookMs;
    std::istringstream points(a.line);
    std::string point;
    while (points >> point) {
        eng::Vec2 p;
        char comma = 0;
        std::istringstream in(point);
        if (!(in >> p.x >> comma >> p.y) || comma != ',') return usage("--line wants points as X,Y");
        search.line.push_back(p);
    }
    if (search.line.size() < 2) return usage("--line wants at least two points");
    std::istringstream moves(a.prefix);
    for (int dir = 0; moves >> dir;) {
        if (dir < 0 || dir > 4) return usage("--prefix moves are 0 none, 1 up, 2 down, 3 left, 4 right");
        search.prefix.push_back(dir);
    }
    const level_test::TrailResult r = level_test::searchAlongTrail(search);
    const std::string out = r.won ? a.out : "/tmp/lvl" + std::to_string(a.level) + ".swipes.failed";
    if (!game::writeSwipeScript(out, r.script)) {
        std::cerr << "script_designer: cannot write " << out << "\n";
        return 3;
    }
    if (!r.won) {
        std::cerr << "script_designer: level " << a.level << ": " << r.error << " (last try in " << out << ")\n";
        return 1;
    }
    std::cout << "wrote " << out << " after " << r.evaluations << " runs\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Args a;
    std::string why;
    if (!parse(argc, argv, a, why)) return usage(why);
    if (a.mode == "write") {
        if (a.routes.empty()) return usage("write wants a route file");
        return write(a.routes, a.plan, a.out);
    }
    if (a.mode == "shift") {
        if (a.routes.empty() || a.plan.empty()) return usage("shift wants a route file and --plan");
        return shift(a.routes, a.plan, a.fromMs, a.toMs, a.stepMs);
    }
    if (a.mode == "trail") {
        if (a.level <= 0 || a.out.empty()) return usage("trail wants --level, --line and --out");
        return trail(a);
    }
    if (a.mode != "search" && a.mode != "window") return usage("unknown mode '" + a.mode + "'");
    if (a.level <= 0 || a.script.empty()) return usage(a.mode + " wants --level and --script");
    if (a.mode == "window") {
        game::SwipeScript s;
        if (!readScript(a.script, s)) return 3;
        printWindow(a.level, s, a.limitMs);
        return 0;
    }
    if (a.out.empty()) return usage("search wants --out");
    return search(a);
}
