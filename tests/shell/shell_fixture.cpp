/*
 * Runs the game without a window for the shell tests, with stub levels that win or die when a test
 * says so. boot() builds an engine and test kit over a temporary save folder, registers the
 * scenes, starts the game and steps frames until the first scene rests. Tests then tap or call a
 * level, and settle() or watch() steps the engine through the scene change that follows. Levels
 * and tests share progress through game::myVars(), while the save folder outlasts each engine, so
 * a second boot() starts from the files already there.
 */
#include "shell_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "game/music.h"
#include "game/scene_registry.h"
#include "game/startup.h"

namespace shelltest {

namespace fs = std::filesystem;

namespace {

void hudButton(eng::Engine& e, eng::Scene& s, const char* id, const char* file, float w, float h, float x, float y) {
    eng::ButtonDef def;
    def.id = id;
    def.defaultFile = file;
    def.width = w;
    def.height = h;
    def.x = x;
    def.y = y;
    // Both HUD buttons share this handler: the string handed over on release names the scene to go
    // to. It holds references, so engine and scene must outlive the button.
    def.onRelease = [&e, &s](const std::string& goHere) {
        game::myVars().gameOn = false;
        e.scenes.gotoScene(goHere, {eng::Effect::CrossFade, 1000});
        e.scenes.removeScene(s.id);
    };
    eng::newButton(e.display, s.view, def);
}

bool isBoss(int n) { return n % 10 == 0; }

}  // namespace

void StubLevel::create() {
    eng::Engine& e = *engine;
    // Copied once at build: win() raises currentLvl while this level is still on stage, and show()
    // and hide() must go on judging by the old number.
    number = game::myVars().currentLvl;
    ++builds;
    if (isBoss(number)) game::myVars().musicArrayNum = game::kBossTrack;
    const eng::ScreenMetrics& s = e.screen;
    e.display.newRect(view, s.centerX, s.centerY, s.viewWidth, s.viewHeight);
    // On a 640x960 window viewRight is 320 and originY 0, which puts this button at (250, 25), the
    // point at::menuBtnX and at::menuBtnY name.
    hudButton(e, *this, "menu", "Images/sMenuBtn.png", 44, 33, s.viewRight - 70, s.originY + 25);
    hudButton(e, *this, "retry", "Images/sReplayBtn.png", 44, 48, s.viewRight - 26, s.originY + 23);
}

void StubLevel::show(eng::Phase p) {
    if (p == eng::Phase::Did && isBoss(number)) game::restartMusic();
}

// Acts in the Did phase alone, since the leaving level is still drawn while the transition runs.
void StubLevel::hide(eng::Phase p) {
    if (p != eng::Phase::Did) return;
    engine->scenes.removeScene(id);
    // The last boss leaves channel 1 to the closing scene after its win.
    if (isBoss(number) && !(number == game::kLevelCount && won)) game::restartMusic();
}

void StubLevel::win() {
    game::MyVars& v = game::myVars();
    v.gameOn = false;
    // Set before the scene change, because hide() reads it later to decide about the music.
    won = true;
    game::pauseMusic();
    // The last level returns before progress is touched, so currentLvl can't rise past
    // kLevelCount.
    if (number == game::kLevelCount) {
        engine->scenes.gotoScene("endGame", {eng::Effect::CrossFade, 5000});
        return;
    }
    v.currentLvl = number + 1;
    // Replaying an old level never lowers the record: winning 3 with highestLvl 40 sets currentLvl
    // to 4 and leaves 40.
    v.highestLvl = std::max(v.highestLvl, v.currentLvl);
    // Boss 10 selects track 2 and boss 70 track 8; the last boss has already returned above.
    if (isBoss(number)) v.musicArrayNum = number / 10 + 1;
    engine->scenes.gotoScene("winning", {eng::Effect::CrossFade, 1000});
}

// Leaves currentLvl alone, so the next level built is the one just lost.
void StubLevel::die() {
    game::myVars().gameOn = false;
    game::pauseMusic();
    engine->scenes.gotoScene("tryAgain", {eng::Effect::CrossFade, 1000});
}

void ShellTest::SetUp() {
    // mkdtemp writes the final name into this buffer, so it must be a writable array and not a
    // literal.
    char tmpl[] = "/tmp/wobi-shell-XXXXXX";
    const char* dir = mkdtemp(tmpl);
    ASSERT_NE(dir, nullptr);
    saveDir = dir;
    StubLevel::builds = 0;
    if (const char* root = std::getenv("WOBI_ASSET_ROOT")) assetRoot = root;
}

void ShellTest::TearDown() {
    shutdown();
    // With an error code, a failed removal doesn't throw out of the teardown.
    std::error_code ec;
    fs::remove_all(saveDir, ec);
}

// The kit refers to the engine and therefore goes first. Calling this with nothing booted is
// harmless, which boot() and TearDown() rely on.
void ShellTest::shutdown() {
    kit.reset();
    e.reset();
    game::myVars().engine = nullptr;
}

void ShellTest::boot(int windowW, int windowH) {
    shutdown();
    eng::EngineConfig cfg = eng::headlessConfig(saveDir.string());
    cfg.assetRoot = assetRoot;
    cfg.windowWidth = windowW;
    cfg.windowHeight = windowH;
    e = std::make_unique<eng::Engine>(cfg);
    e->console.echo = false;
    kit = std::make_unique<eng::TestKit>(*e);
    e->system.opener = [this](const std::string& url) {
        urls.push_back(url);
        return true;
    };
    if (stubLevels) {
        for (int n = 1; n <= game::kLevelCount; ++n)
            e->scenes.add(
                game::levelSceneId(n), [] { return std::make_unique<StubLevel>(); },
                [this] { e->scenes.recycleOnSceneChange = true; });
    }
    game::registerAllScenes(*e, levelsLeftOut);
    game::startGame(*e);
    settle();
}

std::string ShellTest::boxPath(const std::string& box) const { return (saveDir / (box + ".json")).string(); }

void ShellTest::writeBox(const std::string& box, const std::string& json) {
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // following boot() reads it.
    std::ofstream(boxPath(box)) << json;
}

bool ShellTest::boxExists(const std::string& box) const { return fs::exists(boxPath(box)); }

void ShellTest::forgetBoxes() {
    fs::remove(boxPath("myData"));
    fs::remove(boxPath("Pref"));
}

// The frame limit ends the wait if a change never finishes, without reporting it; callers check
// scene() themselves.
void ShellTest::settle() {
    for (int i = 0; i < 3000 && (e->scenes.changePending() || e->scenes.inTransition()); ++i) e->step();
    e->step();
}

void ShellTest::tap(float x, float y) {
    kit->tap(x, y);
    settle();
}

Seen ShellTest::watch(const std::function<void()>& act) {
    act();
    for (int i = 0; i < 600 && e->scenes.changePending(); ++i) e->step();
    Seen seen;
    seen.to = scene();
    // A change without a transition keeps the defaults, Effect::None and 0 ms.
    if (!e->scenes.inTransition()) return seen;
    const eng::Group* in = e->scenes.currentScene() ? e->scenes.currentScene()->view : nullptr;
    std::vector<float> fades;
    while (e->scenes.inTransition() && fades.size() < 1000) {
        e->step();
        fades.push_back(e->scenes.inTransition() ? e->display.sceneFade(in) : 1.0f);
    }
    // The effect is then judged a quarter of the way in: a cross-fade stands near 0.25 there and a
    // fade still near 0, so 0.1 parts them.
    seen.ms = fades.size() * eng::Engine::kFrameMs;
    // A cross-fade brings the new scene in from the start; a fade shows it
    // only in the second half.
    seen.effect = fades[fades.size() / 4] > 0.1f ? eng::Effect::CrossFade : eng::Effect::Fade;
    seen.to = scene();
    e->step();
    return seen;
}

// Null when the current scene isn't a stub level, such as the menu.
StubLevel* ShellTest::level() const { return dynamic_cast<StubLevel*>(e->scenes.currentScene()); }

eng::DisplayObject* ShellTest::findInScene(const std::function<bool(eng::DisplayObject*)>& pred) const {
    return kit->findInScene(pred);
}

eng::Image* ShellTest::imageInScene(const std::string& path) const { return kit->imageInScene(path); }

void ShellTest::centreOf(const eng::DisplayObject* obj, float& cx, float& cy) const {
    if (obj->parent())
        obj->parent()->localToContent(obj->x, obj->y, cx, cy);
    else
        cx = obj->x, cy = obj->y;
}

bool ShellTest::dragIntoView(eng::DisplayObject* obj, float y, float minX, float maxX, float& cx, float& cy) {
    for (int i = 0; i < 20; ++i) {
        centreOf(obj, cx, cy);
        if (cx >= minX && cx <= maxX) return true;
        // For a range of 160 to 300 the middle is 230. A centre at 500 is 270 off, cut to 150, so
        // the finger goes from 200 to 50; later rounds cover the rest.
        const float by = std::clamp(cx - (minX + maxX) / 2, -150.0f, 150.0f);
        kit->drag(200, y, 200 - by, y, 300);
        ms(500);
    }
    centreOf(obj, cx, cy);
    return cx >= minX && cx <= maxX;
}

eng::SoundId ShellTest::track(int n) const {
    const auto& a = game::myVars().MusicArray;
    auto it = a.find(n);
    return it == a.end() ? 0 : it->second;
}

bool ShellTest::haveMusic() const {
    return e && e->audio->enabled() && track(1) != 0 && track(2) != 0 && track(3) != 0 && track(11) != 0 &&
           track(12) != 0;
}

// Counts lines equal to the whole text, whereas said() accepts a part of a line.
int ShellTest::count(const std::string& line) const {
    const auto& lines = e->console.lines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

bool ShellTest::said(const std::string& word) const {
    for (const auto& line : e->console.lines())
        if (line.find(word) != std::string::npos) return true;
    return false;
}

}  // namespace shelltest
