/*
 * Steers an engine from code, one frame at a time. Times in ms are turned into whole frames by
 * framesFor, and the touch helpers inject events and step the engine so that it sees them. The
 * search helpers walk the object tree of the current scene or the stage. Found objects are plain
 * pointers that the kit does not own.
 */
#include "testing/testkit.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/scene.h"

namespace eng {

EngineConfig headlessConfig(const std::string& saveFolder) {
    EngineConfig c;
    c.headless = true;
    c.audio = true;  // the real mixer on SDL's dummy driver
    c.seed = kTestSeed;
    c.windowWidth = 640;
    c.windowHeight = 960;
    c.saveFolder = saveFolder;
    if (c.saveFolder.empty()) {
        // mkdtemp writes the folder's unique name over the X's, so this must be a writable array
        // and not a literal. If it fails, saveFolder stays empty.
        char tmpl[] = "/tmp/wobi-test-XXXXXX";
        if (const char* dir = mkdtemp(tmpl)) {
            c.saveFolder = dir;
            c.tempSaveFolder = true;
        }
    }
    return c;
}

void useDummyWindow() {
    // A window engine takes its drivers from the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // The 1 replaces a value that is already set. Engines read these when they are made, so call
    // this first.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

namespace {
// Whole frames covering `ms` (at least one).
int framesFor(float ms) {
    // The small slack absorbs float error: a product of 3.00001 gives 3 frames, not 4, while 3.2
    // still gives 4.
    int n = int(std::ceil(ms * Engine::kFps / 1000.0f - 1e-4f));
    return n < 1 ? 1 : n;
}
}  // namespace

void TestKit::frames(int n) {
    for (int i = 0; i < n; ++i) e_.step();
}

void TestKit::ms(float ms) { frames(framesFor(ms)); }

void TestKit::tap(float x, float y, float holdMs) {
    e_.input.inject(TouchPhase::Began, x, y);
    ms(holdMs);
    // The release needs a frame of its own to be processed before tap returns.
    e_.input.inject(TouchPhase::Ended, x, y);
    frames(1);
}

void TestKit::swipe(float x0, float y0, float x1, float y1, float ms) {
    e_.input.inject(TouchPhase::Began, x0, y0);
    frames(1);
    const int n = framesFor(ms);
    // Runs up to n itself, so the last move lands exactly on the end point before the release.
    // With the press and release frames a swipe takes n + 2 frames.
    for (int i = 1; i <= n; ++i) {
        const float t = float(i) / float(n);
        e_.input.inject(TouchPhase::Moved, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t);
        frames(1);
    }
    e_.input.inject(TouchPhase::Ended, x1, y1);
    frames(1);
}

namespace {
// Tests a parent before its children and takes the first match. A removed object hides its whole
// subtree.
DisplayObject* search(DisplayObject* o, const std::function<bool(DisplayObject*)>& pred) {
    if (!o || o->removed()) return nullptr;
    if (pred(o)) return o;
    if (o->kind() == ObjectKind::Group || o->kind() == ObjectKind::Control) {
        auto* g = static_cast<Group*>(o);
        for (size_t i = 0; i < g->numChildren(); ++i)
            if (DisplayObject* f = search(g->child(i), pred)) return f;
    }
    return nullptr;
}
}  // namespace

DisplayObject* TestKit::findInScene(const std::function<bool(DisplayObject*)>& pred) const {
    Scene* s = e_.scenes.currentScene();
    return s ? search(s->view, pred) : nullptr;
}

Image* TestKit::imageInScene(const std::string& path) const {
    // The cast is sound because the predicate accepts only images; a null result stays null.
    return static_cast<Image*>(findInScene([&](DisplayObject* o) {
        return o->kind() == ObjectKind::Image && static_cast<Image*>(o)->path() == path;
    }));
}

// The current scene's own view comes first, so its objects win over others of the same name in the
// floating or scene layer.
DisplayObject* TestKit::find(const std::string& name) {
    if (Scene* s = e_.scenes.currentScene(); s && s->view)
        if (DisplayObject* o = s->view->findByName(name)) return o;
    if (DisplayObject* o = e_.display.floating().findByName(name)) return o;
    if (DisplayObject* o = e_.display.sceneLayer().findByName(name)) return o;
    return e_.display.floating().findByName(name);
}

bool TestKit::waitForScene(const std::string& id, float maxMs) {
    const int limit = framesFor(maxMs);
    for (int i = 0; i < limit; ++i) {
        if (scene() == id && !e_.scenes.inTransition() && !e_.scenes.changePending()) return true;
        e_.step();
    }
    // The loop tests before each step, so the state after the last step is tested here.
    return scene() == id && !e_.scenes.inTransition();
}

}  // namespace eng
