/*
 * Owns the tree of display objects, loads their pictures and fonts, plays sprites and finds the
 * objects under a point. A group owns its children: insert and detach pass that ownership on,
 * while removeSelf marks an object dead through onRemoved and parks it in the graveyard until
 * collectGarbage frees it. Pictures come from caches keyed by resolved path, and text is measured
 * with fonts cached by point size and weight. Hit-testing multiplies local transforms down from
 * the stage and takes the point back through the inverse. The assets must exist before images,
 * texts or sprites are built, because their constructors already use them.
 */
#include "display.h"

#include "png_rows.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <tuple>
#include <utility>

namespace eng {

// --- Affine ------------------------------------------------------------------

Affine Affine::operator*(const Affine& o) const {
    // The right-hand transform acts first: (p * c) maps a child's local point through c, then
    // through p. Swapping the operands gives a different result.
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

void Affine::apply(float x, float y, float& ox, float& oy) const {
    ox = a * x + c * y + tx;
    oy = b * x + d * y + ty;
}

Affine Affine::inverse() const {
    // The determinant is the area scale. When it is 0 the NaN offsets make both results of apply
    // NaN, so range tests written as "inside if a <= v and v <= b" fail and the object cannot be
    // hit.
    float det = a * d - b * c;
    // A zero scale flattens the object: nothing maps back onto it.
    if (det == 0) return {0, 0, 0, 0, NAN, NAN};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

// --- DisplayObject -----------------------------------------------------------

DisplayObject::DisplayObject(Display& d, ObjectKind k)
    : display_(&d), kind_(k), owner_(d.ownerContext()) {}

DisplayObject::~DisplayObject() = default;

// Takes the object out of its parent and marks it and its subtree removed, but frees nothing yet:
// a handler running on this very object can still return through it. Does nothing for an object
// without a parent, such as the stage, or one already removed.
void DisplayObject::removeSelf() {
    if (removed_ || !parent_) return;
    std::unique_ptr<DisplayObject> self = parent_->detach(this);
    display_->onRemoved(this);
    if (self) display_->graveyard_.push_back(std::move(self));
}

// Later children are drawn on top, so the front is the end of the list. The rotation keeps the
// order of the others: moving A in [A, B, C] gives [B, C, A].
void DisplayObject::toFront() {
    if (!parent_) return;
    auto& v = parent_->children_;
    auto it = std::find_if(v.begin(), v.end(), [&](auto& p) { return p.get() == this; });
    if (it != v.end()) std::rotate(it, it + 1, v.end());
}

// Mirror of toFront: moving C in [A, B, C] gives [C, A, B].
void DisplayObject::toBack() {
    if (!parent_) return;
    auto& v = parent_->children_;
    auto it = std::find_if(v.begin(), v.end(), [&](auto& p) { return p.get() == this; });
    if (it != v.end()) std::rotate(v.begin(), it, it + 1);
}

Affine DisplayObject::localTransform() const {
    float rad = rotation * float(M_PI) / 180.0f;
    float cs = std::cos(rad), sn = std::sin(rad);
    // Scale first, then rotation (degrees in, radians here), then the move to x, y.
    Affine m{cs * xScale, sn * xScale, -sn * yScale, cs * yScale, x, y};
    bool isGroup = kind_ == ObjectKind::Group || kind_ == ObjectKind::Control;
    // A leaf's local origin is its top-left corner, so the anchor offset goes through scale and
    // rotation too. With width 100, anchorX 0.5, xScale 2 and no rotation, the left edge lands at
    // x - 100. Groups skip this: their origin is x, y itself.
    if (!isGroup) {
        float ox = -anchorX * width_, oy = -anchorY * height_;
        m.tx += m.a * ox + m.c * oy;
        m.ty += m.b * ox + m.d * oy;
    }
    return m;
}

Affine DisplayObject::worldTransform() const {
    Affine m = localTransform();
    // Each ancestor multiplies from the left, so it acts after everything below it.
    for (const Group* p = parent_; p; p = p->parent_) m = p->localTransform() * m;
    return m;
}

void DisplayObject::localToContent(float lx, float ly, float& cx, float& cy) const {
    worldTransform().apply(lx, ly, cx, cy);
}

// Inverts the whole chain on each call. A zero scale anywhere in it yields NaN coordinates, so
// callers should compare in a way that fails on NaN.
void DisplayObject::contentToLocal(float cx, float cy, float& lx, float& ly) const {
    worldTransform().inverse().apply(cx, cy, lx, ly);
}

// Plain sum of angles in degrees; scales, mirroring ones included, play no part.
float DisplayObject::worldRotation() const {
    float r = rotation;
    for (const Group* p = parent_; p; p = p->parent_) r += p->rotation;
    return r;
}

// Opacity multiplies down the tree: 0.5 inside a group at 0.5 gives 0.25.
float DisplayObject::worldAlpha() const {
    float a = alpha;
    for (const Group* p = parent_; p; p = p->parent_) a *= p->alpha;
    return a;
}

bool DisplayObject::visibleInTree() const {
    if (!isVisible) return false;
    for (const Group* p = parent_; p; p = p->parent_)
        if (!p->isVisible) return false;
    return true;
}

// --- Group -------------------------------------------------------------------

Group::Group(Display& d) : DisplayObject(d, ObjectKind::Group) {}
Group::Group(Display& d, ObjectKind k) : DisplayObject(d, k) {}
Group::~Group() = default;

DisplayObject* Group::insert(DisplayObject* child) { return insertAt(children_.size(), child); }

// Takes ownership of a child without a parent, which must come from new, or moves it over from its
// present parent. A refused child (null, removed, this group or one of its ancestors) is returned
// with its ownership unchanged, so the return value does not tell success.
DisplayObject* Group::insertAt(size_t index, DisplayObject* child) {
    if (!child || child == this || child->removed_) return child;
    // A group cannot go inside itself.
    for (const Group* p = this; p; p = p->parent_)
        if (p == child) return child;
    std::unique_ptr<DisplayObject> owned;
    // Moving goes through detach, not removeSelf, so the child is not marked removed and handles
    // to it stay good.
    if (child->parent_) owned = child->parent_->detach(child);
    else owned.reset(child);
    // The index counts after the detach. Inserting a child of a three-child group at 3 in the same
    // group finds two left, so it is cut to 2, the new end.
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + std::ptrdiff_t(index), std::move(owned));
    child->parent_ = this;
    // Objects put into a group that is already gone go with it.
    if (removed_) display().onRemoved(child);
    return child;
}

// Hands the child's ownership to the caller without marking it removed; null if it is not a direct
// child. Dropping the result destroys the object at once, past the graveyard and the remove hooks.
std::unique_ptr<DisplayObject> Group::detach(DisplayObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](auto& p) { return p.get() == child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<DisplayObject> out = std::move(*it);
    children_.erase(it);
    out->parent_ = nullptr;
    return out;
}

// Depth first: a match deep inside an earlier child wins over a later sibling. Either myName or id
// may match.
DisplayObject* Group::findByName(const std::string& name) const {
    for (auto& c : children_) {
        if (c->myName == name || c->id == name) return c.get();
        if (auto* g = dynamic_cast<Group*>(c.get()))
            if (auto* hit = g->findByName(name)) return hit;
    }
    return nullptr;
}

void Group::setMask(const std::string& path) { maskPath_ = path; }
void Group::clearMask() { maskPath_.clear(); }

// --- Leaf kinds --------------------------------------------------------------

Image::Image(Display& d, const std::string& path, float w, float h)
    : DisplayObject(d, ObjectKind::Image), path_(path) {
    DisplayObject::setSize(w, h);
    // Reads the natural size, 0 x 0 if the picture is unreadable. It may differ from the shown
    // size, and hit-testing on opaque pixels converts between the two.
    d.imageSize(path, naturalW_, naturalH_);
    d.preload(path);
}

Rect::Rect(Display& d, float w, float h) : DisplayObject(d, ObjectKind::Rect) {
    DisplayObject::setSize(w, h);
}

Circle::Circle(Display& d, float radius) : DisplayObject(d, ObjectKind::Circle) {
    DisplayObject::setSize(2 * radius, 2 * radius);
}

Text::Text(Display& d, const TextDef& def) : DisplayObject(d, ObjectKind::Text), def_(def) {
    measure();
}

// Unchanged text returns early, which spares a new layout when a caller sets the same string again
// and again.
void Text::setText(const std::string& t) {
    if (t == def_.text) return;
    def_.text = t;
    measure();
}

// The object's size follows its layout, so its anchor offset and hit area change with the text.
void Text::measure() {
    layout_ = display().layoutText(def_);
    DisplayObject::setSize(layout_.width, layout_.height);
}

// --- Display: assets ---------------------------------------------------------

struct Display::Assets {
    std::map<std::string, std::pair<int, int>> sizes;  // resolved path -> size (-1 = unreadable)
    std::map<std::string, std::shared_ptr<const Pixels>> pixels;  // kept for good
    struct Recent {
        std::shared_ptr<const Pixels> px;  // nullptr = unreadable
        long frame = 0;                    // garbage pass it was decoded in
    };
    // An entry outlives the garbage pass after its decode and goes at the one after that, unlike
    // those in pixels, which stay until clearImageCaches.
    std::map<std::string, Recent> recent;  // resolved path -> shared decode
    std::map<std::string, int> decodes;
    std::set<Wanted> wanted;
    long garbagePass = 0;
    std::map<std::pair<int, bool>, TTF_Font*> fonts;
    bool ttfStarted = false, fontMissing = false;

    ~Assets() {
        // Fonts have to be closed while SDL_ttf is still running, hence before TTF_Quit.
        for (auto& [key, f] : fonts)
            if (f) TTF_CloseFont(f);
        if (ttfStarted) TTF_Quit();
    }
};

static bool isAbsolute(const std::string& p) { return !p.empty() && p[0] == '/'; }

// The result is the key of the size, pixel and decode maps, so a relative path and its full form
// share one entry.
std::string Display::resolve(const std::string& path) const {
    if (path.empty() || isAbsolute(path) || assetRoot_.empty()) return path;
    return assetRoot_ + "/" + path;
}

namespace {

// Size from a PNG's header (signature, then the IHDR chunk's width and
// height, big-endian), without decoding the picture.
bool pngHeaderSize(const std::string& file, int& w, int& h) {
    // 24 bytes reach just past the height: 8 of signature, 4 of chunk length, 4 of chunk type,
    // then width at 16 and height at 20.
    unsigned char head[24];
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return false;
    const bool got = SDL_RWread(rw, head, 1, sizeof head) == sizeof head;
    SDL_RWclose(rw);
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!got || !std::equal(sig, sig + 8, head) || !std::equal(head + 12, head + 16, "IHDR")) return false;
    auto be32 = [&](int at) {
        return (unsigned(head[at]) << 24) | (unsigned(head[at + 1]) << 16) | (unsigned(head[at + 2]) << 8) |
               unsigned(head[at + 3]);
    };
    const unsigned bw = be32(16), bh = be32(20);
    // Zero or huge sizes count as unreadable here, which sends imageSize on to a full decode.
    if (bw == 0 || bh == 0 || bw > 1u << 24 || bh > 1u << 24) return false;
    w = int(bw), h = int(bh);
    return true;
}

std::shared_ptr<const Display::Pixels> decodeNow(const std::string& file) {
    SDL_Surface* s = IMG_Load(file.c_str());
    // Pixels holds no row pitch, so rows must be packed at 4 bytes per pixel in R, G, B, A byte
    // order; whatever comes otherwise is converted, and dropped if it is still padded.
    if (s && (s->format->format != SDL_PIXELFORMAT_RGBA32 || s->pitch != s->w * 4)) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
        s = converted && converted->pitch == converted->w * 4 ? converted : nullptr;
        if (converted && !s) SDL_FreeSurface(converted);
    }
    if (!s) return nullptr;
    auto px = std::make_shared<Display::Pixels>();
    px->width = s->w;
    px->height = s->h;
    // The pixels are borrowed from the surface. The shared owner below keeps that surface alive as
    // long as a copy of this Pixels exists.
    px->rgba = static_cast<const unsigned char*>(s->pixels);
    px->owner = std::shared_ptr<SDL_Surface>(s, SDL_FreeSurface);
    return px;
}

}  // namespace

bool Display::imageSize(const std::string& path, int& w, int& h) {
    std::string file = resolve(path);
    auto it = assets_->sizes.find(file);
    if (it == assets_->sizes.end()) {
        // A failure is stored as -1 too, so a missing file is tried and reported once, not on each
        // call, until clearImageCaches.
        std::pair<int, int> size{-1, -1};
        int pw = 0, ph = 0;
        if (pngHeaderSize(file, pw, ph)) {
            size = {pw, ph};
        } else if (auto px = decodeImage(path)) {  // not a PNG: decode to learn its size
            size = {px->width, px->height};
        } else {
            std::fprintf(stderr, "image missing or unreadable: %s\n", file.c_str());
        }
        it = assets_->sizes.emplace(file, size).first;
    }
    bool ok = it->second.first >= 0;
    w = ok ? it->second.first : 0;
    h = ok ? it->second.second : 0;
    return ok;
}

std::shared_ptr<const Display::Pixels> Display::decodeImage(const std::string& path) {
    return decodeFile(resolve(path));
}

std::shared_ptr<const Display::Pixels> Display::decodeFile(const std::string& file) {
    // An unreadable picture may sit in pixels as a null entry, so finding the key is not enough.
    if (auto kept = assets_->pixels.find(file); kept != assets_->pixels.end() && kept->second) return kept->second;
    auto it = assets_->recent.find(file);
    if (it == assets_->recent.end()) {
        ++assets_->decodes[file];
        // Null results are kept as well, so several requests within the same frame cost one
        // attempt.
        it = assets_->recent.emplace(file, Assets::Recent{decodeNow(file), assets_->garbagePass}).first;
    }
    return it->second.px;
}

// Hands the picture over in bands from the top, using cached pixels when there are some. Otherwise
// it tries to read the file band by band and stores nothing, so a later call reads it again.
// Returns false if the picture is unreadable.
bool Display::visitRows(const std::string& path, int bandRows,
                        const std::function<void(const Pixels& band, int firstRow)>& visit) {
    const std::string file = resolve(path);
    bandRows = std::max(1, bandRows);
    auto whole = [&](const Pixels& px) {
        // The last band may be shorter: height 10 with bands of 4 gives rows 0-3, 4-7 and 8-9. A
        // band has no owner, so it does not keep its pixels alive.
        for (int y = 0; y < px.height; y += bandRows) {
            Pixels band{px.width, std::min(bandRows, px.height - y), px.rgba + size_t(y) * size_t(px.width) * 4, {}};
            visit(band, y);
        }
        return true;
    };
    auto kept = assets_->pixels.find(file);
    if (kept != assets_->pixels.end() && kept->second) return whole(*kept->second);
    auto recent = assets_->recent.find(file);
    if (recent != assets_->recent.end()) return recent->second.px && whole(*recent->second.px);
    ++assets_->decodes[file];
    if (readPngRows(file, bandRows, [&](const unsigned char* rgba, int width, int firstRow, int rows) {
            visit(Pixels{width, rows, rgba, {}}, firstRow);
        }))
        return true;
    // decodeFile counts its own decode, so the attempt is taken back first to avoid counting one
    // read twice.
    --assets_->decodes[file];  // not readable band by band: decode it whole
    auto px = decodeFile(file);
    return px && whole(*px);
}

const std::map<std::string, int>& Display::decodeCounts() const { return assets_->decodes; }

// Decodes on first use and keeps the result, null for an unreadable file included. The raw pointer
// belongs to the cache, so do not hold it across clearImageCaches.
const Display::Pixels* Display::imagePixels(const std::string& path) {
    std::string file = resolve(path);
    auto it = assets_->pixels.find(file);
    if (it != assets_->pixels.end()) return it->second.get();
    int w, h;
    std::shared_ptr<const Pixels> px = imageSize(path, w, h) ? decodeImage(path) : nullptr;
    return (assets_->pixels[file] = std::move(px)).get();
}

// Orders by path and then frame size, so one sheet asked for with two frame sizes makes two
// requests, while an exact repeat falls together.
bool Display::Wanted::operator<(const Wanted& o) const {
    return std::tie(path, frameWidth, frameHeight) < std::tie(o.path, o.frameWidth, o.frameHeight);
}

// Only records the request; nothing is read until someone collects the list with
// takeWantedPictures.
void Display::preload(const std::string& path, int frameWidth, int frameHeight) {
    if (!path.empty()) assets_->wanted.insert({path, frameWidth, frameHeight});
}

std::vector<Display::Wanted> Display::takeWantedPictures() {
    std::vector<Wanted> out(assets_->wanted.begin(), assets_->wanted.end());
    assets_->wanted.clear();
    return out;
}

// Forgets failures too, so files that were missing are tried again. Pixels still held through a
// shared pointer survive; pending preload requests stay.
void Display::clearImageCaches() {
    assets_->sizes.clear();
    assets_->pixels.clear();
    assets_->recent.clear();
    assets_->decodes.clear();
}

// Coordinates are in the picture's own pixels, not its shown size. Points outside and unreadable
// pictures count as not opaque. The first call for a path decodes the picture and keeps it.
bool Display::pixelOpaque(const std::string& path, int px, int py) {
    const Pixels* p = imagePixels(path);
    if (!p || px < 0 || py < 0 || px >= p->width || py >= p->height) return false;
    // Soft edges count from half cover up.
    return p->rgba[(size_t(py) * size_t(p->width) + size_t(px)) * 4 + 3] >= 128;
}

// --- Display: text -----------------------------------------------------------

void Display::setFontPath(const std::string& path) {
    if (path == fontPath_) return;
    // Open fonts belong to the old path and must go. Clearing fontMissing lets the new file be
    // tried; texts already laid out keep their sizes until measured again.
    fontPath_ = path;
    for (auto& [key, f] : assets_->fonts)
        if (f) TTF_CloseFont(f);
    assets_->fonts.clear();
    assets_->fontMissing = false;
}

std::string Display::fontPath() const {
    return fontPath_.empty() ? resolve("fonts/DejaVuSans.ttf") : fontPath_;
}

// Fonts are opened at whole sizes of at least 1; callers scale the measured result back to the
// exact size asked for.
static int pointSize(float fontSize) { return std::max(1, int(std::lround(fontSize))); }

// Width of one line: the font's if there is one, else an estimate.
static float lineWidth(TTF_Font* font, const std::string& s, float fontSize) {
    if (s.empty()) return 0;
    if (!font) {
        size_t chars = 0;  // UTF-8 code points
        // UTF-8 continuation bytes have the top bits 10 and are skipped, so an accented letter
        // counts once. Ten characters at size 20 are estimated at 110 wide.
        for (unsigned char c : s) chars += (c & 0xC0) != 0x80;
        return float(chars) * fontSize * 0.55f;
    }
    int w = 0, h = 0;
    TTF_SizeUTF8(font, s.c_str(), &w, &h);
    // Undoes the rounding of the point size: at 12.4 the font is opened at 12, and a measured 120
    // becomes 124.
    return float(w) * fontSize / float(pointSize(fontSize));
}

TextLayout Display::layoutText(const TextDef& def) {
    TTF_Font* font = nullptr;
    auto key = std::make_pair(pointSize(def.fontSize), def.bold);
    auto it = assets_->fonts.find(key);
    // Cached fonts are looked up before fontMissing is checked, so a failure at one size does not
    // take away sizes already open. After a failure no other font is opened until setFontPath
    // changes the path.
    if (it != assets_->fonts.end()) {
        font = it->second;
    } else if (!assets_->fontMissing) {
        if (!assets_->ttfStarted) assets_->ttfStarted = TTF_Init() == 0;
        std::string file = fontPath();
        font = assets_->ttfStarted ? TTF_OpenFont(file.c_str(), key.first) : nullptr;
        if (font) {
            if (def.bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
            assets_->fonts[key] = font;
        } else {
            std::fprintf(stderr, "font missing: %s (text sizes are estimated)\n", file.c_str());
            assets_->fontMissing = true;
        }
    }

    TextLayout out;
    float ratio = def.fontSize / float(pointSize(def.fontSize));
    out.lineHeight = font ? float(TTF_FontLineSkip(font)) * ratio : def.fontSize * 1.17f;
    auto addLine = [&](const std::string& s) { out.lines.push_back({s, lineWidth(font, s, def.fontSize)}); };

    // Greedy word wrap; a word wider than the box keeps a line of its own.
    size_t start = 0;
    // One pass per paragraph. Text ending in a newline goes round once more with an empty
    // paragraph, so "a\n" has two lines when there is no wrap width.
    while (true) {
        size_t nl = def.text.find('\n', start);
        std::string para = def.text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (def.width <= 0) {
            addLine(para);
        } else {
            std::string line;
            size_t pos = 0;
            bool any = false;
            // The <= lets an empty paragraph or a trailing space reach the break below instead of
            // ending on the loop condition.
            while (pos <= para.size()) {
                size_t sp = para.find(' ', pos);
                if (sp == std::string::npos) sp = para.size();
                std::string word = para.substr(pos, sp - pos);
                pos = sp + 1;
                if (word.empty() && sp == para.size()) break;
                std::string candidate = line.empty() ? word : line + " " + word;
                // The width test needs a non-empty line, so an overlong word is placed rather than
                // pushed on for ever. With words 40 wide, spaces 10 and a box of 100, two words
                // fit (90) and the third (140) starts a new line.
                if (!line.empty() && lineWidth(font, candidate, def.fontSize) > def.width) {
                    addLine(line);
                    line = word;
                } else {
                    line = candidate;
                }
                any = true;
            }
            // For an empty paragraph nothing set any, so a blank line is still added and keeps its
            // height.
            if (!line.empty() || !any) addLine(line);
        }
        if (nl == std::string::npos) break;
        start = nl + 1;
    }

    for (auto& l : out.lines) out.width = std::max(out.width, l.width);
    // A given box width wins over the measured one, even when a single long word sticks out of it.
    if (def.width > 0) out.width = def.width;
    out.height = out.lineHeight * float(out.lines.size());
    return out;
}

// --- Display: tree -----------------------------------------------------------

Display::Display() {
    // Built here, not in the initialiser list: objects read members declared
    // after stage_.
    assets_ = std::make_unique<Assets>();
    stage_ = std::make_unique<Group>(*this);
    // Insertion order is drawing order: floating_, added second, lies above all scenes.
    scenes_ = newGroup(stage_.get());
    floating_ = newGroup(stage_.get());
}

Display::~Display() = default;

// Gives the new object an owner straight away; a null parent means the stage.
void Display::adopt(Group* parent, DisplayObject* obj) { (parent ? parent : stage_.get())->insert(obj); }

Group* Display::newGroup(Group* parent) {
    auto* g = new Group(*this);
    adopt(parent, g);
    return g;
}

Image* Display::newImage(Group* parent, const std::string& path, float w, float h) {
    auto* img = new Image(*this, path, w, h);
    adopt(parent, img);
    return img;
}

// Built with no size, then sized from the natural size its constructor read; an unreadable picture
// stays 0 x 0.
Image* Display::newImageNatural(Group* parent, const std::string& path) {
    auto* img = new Image(*this, path, 0, 0);
    img->setSize(float(img->naturalWidth()), float(img->naturalHeight()));
    adopt(parent, img);
    return img;
}

Rect* Display::newRect(Group* parent, float x, float y, float w, float h) {
    auto* r = new Rect(*this, w, h);
    r->x = x, r->y = y;
    adopt(parent, r);
    return r;
}

Circle* Display::newCircle(Group* parent, float x, float y, float radius) {
    auto* c = new Circle(*this, radius);
    c->x = x, c->y = y;
    adopt(parent, c);
    return c;
}

Text* Display::newText(Group* parent, const TextDef& def) {
    auto* t = new Text(*this, def);
    t->x = def.x, t->y = def.y;
    adopt(parent, t);
    return t;
}

Sprite* Display::newSprite(Group* parent, const ImageSheet& sheet, std::vector<Sequence> seqs) {
    auto* s = new Sprite(*this, sheet, std::move(seqs));
    adopt(parent, s);
    return s;
}

// Marks a whole subtree as gone. The removed flag comes first, so a hook calling removeSelf on the
// same object does nothing; handles are killed only after the hooks have run. Children stay inside
// their dead group and are freed with it.
void Display::onRemoved(DisplayObject* obj) {
    obj->removed_ = true;
    for (auto& hook : removeHooks_) hook(obj);
    obj->life_.kill();
    if (auto* g = dynamic_cast<Group*>(obj)) {
        // Fades are keyed by raw pointer, so an entry left behind could later match a new group at
        // the same address.
        std::erase_if(fades_, [&](auto& f) { return f.first == g; });
        for (auto& c : g->children_)
            if (!c->removed_) onRemoved(c.get());
    }
}

// Call it when no handler of a removed object is still running, as this is where their memory
// goes. Objects removed during the freeing land in the emptied graveyard and wait for the next
// call.
void Display::collectGarbage() {
    // Freeing may run destructors that remove more; take the list first.
    auto dead = std::move(graveyard_);
    graveyard_.clear();
    dead.clear();
    // Shared decodes live through the frame they were made in (its build
    // and its drawing) and the next.
    const long pass = ++assets_->garbagePass;
    // A picture decoded while garbagePass is 5 survives pass 6 (5 < 5 is false) and is dropped in
    // pass 7 (5 < 6), unless someone else still shares it.
    std::erase_if(assets_->recent, [&](const auto& e) { return e.second.frame < pass - 1; });
}

void Display::setSceneFade(const Group* view, float alpha) {
    for (auto& f : fades_)
        if (f.first == view) {
            f.second = alpha;
            return;
        }
    fades_.emplace_back(view, alpha);
}

// A view without an entry counts as fully shown.
float Display::sceneFade(const Group* view) const {
    for (auto& f : fades_)
        if (f.first == view) return f.second;
    return 1;
}

// --- Display: sprites --------------------------------------------------------

static void collectSprites(Group& g, std::vector<Handle<Sprite>>& out) {
    for (size_t i = 0; i < g.numChildren(); ++i) {
        DisplayObject* c = g.child(i);
        if (c->kind() == ObjectKind::Sprite) out.emplace_back(static_cast<Sprite*>(c));
        else if (auto* sub = dynamic_cast<Group*>(c)) collectSprites(*sub, out);
    }
}

// A sprite removed by an earlier sprite's event has a dead handle and is skipped; one added by an
// event starts moving at the next call.
void Display::advanceSprites(float dtMs) {
    // Sprite events may add or remove objects: walk a snapshot.
    std::vector<Handle<Sprite>> sprites;
    collectSprites(*stage_, sprites);
    for (auto& s : sprites)
        if (Sprite* sp = s.get()) sp->advance(dtMs);
}

// --- Display: hit-testing ----------------------------------------------------

struct Box {
    // Starts inside out, so the first point sets all four edges and a box with no points contains
    // nothing. An empty group therefore takes no touch.
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    void add(float x, float y) {
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
    void addRect(const Affine& m, float l, float t, float w, float h) {
        float px, py;
        for (int i = 0; i < 4; ++i) {
            // The bits of i pick the corner: 0 top-left, 1 top-right, 2 bottom-left, 3
            // bottom-right. All four are needed, since rotation can make any of them the extreme
            // one; a 100 square turned by 45 degrees spans about 141.
            m.apply(l + (i & 1 ? w : 0), t + (i & 2 ? h : 0), px, py);
            add(px, py);
        }
    }
    bool contains(float x, float y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

// Bounds of an object in the space that `m` maps its local points into.
// A group spans its children, or its clip rectangle when it clips.
static void addBounds(const DisplayObject& o, const Affine& m, Box& box) {
    auto* g = dynamic_cast<const Group*>(&o);
    if (!g) {
        box.addRect(m, 0, 0, o.width(), o.height());
    } else if (g->clip) {
        box.addRect(m, g->clipLeft, g->clipTop, g->clipWidth, g->clipHeight);
    } else {
        // Hidden children count as well: neither isVisible nor alpha is looked at here.
        for (size_t i = 0; i < g->numChildren(); ++i) {
            const DisplayObject* c = g->child(i);
            addBounds(*c, m * c->localTransform(), box);
        }
    }
}

namespace {
// Walks the tree top-down, collecting the objects that take the point.
struct HitQuery {
    Display& d;
    float x, y;
    bool wantTouch, all;
    std::vector<DisplayObject*> hits;

    // When a single hit is wanted the walk stops at the first one, which is the topmost because
    // children are visited from last to first.
    bool done() const { return !all && !hits.empty(); }

    bool takesPoint(DisplayObject& o, float lx, float ly) {
        // A group has no size of its own, so the point is tested against the bounds of its content
        // in the group's local space. Gaps between children count as inside.
        if (auto* g = dynamic_cast<Group*>(&o)) {
            Box b;
            addBounds(*g, Affine{}, b);
            return b.contains(lx, ly);
        }
        // Negated as a whole so that NaN coordinates from a flattened object are refused too.
        if (!(lx >= 0 && ly >= 0 && lx <= o.width() && ly <= o.height())) return false;
        if (o.kind() != ObjectKind::Image || !static_cast<Image&>(o).hitOpaqueOnly) return true;
        auto& img = static_cast<Image&>(o);
        // Converts shown size to picture pixels. A 200 pixel picture shown 50 wide maps 25 to
        // pixel 100; the right edge, 50, gives 200 and is cut to the last pixel, 199.
        int px = std::min(int(std::floor(lx / o.width() * float(img.naturalWidth()))), img.naturalWidth() - 1);
        int py = std::min(int(std::floor(ly / o.height() * float(img.naturalHeight()))), img.naturalHeight() - 1);
        return d.pixelOpaque(img.path(), px, py);
    }

    void visit(DisplayObject& o, const Affine& parentM, bool parentShown, float parentAlpha) {
        Affine m = parentM * o.localTransform();
        // Hidden or transparent parents do not end the walk, since a descendant with isHitTestable
        // may still take the point.
        bool shown = parentShown && o.isVisible;
        float a = parentAlpha * o.alpha;
        float lx, ly;
        m.inverse().apply(x, y, lx, ly);
        if (auto* g = dynamic_cast<Group*>(&o)) {
            // A point outside the clip rectangle rules out the group and its whole subtree,
            // including children that reach beyond it.
            if (g->clip && !(lx >= g->clipLeft && lx <= g->clipLeft + g->clipWidth &&
                             ly >= g->clipTop && ly <= g->clipTop + g->clipHeight))
                return;
            // Children lie above their group, the last drawn on top.
            for (size_t i = g->numChildren(); i-- > 0 && !done();) visit(*g->child(i), m, shown, a);
            if (done()) return;
        }
        bool listens = wantTouch ? bool(o.onTouch) : bool(o.onTap);
        // isHitTestable stands in for being seen, also under a hidden parent; ScrollView's hidden
        // background relies on it to catch drags.
        bool seen = (shown && a != 0) || o.isHitTestable;
        if (listens && seen && takesPoint(o, lx, ly)) hits.push_back(&o);
    }
};
}  // namespace

// Only objects with a handler of the wanted kind count, so one without it lets the point through
// to whatever lies below.
DisplayObject* Display::hitTest(float x, float y, bool wantTouch) {
    HitQuery q{*this, x, y, wantTouch, false, {}};
    q.visit(*stage_, Affine{}, true, 1);
    return q.hits.empty() ? nullptr : q.hits.front();
}

// Topmost first, with children before the group that holds them.
std::vector<DisplayObject*> Display::hitTestAll(float x, float y, bool wantTouch) {
    HitQuery q{*this, x, y, wantTouch, true, {}};
    q.visit(*stage_, Affine{}, true, 1);
    return q.hits;
}

// --- Sprite ------------------------------------------------------------------

Sprite::Sprite(Display& d, const ImageSheet& sheet, std::vector<Sequence> seqs)
    : DisplayObject(d, ObjectKind::Sprite), sheet_(sheet), seqs_(std::move(seqs)) {
    d.preload(sheet.path, sheet.frameWidth, sheet.frameHeight);
    // There must be at least one sequence, as the other methods index seqs_ unchecked; the
    // fallback spans the whole sheet.
    if (seqs_.empty()) seqs_.push_back({"", 1, std::max(1, sheet.numFrames), 1000, 0});
    // The count is a divisor and the upper limit of a clamp that starts at 1, so it may not be
    // lower.
    for (auto& s : seqs_) s.count = std::max(1, s.count);
    DisplayObject::setSize(float(sheet.frameWidth), float(sheet.frameHeight));
}

// Rewinds and stops, so play must follow to start it. An unknown name changes nothing, and the
// present sequence goes on.
void Sprite::setSequence(const std::string& name) {
    for (size_t i = 0; i < seqs_.size(); ++i)
        if (seqs_[i].name == name) {
            seq_ = i;
            frame_ = 1;
            loopsDone_ = 0;
            elapsed_ = 0;
            playing_ = false;
            return;
        }
}

// Resumes after a pause where the sprite stood; a finished run starts over from frame 1. Began is
// sent in both cases, after the state is set, so the handler may pause or switch the sequence.
void Sprite::play() {
    if (playing_) return;
    const Sequence& s = seqs_[seq_];
    if (s.loopCount > 0 && loopsDone_ >= s.loopCount) {  // finished: run again
        loopsDone_ = 0;
        elapsed_ = 0;
        frame_ = 1;
    }
    playing_ = true;
    if (onSpriteEvent) onSpriteEvent({this, SpritePhase::Began});
}

void Sprite::pause() { playing_ = false; }

// Both start and frame_ count from 1: start 5 with frame 3 is sheet frame 7.
int Sprite::sheetFrame() const { return seqs_[seq_].start + frame_ - 1; }

const std::string& Sprite::sequence() const { return seqs_[seq_].name; }

void Sprite::setFrame(int f) {
    const Sequence& s = seqs_[seq_];
    frame_ = std::clamp(f, 1, s.count);
    // Moves the clock to the start of that frame, or the next advance would jump back. With 4
    // frames in 400 ms, frame 3 sets 200, which advance turns into frame 3 again.
    elapsed_ = double(frame_ - 1) * double(s.time) / s.count;
}

void Sprite::advance(float dtMs) {
    if (!playing_) return;
    const Sequence& s = seqs_[seq_];
    // A run with no time shows each frame for one frame of a 30 fps clock.
    double runMs = s.time > 0 ? double(s.time) : s.count * 1000.0 / 30.0;
    elapsed_ += dtMs;
    // A handler may remove this sprite. The memory lasts until collectGarbage, but the handle goes
    // null, and emit reports that as false.
    Handle<Sprite> self(this);
    auto emit = [&](SpritePhase p) {
        if (onSpriteEvent) onSpriteEvent({this, p});
        return self.get() != nullptr;
    };
    // A long step may finish several runs: with 400 ms runs and 950 elapsed, an endless sequence
    // sends Loop twice and goes on with 150 left.
    while (elapsed_ >= runMs) {
        if (s.loopCount > 0 && loopsDone_ + 1 >= s.loopCount) {
            // Holds the last frame. The full loop count is what play later recognises as finished,
            // and it is set before Ended so that the handler can call play again.
            loopsDone_ = s.loopCount;
            elapsed_ = runMs;
            frame_ = s.count;
            playing_ = false;
            emit(SpritePhase::Ended);
            return;
        }
        ++loopsDone_;
        elapsed_ -= runMs;
        frame_ = 1;
        // The handler may have removed or paused the sprite or changed its sequence. s and runMs
        // describe the old sequence, so the rest of the step is dropped.
        if (!emit(SpritePhase::Loop) || !playing_ || &seqs_[seq_] != &s) return;
    }
    // Frame k (0-based) shows for elapsed in [k * run / count, (k + 1) * run / count).
    int f = std::min(s.count, int(std::floor(elapsed_ * s.count / runMs + 1e-9)) + 1);
    // Next is sent at most once per call, however many frames went by: with 4 frames in 400 ms, a
    // step from 50 to 250 goes from frame 1 to 3 with one event.
    if (f != frame_) {
        frame_ = f;
        emit(SpritePhase::Next);
    }
}

}  // namespace eng
