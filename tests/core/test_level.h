// The core's small test level: two overlapping path pieces in a vertical
// column (y 120..260 and 240..330, x 130..190), drawn and traced from
// pictures in tests/core/data, so no real level art is needed.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "testing/level_harness.h"
#include "game/myvars.h"

namespace coretest {

constexpr int kLevel = 5;

inline std::string data(const std::string& file) { return std::string(WOBI_TEST_DATA) + "/" + file; }

inline game::PathPiece piece(const std::string& name) {
    game::PathPiece p;
    p.picture = data(name + ".png");
    p.traceImage = data(name + "UL.png");
    return p;
}

// The hero starts in piece A and falls through B; the flower is out of reach.
inline game::LevelDef columnLevel() {
    game::LevelDef d;
    d.levelNumber = kLevel;
    d.titleString = "Level 5: Test Column";
    d.heroStart = {160, 200};
    d.flowerPosition = eng::Vec2{40, 40};
    d.pathPieces = {piece("pieceA"), piece("pieceB")};
    return d;
}

// A plain rectangle with a static body of its own size, tagged as asked.
inline eng::Rect* taggedBox(game::LevelScene& s, const std::string& tag, float x, float y, float w, float h,
                            bool sensor = true) {
    eng::Rect* r = s.engine->display.newRect(s.group(), x, y, w, h);
    r->myName = tag;
    s.engine->physics.addBody(r, eng::BodyDef{});
    if (sensor) r->body->setSensor(true);
    return r;
}

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        h = std::make_unique<game::LevelHarness>();
        game::myVars().lilyImg = data("lily.png");
        game::myVars().lilyUL = data("lilyUL.png");
    }

    game::LevelScene& enter(const game::LevelDef& def) {
        h->addLevel(def);
        bool entered = h->enterLevel(def.levelNumber);
        EXPECT_TRUE(entered);
        return *h->level();
    }

    eng::Engine& e() { return h->engine(); }
    void frames(int n) { h->kit().frames(n); }
    void ms(float t) { h->kit().ms(t); }

    // Step until the level's attempt leaves `o` (or maxMs passes).
    void runWhile(game::Outcome o, float maxMs) {
        game::LevelScene* lvl = h->level();
        for (int i = 0; lvl && lvl->outcome() == o && i < maxMs / eng::Engine::kFrameMs; ++i) {
            e().step();
            lvl = h->level();
        }
    }

    std::unique_ptr<game::LevelHarness> h;
};

}  // namespace coretest
