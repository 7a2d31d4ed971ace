/*
 * Checks the display tree without a window: how points map through nested groups, how objects are
 * ordered, removed and hit, how images and text are measured, and how sprites advance. Most groups
 * of cases are tables whose entries build a tiny scene in a new Display and give the expected
 * result, so no case can disturb another. Objects belong to their Display. A removed one stays
 * readable until collectGarbage, and several tests lean on that.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/display.h"
#include "image_fixture.h"

namespace {

using eng::Display;
using eng::DisplayObject;
using eng::Group;

// Returning true claims the tap. The hit tests only ask whether a listener is set, so one shared
// function serves all the objects.
bool tapped(const eng::TapEvent&) { return true; }

// --- transforms --------------------------------------------------------------

struct TransformCase {
    // Local points are measured from the object's top-left corner, not from its anchor, so the
    // centre of a 20 x 10 rectangle is (10, 5).
    const char* name;
    std::function<DisplayObject*(Display&)> build;
    float lx, ly;  // local point of the object
    float cx, cy;  // where it must land on the content area
};

TEST(DisplayTransform, ComposesThroughGroups) {
    const TransformCase cases[] = {
        {"anchor is the position",
         [](Display& d) { return d.newRect(nullptr, 100, 100, 20, 10); }, 10, 5, 100, 100},
        {"turns clockwise about the anchor",
         [](Display& d) {
             auto* r = d.newRect(nullptr, 100, 100, 20, 10);
             // Local (20, 5) is the middle of the right edge, 10 points right of the anchor. As y
             // grows downwards, a clockwise quarter turn puts it 10 below, at (100, 110).
             r->rotation = 90;
             return r;
         },
         20, 5, 100, 110},
        {"anchor outside 0..1 orbits its position",
         [](Display& d) {
             auto* r = d.newRect(nullptr, 100, 100, 10, 20);
             r->anchorY = 1.5f;  // pivot 20 points below the centre
             // The pivot is at local y 1.5 * 20 = 30, and it is the pivot that sits at (100, 100).
             // The rectangle's centre, 20 above it, swings round to 20 on its right: (120, 100).
             r->rotation = 90;
             return r;
         },
         5, 10, 120, 100},
        {"unbounded rotation is not clamped",
         [](Display& d) {
             auto* r = d.newRect(nullptr, 100, 100, 10, 20);
             r->anchorY = 1.5f;
             // Ten whole turns and a quarter must land on the same point as the quarter turn
             // alone.
             r->rotation = 3600 + 90;
             return r;
         },
         5, 10, 120, 100},
        {"negative x scale mirrors about the anchor",
         [](Display& d) {
             auto* r = d.newRect(nullptr, 100, 100, 20, 10);
             // The top-left corner is 10 left of the anchor and 5 above it. Mirroring flips only
             // the x part, which gives (110, 95).
             r->xScale = -1;
             return r;
         },
         0, 0, 110, 95},
        {"parent rotation composes",
         [](Display& d) {
             auto* g = d.newGroup(nullptr);
             g->x = 50;
             // The child's centre is 10 to the right in the group. The group's turn makes that 10
             // down from its own position (50, 0), hence (50, 10).
             g->rotation = 90;
             return d.newRect(g, 10, 0, 4, 4);
         },
         2, 2, 50, 10},
        {"parent scale composes",
         [](Display& d) {
             auto* g = d.newGroup(nullptr);
             g->x = 5, g->y = 7;
             // The group's scale applies to the child's position as well as its size: 5 + 2 * 10 =
             // 25 and 7 + 3 * 10 = 37.
             g->xScale = 2, g->yScale = 3;
             return d.newRect(g, 10, 10, 4, 4);
         },
         2, 2, 25, 37},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Display d;
        DisplayObject* o = c.build(d);
        float cx, cy;
        o->localToContent(c.lx, c.ly, cx, cy);
        EXPECT_NEAR(cx, c.cx, 1e-3);
        EXPECT_NEAR(cy, c.cy, 1e-3);
        float lx, ly;
        // The way back starts from the computed content point and must return the local one, so
        // both directions are held to the same transform.
        o->contentToLocal(cx, cy, lx, ly);
        EXPECT_NEAR(lx, c.lx, 1e-3);
        EXPECT_NEAR(ly, c.ly, 1e-3);
    }
}

TEST(DisplayTransform, WorldValuesGoThroughParents) {
    Display d;
    auto* g = d.newGroup(nullptr);
    g->rotation = 30;
    g->alpha = 0.5f;
    auto* r = d.newRect(g, 0, 0, 1, 1);
    r->rotation = 15;
    r->alpha = 0.5f;
    // Rotation adds up through the parents (30 + 15) while alpha multiplies (0.5 * 0.5).
    EXPECT_FLOAT_EQ(r->worldRotation(), 45);
    EXPECT_FLOAT_EQ(r->worldAlpha(), 0.25f);
    EXPECT_TRUE(r->visibleInTree());
    // Hiding the group leaves the child's own flag alone. Only the question asked through the tree
    // changes.
    g->isVisible = false;
    EXPECT_FALSE(r->visibleInTree());
}

// --- tree --------------------------------------------------------------------

TEST(DisplayTree, InsertionOrderIsDrawOrderAndObjectsMoveBetweenGroups) {
    Display d;
    auto* a = d.newGroup(nullptr);
    auto* b = d.newGroup(nullptr);
    auto* r1 = d.newRect(a, 0, 0, 1, 1);
    auto* r2 = d.newRect(a, 0, 0, 1, 1);
    auto* r3 = d.newRect(a, 0, 0, 1, 1);
    // Index 0 is drawn first and lies at the back, so moving to the front makes r1 the last child:
    // r2, r3, r1.
    r1->toFront();
    EXPECT_EQ(a->child(2), r1);
    r1->toBack();
    EXPECT_EQ(a->child(0), r1);
    // Inserting takes the object out of its old group first, so it never has two parents and `a`
    // drops to two children.
    b->insert(r2);
    EXPECT_EQ(r2->parent(), b);
    EXPECT_EQ(a->numChildren(), 2u);
    a->insertAt(0, r2);
    EXPECT_EQ(a->child(0), r2);
    EXPECT_EQ(a->child(2), r3);
    // A group never goes inside itself.
    auto* inner = d.newGroup(a);
    // The insert is ignored and `a` stays on the stage. Otherwise the two groups would hold each
    // other and a walk through the tree would not end.
    inner->insert(a);
    EXPECT_EQ(a->parent(), &d.stage());
    r3->myName = "wobi";
    inner->id = "pad";
    // The search goes down through groups and matches either myName or id. A name that is not
    // there gives nullptr.
    EXPECT_EQ(d.stage().findByName("wobi"), r3);
    EXPECT_EQ(d.stage().findByName("pad"), inner);
    EXPECT_EQ(d.stage().findByName("none"), nullptr);
}

TEST(DisplayTree, RemovalRunsHooksForTheWholeSubtreeAndFreesLater) {
    Display d;
    std::vector<DisplayObject*> seen;
    d.addRemoveHook([&](DisplayObject* o) { seen.push_back(o); });
    // The context is stamped on objects when they are made, so it has to be set before them.
    d.setOwnerContext("lvl1");
    auto* g = d.newGroup(&d.sceneLayer());
    auto* inner = d.newGroup(g);
    auto* r = d.newRect(inner, 0, 0, 1, 1);
    EXPECT_EQ(r->ownerScene(), "lvl1");
    eng::Handle<eng::Rect> h(r);
    g->removeSelf();
    // One call for each of the group, the inner group and the rectangle.
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_TRUE(r->removed());
    // The handle reads as empty at once, although the object's memory is still there. Raw pointers
    // such as `r` give no such sign.
    EXPECT_FALSE(h);
    EXPECT_EQ(d.sceneLayer().numChildren(), 0u);
    // Still readable until the frame's garbage is collected.
    EXPECT_EQ(r->parent(), inner);
    // Removing again, from the top or from inside, runs no hook twice.
    g->removeSelf();
    r->removeSelf();
    EXPECT_EQ(seen.size(), 3u);
    // Objects made inside a removed group go with it.
    d.newRect(g, 0, 0, 1, 1);
    // The new object is removed as it is made, and its hook runs at once, so the count goes to 4.
    EXPECT_EQ(seen.size(), 4u);
    d.collectGarbage();
}

TEST(DisplayTree, SceneFadeIsKeptApartFromAlpha) {
    Display d;
    auto* view = d.newGroup(&d.sceneLayer());
    EXPECT_FLOAT_EQ(d.sceneFade(view), 1);
    d.setSceneFade(view, 0.25f);
    EXPECT_FLOAT_EQ(d.sceneFade(view), 0.25f);
    // Were the fade written into alpha, a scene change would overwrite the value the scene had set
    // for itself.
    EXPECT_FLOAT_EQ(view->alpha, 1);
    view->removeSelf();
    // Removal drops the stored fade, so the answer is back to the default 1. The view may still be
    // passed here because garbage has not been collected.
    EXPECT_FLOAT_EQ(d.sceneFade(view), 1);
    d.collectGarbage();
}

// --- hit-testing -------------------------------------------------------------

struct HitCase {
    const char* name;
    // Builds the scene and returns the object expected (nullptr = none).
    std::function<DisplayObject*(Display&)> build;
    float x, y;
    // False looks for objects with a tap listener, true for objects with a touch listener.
    bool wantTouch = false;
};

eng::Rect* tapRect(Display& d, Group* parent, const char* name, float x, float y, float w, float h) {
    auto* r = d.newRect(parent, x, y, w, h);
    r->myName = name;
    r->onTap = tapped;
    return r;
}

// A group clipped to the left 90 points of the screen.
Group* leftClip(Display& d) {
    auto* g = d.newGroup(nullptr);
    g->clip = true;
    // The rectangle spans x 0 to 90 and the full height of 480, so a child centred at x 100 is cut
    // within its left half.
    g->clipLeft = 0, g->clipTop = 0, g->clipWidth = 90, g->clipHeight = 480;
    return g;
}

// A 40 x 20 tappable layer at (100, 100), opaque in its right half only.
eng::Image* halfOpaqueLayer(Display& d) {
    // Being static, the picture is written once and used by both cases. Its 20 pixels are drawn 40
    // points wide from x 80, so a pixel covers two points: content x 110 is pixel 15, opaque, and
    // x 90 is pixel 5, clear.
    static const std::string file = fixture::writePng("half.png", 20, 10, [](int x, int) {
        return fixture::Rgba{255, 255, 255, std::uint8_t(x >= 10 ? 255 : 0)};
    });
    auto* layer = d.newImage(nullptr, file, 40, 20);
    layer->x = 100, layer->y = 100;
    layer->onTap = tapped;
    layer->hitOpaqueOnly = true;
    return layer;
}

TEST(DisplayHitTest, TopmostListenerUnderThePointTakesIt) {
    const HitCase cases[] = {
        {"the later of two overlapping objects",
         [](Display& d) {
             // The order of creation matters in these builders: what is made later in the same
             // group lies on top.
             tapRect(d, nullptr, "below", 100, 100, 50, 50);
             return tapRect(d, nullptr, "above", 100, 100, 50, 50);
         },
         100, 100},
        {"a point outside every object",
         [](Display& d) {
             tapRect(d, nullptr, "r", 100, 100, 50, 50);
             return nullptr;
         },
         200, 200},
        {"an object without a listener never blocks",
         [](Display& d) {
             auto* below = tapRect(d, nullptr, "below", 100, 100, 50, 50);
             d.newRect(nullptr, 100, 100, 50, 50);
             return below;
         },
         100, 100},
        {"a hidden object is passed over",
         [](Display& d) {
             auto* below = tapRect(d, nullptr, "below", 100, 100, 50, 50);
             tapRect(d, nullptr, "above", 100, 100, 50, 50)->isVisible = false;
             return below;
         },
         100, 100},
        {"an alpha 0 object is passed over",
         [](Display& d) {
             auto* below = tapRect(d, nullptr, "below", 100, 100, 50, 50);
             tapRect(d, nullptr, "above", 100, 100, 50, 50)->alpha = 0;
             return below;
         },
         100, 100},
        {"an object in a faded-out group is passed over",
         [](Display& d) {
             auto* below = tapRect(d, nullptr, "below", 100, 100, 50, 50);
             auto* g = d.newGroup(nullptr);
             g->alpha = 0;
             tapRect(d, g, "above", 100, 100, 50, 50);
             return below;
         },
         100, 100},
        {"an invisible object flagged hit-testable is hit",
         [](Display& d) {
             tapRect(d, nullptr, "below", 100, 100, 50, 50);
             auto* pad = tapRect(d, nullptr, "pad", 100, 100, 50, 50);
             // Alpha 0 alone would take the pad out of hit-testing. The flag on the next line
             // brings it back, which allows unseen touch areas.
             pad->alpha = 0;
             pad->isHitTestable = true;
             return pad;
         },
         100, 100},
        {"the floating layer lies above the scene layer",
         [](Display& d) {
             // The HUD is made first, so by creation order it would lie below. The layer decides
             // before the order does.
             auto* hud = tapRect(d, &d.floating(), "hud", 100, 100, 50, 50);
             tapRect(d, &d.sceneLayer(), "scene", 100, 100, 50, 50);
             return hud;
         },
         100, 100},
        {"a turned object is hit where it is drawn",
         [](Display& d) {
             auto* bar = tapRect(d, nullptr, "bar", 100, 100, 100, 10);
             // Turned upright, the bar covers x 95 to 105 and y 50 to 150, so (102, 140) is on it.
             // Lying flat it would reach only from y 95 to 105.
             bar->rotation = 90;
             return bar;
         },
         102, 140},
        {"a turned object is missed where it no longer is",
         [](Display& d) {
             // The point (140, 100) lies inside the flat bar, so a test that ignored the rotation
             // would report a hit.
             tapRect(d, nullptr, "bar", 100, 100, 100, 10)->rotation = 90;
             return nullptr;
         },
         140, 100},
        {"a clipping group keeps points outside its rectangle away",
         [](Display& d) {
             auto* below = tapRect(d, nullptr, "below", 100, 100, 50, 50);
             // Here x 110 is inside the rectangle, which spans 75 to 125, but past the clip edge
             // at 90, so the tap goes to the object underneath.
             tapRect(d, leftClip(d), "clipped", 100, 100, 50, 50);
             return below;
         },
         110, 100},
        {"inside the clip rectangle the clipped object is hit",
         [](Display& d) {
             return tapRect(d, leftClip(d), "clipped", 100, 100, 50, 50);
         },
         80, 100},
        {"a group with a touch handler spans its children",
         [](Display& d) {
             auto* button = d.newGroup(nullptr);
             button->x = 200, button->y = 200;
             button->onTouch = [](const eng::TouchEvent&) { return true; };
             // The child has no handler of its own. It gives the group its extent, x 180 to 220
             // and y 190 to 210, and the hit is reported as the group.
             d.newRect(button, 0, 0, 40, 20);
             return button;
         },
         215, 205, true},
        {"a touch query skips tap-only objects",
         [](Display& d) {
             auto* below = d.newRect(nullptr, 100, 100, 50, 50);
             below->onTouch = [](const eng::TouchEvent&) { return true; };
             // The upper object has only a tap listener, so for a touch it counts as having none
             // and does not block.
             tapRect(d, nullptr, "tapOnly", 100, 100, 50, 50);
             return below;
         },
         100, 100, true},
        {"an opaque-only image is hit on its opaque pixels",
         [](Display& d) {
             tapRect(d, nullptr, "below", 100, 100, 50, 50);
             return halfOpaqueLayer(d);
         },
         110, 100},
        {"an opaque-only image lets taps through its clear pixels",
         [](Display& d) {
             auto* below = tapRect(d, nullptr, "below", 100, 100, 50, 50);
             halfOpaqueLayer(d);
             return below;
         },
         90, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Display d;
        // The fixture's picture is found relative to this root, so it must be set before the scene
        // is built.
        d.setAssetRoot(fixture::scratchDir().string());
        DisplayObject* want = c.build(d);
        EXPECT_EQ(d.hitTest(c.x, c.y, c.wantTouch), want);
        auto all = d.hitTestAll(c.x, c.y, c.wantTouch);
        // The single query and the full list must agree on the topmost object, and an empty list
        // stands for nullptr.
        EXPECT_EQ(all.empty() ? nullptr : all.front(), want);
    }
}

TEST(DisplayHitTest, AllHitsComeTopmostFirst) {
    Display d;
    auto* bottom = tapRect(d, &d.sceneLayer(), "bottom", 100, 100, 50, 50);
    auto* g = d.newGroup(&d.sceneLayer());
    auto* middle = tapRect(d, g, "middle", 100, 100, 50, 50);
    d.newRect(g, 100, 100, 50, 50);  // no listener
    auto* top = tapRect(d, &d.floating(), "top", 100, 100, 50, 50);
    tapRect(d, &d.floating(), "elsewhere", 300, 300, 10, 10);
    // The floating layer comes first, then the later group of the scene layer. The rectangle
    // without a listener and the one elsewhere are left out.
    EXPECT_EQ(d.hitTestAll(100, 100, false), (std::vector<DisplayObject*>{top, middle, bottom}));
}

// --- images and text ---------------------------------------------------------

TEST(DisplayImage, NaturalSizeComesFromTheFileAndMissingFilesAreEmpty) {
    static const std::string pic = fixture::writePng("size.png", 7, 3, [](int, int) {
        return fixture::Rgba{0, 0, 0, 255};
    });
    Display d;
    d.setAssetRoot(fixture::scratchDir().string());
    auto* img = d.newImageNatural(nullptr, pic);
    EXPECT_FLOAT_EQ(img->width(), 7);
    EXPECT_FLOAT_EQ(img->height(), 3);
    // A given size changes only how large the picture is drawn. The natural size still reports the
    // file's pixels.
    auto* sized = d.newImage(nullptr, pic, 70, 30);
    EXPECT_FLOAT_EQ(sized->width(), 70);
    EXPECT_EQ(sized->naturalWidth(), 7);
    // A missing file still yields an object, with width 0, so callers get no null pointer.
    auto* missing = d.newImageNatural(nullptr, "Images/none.png");
    EXPECT_FLOAT_EQ(missing->width(), 0);
    EXPECT_FALSE(d.pixelOpaque("Images/none.png", 0, 0));
}

TEST(DisplayText, MeasuresWithTheFontAndWrapsToItsWidth) {
    Display d;
    d.setFontPath(fixture::fontPath());
    // The fourth value is the wrap width, and 0 means no wrapping. The size limits are loose,
    // since exact glyph widths depend on the font.
    auto* one = d.newText(nullptr, {"Level 1", 160, 20, 0, 22});
    EXPECT_GT(one->width(), 40);
    EXPECT_LT(one->width(), 120);
    EXPECT_GT(one->height(), 20);
    EXPECT_EQ(one->layout().lines.size(), 1u);

    const std::string quote = "The quick brown fox jumps over the lazy dog again and again";
    auto* wrapped = d.newText(nullptr, {quote, 160, 240, 120, 15, eng::TextAlign::Left});
    // Wrapped text reports the width it was given, not that of its longest line.
    EXPECT_FLOAT_EQ(wrapped->width(), 120);
    ASSERT_GT(wrapped->layout().lines.size(), 2u);
    std::string rejoined;
    for (auto& l : wrapped->layout().lines) {
        EXPECT_LE(l.width, 120);
        // Joining the lines with one space must give the quote again, which shows that a break
        // takes up just the space and loses no word.
        rejoined += (rejoined.empty() ? "" : " ") + l.text;
    }
    EXPECT_EQ(rejoined, quote);
    EXPECT_FLOAT_EQ(wrapped->height(), wrapped->layout().lineHeight * float(wrapped->layout().lines.size()));

    float before = one->width();
    // Changing the text measures it anew, so the width is right without waiting for a frame.
    one->setText("Level 100");
    EXPECT_GT(one->width(), before);
}

TEST(DisplayText, MissingFontGivesAnEstimate) {
    Display d;
    // Without a font the size is estimated from the text. Only being above zero is promised, so
    // layout still has something to work with.
    d.setFontPath("/nonexistent/font.ttf");
    auto* t = d.newText(nullptr, {"abcd", 0, 0, 0, 20});
    EXPECT_GT(t->width(), 0);
    EXPECT_GT(t->height(), 0);
}

// --- sprites -----------------------------------------------------------------

struct SpriteCase {
    const char* name;
    // A sequence lists its name, first sheet frame, frame count, duration of one run in ms and
    // number of runs, where 0 runs on without end.
    eng::Sequence seq;
    std::vector<float> steps;  // advance calls, ms
    int frame;                 // expected frame within the sequence
    int loops, ended;          // events seen
    bool playing;
};

TEST(DisplaySprite, FramesEventsAndEndings) {
    // At 60 fps, 189 steps make 3150 ms. With 5000 / 32 = 156.25 ms a frame that is 20.16 frames,
    // so the 21st shows. Many small steps must add up without drifting into a neighbour.
    const float f60 = 1000.0f / 60;
    auto frames = [&](int n) { return std::vector<float>(size_t(n), f60); };
    const SpriteCase cases[] = {
        // 25 frames over 29000 ms: frame 23 begins at 22 * 1160 = 25520 ms.
        {"just before a frame begins", {"boom", 1, 25, 29000, 0}, {25519.9f}, 22, 0, 0, true},
        {"as a frame begins", {"boom", 1, 25, 29000, 0}, {25519.9f, 0.1f}, 23, 0, 0, true},
        // 32 frames over 5000 ms, stepped at 60 fps: 3150 ms falls on frame 21.
        {"frame clock stepping", {"boom", 1, 32, 5000, 0}, frames(189), 21, 0, 0, true},
        {"a looping run wraps and says so", {"fly", 1, 2, 100, 0}, {250}, 2, 2, 0, true},
        {"n runs end after the last", {"fly", 1, 2, 100, 2}, {150, 100}, 2, 1, 1, false},
        {"a finite run ends on its last frame", {"flame", 4, 16, 1200, 1}, frames(80), 16, 0, 1, false},
        {"just short of the end", {"flame", 4, 16, 1200, 1}, {1199}, 16, 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Display d;
        auto* s = d.newSprite(nullptr, {"sheet.png", 10, 10, 40}, {c.seq});
        int loops = 0, ended = 0;
        s->onSpriteEvent = [&](const eng::SpriteEvent& e) {
            // Each comparison adds 0 or 1. Two runs of 100 ms give one Loop between them and then
            // one Ended, not a second Loop. One step of 250 ms on an endless run gives both of its
            // wraps.
            loops += e.phase == eng::SpritePhase::Loop;
            ended += e.phase == eng::SpritePhase::Ended;
        };
        s->play();
        for (float ms : c.steps) d.advanceSprites(ms);
        EXPECT_EQ(s->frame(), c.frame);
        // Frames count from 1 in the sequence and on the sheet, hence the minus one: frame 16 of a
        // sequence starting at 4 is sheet frame 19.
        EXPECT_EQ(s->sheetFrame(), c.seq.start + c.frame - 1);
        EXPECT_EQ(loops, c.loops);
        EXPECT_EQ(ended, c.ended);
        EXPECT_EQ(s->isPlaying(), c.playing);
    }
}

TEST(DisplaySprite, StillUntilPlayedPauseKeepsTheFrameAndSequencesSwitch) {
    Display d;
    auto* s = d.newSprite(nullptr, {"sheet.png", 73, 257, 20},
                          {{"pilot", 1, 4, 200, 0}, {"flame", 4, 16, 1200, 1}});
    EXPECT_FLOAT_EQ(s->width(), 73);
    EXPECT_FLOAT_EQ(s->height(), 257);
    // A sprite does not start by itself, so this time passes without effect.
    d.advanceSprites(500);
    EXPECT_EQ(s->frame(), 1);
    s->play();
    // Four frames in 200 ms are 50 ms each, so 120 ms falls in the third.
    d.advanceSprites(120);
    EXPECT_EQ(s->frame(), 3);
    s->pause();
    d.advanceSprites(1000);
    EXPECT_EQ(s->frame(), 3);
    s->play();
    // Time picks up where the pause left it, at 120 + 50 = 170 ms, which is in the fourth frame.
    // The second spent paused does not count.
    d.advanceSprites(50);
    EXPECT_EQ(s->frame(), 4);
    // Switching goes to the first frame of the new sequence and stops, so play has to be called
    // again to run it.
    s->setSequence("flame");
    EXPECT_EQ(s->sequence(), "flame");
    EXPECT_EQ(s->sheetFrame(), 4);
    EXPECT_FALSE(s->isPlaying());
    s->setFrame(16);
    EXPECT_EQ(s->sheetFrame(), 19);
}

TEST(DisplaySprite, RemovingASpriteFromItsOwnEventStopsIt) {
    Display d;
    auto* s = d.newSprite(nullptr, {"sheet.png", 10, 10, 4}, {{"fly", 1, 2, 100, 0}});
    int loops = 0;
    s->onSpriteEvent = [&](const eng::SpriteEvent& e) {
        if (e.phase != eng::SpritePhase::Loop) return;
        ++loops;
        // The sprite goes while advanceSprites is still working on it. That holds because removal
        // only marks the object, and its memory stays until collectGarbage.
        e.target->removeSelf();
    };
    s->play();
    // 450 ms would wrap this 100 ms run four times. The removal at the first wrap must cut off the
    // rest of the step and also the next call.
    d.advanceSprites(450);
    d.advanceSprites(450);
    EXPECT_EQ(loops, 1);
    d.collectGarbage();
}

}  // namespace
