// The pictures the levels stand on: every one a built level shows is there,
// and a broken one that its rules depend on stops the level instead of
// changing its rules.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "support/asset_copy.h"
#include "testing/level_harness.h"
#include "game/myvars.h"

namespace {

namespace fs = std::filesystem;

std::string assetRoot() {
    const char* r = std::getenv("WOBI_ASSET_ROOT");
    return r ? r : WOBI_TEST_ASSET_ROOT;
}

// Each call builds a harness of its own, so a test on a broken tree shares none with the test on
// the real one.
std::unique_ptr<game::LevelHarness> harnessOn(const std::string& root) {
    game::HarnessOptions o;
    o.audio = false;
    o.assetRoot = root;
    return std::make_unique<game::LevelHarness>(o);
}

// Every picture in a display tree, by the path it was asked for.
void picturesIn(const eng::DisplayObject* o, std::vector<std::string>& out) {
    if (!o) return;
    // The casts rest on kind() alone. Groups are walked depth first, and a picture shown twice is
    // listed twice.
    if (o->kind() == eng::ObjectKind::Image) out.push_back(static_cast<const eng::Image*>(o)->path());
    if (o->kind() == eng::ObjectKind::Sprite) out.push_back(static_cast<const eng::Sprite*>(o)->sheet().path);
    if (o->kind() == eng::ObjectKind::Group) {
        const auto* g = static_cast<const eng::Group*>(o);
        for (size_t i = 0; i < g->numChildren(); ++i) picturesIn(g->child(i), out);
    }
}

// Depth first, the first text that contains part, or null. An empty part would match the first
// text met.
const eng::Text* textIn(const eng::DisplayObject* o, const std::string& part) {
    if (!o) return nullptr;
    if (o->kind() == eng::ObjectKind::Text) {
        const auto* t = static_cast<const eng::Text*>(o);
        return t->text().find(part) != std::string::npos ? t : nullptr;
    }
    if (o->kind() != eng::ObjectKind::Group) return nullptr;
    const auto* g = static_cast<const eng::Group*>(o);
    for (size_t i = 0; i < g->numChildren(); ++i)
        if (const eng::Text* t = textIn(g->child(i), part)) return t;
    return nullptr;
}

TEST(LevelAssets, EveryPictureABuiltLevelShowsIsBuilt) {
    auto h = harnessOn(assetRoot());
    int built = 0;
    for (int n = 1; n <= game::kLevelCount; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        // A false return is accepted as long as the level's scene is the current one all the same.
        ASSERT_TRUE(h->enterLevel(n) || h->engine().scenes.current() == game::levelSceneId(n));
        game::LevelScene* lvl = h->level();
        if (!lvl) continue;  // not built: its stand-in says so
        ++built;
        EXPECT_EQ(lvl->missing(), "");
        std::vector<std::string> pictures;
        // Both layers are searched, since objects in the floating layer are not reached from the
        // scene layer.
        picturesIn(&h->engine().display.sceneLayer(), pictures);
        picturesIn(&h->engine().display.floating(), pictures);
        for (const std::string& p : pictures) {
            int w = 0, hgt = 0;
            // The file test comes first and also rejects a folder of that name; only then is the
            // engine asked to read the picture's size.
            EXPECT_TRUE(fs::is_regular_file(assetRoot() + "/" + p) && h->engine().display.imageSize(p, w, hgt))
                << p << " is shown by level " << n << " but not built";
        }
    }
    // Levels without a scene are skipped above, so this floor keeps the test from passing with few
    // or none checked.
    EXPECT_GE(built, 70);
}

// --- A copied asset tree with one picture broken ------------------------------

std::uint32_t crc32(const std::string& bytes) {
    // The checksum PNG puts after each chunk, worked out bit by bit. 0u - (c & 1u) is all ones
    // when the low bit is set and 0 otherwise, so the polynomial is mixed in only for a set bit.
    std::uint32_t c = 0xffffffffu;
    for (unsigned char b : bytes) {
        c ^= b;
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// High byte first, as PNG wants it: 60000 becomes 00 00 EA 60.
std::string be32(std::uint32_t v) {
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

// A PNG whose header claims 60000 x 60000 pixels (14 GB once decoded).
std::string hugeHeaderPng() {
    // The length 5 must be given, as the text holds zero bytes and would otherwise end after two.
    // Width, height and these five make the 13 bytes announced below.
    const std::string ihdr = "IHDR" + be32(60000) + be32(60000) + std::string("\x08\x06\x00\x00\x00", 5);
    const std::string iend = "IEND";
    // Each checksum covers the chunk's type and data but not its length. Both are right, so a
    // reader that checks them still gets as far as the claimed size; no pixel data follows.
    return std::string("\x89PNG\r\n\x1a\n", 8) + be32(13) + ihdr + be32(crc32(ihdr)) + be32(0) + iend +
           be32(crc32(iend));
}

enum class Break { Remove, Truncate, Empty, Folder, Clear, HugeHeader };

// file has to be a symbolic link, or read_symlink throws. The link is removed before anything is
// written, because writing through it would change the real picture.
void breakFile(const fs::path& file, Break how) {
    const std::string real = fs::read_symlink(file).string();
    fs::remove(file);
    switch (how) {
        case Break::Remove: return;
        case Break::Truncate: {
            std::ifstream in(real, std::ios::binary);
            // 200 bytes keep the signature and the size header, so the file begins like a picture
            // and then breaks off.
            std::string head(200, '\0');
            in.read(head.data(), 200);
            std::ofstream(file, std::ios::binary) << head;
            return;
        }
        case Break::Empty: std::ofstream(file, std::ios::binary).flush(); return;
        case Break::Folder: fs::create_directories(file); return;
        case Break::Clear: {
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 320, 480, 32, SDL_PIXELFORMAT_RGBA32);
            // Colour 0 has alpha 0 too: the picture decodes well but has no opaque pixel to trace.
            SDL_FillRect(s, nullptr, 0);
            IMG_SavePNG(s, file.c_str());
            SDL_FreeSurface(s);
            return;
        }
        case Break::HugeHeader: std::ofstream(file, std::ios::binary) << hugeHeaderPng(); return;
    }
}

struct BrokenCase {
    const char* name;
    const char* file;
    Break how;
    int level;
    const char* missing;  // what the level says it lacks; "" = it plays on
};

class BrokenAsset : public ::testing::TestWithParam<BrokenCase> {
protected:
    // Runs after a fatal failure as well. The test's harness is local to its body and gone by now,
    // and the error code keeps a failed removal from throwing.
    void TearDown() override {
        std::error_code ec;
        if (!tree.empty()) fs::remove_all(tree, ec);
    }
    fs::path tree;
};

TEST_P(BrokenAsset, LevelStopsAndSaysWhatIsMissing) {
    const BrokenCase& c = GetParam();
    // Stored in the fixture before anything is broken, so the copy is removed even if a later step
    // fails.
    tree = testsupport::linkedAssetCopy(c.name);
    breakFile(tree / c.file, c.how);
    auto h = harnessOn(tree.string());
    ASSERT_TRUE(h->enterLevel(c.level));
    game::LevelScene* lvl = h->level();
    ASSERT_NE(lvl, nullptr);
    if (!*c.missing) {
        // A picture that only looks: the level plays as ever.
        EXPECT_EQ(lvl->outcome(), game::Outcome::Ready);
        EXPECT_TRUE(h->tapTitleCard());
        return;
    }
    // The same line is expected in three places: from the level itself, in the console and as the
    // error of the refused play.
    const std::string line = "level " + std::to_string(c.level) + " cannot be played: " + c.missing;
    EXPECT_EQ(lvl->outcome(), game::Outcome::Unplayable);
    EXPECT_EQ(lvl->unplayableLine(), line);
    EXPECT_TRUE(h->engine().console.contains(line));
    EXPECT_NE(textIn(lvl->group(), c.missing), nullptr) << "the screen does not say what is missing";
    EXPECT_EQ(lvl->titleCard(), nullptr);
    // The player is taken back to the menu; a tool refuses to play it.
    EXPECT_TRUE(h->kit().waitForScene("menu", 3000));
    // From here on lvl is left alone, since the menu has taken its scene's place; the expected
    // line is a string of the test's own.
    game::SwipeScript s;
    s.actions.push_back({game::ScriptAction::Kind::Swipe, 0, 160, 300, 160, 200, 100, 1});
    const game::PlayResult r = h->playLevel(c.level, s, 2000);
    EXPECT_EQ(r.kind, game::PlayResult::Kind::Refused);
    EXPECT_EQ(r.error, line);
}

// The message repeats the path, so the two constants have to change together.
constexpr const char* kPath2 = "Images/lvlImages/lvl2UL.png";
constexpr const char* kNoPath2 = "no path outline in Images/lvlImages/lvl2UL.png";

// A case's name serves both as test name and as name of its asset copy, so it must be unique and
// keep to letters and digits. The level given has to be one that uses the broken file.
INSTANTIATE_TEST_SUITE_P(
    Assets, BrokenAsset,
    ::testing::Values(
        BrokenCase{"PathDeleted", kPath2, Break::Remove, 2, kNoPath2},
        BrokenCase{"PathTruncated", kPath2, Break::Truncate, 2, kNoPath2},
        BrokenCase{"PathEmpty", kPath2, Break::Empty, 2, kNoPath2},
        BrokenCase{"PathIsAFolder", kPath2, Break::Folder, 2, kNoPath2},
        BrokenCase{"PathFullyClear", kPath2, Break::Clear, 2, kNoPath2},
        BrokenCase{"PathHugeHeader", kPath2, Break::HugeHeader, 2, kNoPath2},
        BrokenCase{"FlowerBroken", "Images/lily/lilyUL.png", Break::Truncate, 3,
                   "no flower outline in Images/lily/lilyUL.png"},
        BrokenCase{"HazardBroken", "Images/lvlImages/bar/Desert/scorpion.png", Break::Empty, 7,
                   "no hazard outline in Images/lvlImages/bar/Desert/scorpion.png"},
        BrokenCase{"SkinOnlyLooks", "Images/Wobis/1.png", Break::Remove, 2, ""},
        BrokenCase{"TitleCardOnlyLooks", "Images/titles/1.png", Break::Truncate, 2, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
