#include <gtest/gtest.h>

#include <cmath>

#include "engine/display.h"
#include "engine/physics.h"
#include "engine/tween.h"
#include "fixtures.h"

namespace {

using eng::BodyDef;
using eng::BodyType;
using eng::CollisionEvent;
using eng::CollisionPhase;
using eng::DisplayObject;

struct World {
    eng::Display display;
    eng::Physics physics{display};
    World() {
        physics.setGravity(0, 0);
        physics.start();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            physics.step(1 / 60.f);
            display.collectGarbage();
        }
    }
    // A dynamic ball that stays where it is put (no gravity).
    eng::Circle* ball(float x, float y, float r, const std::string& name = "ball") {
        eng::Circle* c = display.newCircle(nullptr, x, y, r);
        c->myName = name;
        BodyDef bd;
        bd.type = BodyType::Dynamic;
        bd.shape = eng::shape::Circle{r};
        physics.addBody(c, bd);
        c->body->setGravityScale(0);
        return c;
    }
    eng::Image* tracedSensor(const fixtures::Picture& pic, float x, float y,
                             const std::string& name = "traced") {
        eng::Image* img = display.newImageNatural(nullptr, fixtures::write(pic));
        img->x = x, img->y = y;
        img->myName = name;
        BodyDef bd;
        bd.shape = eng::shape::Outline{"", 2};
        physics.addBody(img, bd);
        img->body->setSensor(true);
        return img;
    }
};

// Events seen by one body's listener, as "began:other" / "ended:other".
struct Log {
    std::vector<std::string> lines;
    void listen(DisplayObject* obj) {
        obj->body->onCollision = [this](const CollisionEvent& e) { record(e); };
    }
    void record(const CollisionEvent& e) {
        std::string line = e.phase == CollisionPhase::Began ? "began:" : "ended:";
        line += e.other ? e.other->myName : "(removed)";
        if (e.otherGone) line += ":cut";
        EXPECT_EQ(e.touching, e.phase == CollisionPhase::Began);
        lines.push_back(line);
    }
};

using Lines = std::vector<std::string>;

// Table rows start with `what`, which names them in gtest's output.
template <class Case>
    requires requires(Case c) { c.what; }
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.what;
}

template <class Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    std::string s = info.param.what;
    for (char& ch : s)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return s;
}

// --- Traced bodies fitted to the picture ----------------------------------

struct FitCase {
    const char* what;
    float drawnSize;  // 0 = natural (60)
    float scale, rotation, anchor;
    eng::Vec2 ball;
    bool touches;
};

class TracedFit : public ::testing::TestWithParam<FitCase> {};

// The L picture (60 x 60, its lower right quarter cut away) is centred at
// (100, 100) as drawn; a small ball in the notch must touch nothing.
TEST_P(TracedFit, BodyCoversThePictureAsDrawn) {
    const FitCase& c = GetParam();
    World w;
    std::string file = fixtures::write({"l", 60, 60, fixtures::lShape});
    eng::Image* img = c.drawnSize > 0 ? w.display.newImage(nullptr, file, c.drawnSize, c.drawnSize)
                                      : w.display.newImageNatural(nullptr, file);
    img->xScale = img->yScale = c.scale;
    img->rotation = c.rotation;
    img->anchorX = img->anchorY = c.anchor;
    // Place the anchor so that the picture's centre stays at (100, 100).
    float half = img->width() * c.scale / 2;
    img->x = 100 - half + 2 * half * c.anchor;
    img->y = 100 - half + 2 * half * c.anchor;
    if (c.rotation == 90) img->x = 100 + half - 2 * half * c.anchor;
    img->myName = "l";
    BodyDef bd;
    bd.shape = eng::shape::Outline{"", 2};
    w.physics.addBody(img, bd);
    img->body->setSensor(true);
    auto* ball = w.ball(c.ball.x, c.ball.y, 4);
    Log log;
    log.listen(ball);
    w.frames(5);
    EXPECT_EQ(log.lines, c.touches ? Lines{"began:l"} : Lines{});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TracedFit,
    ::testing::Values(FitCase{"notch", 0, 1, 0, 0.5f, {115, 115}, false},
                      FitCase{"upper arm", 0, 1, 0, 0.5f, {115, 85}, true},
                      FitCase{"left arm", 0, 1, 0, 0.5f, {85, 115}, true},
                      FitCase{"notch, anchor at top left", 0, 1, 0, 0, {115, 115}, false},
                      FitCase{"arm, anchor at top left", 0, 1, 0, 0, {115, 85}, true},
                      FitCase{"notch of a picture drawn twice as big", 120, 1, 0, 0.5f, {130, 130}, false},
                      FitCase{"arm of a picture drawn twice as big", 120, 1, 0, 0.5f, {130, 70}, true},
                      FitCase{"notch of a picture scaled by 2", 0, 2, 0, 0.5f, {130, 130}, false},
                      FitCase{"arm of a picture scaled by 2", 0, 2, 0, 0.5f, {130, 70}, true},
                      FitCase{"notch turned a quarter", 0, 1, 90, 0.5f, {85, 115}, false},
                      FitCase{"arm turned a quarter", 0, 1, 90, 0.5f, {115, 115}, true}),
    caseName<FitCase>);

TEST(TracedBody, RingLeavesItsHoleFree) {
    World w;
    w.tracedSensor({"ring", 80, 80, fixtures::ring}, 100, 100, "ring");
    auto* inHole = w.ball(100, 100, 6, "hole");
    auto* onRing = w.ball(100, 74, 4, "band");
    Log hole, band;
    hole.listen(inHole);
    band.listen(onRing);
    w.frames(3);
    EXPECT_EQ(hole.lines, Lines{});
    EXPECT_EQ(band.lines, Lines{"began:ring"});
}

// --- Shapes given in numbers ------------------------------------------------

struct Bounds {
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
};

Bounds boundsOf(const std::vector<std::vector<eng::Vec2>>& shapes) {
    Bounds b;
    for (const auto& s : shapes)
        for (const auto& p : s) {
            b.minX = std::min(b.minX, p.x), b.maxX = std::max(b.maxX, p.x);
            b.minY = std::min(b.minY, p.y), b.maxY = std::max(b.maxY, p.y);
        }
    return b;
}

struct ShapeCase {
    const char* what;
    eng::Shape shape;
    float scale, rotation, anchorX, anchorY;
    Bounds expected;  // in content points
    size_t fixtures;
};

class ShapePlacement : public ::testing::TestWithParam<ShapeCase> {};

// A 40 x 20 rectangle object at (100, 100).
TEST_P(ShapePlacement, SitsWhereTheObjectIsDrawn) {
    const ShapeCase& c = GetParam();
    World w;
    eng::Rect* r = w.display.newRect(nullptr, 100, 100, 40, 20);
    r->xScale = r->yScale = c.scale;
    r->rotation = c.rotation;
    r->anchorX = c.anchorX, r->anchorY = c.anchorY;
    BodyDef bd;
    bd.shape = c.shape;
    w.physics.addBody(r, bd);
    auto shapes = w.physics.worldShapes(r->body);
    EXPECT_EQ(shapes.size(), c.fixtures);
    Bounds b = boundsOf(shapes);
    // Box2D keeps polygon corners exact; circles are drawn as 16-gons.
    EXPECT_NEAR(b.minX, c.expected.minX, 0.05f);
    EXPECT_NEAR(b.minY, c.expected.minY, 0.05f);
    EXPECT_NEAR(b.maxX, c.expected.maxX, 0.05f);
    EXPECT_NEAR(b.maxY, c.expected.maxY, 0.05f);
}

using eng::shape::Box;
using eng::shape::Chain;
using eng::shape::Circle;
using eng::shape::OwnRect;
using eng::shape::Polygon;

INSTANTIATE_TEST_SUITE_P(
    Cases, ShapePlacement,
    ::testing::Values(
        ShapeCase{"own rect", OwnRect{}, 1, 0, 0.5f, 0.5f, {80, 90, 120, 110}, 1},
        ShapeCase{"own rect takes the drawn size", OwnRect{}, 2, 0, 0.5f, 0.5f, {60, 80, 140, 120}, 1},
        ShapeCase{"own rect about a corner anchor", OwnRect{}, 1, 0, 0, 0, {100, 100, 140, 120}, 1},
        ShapeCase{"own rect of a turned object", OwnRect{}, 1, 90, 0.5f, 0.5f, {90, 80, 110, 120}, 1},
        ShapeCase{"lever turned about its foot", OwnRect{}, 1, 90, 0.5f, 1, {100, 80, 120, 120}, 1},
        ShapeCase{"circle keeps its radius when scaled", Circle{10}, 3, 0, 0.5f, 0.5f, {90, 90, 110, 110}, 1},
        ShapeCase{"circle about the centre of a scaled picture", Circle{10}, 2, 0, 0, 0,
                  {130, 110, 150, 130}, 1},
        ShapeCase{"box keeps its size when scaled", Box{10, 6}, 2, 0, 0.5f, 0.5f, {95, 97, 105, 103}, 1},
        ShapeCase{"box with offset and angle", Box{10, 6, {20, 0}, 90}, 1, 0, 0.5f, 0.5f,
                  {117, 95, 123, 105}, 1},
        ShapeCase{"polygon about the centre",
                  Polygon{{{-145, -8}, {-145, 8}, {145, 8}, {145, -8}}}, 0.7f, 0, 0.5f, 0.5f,
                  {-45, 92, 245, 108}, 1},
        ShapeCase{"concave polygon of ten corners",
                  Polygon{{{0, 0}, {10, 0}, {10, 10}, {20, 10}, {20, 0}, {30, 0}, {30, 20}, {20, 25},
                           {10, 25}, {0, 20}}},
                  1, 0, 0.5f, 0.5f, {100, 100, 130, 125}, 3},
        ShapeCase{"open chain", Chain{{{-30, -30}, {30, -30}, {30, 30}, {-30, 30}, {-30, -30}}}, 1, 0,
                  0.5f, 0.5f, {70, 70, 130, 130}, 4}),
    caseName<ShapeCase>);

// --- Static bodies follow their objects ------------------------------------

enum class Mover { Object, Tween, ParentGroup, TurnedParent, SolidObject };

struct SweepCase {
    const char* what;
    Mover mover;
    Lines ballSees;
};

class StaticSweep : public ::testing::TestWithParam<SweepCase> {};

// A static sensor moved a little every frame passes over a ball at rest.
TEST_P(StaticSweep, BeginsAndEndsOverARestingBall) {
    World w;
    auto* ball = w.ball(160, 100, 6);
    eng::Group* g = w.display.newGroup(nullptr);
    eng::Rect* s = w.display.newRect(g, 0, 100, 20, 20);
    s->myName = "sweeper";
    if (GetParam().mover == Mover::TurnedParent) {
        // Turning the group about (160, 400) swings the sensor across the ball.
        g->x = 160, g->y = 400;
        s->x = 0, s->y = -300;
        g->rotation = -60;
    } else {
        s->x = 60;
    }
    w.physics.addBody(s, BodyDef{});
    if (GetParam().mover != Mover::SolidObject) s->body->setSensor(true);
    Log log;
    log.listen(ball);
    eng::Tweens tweens;
    if (GetParam().mover == Mover::Tween) tweens.to(s, {.x = 300}, {.time = 2000});
    for (int i = 0; i < 120; ++i) {
        switch (GetParam().mover) {
            case Mover::Tween: tweens.step((i + 1) * 1000.0 / 60); break;
            case Mover::Object:
            case Mover::SolidObject: s->x += 2; break;
            case Mover::ParentGroup: g->x += 2; break;
            case Mover::TurnedParent: g->rotation += 1; break;
        }
        w.frames(1);
    }
    EXPECT_EQ(log.lines, GetParam().ballSees);
}

INSTANTIATE_TEST_SUITE_P(Cases, StaticSweep,
                         ::testing::Values(SweepCase{"moved", Mover::Object, {"began:sweeper", "ended:sweeper"}},
                                           SweepCase{"tweened", Mover::Tween, {"began:sweeper", "ended:sweeper"}},
                                           SweepCase{"moved through its group", Mover::ParentGroup,
                                                     {"began:sweeper", "ended:sweeper"}},
                                           SweepCase{"swung by its turning group", Mover::TurnedParent,
                                                     {"began:sweeper", "ended:sweeper"}},
                                           // A solid one pushes the ball along.
                                           SweepCase{"solid and moved", Mover::SolidObject, {"began:sweeper"}}),
                         caseName<SweepCase>);

TEST(StaticBodies, NeverMeetEachOther) {
    World w;
    auto* a = w.display.newRect(nullptr, 100, 100, 40, 40);
    auto* b = w.display.newRect(nullptr, 300, 100, 40, 40);
    w.physics.addBody(a, BodyDef{});
    w.physics.addBody(b, BodyDef{});
    b->body->setSensor(true);
    Log log;
    log.listen(a);
    for (int i = 0; i < 60; ++i) {
        b->x -= 4;
        w.frames(1);
    }
    EXPECT_EQ(log.lines, Lines{});
}

// --- Sensors, switches and per-pair events ----------------------------------

// A wavy band: its outline splits into many pieces.
bool band(int x, int y) {
    double s = std::sin(x / 6.0);
    return y >= 4 + 3 * s && y <= 26 + 3 * s;
}

TEST(PairEvents, CrossingBetweenOverlappingSensorsEndsOnlyTheOneLeft) {
    World w;
    auto* first = w.tracedSensor({"band", 100, 30, band}, 100, 100, "first");
    auto* second = w.tracedSensor({"band", 100, 30, band}, 170, 100, "second");
    ASSERT_GT(w.physics.worldShapes(first->body).size(), 3u);
    ASSERT_GT(w.physics.worldShapes(second->body).size(), 3u);
    auto* ball = w.ball(70, 100, 3);
    ball->body->setLinearVelocity(60, 0);
    Log log;
    log.listen(ball);
    w.frames(120);  // to x = 190, inside the second band only
    EXPECT_NEAR(ball->x, 190, 1);
    EXPECT_EQ(log.lines, (Lines{"began:first", "began:second", "ended:first"}));
}

TEST(PairEvents, SensorSwitchedOnOverABallBegins) {
    World w;
    auto* ball = w.ball(100, 100, 6);
    auto* s = w.display.newRect(nullptr, 100, 100, 60, 60);
    s->myName = "sensor";
    w.physics.addBody(s, BodyDef{});
    s->body->setSensor(true);
    s->body->setActive(false);
    Log log;
    log.listen(ball);
    w.frames(10);
    EXPECT_EQ(log.lines, Lines{});
    s->body->setActive(true);
    EXPECT_TRUE(s->body->isActive());
    w.frames(1);
    EXPECT_EQ(log.lines, Lines{"began:sensor"});
    s->body->setActive(false);
    EXPECT_EQ(log.lines.size(), 1u) << "events wait for the step";
    w.frames(1);
    EXPECT_EQ(log.lines, (Lines{"began:sensor", "ended:sensor:cut"}));
}

TEST(PairEvents, PausedWorldHoldsEventsAndForcesForTheFirstStep) {
    World w;
    w.physics.pause();
    auto* ball = w.ball(100, 100, 6);
    auto* s = w.display.newRect(nullptr, 0, 100, 60, 60);
    s->myName = "sensor";
    w.physics.addBody(s, BodyDef{});
    s->body->setSensor(true);
    Log log;
    log.listen(ball);
    s->x = 100;  // followed while paused
    ball->body->applyTorque(5);
    w.frames(5);
    EXPECT_EQ(log.lines, Lines{});
    EXPECT_NEAR(boundsOf(w.physics.worldShapes(s->body)).minX, 70, 0.01f);
    EXPECT_EQ(ball->body->angularVelocity(), 0);
    w.physics.start();
    w.frames(1);
    EXPECT_EQ(log.lines, Lines{"began:sensor"});
    EXPECT_GT(ball->body->angularVelocity(), 0);
}

enum class Removal { SelfRemoveSelf, SelfRemoveBody, ByOtherRemoveSelf };

struct RemovalCase {
    const char* what;
    Removal how;
    Lines ballSees;
};

class RemoveInHandler : public ::testing::TestWithParam<RemovalCase> {};

TEST_P(RemoveInHandler, IsSafeAndFiresOnce) {
    const RemovalCase& c = GetParam();
    World w;
    auto* ball = w.ball(100, 100, 6);
    auto* trip = w.display.newRect(nullptr, 100, 100, 30, 30);
    trip->myName = "trip";
    w.physics.addBody(trip, BodyDef{});
    trip->body->setSensor(true);
    int tripCalls = 0, worldCalls = 0;
    Log log;
    w.physics.onCollision = [&](const CollisionEvent&) { ++worldCalls; };
    ball->body->onCollision = [&](const CollisionEvent& e) {
        log.record(e);
        if (c.how == Removal::ByOtherRemoveSelf && e.phase == CollisionPhase::Began) e.other->removeSelf();
    };
    trip->body->onCollision = [&](const CollisionEvent& e) {
        ++tripCalls;
        if (c.how == Removal::SelfRemoveSelf) e.self->removeSelf();
        if (c.how == Removal::SelfRemoveBody) w.physics.removeBody(e.self);
    };
    w.frames(3);
    EXPECT_EQ(log.lines, c.ballSees);
    // The ball's handler runs first (older body); removed by it, the trip
    // hears nothing.
    EXPECT_EQ(tripCalls, c.how == Removal::ByOtherRemoveSelf ? 0 : 1);
    EXPECT_EQ(worldCalls, 2);
    EXPECT_EQ(w.physics.bodyCount(), 1u);
    if (c.how == Removal::SelfRemoveBody) {
        EXPECT_EQ(trip->body, nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RemoveInHandler,
    ::testing::Values(RemovalCase{"removeSelf", Removal::SelfRemoveSelf, {"began:trip", "ended:(removed):cut"}},
                      RemovalCase{"removeBody", Removal::SelfRemoveBody, {"began:trip", "ended:trip:cut"}},
                      RemovalCase{"by the other", Removal::ByOtherRemoveSelf,
                                  {"began:trip", "ended:(removed):cut"}}),
    caseName<RemovalCase>);

TEST(PairEvents, ListenerChangedInsideAHandlerTakesEffectAtOnce) {
    World w;
    auto* ball = w.ball(100, 100, 6);
    auto* s = w.display.newRect(nullptr, 100, 100, 30, 30);
    w.physics.addBody(s, BodyDef{});
    s->body->setSensor(true);
    int sCalls = 0;
    s->body->onCollision = [&](const CollisionEvent&) { ++sCalls; };
    ball->body->onCollision = [&](const CollisionEvent&) {
        s->body->onCollision = nullptr;
        ball->body->onCollision = nullptr;  // replaces the running handler
    };
    w.frames(2);
    EXPECT_EQ(sCalls, 0);
}

TEST(PairEvents, RemovedObjectTakesItsBodyAlong) {
    World w;
    auto* ball = w.ball(100, 100, 6);
    eng::Group* g = w.display.newGroup(nullptr);
    auto* s = w.display.newRect(g, 100, 100, 30, 30);
    s->myName = "s";
    w.physics.addBody(s, BodyDef{});
    s->body->setSensor(true);
    Log log;
    log.listen(ball);
    w.frames(1);
    g->removeSelf();
    EXPECT_EQ(w.physics.bodyCount(), 1u);
    w.frames(1);
    EXPECT_EQ(log.lines, (Lines{"began:s", "ended:(removed):cut"}));
}

// --- Dynamic bodies ---------------------------------------------------------

TEST(DynamicBodies, DrivenByCodeTheyBuildNoSpeedFromGravity) {
    World w;
    w.physics.setGravity(0, 9.8f);
    auto* ball = w.ball(100, 100, 6);
    ball->body->setGravityScale(1);
    for (int i = 0; i < 120; ++i) {  // held in place, as a tween would
        ball->y = 100;
        w.frames(1);
    }
    EXPECT_NEAR(ball->y, 100, 0.2f);
    EXPECT_LT(std::abs(ball->body->linearVelocity().y), 9.8f * 30 / 60 * 1.5f);
    for (int i = 0; i < 60; ++i) {  // driven down at 60 points per second
        ball->y += 1;
        w.frames(1);
    }
    EXPECT_NEAR(ball->body->linearVelocity().y, 60 + 9.8f * 30 / 60, 1);
    // Put somewhere else and thrown: the throw counts, not the jump.
    ball->x = 20;
    ball->body->setLinearVelocity(30, 0);
    w.frames(1);
    EXPECT_NEAR(ball->body->linearVelocity().x, 30, 0.01f);
    EXPECT_NEAR(ball->x, 20.5f, 0.01f);
}

// A body moved by a tween or by code stops where the moving stops: the
// speed the moves implied does not outlive them. With gravity it falls
// from rest there.
struct StopCase {
    const char* name;
    bool byTween;
    float gravityScale;
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class DrivenBodyStops : public ::testing::TestWithParam<StopCase> {};

TEST_P(DrivenBodyStops, WhereTheMovesEnd) {
    const StopCase& c = GetParam();
    World w;
    w.physics.setGravity(0, 9.8f);
    auto* ball = w.ball(100, 100, 6);
    ball->body->setGravityScale(c.gravityScale);
    eng::Tweens tweens;
    if (c.byTween) tweens.to(ball, {.x = 200, .y = 400}, {.time = 1000});
    for (int i = 0; i < 60; ++i) {  // 100 and 300 points per second
        if (c.byTween) {
            tweens.step((i + 1) * 1000.0 / 60);
        } else {
            ball->x = 100 + 100.f * (i + 1) / 60;
            ball->y = 100 + 300.f * (i + 1) / 60;
        }
        w.frames(1);
    }
    w.frames(2);
    const float x = ball->x, y = ball->y;  // a step or two past the end at most
    EXPECT_NEAR(x, 200, 4);
    EXPECT_NEAR(y, 400, 12);
    EXPECT_NEAR(ball->body->linearVelocity().x, 0, 0.01f);
    EXPECT_LT(std::abs(ball->body->linearVelocity().y), 9.8f * 30 / 60 * 3.5f);  // a few frames of fall
    w.frames(60);
    EXPECT_NEAR(ball->x, x, 0.01f);
    if (c.gravityScale == 0) {
        EXPECT_NEAR(ball->y, y, 0.01f);
    } else {  // one second of free fall from (almost) rest: half g, 147 points
        EXPECT_NEAR(ball->y - y, 0.5f * 9.8f * 30 + 10, 10);
    }
}

INSTANTIATE_TEST_SUITE_P(DynamicBodies, DrivenBodyStops,
                         ::testing::Values(StopCase{"TweenNoGravity", true, 0}, StopCase{"TweenGravity", true, 1},
                                           StopCase{"CodeNoGravity", false, 0}),
                         [](const ::testing::TestParamInfo<StopCase>& i) { return std::string(i.param.name); });

TEST(DynamicBodies, WriteBackIntoATurnedGroup) {
    World w;
    w.physics.setGravity(0, 9.8f);
    eng::Group* g = w.display.newGroup(nullptr);
    g->x = 50, g->y = 20;
    g->rotation = 90;
    auto* ball = w.display.newCircle(g, 10, 0, 5);
    BodyDef bd;
    bd.type = BodyType::Dynamic;
    bd.shape = Circle{5};
    w.physics.addBody(ball, bd);
    w.frames(30);
    float cx, cy;
    g->worldTransform().apply(ball->x, ball->y, cx, cy);
    auto shape = boundsOf(w.physics.worldShapes(ball->body));
    EXPECT_NEAR(cx, (shape.minX + shape.maxX) / 2, 0.01f);
    EXPECT_NEAR(cy, (shape.minY + shape.maxY) / 2, 0.01f);
    EXPECT_NEAR(cx, 50, 0.01f);  // fell straight down in content space
    EXPECT_GT(cy, 30.5f);
}

TEST(DynamicBodies, OpenChainHoldsABallFromInside) {
    World w;
    w.physics.setGravity(0, 20);
    auto* frame = w.display.newRect(nullptr, 160, 240, 200, 200);
    frame->myName = "frame";
    BodyDef fd;
    fd.shape = Chain{{{-100, -100}, {100, -100}, {100, 100}, {-100, 100}, {-100, -100}}};
    w.physics.addBody(frame, fd);
    auto* ball = w.ball(160, 240, 10);
    ball->body->setGravityScale(1);
    ball->body->setLinearVelocity(300, 0);
    Log log;
    log.listen(ball);
    w.frames(240);
    EXPECT_LT(ball->x, 260);
    EXPECT_GT(ball->x, 60);
    EXPECT_LT(ball->y, 340);
    ASSERT_FALSE(log.lines.empty());
    EXPECT_EQ(log.lines.front(), "began:frame");
}

// The same run, twice: every position the same, bit for bit.
std::vector<float> run600() {
    World w;
    w.physics.setGravity(0, 3);
    w.tracedSensor({"band", 100, 30, band}, 160, 200, "path");
    auto* ring = w.display.newImageNatural(nullptr, fixtures::write({"ring", 80, 80, fixtures::ring}));
    ring->x = 160, ring->y = 400;
    BodyDef solid;
    solid.shape = eng::shape::Outline{"", 2};
    w.physics.addBody(ring, solid);
    std::vector<DisplayObject*> balls;
    for (int i = 0; i < 5; ++i) {
        auto* b = w.ball(120 + 20 * i, 100 + 7 * i, 8);
        b->body->setGravityScale(1);
        balls.push_back(b);
    }
    std::vector<float> track;
    for (int f = 0; f < 600; ++f) {
        if (f % 50 == 0) balls[size_t(f / 50) % 5]->body->applyLinearImpulse(0.3f, -0.4f);
        ring->rotation += 1;
        w.frames(1);
        for (auto* b : balls) track.insert(track.end(), {b->x, b->y, b->rotation});
    }
    return track;
}

TEST(Determinism, SixHundredFramesTwiceGiveTheSamePositions) {
    std::vector<float> a = run600(), b = run600();
    ASSERT_EQ(a.size(), b.size());
    EXPECT_TRUE(a == b);
}

}  // namespace
