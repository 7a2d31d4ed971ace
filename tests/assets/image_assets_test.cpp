// The built pictures against the catalogue that drives their build and
// against the game's own asset tables: every file there, at its pixel size,
// every sheet a grid of its frames (only its last row short), none wider or
// taller than the 4096 pixels many GPUs take at most, every traced picture with an
// opaque area on the canvas of the picture it serves.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/myvars.h"

namespace {

constexpr int kMaxTextureSide = 4096;

// One catalogue line. frames stays 0 for a plain picture, and the tests use that to tell it from a
// sheet. For a sheet, width and height cover the whole grid, not one frame.
struct Entry {
    std::string path;
    int width = 0, height = 0;
    int frames = 0, frameW = 0, frameH = 0;  // sprite sheets only
    bool traced = false;
    std::string pair;  // the drawn picture a traced outline belongs to
    // Counted from 1 within its own catalogue file, so two entries from different files can share
    // a number.
    int line = 0;
};

// The environment variable wins over the root compiled in, so one binary can check another asset
// tree without a rebuild.
std::string assetRoot() {
    const char* r = std::getenv("WOBI_ASSET_ROOT");
    return r ? r : WOBI_ASSET_ROOT;
}

// Appends to out. A bad line adds a test failure but does not stop the reading, so one run reports
// the bad lines of the whole file.
void readCatalogueFile(const std::string& file, std::vector<Entry>& out) {
    std::ifstream in(file);
    EXPECT_TRUE(in) << file << " not readable";
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        // Without a '#', find gives npos and substr keeps the whole line; "a b # note" becomes "a
        // b ".
        raw = raw.substr(0, raw.find('#'));
        std::istringstream ss(raw);
        Entry e;
        std::string source, opt;
        // A blank or comment-only line holds no word and is passed over in silence. It has been
        // counted already, so reported numbers still match the file.
        if (!(ss >> e.path)) continue;
        e.line = lineNo;
        // The fourth word has to be there for the line to count as complete, but its value is not
        // kept.
        if (!(ss >> e.width >> e.height >> source)) {
            ADD_FAILURE() << "catalogue line " << lineNo << " is incomplete: " << raw;
            continue;
        }
        while (ss >> opt) {
            if (opt == "traced") {
                e.traced = true;
            } else if (opt.rfind("pair=", 0) == 0) {
                e.pair = opt.substr(5);
            } else if (opt.rfind("sheet=", 0) == 0) {
                // The 6 skips "sheet=": "sheet=18x63x66" gives 18 frames, each 63 wide and 66
                // high.
                if (std::sscanf(opt.c_str() + 6, "%dx%dx%d", &e.frames, &e.frameW, &e.frameH) != 3)
                    ADD_FAILURE() << "catalogue line " << lineNo << ": bad " << opt;
            } else {
                ADD_FAILURE() << "catalogue line " << lineNo << ": unknown option " << opt;
            }
        }
        // An entry with a bad option is still kept, so its path and size go on being checked.
        out.push_back(e);
    }
}

// catalogue.txt and every further catalogue-*.txt beside it.
std::vector<std::string> catalogueFiles() {
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    for (const auto& f : fs::directory_iterator(std::string(WOBI_SOURCE_DIR) + "/assets/images")) {
        const std::string name = f.path().filename().string();
        if (name.rfind("catalogue", 0) == 0 && f.path().extension() == ".txt") files.push_back(f.path().string());
    }
    // A directory is listed in no fixed order; sorting gives the entries, and so the failures, the
    // same order on every machine.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<Entry> readCatalogue() {
    std::vector<Entry> out;
    const std::vector<std::string> files = catalogueFiles();
    EXPECT_FALSE(files.empty()) << "assets/images/catalogue.txt not found";
    for (const std::string& file : files) readCatalogueFile(file, out);
    return out;
}

// Read once, on the first call, so failures from parsing show up in whichever test asks first. The
// vector never changes afterwards, which keeps the pointers find hands out valid to the end of the
// run.
const std::vector<Entry>& catalogue() {
    static const std::vector<Entry> c = readCatalogue();
    return c;
}

// The first entry with exactly this path, or null if none has it. A second entry with the same
// path would never be reached.
const Entry* find(const std::string& path) {
    for (const Entry& e : catalogue())
        if (e.path == path) return &e;
    return nullptr;
}

// Width and height from a PNG's IHDR chunk; false if the file is no PNG.
bool pngSize(const std::string& file, int& w, int& h) {
    std::ifstream in(file, std::ios::binary);
    // Only the first 24 bytes are needed: 8 of signature, 4 of chunk length, 4 of chunk type at
    // 12, then width at 16 and height at 20.
    unsigned char b[24] = {};
    if (!in.read(reinterpret_cast<char*>(b), sizeof b)) return false;
    const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(sig, sig + 8, b) || std::string(reinterpret_cast<char*>(b + 12), 4) != "IHDR") return false;
    // PNG stores its numbers high byte first: bytes 0, 0, 4, 110 make 4 * 256 + 110 = 1134.
    auto be32 = [](const unsigned char* p) { return int(p[0]) << 24 | int(p[1]) << 16 | int(p[2]) << 8 | int(p[3]); };
    w = be32(b + 16);
    h = be32(b + 20);
    return true;
}

// Share of pixels with alpha at least one half.
double opaqueShare(const std::string& file) {
    // A picture that cannot be loaded or converted gives -1, below any real share, so the caller's
    // minimum fails for it too.
    SDL_Surface* s = IMG_Load(file.c_str());
    if (!s) return -1;
    // RGBA32 puts the bytes in memory as red, green, blue, alpha on any machine, which is why
    // alpha is read at offset 3 below.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) return -1;
    long opaque = 0;
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by pitch, as SDL may pad a row beyond its w * 4 bytes.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) opaque += row[x * 4 + 3] >= 128;
    }
    const double share = double(opaque) / (double(rgba->w) * rgba->h);
    SDL_FreeSurface(rgba);
    return share;
}

TEST(ImageAssets, CatalogueListsEachPathOnce) {
    std::set<std::string> seen;
    for (const Entry& e : catalogue()) {
        EXPECT_TRUE(seen.insert(e.path).second) << e.path << " is listed twice (line " << e.line << ")";
        EXPECT_EQ(e.path.rfind("Images/", 0), 0u) << e.path;
        EXPECT_GT(e.width, 0) << e.path;
        EXPECT_GT(e.height, 0) << e.path;
    }
    EXPECT_FALSE(catalogue().empty());
}

TEST(ImageAssets, EveryCataloguedPictureIsBuiltAtItsSize) {
    for (const Entry& e : catalogue()) {
        int w = 0, h = 0;
        const std::string file = assetRoot() + "/" + e.path;
        // Skipping on failure keeps the sizes, still 0, from adding two misleading mismatches.
        if (!pngSize(file, w, h)) {
            ADD_FAILURE() << "missing or not a PNG: " << file;
            continue;
        }
        EXPECT_EQ(w, e.width) << e.path;
        EXPECT_EQ(h, e.height) << e.path;
        EXPECT_LE(std::max(w, h), kMaxTextureSide) << e.path << ": too large for a texture on many GPUs";
    }
}

TEST(ImageAssets, SpriteSheetsAreExactGridsOfTheirFrames) {
    int sheets = 0;
    for (const Entry& e : catalogue()) {
        if (!e.frames) continue;
        ++sheets;
        // These two must be fatal: a frame side of 0 would be a division by zero just below.
        ASSERT_GT(e.frameW, 0) << e.path;
        ASSERT_GT(e.frameH, 0) << e.path;
        EXPECT_EQ(e.width % e.frameW, 0) << e.path;
        EXPECT_EQ(e.height % e.frameH, 0) << e.path;
        const int cols = e.width / e.frameW, rows = e.height / e.frameH;
        // Together these two fix the number of rows. 20 frames in 6 columns need 4 rows: 24 >= 20
        // and 18 < 20. A fifth row would fail the second check, since 24 is not below 20.
        EXPECT_GE(cols * rows, e.frames) << e.path << ": the grid must hold its frames";
        EXPECT_LT(cols * (rows - 1), e.frames) << e.path << ": only the last row may have spare cells";
    }
    // The flower's sheet is one row of 18 frames of 63 x 66.
    const Entry* lily = find(game::myVars().lilyImg);
    ASSERT_NE(lily, nullptr);
    EXPECT_EQ(lily->frames, 18);
    EXPECT_EQ(lily->width, 18 * 63);
    EXPECT_EQ(lily->height, 66);
    EXPECT_GE(sheets, 1);
}

TEST(ImageAssets, TracedPicturesHaveAnOpaqueAreaOnTheirPicturesCanvas) {
    for (const Entry& e : catalogue()) {
        if (!e.traced) continue;
        const double share = opaqueShare(assetRoot() + "/" + e.path);
        EXPECT_GT(share, 0.02) << e.path << ": a traced outline needs an opaque area";
        if (e.pair.empty()) continue;
        const Entry* drawn = find(e.pair);
        if (!drawn) {
            ADD_FAILURE() << e.path << ": pair " << e.pair << " is not in the catalogue";
            continue;
        }
        // An outline serves one frame at a time, so beside a sheet it is measured against a single
        // frame, not the grid.
        const int w = drawn->frames ? drawn->frameW : drawn->width;
        const int h = drawn->frames ? drawn->frameH : drawn->height;
        EXPECT_EQ(e.width, w) << e.path << " must share the canvas of " << e.pair;
        EXPECT_EQ(e.height, h) << e.path << " must share the canvas of " << e.pair;
    }
}

// The paths the game's own tables hold are in the catalogue (and so built).
TEST(ImageAssets, GameTablesNameCataloguedPictures) {
    const game::MyVars& v = game::myVars();
    std::vector<std::string> named = {v.lilyImg, v.lilyUL};
    // The skin, world and level tables are read from index 1 up to and including their count.
    for (int i = 1; i <= game::kSkinCount; ++i) named.push_back(v.wobiArray[i]);
    for (int k = 1; k <= game::kWorldCount; ++k) named.push_back(v.bgImageArray[k]);
    named.insert(named.end(), v.rndImg.begin(), v.rndImg.end());
    EXPECT_FALSE(v.rndImg.empty());
    for (const std::string& p : named) EXPECT_NE(find(p), nullptr) << p << " is named by the game but not drawn";

    const Entry* ul = find(v.lilyUL);
    ASSERT_NE(ul, nullptr);
    EXPECT_TRUE(ul->traced);

    for (const Entry* hero : {find(v.wobiArray[1])}) {
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(hero->width, 100);
        EXPECT_EQ(hero->height, 100);
    }

    // Level pictures arrive level by level; each one that is drawn comes with
    // the outline its level traces, on the same canvas.
    const std::set<int> untraced = {1, 10, 20, 23, 28, 30, 32, 34, 40, 50, 60, 64, 65, 69, 70, 80};
    for (int n = 1; n <= game::kLevelCount; ++n) {
        // A level whose picture is not catalogued yet is passed over, so this loop does not demand
        // that every level has one.
        if (!find(v.lvlImage[n])) continue;
        if (untraced.count(n)) continue;
        const Entry* under = find(v.lvlUnder[n]);
        ASSERT_NE(under, nullptr) << "level " << n << " draws " << v.lvlImage[n] << " but has no " << v.lvlUnder[n];
        EXPECT_TRUE(under->traced) << v.lvlUnder[n];
        // The pair must name this level's own picture. That the two sizes agree is then checked by
        // the traced pictures test, which follows pair.
        EXPECT_EQ(under->pair, v.lvlImage[n]) << v.lvlUnder[n];
    }
    EXPECT_NE(find(v.lvlImage[10]), nullptr) << "the boss frame is shared by every boss level";
}

// Every picture path written out in the game's code is drawn.
TEST(ImageAssets, PathsInTheGameCodeAreCatalogued) {
    namespace fs = std::filesystem;
    // Matches only a path written as one whole string literal ending in .png; a path joined from
    // pieces at run time is not seen. Group 1 is the path without its quotes.
    const std::regex literal("\"(Images/[^\"]+\\.png)\"");
    int seen = 0;
    for (const auto& f : fs::recursive_directory_iterator(std::string(WOBI_SOURCE_DIR) + "/src/game")) {
        const std::string ext = f.path().extension().string();
        if (!f.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        std::ifstream in(f.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A default-made iterator marks the end of the matches. The iterators point into text, so
        // it has to outlive the loop.
        for (std::sregex_iterator m(text.begin(), text.end(), literal), end; m != end; ++m, ++seen)
            EXPECT_NE(find((*m)[1].str()), nullptr)
                << (*m)[1].str() << " (named in " << f.path().filename().string() << ") is not drawn";
    }
    // Without this, a pattern that matched nothing would let the test pass having checked no path.
    EXPECT_GT(seen, 0);
}

}  // namespace
