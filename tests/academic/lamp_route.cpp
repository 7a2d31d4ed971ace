#include "lamp_route.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "game/lvls/core/level_scene.h"

namespace level_test {

namespace {

// The grid as the player sees it: three rows of five lamps, and the gaps
// between the rows where the hero can hover touching none.
constexpr std::array<float, 3> kRowY = {116, 232, 348};
constexpr std::array<float, 5> kColumnX = {40, 100, 160, 220, 280};
constexpr std::array<float, 4> kRegionY = {67, 174, 290, 400};  // above row 1, the two gaps, below row 3
// Centre distance at which the hero (radius 29) meets a lamp (11 across).
constexpr float kTouch = 29 + 5.5f;
// How deep past that a poke aims, and how near the gap's middle counts as back.
constexpr float kPokeDepth = 10, kBackWithin = 12;
// Within 25 of a lamp's column the hero touches it alone: near enough, and
// slow enough (points per second) to start a poke or count as come back.
constexpr float kOverLamp = 18, kSettledSpeed = 20;
// Over how long the player judges the hero's speed.
constexpr float kJudgeMs = 200;
constexpr std::array<int, 7> kSolution = {1, 3, 5, 7, 8, 9, 13};

constexpr int kLamps = 15;

bool wanted(int k) { return std::find(kSolution.begin(), kSolution.end(), k) != kSolution.end(); }
int rowOf(int k) { return (k - 1) / 5; }
float xOf(int k) { return kColumnX[(k - 1) % 5]; }

// Above row 1 is region 0, the gaps 1 and 2, below row 3 region 3.
int regionOf(float y) {
    int r = 0;
    for (float row : kRowY)
        if (y > row) ++r;
    return r;
}

struct Seen {
    std::array<bool, kLamps + 1> lit{};  // by lamp number
    eng::Vec2 hero;
    bool boxGone = false;
};

// What is on screen: which lamps shine, where the hero and the box are.
std::optional<Seen> look(game::LevelScene& level) {
    const eng::DisplayObject* hero = level.hero();
    if (!hero) return std::nullopt;
    Seen s;
    s.hero = {hero->x, hero->y};
    int found = 0;
    for (const eng::DisplayObject* lamp : objectsNamed(level, "light")) {
        for (int k = 1; k <= kLamps; ++k) {
            if (std::abs(lamp->x - xOf(k)) < 1 && std::abs(lamp->y - kRowY[rowOf(k)]) < 1) {
                s.lit[k] = lamp->isVisible;
                ++found;
            }
        }
    }
    if (found != kLamps) return std::nullopt;
    const eng::DisplayObject* box = level.object("box");
    s.boxGone = box && box->y > 560;
    return s;
}

// One thing at a time: poke a lamp from the gap beside it and come back, or
// cross a row through a lamp into the next region.
struct LampPlayer {
    enum class Doing { Choosing, Poking, Backing, Crossing } doing = Doing::Choosing;
    int lamp = 0;
    bool litBefore = false;
    int from = 0, to = 0;  // regions: where the hero hovers, where a crossing goes

    // The hero's speed as the player judges it from where it was a moment ago.
    std::vector<std::pair<double, eng::Vec2>> lastSeen;
    eng::Vec2 speed;

    std::optional<eng::Vec2> operator()(game::LevelScene& level) {
        const std::optional<Seen> seen = look(level);
        if (!seen) return eng::Vec2{160, kRegionY[1]};
        const Seen& s = *seen;
        judgeSpeed(level.engine->nowMs(), s.hero);
        // Once the box is gone the lamps no longer matter.
        if (s.boxGone) return std::nullopt;
        return aim(s);
    }

    void judgeSpeed(double ms, eng::Vec2 hero) {
        lastSeen.emplace_back(ms, hero);
        while (lastSeen.size() > 2 && lastSeen[1].first <= ms - kJudgeMs) lastSeen.erase(lastSeen.begin());
        const auto& [then, was] = lastSeen.front();
        const float dt = static_cast<float>(ms - then) / 1000.f;
        speed = dt > 0.05f ? eng::Vec2{(hero.x - was.x) / dt, (hero.y - was.y) / dt} : eng::Vec2{};
    }

    bool over(const Seen& s, int k) const {
        return std::abs(s.hero.x - xOf(k)) < kOverLamp && std::abs(speed.x) < kSettledSpeed;
    }

    eng::Vec2 aim(const Seen& s) {
        if (doing == Doing::Choosing) choose(s);
        switch (doing) {
            case Doing::Choosing:  // all lit as they should be: wait for the box to fall
                break;
            case Doing::Poking: {
                if (s.lit[lamp] != litBefore) {
                    doing = Doing::Backing;
                    return {xOf(lamp), kRegionY[from]};
                }
                if (!over(s, lamp)) return {xOf(lamp), kRegionY[from]};
                const float side = from > rowOf(lamp) ? 1.f : -1.f;
                return {xOf(lamp), kRowY[rowOf(lamp)] + side * (kTouch - kPokeDepth)};
            }
            case Doing::Backing:
                if (std::abs(s.hero.y - kRegionY[from]) < kBackWithin && std::abs(speed.y) < kSettledSpeed)
                    doing = Doing::Choosing;
                return {xOf(lamp), kRegionY[from]};
            case Doing::Crossing:
                if (regionOf(s.hero.y) == to && std::abs(s.hero.y - kRegionY[to]) < kBackWithin) {
                    doing = Doing::Choosing;
                    from = to;
                    return {xOf(lamp), kRegionY[to]};
                }
                if (regionOf(s.hero.y) == from && from != 0 && !over(s, lamp)) return {xOf(lamp), kRegionY[from]};
                return {xOf(lamp), kRegionY[to]};
        }
        return {std::clamp(s.hero.x, 40.f, 280.f), kRegionY[from]};
    }

    // The next wrong lamp to mend, as seen: a poke at one beside the hero's
    // region, nearest first, keeping one in the row a crossing must pass
    // for the crossing itself.
    void choose(const Seen& s) {
        from = regionOf(s.hero.y);
        std::array<bool, 3> rowWrong{};
        for (int k = 1; k <= kLamps; ++k)
            if (s.lit[k] != wanted(k)) rowWrong[rowOf(k)] = true;
        // Row r lies between regions r and r + 1. Lamps are poked only from
        // the gaps: above row 1 the hero only starts, below row 3 is the box.
        int crossRow = -1;
        if (from == 0) crossRow = 0;
        else if (from == 3) crossRow = 2;
        else if (from == 1 && rowWrong[2]) crossRow = 1;
        else if (from == 2 && rowWrong[0]) crossRow = 1;
        int through = 0;
        if (crossRow >= 0) {
            // A wrong lamp of that row, nearest the hero; any lamp if none is wrong.
            float best = 1e9f;
            for (int k = 5 * crossRow + 1; k <= 5 * crossRow + 5; ++k) {
                const float d = std::abs(xOf(k) - s.hero.x) + (s.lit[k] != wanted(k) ? 0 : 1000);
                if (d < best) best = d, through = k;
            }
        }
        int poke = 0;
        float nearest = 1e9f;
        if (from == 1 || from == 2) {
            for (int k = 1; k <= kLamps; ++k) {
                const int row = rowOf(k);
                if (s.lit[k] == wanted(k) || k == through || (row != from - 1 && row != from)) continue;
                const float d = std::abs(xOf(k) - s.hero.x);
                if (d < nearest) nearest = d, poke = k;
            }
        }
        if (poke) {
            doing = Doing::Poking;
            lamp = poke;
            litBefore = s.lit[poke];
        } else if (through) {
            doing = Doing::Crossing;
            lamp = through;
            to = crossRow == from ? from + 1 : from - 1;
        }
    }
};

}  // namespace

std::vector<Waypoint> lampByLampRoute(std::uint64_t) {
    Waypoint flower(159, 400, 0, 14, 25);
    flower.dodge = [player = std::make_shared<LampPlayer>()](game::LevelScene& level) { return (*player)(level); };
    return {flower};
}

}  // namespace level_test
