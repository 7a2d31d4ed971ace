// Physics costs: tracing a full-screen outline picture (cold and cached),
// and one step of a level-sized world, set against raw Box2D stepping the
// very same bodies.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/display.h"
#include "engine/physics.h"

namespace {

// Saves a w by h PNG in the temp directory and returns its path. `opaque` is asked once per pixel
// and decides its alpha, 255 or 0; the colour bytes keep the zeros SDL fills a new surface with. A
// file of the same name is overwritten, so each picture needs a name of its own.
std::string writePicture(const std::string& name, int w, int h, const std::function<bool(int, int)>& opaque) {
    auto dir = std::filesystem::temp_directory_path() / "wobi_physics_bench";
    std::filesystem::create_directories(dir);
    std::string path = (dir / (name + ".png")).string();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_LockSurface(s);
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<unsigned char*>(s->pixels) + y * s->pitch;
        // RGBA32 puts the bytes in memory as R, G, B, A on any platform, so alpha is byte 4 * x +
        // 3. Rows are found by the pitch, which may be larger than 4 * w.
        for (int x = 0; x < w; ++x) row[4 * x + 3] = opaque(x, y) ? 255 : 0;
    }
    SDL_UnlockSurface(s);
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

// A level's path: a band winding down the screen, with a ring-shaped island.
const std::string& levelPath() {
    // A static local is initialised on the first call only, so the picture is written once per
    // process.
    static const std::string path = writePicture("path", 320, 480, [](int x, int y) {
        // At y = 0 both sines are 0, so the centre is 160 and the band covers x = 127 to 193. The
        // centre stays within 58..262 and the half-width within 26..42, which keeps the band
        // between 16 and 304, clear of both side edges.
        double centre = 160 + 90 * std::sin(y / 60.0) + 12 * std::sin(y / 9.0);
        bool band = std::abs(x - centre) < 34 + 8 * std::sin(y / 23.0);
        double d = std::hypot(x - 250.0, y - 400.0);
        return band || (d > 20 && d < 45);
    });
    return path;
}

// A hazard: a spiky blob of 40 x 40.
const std::string& hazard() {
    static const std::string path = writePicture("hazard", 40, 40, [](int x, int y) {
        // sin(5a) peaks five times in a turn, giving five spikes. The radius runs from 8 to 18
        // around (20, 20), so the blob never touches the picture's edge.
        double a = std::atan2(y - 20.0, x - 20.0);
        return std::hypot(x - 20.0, y - 20.0) < 13 + 5 * std::sin(5 * a);
    });
    return path;
}

void BM_TraceCold(benchmark::State& state) {
    eng::Display display;
    eng::Physics physics(display);
    for (auto _ : state) {
        // Cleared inside the loop, so that each iteration traces anew; the clearing is timed too.
        physics.clearTraceCache();
        benchmark::DoNotOptimize(physics.trace(levelPath(), 2));
    }
    state.counters["pieces"] = double(physics.trace(levelPath(), 2)->pieces.size());
}
BENCHMARK(BM_TraceCold)->Unit(benchmark::kMillisecond);

void BM_TraceCached(benchmark::State& state) {
    eng::Display display;
    eng::Physics physics(display);
    // Fills the cache before timing starts, so the loop measures lookups alone.
    physics.trace(levelPath(), 2);
    for (auto _ : state) benchmark::DoNotOptimize(physics.trace(levelPath(), 2));
}
BENCHMARK(BM_TraceCached)->Unit(benchmark::kMicrosecond);

constexpr int kHazards = 40;
constexpr float kPpm = eng::Physics::kPointsPerMetre;
const eng::Vec2 kBallStart{40, 20};
const eng::Vec2 kBallSpeed{90, 40};  // points per second

// Eight hazards to a row, in points: i = 13 is column 5 of row 1, so (220, 130). The 40 hazards
// make five rows, the last at y = 400.
eng::Vec2 hazardPosition(int i) { return {float(20 + (i % 8) * 40), float(40 + (i / 8) * 90)}; }

// The engine's world: 40 traced static hazards (every other one a sensor)
// and one dynamic ball.
struct EngineWorld {
    // Physics is built on the display, so the display must be declared first; it is then also
    // destroyed last.
    eng::Display display;
    eng::Physics physics{display};
    eng::Circle* ball = nullptr;
    EngineWorld() {
        physics.setGravity(0, 0.3f);
        physics.start();
        for (int i = 0; i < kHazards; ++i) {
            eng::Image* img = display.newImageNatural(nullptr, hazard());
            img->x = hazardPosition(i).x, img->y = hazardPosition(i).y;
            eng::BodyDef bd;
            bd.shape = eng::shape::Outline{"", 2};
            physics.addBody(img, bd);
            // RawWorld makes the same odd-numbered hazards sensors; change both together or the
            // two worlds stop being comparable.
            if (i % 2) img->body->setSensor(true);
        }
        ball = display.newCircle(nullptr, kBallStart.x, kBallStart.y, 29);
        eng::BodyDef bd;
        bd.type = eng::BodyType::Dynamic;
        bd.shape = eng::shape::Circle{29};
        bd.density = 0.4f;
        physics.addBody(ball, bd);
        ball->body->setLinearVelocity(kBallSpeed.x, kBallSpeed.y);
    }
    // The position goes in through the display object, in points, and the speed straight to the
    // body.
    void restartBall() {
        ball->x = kBallStart.x, ball->y = kBallStart.y;
        ball->body->setLinearVelocity(kBallSpeed.x, kBallSpeed.y);
    }
    void step() { physics.step(1 / 60.f); }
};

// The same bodies in a plain Box2D world.
struct RawWorld {
    b2World world{b2Vec2(0, 0.3f)};
    b2Body* ball = nullptr;
    explicit RawWorld(const eng::Outline& outline) {
        // A sleeping ball would make steps almost free and spoil the comparison.
        world.SetAllowSleeping(false);
        for (int i = 0; i < kHazards; ++i) {
            b2BodyDef bd;
            bd.position.Set(hazardPosition(i).x / kPpm, hazardPosition(i).y / kPpm);
            b2Body* b = world.CreateBody(&bd);
            for (const auto& piece : outline.pieces) {
                std::vector<b2Vec2> pts;
                for (const eng::Vec2& v : piece) pts.push_back({v.x / kPpm, v.y / kPpm});
                b2PolygonShape poly;
                // Set() builds a convex hull and takes 3 to b2_maxPolygonVertices points, so
                // pieces must be convex and within that limit. Coordinates are divided by kPpm
                // because Box2D works in metres.
                poly.Set(pts.data(), int32(pts.size()));
                b2FixtureDef fd;
                fd.shape = &poly;
                fd.friction = 0.3f;
                fd.restitution = 0.2f;
                fd.density = 1;
                fd.isSensor = i % 2;
                // CreateFixture() copies the shape, so the local polygon may go out of scope.
                b->CreateFixture(&fd);
            }
        }
        b2BodyDef bd;
        bd.type = b2_dynamicBody;
        bd.allowSleep = false;
        bd.position.Set(kBallStart.x / kPpm, kBallStart.y / kPpm);
        ball = world.CreateBody(&bd);
        b2CircleShape c;
        c.m_radius = 29 / kPpm;
        b2FixtureDef fd;
        fd.shape = &c;
        fd.density = 0.4f;
        fd.friction = 0.3f;
        fd.restitution = 0.2f;
        ball->CreateFixture(&fd);
        ball->SetLinearVelocity({kBallSpeed.x / kPpm, kBallSpeed.y / kPpm});
    }
    void restartBall() {
        ball->SetTransform({kBallStart.x / kPpm, kBallStart.y / kPpm}, 0);
        ball->SetLinearVelocity({kBallSpeed.x / kPpm, kBallSpeed.y / kPpm});
    }
    void step() { world.Step(1 / 60.f, 8, 3); }
};

constexpr int kStepsPerRun = 300;  // the ball crosses the screen, then restarts

// World needs restartBall() and step(). The counter is raised before the test, so the first run
// has 299 steps and later ones 300. Restarts fall inside the timing, once in 300 steps.
template <class World>
void stepLoop(benchmark::State& state, World& w) {
    int n = 0;
    for (auto _ : state) {
        if (++n % kStepsPerRun == 0) w.restartBall();
        w.step();
    }
}

void BM_StepLevelWorld(benchmark::State& state) {
    EngineWorld w;
    stepLoop(state, w);
}
BENCHMARK(BM_StepLevelWorld)->Unit(benchmark::kMillisecond);

void BM_StepRawBox2D(benchmark::State& state) {
    eng::Display display;
    eng::Physics tracer(display);
    // The outline is only read during construction, so the temporary from trace() may end with
    // this statement.
    RawWorld w(*tracer.trace(hazard(), 2));
    stepLoop(state, w);
}
BENCHMARK(BM_StepRawBox2D)->Unit(benchmark::kMillisecond);

// Both worlds stepped side by side, so their ratio comes from one run.
void BM_StepLevelWorldVsRaw(benchmark::State& state) {
    EngineWorld engine;
    RawWorld raw(*engine.physics.trace(hazard(), 2));
    using Clock = std::chrono::steady_clock;
    Clock::duration engineTime{}, rawTime{};
    int n = 0;
    for (auto _ : state) {
        // Both balls restart in the same iteration and before the clock is read, so the worlds
        // stay in step and the restart counts for neither.
        if (++n % kStepsPerRun == 0) engine.restartBall(), raw.restartBall();
        auto t0 = Clock::now();
        engine.step();
        auto t1 = Clock::now();
        raw.step();
        auto t2 = Clock::now();
        engineTime += t1 - t0;
        rawTime += t2 - t1;
    }
    // Average per iteration: 30 ms gathered over 600 iterations gives 0.05.
    auto ms = [&](Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count() / double(state.iterations());
    };
    state.counters["engine_ms"] = ms(engineTime);
    state.counters["raw_ms"] = ms(rawTime);
    state.counters["ratio"] = ms(rawTime) > 0 ? ms(engineTime) / ms(rawTime) : 0;
    // The ball's shapes plus the pieces of all hazards: one ball shape and 6 pieces per hazard
    // would give 1 + 40 * 6 = 241.
    state.counters["fixtures"] = double(engine.physics.worldShapes(engine.ball->body).size() +
                                        kHazards * engine.physics.trace(hazard(), 2)->pieces.size());
}
BENCHMARK(BM_StepLevelWorldVsRaw)->Unit(benchmark::kMillisecond);

}  // namespace
