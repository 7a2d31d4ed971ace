#include "game/lvls/core/level_scene.h"

#include <algorithm>
#include <iostream>

#include "game/lvls/core/instruction_hint.h"
#include "game/lvls/core/level_globals.h"
#include "game/lvls/core/screen_walls.h"
#include "game/music.h"
#include "game/myvars.h"
#include "game/scenes/stand_in.h"
#include "game/spin_loop.h"

namespace game {

namespace {

constexpr float kHeroSize = 100, kHeroScale = 0.6f, kHeroRadius = 29, kHeroDensity = 0.4f;
constexpr float kTitleWrap = 260;
constexpr float kLevelExitFade = 1000;
constexpr float kEndGameFade = 5000;

// Table entries are indexed from 1; an index out of range takes `fallback`.
int clampIndex(int i, int hi, int fallback) { return (i >= 1 && i <= hi) ? i : fallback; }

eng::Transition crossFade(float ms) { return {eng::Effect::CrossFade, ms}; }

}  // namespace

// Corners about the picture's centre: on a 320 x 480 area, 160 + 50 = 210 to the sides and 240 +
// 100 = 340 up and down. The last point repeats the first, which closes the outline although the
// chain does not join its ends.
std::vector<eng::Vec2> standardFrameVertices() {
    return {{-210, -340}, {210, -340}, {210, 340}, {-210, 340}, {-210, -340}};
}

LevelScene::LevelScene(LevelDef def) : def_(std::move(def)) {}

// Callbacks hold their own copy of the alive_ pointer, so one that runs after the scene is gone
// reads false and does nothing.
LevelScene::~LevelScene() { *alive_ = false; }

const std::string& LevelScene::ownId() const { return ownId_; }

std::function<void()> LevelScene::guarded(std::function<void()> fn) const {
    return [alive = alive_, fn = std::move(fn)] {
        if (*alive) fn();
    };
}

// The touch and collision callbacks enter the level through here, so that their work runs under
// this scene's id.
void LevelScene::inContext(const std::function<void()>& fn) {
    engine->scenes.withContext(ownId_, fn);
}

void LevelScene::setOutcome(Outcome o) {
    outcome_ = o;
    outcomeMs_ = engine->nowMs();
}

void LevelScene::keep(const std::string& name, eng::DisplayObject* obj) { kept_[name] = obj; }

// A name that was never kept is reported, while a kept object that has since been removed quietly
// gives null. keptOrNull is the silent form, for callers to whom absence is normal.
eng::DisplayObject* LevelScene::object(const std::string& name) const {
    if (!kept_.count(name)) complain("no object \"" + name + "\" is kept");
    return keptOrNull(name);
}

eng::DisplayObject* LevelScene::keptOrNull(const std::string& name) const {
    auto it = kept_.find(name);
    return it == kept_.end() ? nullptr : it->second.get();
}

// The message text is the key, so a lookup repeated on each contact prints its line once.
void LevelScene::complain(const std::string& what) const {
    if (!complained_.insert(what).second) return;
    engine->console.print("level " + std::to_string(def_.levelNumber) + ": " + what);
}

eng::DisplayObject* LevelScene::goal() const {
    if (def_.goalObject.empty()) return flower_.get();
    return object(def_.goalObject);
}

eng::SoundId LevelScene::sound(const std::string& path) const {
    auto it = sounds_.find(path);
    return it == sounds_.end() ? 0 : it->second;
}

void LevelScene::runHook(const HookList& hook) {
    if (hook) hook(*this);
}

// --- Build ---------------------------------------------------------------------

void LevelScene::startPhysicsPaused() {
    // Gravity is taken anew from the shared table and the world is left paused, so bodies can be
    // built and placed without moving until startLevel resumes it.
    eng::Physics& p = engine->physics;
    if (!p.running()) p.start();
    p.setGravity(0, myVars().gravity);
    p.pause();
}

// The calls below run in drawing order, back to front, and each build hook adds its objects
// between the layers around it. Moving a call changes what covers what.
void LevelScene::create() {
    MyVars& mv = myVars();
    ownId_ = id.empty() ? levelSceneId(def_.levelNumber) : id;
    outcome_ = Outcome::Building;
    mv.gameOn = false;

    for (const std::string& path : def_.ownSounds)
        sounds_[path] = engine->audio ? engine->audio->loadSound(path) : 0;

    startPhysicsPaused();
    if (def_.isBoss) mv.musicArrayNum = kBossTrack;

    eng::Group* floating = &engine->display.floating();
    if (def_.floatingHud) {
        buildHud(floating);
        buildTitleText(floating);
    }

    buildBackground();
    buildOverlay();
    if (def_.instructionHint) instructionHint(*this, *def_.instructionHint);
    if (def_.screenWalls) screenWalls(*this);
    runHook(def_.onBuild.belowPath);

    buildPathPieces();
    runHook(def_.onBuild.belowGoal);

    if (def_.goalObject.empty()) buildFlower();
    runHook(def_.onBuild.betweenGoalAndHero);

    buildHero();
    runHook(def_.onBuild.aboveHero);

    buildDimCopy();
    buildTitleCard(def_.floatingHud ? floating : view);
    if (!def_.floatingHud) {
        buildTitleText(view);
        buildHud(view);
    }

    // The hero's and the touch listeners start in show "did"; the card
    // listens for its tap from now on.
    titleCard_->onTap = [this, alive = alive_](const eng::TapEvent&) {
        if (*alive) inContext([this] { startLevel(); });
        return true;
    };
    // The order matters here: becomeStandIn sets Unplayable, which a later Ready would overwrite.
    setOutcome(Outcome::Ready);
    if (!missing_.empty()) becomeStandIn();
}

// --- Bodies the rules need -------------------------------------------------------

bool LevelScene::requireOutline(const std::string& source, int coarseness, const std::string& what) {
    // The callers trace with the same source and coarseness they then give the body, so a body is
    // made only from an outline that exists.
    if (engine->physics.trace(source, coarseness)) return true;
    cannotPlay("no " + what + " outline in " + source);
    return false;
}

void LevelScene::cannotPlay(const std::string& what) {
    if (outcome_ == Outcome::Unplayable) return;
    missing_ += (missing_.empty() ? "" : "; ") + what;
    if (outcome_ != Outcome::Building) becomeStandIn();
}

std::string LevelScene::unplayableLine() const {
    return "level " + std::to_string(def_.levelNumber) + " cannot be played: " + missing_;
}

void LevelScene::becomeStandIn() {
    const std::string line = unplayableLine();
    engine->console.print(line);
    std::cerr << line << std::endl;
    myVars().gameOn = false;
    ended_ = true;  // neither a win nor a death from here on
    engine->physics.pause();
    setCollisionListeners(false);
    engine->input.removeTouchListener(swipeListener_);
    swipeListener_ = 0;
    for (eng::DisplayObject* o : {titleCard_.get(), static_cast<eng::DisplayObject*>(titleText_.get()),
                                  menuButton_.get(), retryButton_.get()})
        if (o) o->removeSelf();
    // The level's own objects stay (its hooks may hold them), covered.
    drawStandIn(*engine, view, line);
    setOutcome(Outcome::Unplayable);
    // If the level is not yet on screen, show "did" starts the return instead.
    if (shown_) standInBack_ = standInReturn(*engine);
}

void LevelScene::buildBackground() {
    const MyVars& mv = myVars();
    const eng::ScreenMetrics& s = layout();
    // The level's own index is tried first, then its world, then 1. With no world set, background
    // index 0 in level 25 falls back to (25 - 1) / 10 + 1 = 3.
    int k = clampIndex(def_.background(), kWorldCount, clampIndex(def_.worldNumber(), kWorldCount, 1));
    float o = def_.backgroundOversize;
    eng::Image* bg = engine->display.newImage(view, mv.bgImageArray[k], s.viewWidth + o, s.viewHeight + o);
    bg->x = s.centerX;
    bg->y = s.centerY;
}

void LevelScene::buildOverlay() {
    const MyVars& mv = myVars();
    const OverlayChoice& choice = def_.overlayImage;
    if (choice.none()) return;
    std::string path = choice.path;
    if (choice.random) {
        if (mv.rndImg.empty()) return;
        // The draw counts from 1 but the vector starts at 0, hence the - 1 below. An empty list
        // was turned away above, since there would be nothing to draw from.
        int i = engine->random.range(1, static_cast<int>(mv.rndImg.size()));
        path = mv.rndImg[i - 1];
    }
    const eng::ScreenMetrics& s = layout();
    eng::Image* img = engine->display.newImage(view, path, s.viewWidth, s.viewHeight);
    img->x = s.centerX;
    img->y = s.centerY;
    img->alpha = def_.overlayAlpha;
    if (def_.overlayMirrored) img->xScale = -1;
}

void LevelScene::buildPathPieces() {
    for (size_t i = 0; i < def_.pathPieces.size(); ++i) buildPathPiece(def_.pathPieces[i], i == 0);
}

// Builds the picture first and then its body, because the box takes its size from the picture.
// Fields the piece leaves unset fall back to the level's own picture and outline, the screen
// centre and the defaults of its body kind.
void LevelScene::buildPathPiece(const PathPiece& piece, bool first) {
    const MyVars& mv = myVars();
    const eng::ScreenMetrics& s = layout();
    int n = clampIndex(def_.levelNumber, kLevelCount, 1);
    std::string picture = piece.picture.empty() ? mv.lvlImage[n] : piece.picture;
    eng::Image* img = engine->display.newImageNatural(view, picture);
    eng::Vec2 pos = piece.position.value_or(eng::Vec2{s.centerX, s.centerY});
    img->x = pos.x;
    img->y = pos.y;
    img->alpha = piece.alpha.value_or(piece.body == PathBody::Frame ? 0.3f : 1.0f);

    eng::Physics& physics = engine->physics;
    switch (piece.body) {
        case PathBody::Traced: {
            std::string source = piece.traceImage.empty() ? mv.lvlUnder[n] : piece.traceImage;
            // Without an outline the picture stays bodiless and the level is marked unplayable;
            // going on would reach for a body that does not exist.
            if (!requireOutline(source, def_.traceCoarseness, "path")) break;
            eng::BodyDef bd;
            bd.shape = eng::shape::Outline{source, def_.traceCoarseness};
            physics.addBody(img, bd);
            // A sensor reports contacts without pushing back, so the hero can move over the path
            // while its contacts are tracked.
            if (piece.sensor.value_or(true)) img->body->setSensor(true);
            break;
        }
        case PathBody::Box: {
            // The picture is drawn at its natural size, so one without a size gives the box
            // nothing to fit.
            if (img->width() <= 0 || img->height() <= 0) {
                cannotPlay("no path picture " + picture + " to size the path by");
                break;
            }
            physics.addBody(img, eng::BodyDef{});
            if (piece.sensor.value_or(true)) img->body->setSensor(true);
            break;
        }
        case PathBody::Frame: {
            // This is the tag objectKills looks for, which makes the frame lethal. It is solid
            // unless the piece asks for a sensor.
            img->myName = "object";
            eng::BodyDef bd;
            bd.shape = eng::shape::Chain{piece.frameVertices.empty() ? standardFrameVertices()
                                                                      : piece.frameVertices};
            physics.addBody(img, bd);
            if (piece.sensor.value_or(false)) img->body->setSensor(true);
            break;
        }
        case PathBody::None: break;
    }
    // Just the first piece becomes the shared level image, whatever kind of body it has.
    if (first) levelGlobals().levelImage = img;
    pieces_.emplace_back(img);
    if (!piece.holder.empty()) keep(piece.holder, img);
}

void LevelScene::buildFlower() {
    const MyVars& mv = myVars();
    eng::ImageSheet sheet{mv.lilyImg, 63, 66, 18};
    eng::Sprite* f = engine->display.newSprite(view, sheet, {eng::Sequence{"bloom", 1, 18, 1500, 1}});
    // The sequence is only chosen here; bloom plays it when the level is won.
    f->setSequence("bloom");
    f->myName = "lily";
    // A level without a flower position is reported but still built, with the flower at the screen
    // centre.
    if (!def_.flowerPosition)
        engine->console.print("level " + std::to_string(def_.levelNumber) + ": no flower position");
    eng::Vec2 pos = def_.flowerPosition.value_or(eng::Vec2{layout().centerX, layout().centerY});
    f->x = pos.x;
    f->y = pos.y;
    // The body follows the separate outline picture lilyUL and not the sprite sheet, which holds
    // many frames.
    if (requireOutline(mv.lilyUL, 2, "flower")) {
        eng::BodyDef bd;
        bd.shape = eng::shape::Outline{mv.lilyUL, 2};
        engine->physics.addBody(f, bd);
        f->body->setSensor(true);
        // An inactive body takes part in no contacts, so the flower cannot be reached until its
        // body is made active.
        if (def_.flowerStartsInactive) f->body->setActive(false);
    }
    flower_ = f;
}

void LevelScene::buildHero() {
    const MyVars& mv = myVars();
    int skin = clampIndex(mv.wobiArrayNum, kSkinCount, 1);
    eng::Image* h = engine->display.newImage(view, mv.wobiArray[skin], kHeroSize, kHeroSize);
    // The picture is drawn 100 x 0.6 = 60 across, and the circle of radius 29 is 58 across, so the
    // body lies 1 inside the picture's edge.
    h->xScale = h->yScale = kHeroScale;
    h->myName = "wobi";
    h->x = def_.heroStart.x;
    h->y = def_.heroStart.y;
    h->rotation = 0;
    eng::BodyDef bd{.type = eng::BodyType::Dynamic, .shape = eng::shape::Circle{kHeroRadius}, .density = kHeroDensity};
    engine->physics.addBody(h, bd);
    hero_ = h;
}

// Lays a second, nearly opaque copy of the background over everything built so far; startLevel
// fades it out together with the title card.
void LevelScene::buildDimCopy() {
    if (!def_.dimCopyOversize) return;
    const MyVars& mv = myVars();
    const eng::ScreenMetrics& s = layout();
    int k = clampIndex(def_.background(), kWorldCount, clampIndex(def_.worldNumber(), kWorldCount, 1));
    float o = *def_.dimCopyOversize;
    eng::Image* d = engine->display.newImage(view, mv.bgImageArray[k], s.viewWidth + o, s.viewHeight + o);
    d->x = s.centerX;
    d->y = s.centerY;
    d->alpha = 0.9f;
    dimCopy_ = d;
}

void LevelScene::buildTitleCard(eng::Group* parent) {
    const eng::ScreenMetrics& s = layout();
    int k = clampIndex(def_.titleImage(), kWorldCount, 1);
    eng::Image* card = engine->display.newImage(parent, "Images/titles/" + std::to_string(k) + ".png",
                                                def_.titleImageSize.width, def_.titleImageSize.height);
    card->x = s.centerX;
    card->y = s.centerY;
    titleCard_ = card;
}

void LevelScene::buildTitleText(eng::Group* parent) {
    const eng::ScreenMetrics& s = layout();
    eng::TextDef td{
        .text = def_.titleString,
        .x = s.centerX,
        .y = def_.titleTextY,
        .width = kTitleWrap,
        .fontSize = def_.titleTextSize,
        .align = eng::TextAlign::Center,
    };
    eng::Text* t = engine->display.newText(parent, td);
    t->setFillColor(def_.titleTextGrey, def_.titleTextGrey, def_.titleTextGrey);
    t->alpha = 0;
    eng::TweenProps p;
    p.alpha = 1;
    engine->tweens.to(t, p, {.time = 1000});
    titleText_ = t;
}

void LevelScene::buildHud(eng::Group* parent) {
    const eng::ScreenMetrics& s = layout();
    // Both buttons share this callback. The id they pass on, "menu" or "retry", is also the name
    // of the scene that onHudButton goes to.
    auto release = [this, alive = alive_](const std::string& buttonId) {
        if (*alive) inContext([&] { onHudButton(buttonId); });
    };
    menuButton_ = eng::newButton(engine->display, parent,
                                 {"menu", "Images/sMenuBtn.png", "", 44, 33, s.viewRight - 70,
                                  s.originY + 25, release});
    retryButton_ = eng::newButton(engine->display, parent,
                                  {"retry", "Images/sReplayBtn.png", "", 44, 48, s.viewRight - 26,
                                   s.originY + 23, release});
}

// --- Lifecycle -------------------------------------------------------------------

void LevelScene::show(eng::Phase phase) {
    if (outcome_ == Outcome::Unplayable) {
        if (phase == eng::Phase::Did) {
            shown_ = true;
            standInBack_ = standInReturn(*engine);
        }
        return;
    }
    if (phase == eng::Phase::Will) {
        startPhysicsPaused();
        runHook(def_.onShowWill);
        // Sets the hero back at its start in case the scene is shown again without being rebuilt.
        if (eng::DisplayObject* h = hero()) {
            h->x = def_.heroStart.x;
            h->y = def_.heroStart.y;
        }
        if (eng::DisplayObject* card = titleCard()) card->isVisible = true;
        return;
    }
    shown_ = true;
    setCollisionListeners(true);
    swipeListener_ = engine->input.addTouchListener([this, alive = alive_](const eng::TouchEvent& ev) {
        if (*alive) swipe(ev);
    });
    // Paused once more, so that play waits for the tap whatever ran between the two phases.
    startPhysicsPaused();
    if (def_.isBoss) restartMusic();
}

// Attaches or detaches the listeners of the hero and of the level's extra objects together,
// walking the same list both ways so that none stays behind. Objects that are gone or have no body
// are skipped.
void LevelScene::setCollisionListeners(bool on) {
    if (eng::DisplayObject* h = hero(); h && h->body) {
        if (on)
            h->body->onCollision = [this, alive = alive_](const eng::CollisionEvent& ev) {
                if (*alive) inContext([&] { onHeroCollision(ev); });
            };
        else
            h->body->onCollision = nullptr;
    }
    for (const CollisionListener& l : def_.extraCollisionListeners) {
        eng::DisplayObject* obj = object(l.object);
        if (!obj || !obj->body) continue;
        if (on)
            obj->body->onCollision = [this, alive = alive_, handler = l.handler](const eng::CollisionEvent& ev) {
                if (*alive && handler) inContext([&] { handler(*this, ev); });
            };
        else
            obj->body->onCollision = nullptr;
    }
}

// Leaving has two phases: "will" stops what could still act on the level while the screens change,
// and "did" removes the scene and runs the last cleanup. New timers or listeners of the core need
// their counterpart in "will".
void LevelScene::hide(eng::Phase phase) {
    LevelGlobals& g = levelGlobals();
    if (phase == eng::Phase::Will) {
        engine->timers.cancel(&g.myTimer);
        engine->timers.cancel(&standInBack_);
        // The floating group lies outside the scene's own, so these objects would not go with the
        // scene.
        if (def_.floatingHud) {
            for (eng::DisplayObject* o : {retryButton_.get(), menuButton_.get(),
                                          static_cast<eng::DisplayObject*>(titleText_.get()),
                                          titleCard_.get()})
                if (o) o->removeSelf();
        }
        setCollisionListeners(false);
        engine->input.removeTouchListener(swipeListener_);
        swipeListener_ = 0;
        engine->frameListeners.removeScene(ownId_);
        // The core's own animations: no completion of theirs may change scene.
        for (eng::DisplayObject* o : {hero(), titleCard(), dimCopy(),
                                      static_cast<eng::DisplayObject*>(titleText())})
            if (o) engine->tweens.cancelObject(o);
        for (eng::TweenId t : endingTweens_) engine->tweens.cancel(t);
        endingTweens_.clear();
        engine->physics.pause();
        runCleanup(def_.leaveCleanup.will);
        left_ = true;
        // A finished attempt keeps its win or death; one broken off before that counts as left.
        if (!ended_) setOutcome(Outcome::Left);
        return;
    }
    engine->scenes.removeScene(ownId_);
    runCleanup(def_.leaveCleanup.did);
    // After the last level's win the closing scene owns channel 1.
    if (def_.isBoss && !(outcome_ == Outcome::Won && def_.endsGame())) restartMusic();
}

// Runs one cleanup phase in a fixed order. The extra hook comes last and so finds the named
// timers, tweens and objects already dealt with.
void LevelScene::runCleanup(const CleanupStep& step) {
    if (step.empty()) return;
    LevelGlobals& g = levelGlobals();
    for (const std::string& name : step.timers) g.cancelTimer(engine->timers, name);
    if (step.allTweens) engine->tweens.cancelScene(ownId_);
    for (const std::string& tag : step.tweenTags) engine->tweens.cancelTag(tag);
    if (step.stopEffects && engine->audio) engine->audio->stop(eng::Audio::kEffectChannel);
    // An object the level already removed in play is normal here, hence the silent lookup.
    for (const std::string& name : step.removeObjects)
        if (eng::DisplayObject* o = keptOrNull(name)) o->removeSelf();
    runHook(step.extra);
}

// --- Title card and HUD ----------------------------------------------------------

void LevelScene::startLevel() {
    eng::DisplayObject* card = titleCard();
    // Without a card, or once the level is being left, a tap must not start play.
    if (!card || left_) return;
    // The card stays on screen while it fades, so its listener goes first; a second tap would
    // otherwise start the level again.
    card->onTap = nullptr;
    myVars().gameOn = true;
    engine->physics.resume();
    setOutcome(Outcome::Playing);

    eng::TweenProps fade;
    fade.alpha = 0;
    engine->tweens.to(card, fade, {.time = 500});
    if (eng::DisplayObject* d = dimCopy()) engine->tweens.to(d, fade, {.time = 500});
    if (eng::Text* t = titleText())
        engine->tweens.to(t, fade, {.time = 500, .onComplete = guarded([this] { removeTitleText(); })});

    // Comes after gameOn is set, because the spin loop is given whileGameOn as its condition.
    heroSpin();
    runHook(def_.onStart);
}

void LevelScene::removeTitleText() {
    if (eng::Text* t = titleText()) t->removeSelf();
    titleText_.reset();
}

// Leaves for the scene named by the button. left_ is set only once the scene change is accepted,
// so a press that is turned down does not block the next one, while presses after an accepted one
// are ignored.
void LevelScene::onHudButton(const std::string& buttonId) {
    if (left_) return;
    MyVars& mv = myVars();
    LevelGlobals& g = levelGlobals();
    bool duringEnding = ended_;
    mv.gameOn = false;
    g.goHere = buttonId;
    if (!engine->scenes.gotoScene(g.goHere, crossFade(kLevelExitFade))) return;
    left_ = true;
    if (!ended_) setOutcome(Outcome::Left);
    // BossCleanup stops the path check, the listeners and the scene's tweens at once. The other
    // two forms leave the path check and the listeners to hide "will".
    switch (def_.hudExitKind) {
        case HudExitKind::LeaveAndRemove: engine->scenes.removeScene(ownId_); break;
        case HudExitKind::LeaveOnly: break;
        case HudExitKind::BossCleanup:
            engine->timers.cancel(&g.myTimer);
            setCollisionListeners(false);
            engine->tweens.cancelScene(ownId_);
            break;
    }
    // The win or death animation paused the music; leaving by the HUD skips
    // the screen that would have resumed it.
    if (duringEnding) resumeMusic();
}

// --- Swipes and spin ---------------------------------------------------------------

void LevelScene::swipe(const eng::TouchEvent& event) {
    MyVars& mv = myVars();
    // With the whole-handler guard a swipe still under way when play stops is dropped. With the
    // other guard its Ended touch is still handled, since only Began is tested.
    if (def_.swipeGuard == SwipeGuard::WholeHandler && !mv.gameOn) return;
    if (event.phase == eng::TouchPhase::Began) {
        if (!mv.gameOn) return;
        swipe_.isSwiping = true;
        swipe_.swipeStartX = event.x;
        swipe_.swipeStartY = event.y;
    } else if (event.phase == eng::TouchPhase::Ended) {
        LevelGlobals& g = levelGlobals();
        g.endX = event.x;
        g.endY = event.y;
        // The start point comes from the Began touch and the end point from the globals written
        // just above. Without a clear direction the hero is not pushed.
        std::optional<SwipeDirection> d = checkSwipeDirection(swipe_, g);
        swipe_.isSwiping = false;
        if (d && hero()) pushHero(hero()->body, *d);
    }
}

void LevelScene::heroSpin() {
    if (eng::DisplayObject* h = hero()) spinLoop(engine->tweens, h, 359, 4000, whileGameOn, def_.heroSpinTag);
}

// --- Collision dispatch and the path rule --------------------------------------------

bool LevelScene::branchMatches(const ContactBranch& b, const eng::CollisionEvent& ev) {
    // An empty tag or object name in a branch matches nothing; otherwise untagged objects would
    // fall to a branch that set no tag.
    bool byTag = !b.tag.empty() && ev.other->myName == b.tag;
    bool byObject = !b.object.empty() && ev.other == keptOrNull(b.object);
    if (!byTag && !byObject) return false;
    if (b.phase == BranchPhase::BeganOnly && ev.phase != eng::CollisionPhase::Began) return false;
    // The level's own condition is asked last, for contacts that already fit in object and phase.
    if (b.when && !b.when(*this)) return false;
    return true;
}

// Runs the matching branches of one place in the level's list order and tells whether there was
// one. With firstOnly the first match claims the contact, even if it has no action, so such a
// branch can shield the hero from the kill rule.
bool LevelScene::runBranches(BranchPlace place, const eng::CollisionEvent& ev, bool firstOnly) {
    bool any = false;
    for (const ContactBranch& b : def_.contactBranches) {
        if (b.place != place || !branchMatches(b, ev)) continue;
        if (b.action) b.action(*this, ev);
        any = true;
        if (firstOnly) break;
    }
    return any;
}

// Claims the contact even when heroDies turns it down, so in the standard dispatch a lethal object
// does not go on to count as path.
bool LevelScene::objectKills(const eng::CollisionEvent& ev) {
    if (ev.other->myName != "object") return false;
    heroDies();
    return true;
}

// Sorts each contact of the hero, both its start and its end: removed bodies first, then the goal,
// then the branches, kills and path rule in the order the level's form sets. In the standard form
// the first claim stops the chain, so an object with a branch of its own is not taken for path.
void LevelScene::onHeroCollision(const eng::CollisionEvent& ev) {
    // The contact of a body removed meanwhile ends without it: no branch
    // may act on it, but it no longer holds the hero on the path.
    if (!ev.other) {
        if (def_.pathRule && !ev.touching) pathContactEnded(true, nullptr);
        return;
    }
    // ev.other is not null at this point, so a goal that has been removed, and is null, cannot
    // match and win the level.
    if (ev.other == goal()) {
        levelComplete();
        return;
    }
    if (def_.dispatchForm == DispatchForm::PathFirst) {
        // The path rule sees the contact before a branch can claim it, so an object may both carry
        // the hero and trigger its branch.
        if (def_.pathRule) pathContact(ev);
        bool claimed = runBranches(BranchPlace::BeforeObjectKills, ev, true);
        if (!claimed && def_.objectKillsOn) claimed = objectKills(ev);
        if (!claimed) runBranches(BranchPlace::AfterObjectKills, ev, true);
    } else {
        bool claimed = runBranches(BranchPlace::BeforeObjectKills, ev, true);
        if (!claimed && def_.objectKillsOn) claimed = objectKills(ev);
        if (!claimed) claimed = runBranches(BranchPlace::AfterObjectKills, ev, true);
        if (!claimed && def_.pathRule) pathContact(ev);
    }
    // These branches also run for contacts claimed above, and all that match act, not just the
    // first.
    runBranches(BranchPlace::AfterDispatch, ev, false);
}

void LevelScene::pathContact(const eng::CollisionEvent& ev) {
    if (ev.touching) {
        // The set holds what the hero touches now. The address is the key, so an end event finds
        // its entry; the handle beside it turns null when the object is removed.
        pathBodies_[ev.other] = ev.other;
        markOnPath();
        return;
    }
    pathContactEnded(false, ev.other);
}

// Drops ended contacts and starts the off-path check once the last one is gone. On two overlapping
// pieces, leaving the first takes the count from 2 to 1 and nothing happens; leaving the second
// empties the set. A removed body cannot be named by its event, so in that case the entries with
// dead handles are swept out.
void LevelScene::pathContactEnded(bool removedBody, const eng::DisplayObject* other) {
    size_t before = pathBodies_.size();
    if (removedBody)
        std::erase_if(pathBodies_, [](const auto& kv) { return !kv.second; });
    else
        pathBodies_.erase(other);
    // The end of a contact that never counted as path changes nothing.
    if (pathBodies_.size() == before || !pathBodies_.empty()) return;
    onPath_ = false;
    scheduleOffPathCheck();
}

// The 5 ms wait bridges the step from one piece to the next: if the end of the old contact comes
// before the start of the new one, pathContact still reaches markOnPath before the check reads
// onPath_. The handle is shared so that hide can cancel the check.
void LevelScene::scheduleOffPathCheck() {
    levelGlobals().myTimer = engine->timers.after(5, guarded([this] { checkStillOnPath(); }));
}

void LevelScene::checkStillOnPath() {
    if (!onPath_) heroDies();
}

// --- Death and win -----------------------------------------------------------------------

eng::TweenId LevelScene::endingTween(eng::DisplayObject* obj, const eng::TweenProps& props,
                                     eng::TweenOpts opts) {
    // The completion changes scene, so it must not run for a level that is gone. The id is noted
    // below for hide to cancel.
    if (opts.onComplete) opts.onComplete = guarded(std::move(opts.onComplete));
    eng::TweenId t = engine->tweens.to(obj, props, std::move(opts));
    endingTweens_.push_back(t);
    return t;
}

// Ends the attempt as a loss. One physics step may bring several lethal contacts, and ended_ lets
// the first count; it also keeps a death from following a win.
void LevelScene::heroDies() {
    MyVars& mv = myVars();
    if (!mv.gameOn || ended_) return;
    ended_ = true;
    setOutcome(Outcome::Died);
    // Where a level keeps gameOn set, whatever depends on it runs on during the fall, and ended_
    // alone blocks a second ending.
    if (def_.deathClearsGameOn) mv.gameOn = false;
    engine->physics.pause();
    runHook(def_.onDeath);
    pauseMusic();
    if (engine->audio) engine->audio->play(mv.deathSound);
    if (eng::DisplayObject* h = hero()) {
        eng::TweenProps fall;
        // On the plain 480 high screen this is 80 below the bottom edge, so the hero drops out of
        // sight. Physics is paused, so the tween alone moves it.
        fall.y = 560;
        endingTween(h, fall, {.time = 1000, .onComplete = [this] { gotoTryAgain(); }});
    }
}

void LevelScene::gotoTryAgain() { engine->scenes.gotoScene("tryAgain", crossFade(kLevelExitFade)); }

void LevelScene::bloom() {
    // A level with another goal object leaves its flower closed.
    if (eng::Sprite* f = flower(); f && goal() == f) f->play();
}

// Ends the attempt as a win. The flags are set before any hook runs, so nothing a hook causes can
// end the attempt a second time. A winSequence takes over from there: the bloom, the progress, the
// sound and the change of scene below are all skipped.
void LevelScene::levelComplete() {
    MyVars& mv = myVars();
    if (!mv.gameOn || ended_) return;
    ended_ = true;
    setOutcome(Outcome::Won);
    mv.gameOn = false;
    if (def_.winSequence) {
        def_.winSequence(*this);
        return;
    }
    bloom();
    // Set before the level is left, because hide "did" restarts the music after a boss level.
    if (def_.isBoss && def_.nextMusicIndex) mv.musicArrayNum = *def_.nextMusicIndex;
    engine->physics.pause();
    runHook(def_.onWin);
    if (!def_.endsGame()) {
        // Winning level 12 makes 13 the current level and raises highestLvl to 13 if it was lower;
        // a replay with highestLvl at 30 leaves that alone. After the last level the number stays
        // at kLevelCount.
        mv.currentLvl = std::min(mv.currentLvl + 1, kLevelCount);
        if (mv.currentLvl > mv.highestLvl) mv.highestLvl = mv.currentLvl;
    }
    pauseMusic();
    if (engine->audio) engine->audio->play(mv.winSound);
    // A win that ends the game starts no change of scene here; gotoEndGame makes that change when
    // it is called.
    if (!def_.endsGame()) {
        if (eng::DisplayObject* h = hero()) {
            eng::TweenProps grow;
            // From its usual 0.6 the hero grows to 2.5 times its size while it fades out.
            grow.xScale = grow.yScale = 1.5f;
            grow.alpha = 0;
            endingTween(h, grow, {.time = 2000, .onComplete = [this] { gotoWinning(); }});
        }
    }
}

void LevelScene::gotoWinning() {
    engine->scenes.gotoScene(def_.winTarget, crossFade(kLevelExitFade));
    engine->scenes.removeScene(ownId_);
}

// The counterpart of gotoWinning for the end of the game, with a fixed target and a fade five
// times as long.
void LevelScene::gotoEndGame() {
    engine->scenes.gotoScene("endGame", crossFade(kEndGameFade));
    engine->scenes.removeScene(ownId_);
}

// --- Registration --------------------------------------------------------------------------

eng::SceneFactory makeLevelScene(LevelDef def) {
    // One read-only record serves all scenes this factory makes. Each scene takes its own copy, so
    // a level entered again starts from the same settings.
    auto shared = std::make_shared<const LevelDef>(std::move(def));
    return [shared] { return std::make_unique<LevelScene>(*shared); };
}

// Switches on recycling for the whole engine, not for one level, and does nothing while no engine
// is set.
void levelFirstLoad() {
    if (eng::Engine* e = myVars().engine) e->scenes.recycleOnSceneChange = true;
}

}  // namespace game
