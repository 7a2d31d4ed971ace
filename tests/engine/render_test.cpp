/*
 * Renders small scenes into virtual windows and compares single pixels with expected colours. A
 * test builds a display tree, draws it with metrics for the window size, then probes it in content
 * points, which at() turns into pixels with those same metrics. So metrics and renderer must
 * always belong to the frame being probed. Pictures are written to the scratch folder first and
 * found there by relative name, since that folder is the asset root of both display and renderer.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "engine/display.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "image_fixture.h"

namespace {

using fixture::Rgba;

class RenderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Has to come before SDL starts its video part, which reads the variable then. The last 0
        // keeps a driver already set in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        SDL_InitSubSystem(SDL_INIT_VIDEO);
    }
    static void TearDownTestSuite() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    void SetUp() override {
        display.setAssetRoot(fixture::scratchDir().string());
        display.setFontPath(fixture::fontPath());
    }

    // Draw the display into a w x h virtual window.
    void draw(int w = 320, int h = 480) {
        metrics = eng::ScreenMetrics::forWindow(w, h);
        // A new renderer for every call, so no picture cached by an earlier one carries over. A
        // test that wants a second frame from the same renderer calls renderer->draw itself.
        renderer = std::make_unique<eng::Renderer>(true, "test", w, h, fixture::fontPath(),
                                                   fixture::scratchDir().string());
        ASSERT_TRUE(renderer->ok());
        renderer->draw(display, metrics, nullptr);
    }

    // Colour at a content point of the last frame.
    Rgba at(float cx, float cy) {
        std::uint8_t p[4] = {};
        // In a 640 x 960 window the scale is 2 and the offsets are 0, so content point (90, 100)
        // is read at pixel (180, 200).
        int px = int(metrics.offsetX + cx * metrics.scale), py = int(metrics.offsetY + cy * metrics.scale);
        EXPECT_TRUE(renderer->pixel(px, py, p)) << cx << "," << cy;
        return {p[0], p[1], p[2], p[3]};
    }

    eng::Display display;
    eng::ScreenMetrics metrics;
    std::unique_ptr<eng::Renderer> renderer;
};

// Compares red, green and blue and ignores alpha. The tolerance absorbs rounding in blending and
// scaling; the channels widen to int before subtracting, so a negative difference does not wrap.
bool near(Rgba got, Rgba want, int tol = 6) {
    return std::abs(got.r - want.r) <= tol && std::abs(got.g - want.g) <= tol && std::abs(got.b - want.b) <= tol;
}

std::string str(Rgba c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," + std::to_string(c.a);
}

const Rgba black{0, 0, 0, 255}, red{255, 0, 0, 255}, blue{0, 0, 255, 255}, white{255, 255, 255, 255};

struct Probe {
    float x, y;
    Rgba want;
};

struct RenderCase {
    const char* name;
    std::function<void(eng::Display&)> build;
    // Points chosen close to both sides of an edge. For the circle of radius 20 at (100, 100),
    // (100, 82) is 18 from the centre and lit, while (84, 84) is about 22.6 away and dark, though
    // a square of that size would cover it.
    std::vector<Probe> probes;
    // The default window shows one pixel per content point with no margins.
    int w = 320, h = 480;
};

TEST_F(RenderTest, DrawsTheTreeWhereItIs) {
    // Static so that the capture-free build functions below can name it; the file is written once.
    static const std::string halves = fixture::writePng("halves.png", 20, 10, [](int x, int) {
        return x < 10 ? Rgba{255, 0, 0, 255} : Rgba{0, 0, 255, 255};
    });
    static const std::string sheet = fixture::writePng("sheet.png", 20, 20, [](int x, int y) {
        // Pixel (5, 15) gives 1 * 2 + 0 = 2, the white cell.
        int frame = (y / 10) * 2 + x / 10;  // row-major: red, blue / white, black
        const Rgba colours[] = {{255, 0, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}, {0, 0, 0, 255}};
        return colours[frame];
    });
    const RenderCase cases[] = {
        {"a red rect where it stands",
         [](eng::Display& d) { d.newRect(nullptr, 100, 100, 40, 40)->setFillColor(1, 0, 0); },
         {{100, 100, red}, {85, 85, red}, {125, 100, black}, {100, 125, black}}},
        {"a turned rect",
         [](eng::Display& d) {
             auto* r = d.newRect(nullptr, 160, 240, 100, 10);
             r->setFillColor(1, 0, 0);
             // The bar now covers x 155 to 165 and y 190 to 290. (160, 280) is lit only because of
             // the turn, and (200, 240) would be lit without it.
             r->rotation = 90;
         },
         {{160, 280, red}, {200, 240, black}}},
        {"alpha multiplies through groups and the scene fade",
         [](eng::Display& d) {
             auto* g = d.newGroup(&d.sceneLayer());
             g->alpha = 0.5f;
             // The fade multiplies with the group's own alpha: 255 * 0.5 * 0.5 is about 64 for the
             // white rect on black.
             d.setSceneFade(g, 0.5f);
             d.newRect(g, 100, 100, 40, 40);
         },
         {{100, 100, {64, 64, 64, 255}}}},
        {"a hidden group draws nothing",
         [](eng::Display& d) {
             auto* g = d.newGroup(nullptr);
             g->isVisible = false;
             d.newRect(g, 100, 100, 40, 40);
         },
         {{100, 100, black}}},
        {"an image mirrored by a negative scale",
         [](eng::Display& d) {
             auto* img = d.newImage(nullptr, halves, 100, 50);
             img->x = 160, img->y = 240;
             // The picture spans x 110 to 210 either way; mirrored, its blue half lies on the left
             // and its red half on the right.
             img->xScale = -1;
         },
         {{130, 240, blue}, {190, 240, red}}},
        {"a sprite shows its sheet frame, row-major",
         [](eng::Display& d) {
             auto* s = d.newSprite(nullptr, {sheet, 10, 10, 4}, {{"all", 1, 4, 400, 0}});
             s->x = 50, s->y = 50;
             s->xScale = s->yScale = 4;
             auto* s2 = d.newSprite(nullptr, {sheet, 10, 10, 4}, {{"all", 1, 4, 400, 0}});
             s2->x = 150, s2->y = 50;
             s2->xScale = s2->yScale = 4;
             // Frames count from 1, so 3 is the cell at index 2: second row, first column, white.
             // The first sprite is left on its starting frame, red.
             s2->setFrame(3);
         },
         {{50, 50, red}, {150, 50, white}}},
        {"a sheet of several rows, its last one short",
         [](eng::Display& d) {
             static const std::string rows = fixture::writePng("rows.png", 30, 20, [](int x, int y) {
                 const int frame = (y / 10) * 3 + x / 10;  // five frames, the sixth cell spare
                 return frame == 4 ? Rgba{0, 0, 255, 255} : Rgba{255, 0, 0, 255};
             });
             auto* s = d.newSprite(nullptr, {rows, 10, 10, 5}, {{"all", 1, 5, 500, 0}});
             s->x = 50, s->y = 50;
             s->xScale = s->yScale = 4;
             // Frame 5 is index 4. With three cells in a row that is row 1, column 1, the one blue
             // cell; a wrong column count would land on red.
             s->setFrame(5);
         },
         {{50, 50, blue}}},
        {"clipped children stay inside the clip",
         [](eng::Display& d) {
             auto* g = d.newGroup(nullptr);
             g->clip = true;
             // The clip ends at x = 100, halfway through a rect that spans 80 to 120.
             g->clipLeft = 0, g->clipTop = 0, g->clipWidth = 100, g->clipHeight = 480;
             d.newRect(g, 100, 100, 40, 40);
         },
         {{90, 100, white}, {110, 100, black}}},
        {"margins of a wide window show content beyond the area",
         [](eng::Display& d) { d.newRect(nullptr, -100, 240, 40, 40)->setFillColor(1, 0, 0); },
         {{-100, 240, red}, {160, 240, black}},
         1024, 768},
        {"a circle is round",
         [](eng::Display& d) { d.newCircle(nullptr, 100, 100, 20); },
         {{100, 100, white}, {100, 82, white}, {84, 84, black}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh display and renderer for every case, so nothing drawn before can satisfy a probe
        // and pass 1 really is a first draw.
        eng::Display d;
        d.setAssetRoot(fixture::scratchDir().string());
        c.build(d);
        // For the 1024 x 768 case the height decides: 768 / 480 = 1.6 pixels a point. The content
        // is then 512 pixels wide with 256 on either side, so content x -100 falls on pixel 256 -
        // 160 = 96, inside the window.
        metrics = eng::ScreenMetrics::forWindow(c.w, c.h);
        renderer = std::make_unique<eng::Renderer>(true, "test", c.w, c.h, fixture::fontPath(),
                                                   fixture::scratchDir().string());
        ASSERT_TRUE(renderer->ok());
        // The first draw stretches the pictures; from the second on they
        // come from copies at their drawn size.
        for (int pass = 1; pass <= 2; ++pass) {
            renderer->draw(d, metrics, nullptr);
            for (const auto& p : c.probes) {
                Rgba got = at(p.x, p.y);
                EXPECT_TRUE(near(got, p.want)) << "draw " << pass << " at " << p.x << "," << p.y << " got "
                                               << str(got) << " want " << str(p.want);
            }
        }
    }
}

TEST_F(RenderTest, MaskShowsTheGroupOnlyThroughItsLightPart) {
    // Left half light, right half dark; 40 x 40 centred on the mask centre.
    static const std::string mask = fixture::writePng("mask.png", 40, 40, [](int x, int) {
        return x < 20 ? Rgba{255, 255, 255, 255} : Rgba{0, 0, 0, 255};
    });
    auto* level = display.newGroup(&display.sceneLayer());
    display.newRect(level, 160, 240, 320, 480)->setFillColor(1, 0, 0);
    level->setMask(mask);
    level->maskX = 100, level->maskY = 100;
    auto* hud = display.newRect(&display.floating(), 300, 20, 20, 20);  // never masked
    hud->setFillColor(0, 0, 1);
    // Two pixels a point, so the mask has to be scaled along with the content. It covers x 80 to
    // 120, light up to 100 and dark beyond.
    draw(640, 960);
    EXPECT_TRUE(near(at(90, 100), red)) << str(at(90, 100));
    EXPECT_TRUE(near(at(110, 100), black)) << str(at(110, 100));
    EXPECT_TRUE(near(at(200, 200), black)) << str(at(200, 200));  // outside the picture
    EXPECT_TRUE(near(at(300, 20), blue)) << str(at(300, 20));
    // The mask centre moves the lit patch.
    level->maskX = 250;
    renderer->draw(display, metrics, nullptr);
    // The light half now spans x 230 to 250, so the old spot lies outside the picture and is
    // hidden.
    EXPECT_TRUE(near(at(90, 100), black));
    EXPECT_TRUE(near(at(240, 100), red));
}

TEST_F(RenderTest, TextIsDrawnInsideItsBoxInItsColour) {
    auto* t = display.newText(nullptr, {"MMMM", 160, 240, 0, 40});
    t->setFillColor(1, 1, 1);
    draw();
    int lit = 0;
    // Walks the middle row across the text box and counts bright points instead of naming exact
    // ones, since where the strokes fall depends on the font.
    for (float x = 160 - t->width() / 2; x < 160 + t->width() / 2; x += 1) lit += at(x, 240).r > 128;
    EXPECT_GT(lit, 10);
    EXPECT_TRUE(near(at(160 + t->width() / 2 + 5, 240), black));
}

TEST_F(RenderTest, PhysicsDebugViewOutlinesBodiesRedAndSensorsGreen) {
    eng::Physics physics(display);
    auto* solid = display.newRect(nullptr, 100, 100, 40, 40);
    // Hidden, so any colour found must come from the debug outlines and not from the rect itself.
    solid->isVisible = false;
    physics.addBody(solid, {});
    auto* sensor = display.newRect(nullptr, 200, 100, 40, 40);
    sensor->isVisible = false;
    eng::BodyDef def;
    def.isSensor = true;
    physics.addBody(sensor, def);
    metrics = eng::ScreenMetrics::forWindow(320, 480);
    renderer = std::make_unique<eng::Renderer>(true, "test", 320, 480, fixture::fontPath(),
                                               fixture::scratchDir().string());
    // Passing the physics world turns the outlines on; the draw() helper passes null, which is why
    // this test sets up its renderer by hand.
    renderer->draw(display, metrics, &physics);
    EXPECT_TRUE(near(at(100, 80), red)) << str(at(100, 80));  // top edge
    EXPECT_TRUE(near(at(100, 100), black));                    // outline only
    EXPECT_TRUE(near(at(200, 80), {0, 255, 0, 255})) << str(at(200, 80));
}

TEST_F(RenderTest, SavesAPngOfTheFrameAndSurvivesMissingImages) {
    display.newImage(nullptr, "Images/missing.png", 50, 50);
    // Drawn after the image whose file does not exist, to show that the rest of the frame still
    // appears.
    display.newRect(nullptr, 10, 10, 20, 20)->setFillColor(0, 0, 1);
    draw();
    auto file = (fixture::scratchDir() / "frame.png").string();
    ASSERT_TRUE(renderer->savePNG(file));
    SDL_Surface* s = IMG_Load(file.c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 320);
    EXPECT_EQ(s->h, 480);
    SDL_FreeSurface(s);
    // Read before the resize below, while metrics still describe the 320 x 480 frame.
    EXPECT_TRUE(near(at(10, 10), blue));
    int w, h;
    renderer->windowSize(w, h);
    EXPECT_EQ(w, 320);
    renderer->resize(640, 960);
    renderer->windowSize(w, h);
    EXPECT_EQ(w, 640);
}

}  // namespace
