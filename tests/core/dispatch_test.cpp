// The hero's collision dispatch and the path rule, fed contact events
// frame by frame on a live level whose physics is held still, so each case
// controls exactly which contacts begin and end in which frame. The events
// arrive at the point of the frame where the physics step delivers them.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "test_level.h"

namespace {

using coretest::CoreTest;
using game::Outcome;

// One contact event: '+' begins, '-' ends; the letter names the other body:
// A, B path pieces, O a hazard tagged "object", S a lever tagged "switch"
// (a began-only branch takes it), F the flower.
struct Ev {
    char sign, body;
};
using Frame = std::vector<Ev>;

struct DispatchCase {
    const char* name;
    std::vector<Frame> frames;
    Outcome expected;
    int levelRise = 0;  // how much currentLvl grows
    bool objectKillsOn = true, pathRule = true;
    game::DispatchForm form = game::DispatchForm::Standard;
};

class Dispatch : public CoreTest {
protected:
    game::LevelDef def(const DispatchCase& c) {
        game::LevelDef d = coretest::columnLevel();
        d.heroStart = {290, 420};  // touching nothing at the tap
        d.objectKillsOn = c.objectKillsOn;
        d.pathRule = c.pathRule;
        d.dispatchForm = c.form;
        d.onBuild.belowGoal += [](game::LevelScene& s) {
            s.keep("hazard", s.engine->display.newRect(s.group(), 20, 20, 4, 4));
            s.object("hazard")->myName = "object";
            s.keep("lever", s.engine->display.newRect(s.group(), 20, 40, 4, 4));
            s.object("lever")->myName = "switch";
        };
        game::ContactBranch lever;
        lever.tag = "switch";
        lever.phase = game::BranchPhase::BeganOnly;
        lever.action = [](game::LevelScene& s, const eng::CollisionEvent&) { s.local<int>() += 1; };
        d.contactBranches = {lever};
        return d;
    }

    // Deliver one frame of events per frame, after that frame's timers.
    void feed(game::LevelScene& lvl, const std::vector<Frame>& script, int extraFrames) {
        size_t next = 0;
        e().frameListeners.add("feed", [&] {
            if (next >= script.size()) return;
            for (const Ev& ev : script[next]) {
                eng::CollisionEvent ce;
                ce.self = lvl.hero();
                ce.other = body(lvl, ev.body);
                ce.phase = ev.sign == '+' ? eng::CollisionPhase::Began : eng::CollisionPhase::Ended;
                ce.touching = ev.sign == '+';
                lvl.onHeroCollision(ce);
            }
            ++next;
        });
        frames(static_cast<int>(script.size()) + extraFrames);
        e().frameListeners.remove("feed");
    }

    eng::DisplayObject* body(game::LevelScene& s, char c) {
        switch (c) {
            case 'A': return s.pathPieces()[0].get();
            case 'B': return s.pathPieces()[1].get();
            case 'O': return s.object("hazard");
            case 'S': return s.object("lever");
            case 'F': return s.flower();
        }
        return nullptr;
    }
};

TEST_F(Dispatch, PathRuleObjectKillsAndTheGoal) {
    const DispatchCase cases[] = {
        {"leaving the only piece kills", {{{'+', 'A'}}, {{'-', 'A'}}}, Outcome::Died},
        {"moving to a piece already touched is safe", {{{'+', 'A'}}, {{'+', 'B'}}, {{'-', 'A'}}}, Outcome::Playing},
        {"reaching another piece in the same frame is safe", {{{'+', 'A'}}, {{'-', 'A'}, {'+', 'B'}}},
         Outcome::Playing},
        {"reaching another piece a frame later is too late", {{{'+', 'A'}}, {{'-', 'A'}}, {{'+', 'B'}}},
         Outcome::Died},
        {"no contact begun: nothing to leave", {{{'-', 'A'}}}, Outcome::Playing},
        {"the end of a lever contact is not a path end", {{{'+', 'A'}}, {{'+', 'S'}}, {{'-', 'S'}}},
         Outcome::Playing},
        {"a hazard kills at once, also on the path", {{{'+', 'A'}}, {{'+', 'O'}}}, Outcome::Died},
        {"without objectKills a hazard is path", {{{'+', 'A'}}, {{'+', 'O'}}, {{'-', 'A'}}}, Outcome::Playing,
         0, false},
        {"without the path rule leaving is harmless", {{{'+', 'A'}}, {{'-', 'A'}}}, Outcome::Playing, 0, true,
         false},
        {"the goal wins once", {{{'+', 'F'}}}, Outcome::Won, 1},
        {"several goal events in one frame win once", {{{'+', 'F'}, {'+', 'F'}, {'-', 'F'}, {'+', 'F'}}},
         Outcome::Won, 1},
        {"a hazard after the goal changes nothing", {{{'+', 'F'}, {'+', 'O'}}}, Outcome::Won, 1},
        {"the goal after a hazard changes nothing", {{{'+', 'O'}, {'+', 'F'}}}, Outcome::Died},
        {"path first: a lever contact is also a path contact", {{{'+', 'S'}}, {{'-', 'S'}}}, Outcome::Died, 0,
         true, true, game::DispatchForm::PathFirst},
        {"path first: the lever's branch still runs", {{{'+', 'A'}}, {{'+', 'S'}}, {{'-', 'A'}}}, Outcome::Playing,
         0, true, true, game::DispatchForm::PathFirst},
        {"an off-path check after the win does nothing", {{{'+', 'A'}}, {{'-', 'A'}, {'+', 'F'}}}, Outcome::Won,
         1},
    };
    for (const DispatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        game::LevelScene& lvl = enter(def(c));
        ASSERT_TRUE(h->tapTitleCard());
        e().physics.pause();
        int before = game::myVars().currentLvl;
        int highest = game::myVars().highestLvl;
        feed(lvl, c.frames, 2);
        if (c.form == game::DispatchForm::PathFirst) {
            EXPECT_EQ(lvl.local<int>(), 1) << "the lever's step ran";
        }
        EXPECT_EQ(lvl.outcome(), c.expected);
        EXPECT_EQ(game::myVars().currentLvl, before + c.levelRise);
        EXPECT_EQ(game::myVars().highestLvl, c.levelRise ? std::max(highest, before + c.levelRise) : highest);
        // Back to a quiet state for the next case.
        game::myVars().currentLvl = coretest::kLevel;
        game::myVars().highestLvl = highest;
    }
}

// A death from off the path comes in the first frame after the last path
// contact ends, by the pending 5 ms check, not in that frame itself.
TEST_F(Dispatch, OffPathDeathWaitsForTheCheck) {
    game::LevelScene& lvl = enter(def({}));
    ASSERT_TRUE(h->tapTitleCard());
    e().physics.pause();
    feed(lvl, {{{'+', 'A'}}, {{'-', 'A'}}}, 0);
    double endedAt = e().nowMs() - eng::Engine::kFrameMs;  // the clock of the frame just run
    EXPECT_FALSE(lvl.onPath());
    EXPECT_EQ(lvl.outcome(), Outcome::Playing);
    frames(1);
    EXPECT_EQ(lvl.outcome(), Outcome::Died);
    EXPECT_GE(lvl.outcomeMs() - endedAt, 5);
    EXPECT_LE(lvl.outcomeMs() - endedAt, eng::Engine::kFrameMs + 0.01);
}

}  // namespace
