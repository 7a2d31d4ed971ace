/*
 * Brings up SDL and the game's services, ties them together, and drives them in fixed steps until
 * told to stop. The constructor settles folders, seed and font, then hands the services callbacks
 * that reach the running scene, the clock and the console. run() pumps events and calls step(),
 * which moves every service on by one frame; with a window a pacer says how many steps are due
 * before each draw, while headless runs go flat out. SDL's mouse and finger events become touches
 * in content points for the input service. rendered_ tells whether the last picture still matches
 * the last step and window size.
 */
#include "engine.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "render.h"

namespace eng {

namespace {

// SDL hands over a string that the caller must free, or null when it has no answer; the current
// folder then stands in.
std::string executableDir() {
    std::string dir;
    if (char* base = SDL_GetBasePath()) {
        dir = base;
        SDL_free(base);
    }
    return dir.empty() ? std::string(".") : dir;
}

std::string prefFolder() {
    std::string dir;
    if (char* p = SDL_GetPrefPath("WobiStudio", "Wobi")) {
        dir = p;
        SDL_free(p);
    }
    return dir.empty() ? std::string(".") : dir;
}

// The first of these to be set wins: the config, the environment variable, then the assets folder
// beside the program. An environment variable set to nothing counts as unset.
std::string chooseAssetRoot(const EngineConfig& cfg) {
    if (!cfg.assetRoot.empty()) return cfg.assetRoot;
    if (const char* env = std::getenv("WOBI_ASSET_ROOT"); env && *env) return env;
    return (std::filesystem::path(executableDir()) / "assets").string();
}

}  // namespace

Engine::Engine(const EngineConfig& cfg) : input(*this), physics(display), scenes(*this), cfg_(cfg) {
    if (cfg_.headless) {
        // No window and no sound card: SDL's dummy drivers, set before init.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    } else {
        // An earlier headless engine of this process must not leave its
        // drivers behind.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    // Keeps exactly the set of subsystems that came up, because the destructor hands the same mask
    // back to SDL; 0 means there is nothing to quit.
    sdlSystems_ = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER;
    if (cfg_.audio) sdlSystems_ |= SDL_INIT_AUDIO;
    if (SDL_InitSubSystem(sdlSystems_) != 0) {
        console.print(std::string("SDL could not start: ") + SDL_GetError());
        // Audio alone may be missing; run silent rather than not at all.
        sdlSystems_ &= ~SDL_INIT_AUDIO;
        if (SDL_InitSubSystem(sdlSystems_) != 0) sdlSystems_ = 0;
    }
    // IMG_Init returns the formats that are ready, so the PNG bit is tested rather than the whole
    // value.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
        console.print(std::string("PNG support missing: ") + IMG_GetError());
    ttfUp_ = TTF_Init() == 0;
    if (!ttfUp_) console.print(std::string("fonts unavailable: ") + TTF_GetError());

    assetRoot_ = chooseAssetRoot(cfg_);
    display.setAssetRoot(assetRoot_);
    // Sound needs both the config's wish and an audio subsystem that started; after the silent
    // retry above its bit is gone.
    audio = std::make_unique<Audio>(cfg_.audio && (sdlSystems_ & SDL_INIT_AUDIO));
    audio->setAssetRoot(assetRoot_);

    std::string saves = cfg_.saveFolder.empty() ? prefFolder() : cfg_.saveFolder;
    std::error_code ec;
    // The error code overload keeps a folder that can't be made from throwing out of the
    // constructor.
    std::filesystem::create_directories(saves, ec);
    storage = std::make_unique<Storage>(saves);
    storage->log = [this](const std::string& line) { console.print(line); };

    // Seed 0 means seed from the wall clock; any other value is used as it is.
    random.seed(cfg_.seed ? cfg_.seed : std::uint64_t(System::wallSeconds()));
    physics.debugDraw = cfg_.physicsDebug;

    // Services learn who owns what from the scene whose code is running.
    display.addRemoveHook([this](DisplayObject* o) { tweens.cancelObject(o); });
    // These lambdas ask the scene manager at the moment of the call, so they give the scene
    // running then, not the one at start-up.
    auto context = [this] { return scenes.context(); };
    auto runAs = [this](const std::string& s, const std::function<void()>& fn) { scenes.withContext(s, fn); };
    auto clock = [this] { return nowMs(); };
    tweens.ownerContext = context;
    tweens.runAs = runAs;
    tweens.clock = clock;
    timers.ownerContext = context;
    timers.clock = clock;
    audio->log = [this](const std::string& line) { console.print(line); };
    timers.runAs = runAs;
    frameListeners.ownerContext = context;
    frameListeners.runAs = runAs;

    std::string font = cfg_.fontPath.empty()
                           ? (std::filesystem::path(assetRoot_) / "fonts" / "DejaVuSans.ttf").string()
                           : cfg_.fontPath;
    display.setFontPath(font);
    renderer_ = std::make_unique<Renderer>(cfg_.headless, cfg_.title, cfg_.windowWidth, cfg_.windowHeight,
                                           font, assetRoot_);
    if (!renderer_->ok()) console.print("the renderer could not start");
    renderer_->setShortcuts(cfg_.renderShortcuts);
    // A real window may not have the size asked for, so its own size sets the screen metrics;
    // headless keeps the configured one.
    int w = cfg_.windowWidth, h = cfg_.windowHeight;
    if (!cfg_.headless) renderer_->windowSize(w, h);
    screen = ScreenMetrics::forWindow(w, h);
}

Engine::~Engine() {
    // Scenes first, while every service they use still stands; then the
    // rest of the tree, so remove hooks run before their owners go.
    scenes.clear();
    timers.cancelAll();
    tweens.cancelAll();
    frameListeners.clear();
    for (Group* layer : {&display.sceneLayer(), &display.floating()}) {
        // removeSelf() takes the child out of its layer at once, so walking the layer itself by
        // index would skip every second child. Hence the copy.
        std::vector<DisplayObject*> kids;
        for (size_t i = 0; i < layer->numChildren(); ++i) kids.push_back(layer->child(i));
        for (DisplayObject* k : kids) k->removeSelf();
    }
    // Removal only parks the objects; they are freed here, while the services around them still
    // exist.
    display.collectGarbage();
    // Both are let go by hand since members outlive the destructor's body, and would otherwise be
    // destroyed after the SDL libraries below have shut down.
    renderer_.reset();
    audio.reset();
    if (ttfUp_) TTF_Quit();
    if (sdlSystems_) SDL_QuitSubSystem(sdlSystems_);
    // Only a folder named in the config is deleted, never the default preferences folder.
    if (cfg_.tempSaveFolder && !cfg_.saveFolder.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(cfg_.saveFolder, ec);
    }
}

// The time is read once, so timers, tweens and audio agree on it. Input goes first, so what its
// handlers change is seen by the rest of the same step, and garbage goes after all services, so
// objects removed during the step stay valid to its end.
void Engine::step() {
    rendered_ = false;
    const double now = nowMs();
    input.step();
    timers.step(now);
    tweens.step(now);
    display.advanceSprites(kFrameMs);
    // Physics counts in seconds, sprites and scenes in milliseconds.
    physics.step(1.0f / kFps);
    frameListeners.step();
    audio->step(now);
    scenes.step(kFrameMs);
    display.collectGarbage();
    if (cfg_.headless && cfg_.renderHeadless) render();
    ++frame_;
}

// A frames value of 0 or less sets no limit. afterUpdate ends the run by returning false, and an
// empty one never does. The result is 1 only when a window was wanted and the renderer failed to
// start.
int Engine::run(long frames, const std::function<bool()>& afterUpdate) {
    long done = 0;
    bool stop = false;
    auto more = [&] { return !quit_ && !stop && (frames <= 0 || done < frames); };
    auto update = [&] {
        step();
        ++done;
        stop = afterUpdate && !afterUpdate();
    };
    if (cfg_.headless) {
        // No window, but SDL still turns SIGTERM and SIGINT into a quit.
        while (more()) {
            pumpQuitOnly();
            if (quit_) break;
            update();
        }
        return 0;
    }
    if (!renderer_->ok()) return 1;
    if (!cfg_.wallClock) cfg_.wallClock = systemWallClock();
    WallClock& clock = *cfg_.wallClock;
    FramePacer pacer;
    pacer.start(clock.nowNs());
    while (more()) {
        pumpEvents();
        if (quit_) break;
        const int owed = pacer.due(clock.nowNs());
        if (owed == 0) {
            clock.sleepNs(pacer.untilNextNs(clock.nowNs()));
            continue;
        }
        // Late steps are caught up without drawing between them, then shown once. more() is asked
        // before each, so with 3 owed, frames 10 and 9 done, only one runs.
        for (int i = 0; i < owed && more(); ++i) update();
        render();
    }
    return 0;
}

bool Engine::screenshot(const std::string& pngPath) {
    render();
    return renderer_->savePNG(pngPath);
}

// Draws only if a step or a resize has outdated the last picture. Content x 100 at scale 2 and
// offset 40 reads pixel 240.
bool Engine::pixelAt(float cx, float cy, std::uint8_t rgba[4]) {
    if (!rendered_) render();
    const int px = int(screen.offsetX + cx * screen.scale);
    const int py = int(screen.offsetY + cy * screen.scale);
    return renderer_->pixel(px, py, rgba);
}

void Engine::resizeWindow(int w, int h) {
    renderer_->resize(w, h);
    screen = ScreenMetrics::forWindow(w, h);
    rendered_ = false;
}

void Engine::render() {
    renderer_->draw(display, screen, physics.debugDraw ? &physics : nullptr);
    rendered_ = true;
    ++drawn_;
}

void Engine::touchAt(int touchId, TouchPhase phase, float px, float py) {
    float cx, cy;
    screen.toContent(px, py, cx, cy);
    input.inject(phase, cx, cy, touchId);
}

// Empties the whole queue but heeds only quit, so other events are dropped.
void Engine::pumpQuitOnly() {
    if (!(sdlSystems_ & SDL_INIT_EVENTS)) return;
    SDL_Event ev;
    while (SDL_PollEvent(&ev))
        if (ev.type == SDL_QUIT) quit_ = true;
}

void Engine::pumpEvents() {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
        case SDL_QUIT: quit_ = true; break;
        case SDL_WINDOWEVENT:
            if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                int w = ev.window.data1, h = ev.window.data2;
                renderer_->windowSize(w, h);  // pixels, which the mouse uses too
                screen = ScreenMetrics::forWindow(w, h);
                rendered_ = false;
            }
            break;
        case SDL_KEYDOWN:
            // Holding the key sends repeats, which would flicker the debug view on and off.
            if (ev.key.keysym.sym == SDLK_F1 && !ev.key.repeat) physics.debugDraw = !physics.debugDraw;
            break;
        // The mouse is touch 0; SDL's mouse events made from touches are
        // skipped since the finger events below carry them.
        case SDL_MOUSEBUTTONDOWN:
            if (ev.button.which != SDL_TOUCH_MOUSEID && ev.button.button == SDL_BUTTON_LEFT) {
                mouseDown_ = true;
                touchAt(0, TouchPhase::Began, float(ev.button.x), float(ev.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            // Motion counts only between a press and its release, so a hovering mouse makes no
            // touch.
            if (ev.motion.which != SDL_TOUCH_MOUSEID && mouseDown_)
                touchAt(0, TouchPhase::Moved, float(ev.motion.x), float(ev.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (ev.button.which != SDL_TOUCH_MOUSEID && ev.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                mouseDown_ = false;
                touchAt(0, TouchPhase::Ended, float(ev.button.x), float(ev.button.y));
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int w = 0, h = 0;
            renderer_->windowSize(w, h);
            // SDL gives finger positions as fractions of the window: 0.5 across a width of 640 is
            // pixel 320.
            const float px = ev.tfinger.x * float(w), py = ev.tfinger.y * float(h);
            const std::int64_t finger = ev.tfinger.fingerId;
            if (ev.type == SDL_FINGERDOWN) {
                // With ids 1 and 3 in use the new finger gets 2, so ids stay small and are reused
                // after a finger lifts.
                int id = 1;
                while (true) {  // smallest free id above the mouse's 0
                    bool used = false;
                    for (auto& kv : fingers_) used = used || kv.second == id;
                    if (!used) break;
                    ++id;
                }
                fingers_[finger] = id;
                touchAt(id, TouchPhase::Began, px, py);
            } else if (auto it = fingers_.find(finger); it != fingers_.end()) {
                // The id is copied first because erasing the entry ends the iterator. Events of a
                // finger with no recorded press never get here.
                const int id = it->second;
                if (ev.type == SDL_FINGERUP) fingers_.erase(it);
                touchAt(id, ev.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved, px, py);
            }
            break;
        }
        default: break;
        }
    }
}

}  // namespace eng
