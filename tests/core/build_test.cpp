// What create builds from a LevelDef, and in which drawing order.
#include <gtest/gtest.h>

#include "game/lvls/core/level_globals.h"
#include "test_level.h"

namespace {

using coretest::CoreTest;

// Finds a child by pointer identity, not by name, and gives its place in the group, which is also
// its place in the drawing order. An object outside the group gives -1, which no EXPECT_EQ against
// a real position can match.
int indexIn(const eng::Group& g, const eng::DisplayObject* o) {
    for (size_t i = 0; i < g.numChildren(); ++i)
        if (g.child(i) == o) return static_cast<int>(i);
    return -1;
}

// A level that gives only the fields every level sets is complete.
TEST_F(CoreTest, TheDefaultsMakeACompleteLevelInDrawingOrder) {
    game::LevelDef def;
    def.levelNumber = coretest::kLevel;
    def.titleString = "Level 5: Only The Basics";
    def.heroStart = {160, 200};
    def.flowerPosition = eng::Vec2{40, 40};
    def.pathPieces[0].picture = coretest::data("pieceA.png");
    def.pathPieces[0].traceImage = coretest::data("pieceAUL.png");
    game::LevelScene& lvl = enter(def);
    // The checks below walk the group from child 0 to child 8 in order: background, path piece,
    // flower, hero, dim copy, card, title text, menu, retry. Something new in the default build
    // shifts each index after it, so this list has to be updated with it.
    const eng::Group& g = *lvl.group();
    const eng::ScreenMetrics& s = e().screen;

    auto* bg = dynamic_cast<eng::Image*>(g.child(0));
    ASSERT_NE(bg, nullptr);
    // The array is indexed by world number: this level takes entry 1, while level 17 in the next
    // test takes entry 2.
    EXPECT_EQ(bg->path(), game::myVars().bgImageArray[1]) << "its own world's background";
    EXPECT_EQ(bg->width(), s.viewWidth);

    eng::DisplayObject* piece = lvl.pathPieces()[0].get();
    EXPECT_EQ(indexIn(g, piece), 1) << "no overlay, no hint";
    // Compares pointers, so the global has to refer to the very piece the scene holds, not to a
    // second one made from the same picture.
    EXPECT_EQ(game::levelGlobals().levelImage.get(), piece);
    ASSERT_NE(piece->body, nullptr);
    EXPECT_TRUE(piece->body->isSensor());
    // Hazards are recognised by the name "object", so an ordinary piece has to stay unnamed.
    EXPECT_EQ(piece->myName, "");
    // The definition gives the piece no position, and it then lands at the centre of the screen.
    EXPECT_EQ(piece->x, s.centerX);
    EXPECT_EQ(piece->width(), 320) << "natural size";

    eng::Sprite* flower = lvl.flower();
    EXPECT_EQ(indexIn(g, flower), 2);
    EXPECT_EQ(flower->myName, "lily");
    EXPECT_FALSE(flower->isPlaying());
    EXPECT_EQ(flower->frame(), 1);
    EXPECT_TRUE(flower->body->isSensor());

    eng::DisplayObject* hero = lvl.hero();
    EXPECT_EQ(indexIn(g, hero), 3);
    EXPECT_EQ(hero->myName, "wobi");
    EXPECT_EQ(hero->xScale, 0.6f);
    EXPECT_EQ(hero->width(), 100);
    EXPECT_EQ(hero->body->type(), eng::BodyType::Dynamic);

    EXPECT_EQ(indexIn(g, lvl.dimCopy()), 4);
    EXPECT_FLOAT_EQ(lvl.dimCopy()->alpha, 0.9f);
    auto* card = dynamic_cast<eng::Image*>(lvl.titleCard());
    EXPECT_EQ(indexIn(g, card), 5);
    // No titleImageIndex is set here and the card shows picture 1; the variant test below sets 4
    // and gets 4.png.
    EXPECT_EQ(card->path(), "Images/titles/1.png");
    EXPECT_EQ(card->width(), 350);
    EXPECT_EQ(card->height(), 520);
    eng::Text* text = lvl.titleText();
    EXPECT_EQ(indexIn(g, text), 6);
    EXPECT_EQ(text->y, 350);
    EXPECT_EQ(text->def().fontSize, 22);
    EXPECT_EQ(text->def().width, 260);
    EXPECT_FLOAT_EQ(text->fill.r, 0.102f);
    EXPECT_EQ(text->text(), def.titleString);

    // The buttons are the last children, so they are drawn over the dim copy and the title card.
    auto* menu = dynamic_cast<eng::Button*>(g.child(7));
    auto* retry = dynamic_cast<eng::Button*>(g.child(8));
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(retry, nullptr);
    EXPECT_EQ(menu->def().id, "menu");
    EXPECT_EQ(menu->def().x, s.viewRight - 70);
    EXPECT_EQ(retry->def().id, "retry");
    EXPECT_EQ(retry->def().y, s.originY + 23);
    // The indices alone would not notice an extra child at the end; the count does.
    EXPECT_EQ(g.numChildren(), 9u);
}

TEST_F(CoreTest, BuildVariantsFollowTheirFields) {
    game::LevelDef def = coretest::columnLevel();
    def.levelNumber = 17;  // West: world 2
    def.overlayImage = "Images/lvlRand/West/b.png";
    def.overlayAlpha = 0.4f;
    def.overlayMirrored = true;
    // Emptying this optional field is what leaves the dim copy out: dimCopy() is expected to be
    // null at the end of this test.
    def.dimCopyOversize.reset();
    def.titleImageIndex = 4;
    def.pathPieces[1].body = game::PathBody::Box;
    // A holder name files the piece under that name in the scene, so object("pad") and
    // pathPieces()[1] must give the same pointer.
    def.pathPieces[1].holder = "pad";
    game::PathPiece frame;
    frame.picture = coretest::data("pieceB.png");
    frame.body = game::PathBody::Frame;
    // Appended behind the two pieces of the column level, so it is found at pathPieces()[2] below.
    def.pathPieces.push_back(frame);
    def.onBuild.belowPath += [](game::LevelScene& s) { s.keep("under", s.engine->display.newRect(s.group(), 0, 0, 1, 1)); };
    def.onBuild.betweenGoalAndHero += [](game::LevelScene& s) {
        s.keep("between", s.engine->display.newRect(s.group(), 0, 0, 1, 1));
    };
    game::myVars().currentLvl = 17;
    h->addLevel(def);
    ASSERT_TRUE(h->enterLevel(17));
    game::LevelScene& lvl = *h->level();
    const eng::Group& g = *lvl.group();

    EXPECT_EQ(dynamic_cast<eng::Image*>(g.child(0))->path(), game::myVars().bgImageArray[2]);
    auto* overlay = dynamic_cast<eng::Image*>(g.child(1));
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->path(), "Images/lvlRand/West/b.png");
    EXPECT_FLOAT_EQ(overlay->alpha, 0.4f);
    EXPECT_EQ(overlay->xScale, -1);
    // The overlay takes index 1, so whatever belowPath adds comes at 2 and the first piece moves
    // from 1 to 3.
    EXPECT_EQ(indexIn(g, lvl.object("under")), 2);
    EXPECT_EQ(indexIn(g, lvl.pathPieces()[0].get()), 3);
    // Only the relative order matters from here on, so these checks hold however many path pieces
    // lie below the flower.
    EXPECT_LT(indexIn(g, lvl.flower()), indexIn(g, lvl.object("between")));
    EXPECT_LT(indexIn(g, lvl.object("between")), indexIn(g, lvl.hero()));

    eng::DisplayObject* pad = lvl.object("pad");
    ASSERT_EQ(pad, lvl.pathPieces()[1].get());
    EXPECT_TRUE(pad->body->isSensor());
    eng::DisplayObject* lethal = lvl.pathPieces()[2].get();
    EXPECT_EQ(lethal->myName, "object");
    EXPECT_FLOAT_EQ(lethal->alpha, 0.3f);
    EXPECT_FALSE(lethal->body->isSensor()) << "the frame is solid";
    EXPECT_EQ(e().physics.worldShapes(lethal->body).size(), 4u) << "four walls of an open chain";

    EXPECT_EQ(lvl.dimCopy(), nullptr);
    EXPECT_EQ(dynamic_cast<eng::Image*>(lvl.titleCard())->path(), "Images/titles/4.png");
}

// Objects with listeners of their own hear contacts from show "did" until
// the level starts to leave.
TEST_F(CoreTest, ExtraCollisionListenersHearUntilTheLevelLeaves) {
    game::LevelDef def = coretest::columnLevel();
    def.onBuild.aboveHero += [](game::LevelScene& s) {
        // Put 40 below the hero's start so that the two touch within the 2000 ms played below.
        s.keep("fan", coretest::taggedBox(s, "fan", s.def().heroStart.x, s.def().heroStart.y + 40, 20, 20));
    };
    // The listener holds a reference to this local, so it must not be called after the test
    // returns. Leaving the level at the end takes it off the fan's body.
    int heard = 0;
    def.extraCollisionListeners = {{"fan", [&heard](game::LevelScene&, const eng::CollisionEvent&) { ++heard; }}};
    game::LevelScene& lvl = enter(def);
    EXPECT_TRUE(lvl.object("fan")->body->onCollision);
    ASSERT_TRUE(h->tapTitleCard());
    ms(2000);
    // How often the bodies touch is up to the physics, so only a first contact is demanded.
    EXPECT_GE(heard, 1);
    const eng::ScreenMetrics& s = e().screen;
    h->kit().tap(s.viewRight - 70, s.originY + 25);
    // Looked at straight after the tap on the menu button, with no waiting between, while the fan
    // and its body still exist.
    EXPECT_FALSE(lvl.object("fan")->body->onCollision);
}

TEST_F(CoreTest, LeavingRunsTheLevelsCleanUp) {
    game::LevelDef def = coretest::columnLevel();
    def.onStart += [](game::LevelScene& s) {
        game::levelGlobals().timer("spawnTimer") = s.engine->timers.every(100, [] {});
        // Placed in the floating group instead of the level's own, so its removal has to come from
        // the removeObjects list below.
        eng::Rect* outside = s.engine->display.newRect(&s.engine->display.floating(), 10, 10, 5, 5);
        s.keep("outside", outside);
        eng::TweenProps p;
        p.x = 300;
        // The slide needs 5000 ms and the test leaves long before that, so an x that stands still
        // later means the tween was stopped, not that it had arrived.
        s.engine->tweens.to(outside, p, {.time = 5000, .tag = "slide"});
    };
    // These lists work by name: each string has to match the timer name, tween tag or kept name
    // used in onStart above.
    def.leaveCleanup.will.timers = {"spawnTimer"};
    def.leaveCleanup.will.tweenTags = {"slide"};
    def.leaveCleanup.did.removeObjects = {"outside"};
    game::LevelScene& lvl = enter(def);
    ASSERT_TRUE(h->tapTitleCard());
    ms(300);
    // The id is copied before leaving because the clean-up sets the stored one to 0, and the old
    // timer could then no longer be asked about.
    eng::TimerId spawn = game::levelGlobals().timer("spawnTimer");
    // A handle turns false once its object is gone, so it can still be tested after the removal,
    // where a raw pointer would dangle.
    eng::Handle<eng::DisplayObject> outside = lvl.object("outside");
    ASSERT_TRUE(e().timers.pending(spawn));
    const eng::ScreenMetrics& s = e().screen;
    h->kit().tap(s.viewRight - 70, s.originY + 25);
    EXPECT_FALSE(e().timers.pending(spawn));
    EXPECT_EQ(game::levelGlobals().timer("spawnTimer"), 0u);
    // Read after the tap, so movement up to the moment of leaving does not count.
    float x = outside->x;
    ms(200);
    EXPECT_EQ(outside->x, x) << "its tagged tween stopped in hide \"will\"";
    ASSERT_TRUE(h->kit().waitForScene("menu", 3000));
    EXPECT_FALSE(outside) << "removed in hide \"did\"";
}

}  // namespace

namespace coretest {
namespace {

int linesSaying(const eng::Engine& e, const std::string& text) {
    int n = 0;
    // The comparison adds 0 or 1, so this counts lines: a line that holds the text twice still
    // counts once.
    for (const std::string& l : e.console.lines()) n += l.find(text) != std::string::npos;
    return n;
}

// A name that was never kept would quietly switch a mechanism off: it is
// said once, while a kept object that is gone is simply null.
TEST_F(CoreTest, LookupsByNameSayWhatTheyCannotFind) {
    game::LevelDef d = columnLevel();
    d.onBuild.belowGoal += [](game::LevelScene& level) {
        level.keep("crate", taggedBox(level, "object", 100, 100, 10, 10));
        level.keep("gone", taggedBox(level, "object", 120, 100, 10, 10));
    };
    game::LevelScene& level = enter(d);
    level.object("gone")->removeSelf();
    frames(1);
    EXPECT_EQ(level.object("gone"), nullptr);
    // The quotes are part of the search, so only a line that quotes this exact name would count.
    EXPECT_EQ(linesSaying(e(), "\"gone\""), 0);

    EXPECT_EQ(level.object("crat"), nullptr);
    EXPECT_EQ(level.object("crat"), nullptr);
    // Asked for twice, reported once: a lookup repeated each frame must not flood the console.
    EXPECT_EQ(linesSaying(e(), "no object \"crat\""), 1);

    EXPECT_NE(level.objectAs<eng::Rect>("crate"), nullptr);
    EXPECT_EQ(level.objectAs<eng::Sprite>("crate"), nullptr);
    // The count of one also shows that the lookup with the right kind, just before, said nothing.
    EXPECT_EQ(linesSaying(e(), "\"crate\" is not of the kind"), 1);
}

}  // namespace
}  // namespace coretest
