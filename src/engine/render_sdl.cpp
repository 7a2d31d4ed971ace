#include "render.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <tuple>
#include <vector>

#include "physics.h"

namespace eng {

namespace {

SDL_Color toColor(const Color& c, float alpha) {
    auto byte = [](float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a * alpha)};
}

// Outline of a rounded rectangle of w x h grown by `grow` on every side
// (negative shrinks), clockwise from the top-left corner's arc. Circles are
// rounded rectangles whose radius is half their size.
std::vector<SDL_FPoint> roundedOutline(float w, float h, float radius, float grow, int arcSteps) {
    radius = std::clamp(radius, 0.0f, std::min(w, h) / 2);
    float inset = -grow;
    float c = std::max(radius, inset);  // corner centre's distance from the edges
    float r = c - inset;                // corner radius of this outline
    int steps = r > 0 ? arcSteps : 0;
    const float centres[4][2] = {{c, c}, {w - c, c}, {w - c, h - c}, {c, h - c}};
    std::vector<SDL_FPoint> pts;
    for (int k = 0; k < 4; ++k) {
        float a0 = float(M_PI) * (1.0f + 0.5f * float(k));
        for (int i = 0; i <= steps; ++i) {
            float a = a0 + (steps ? float(M_PI) / 2 * float(i) / float(steps) : 0);
            pts.push_back({centres[k][0] + r * std::cos(a), centres[k][1] + r * std::sin(a)});
        }
    }
    return pts;
}

struct TextKey {
    std::string text;
    int size;
    bool bold;
    bool operator<(const TextKey& o) const {
        return std::tie(text, size, bold) < std::tie(o.text, o.size, o.bold);
    }
};

struct CachedText {
    SDL_Texture* tex = nullptr;
    long lastUsed = 0;
};

// A picture as the renderer holds it: a whole file, or one frame of a sheet
// cut down to its visible part plus a transparent texel around it (so
// smoothing at the edges reads what the sheet has there). `box` places the
// texture within the file's picture or the sheet's frame, in texels.
struct Picture {
    SDL_Texture* tex = nullptr;
    SDL_Rect box{0, 0, 0, 0};
    bool opaque = false;  // every texel fully opaque
    long lastUsed = 0;
    size_t bytes() const { return size_t(box.w) * size_t(box.h) * 4; }
};

struct SheetKey {
    std::string file;
    int frameW = 0, frameH = 0;
    bool operator<(const SheetKey& o) const {
        return std::tie(file, frameW, frameH) < std::tie(o.file, o.frameW, o.frameH);
    }
};

// A picture already scaled (and mirrored) to the pixels it covers on
// screen, so drawing it is a plain copy of one texel per pixel.
// A steady alpha is baked into the copy, since the software renderer blends
// a picture fastest without a modulating alpha.
struct VariantKey {
    const Picture* base = nullptr;
    int w = 0, h = 0;
    int flip = SDL_FLIP_NONE;
    Uint8 alpha = 255;
    bool operator<(const VariantKey& o) const {
        return std::tie(base, w, h, flip, alpha) < std::tie(o.base, o.w, o.h, o.flip, o.alpha);
    }
};

// Still pictures drawn one over another onto an opaque one (a background,
// its overlay, the path) are merged into one opaque copy: one texel copied
// per pixel instead of a blend per layer.
struct MergedLayer {
    VariantKey key;
    int dx = 0, dy = 0;  // from the opaque base's corner
    bool operator<(const MergedLayer& o) const {
        if (key < o.key) return true;
        if (o.key < key) return false;
        return std::tie(dx, dy) < std::tie(o.dx, o.dy);
    }
};

// The pixel format of every texture and of the headless screen: the one the
// software renderer has its fast copies and blends for.
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

// Scaled copies are made for pictures drawn at the same size two draws in
// a row (a picture whose scale is tweened keeps changing and is stretched
// as it goes). Pictures drawn longer ago than the budget allows are let go.
constexpr size_t kTextureBudgetBytes = size_t(24) << 20;

}  // namespace

struct Renderer::Impl {
    bool headless = true;
    bool shortcuts = true;  // false: every picture stretched and blended as it is drawn
    std::string fontPath, assetRoot;
    SDL_Window* win = nullptr;
    SDL_Renderer* ren = nullptr;
    SDL_Surface* surf = nullptr;
    bool ttfStarted = false, fontMissing = false;
    long drawCount = 0;

    std::map<std::string, Picture> pictures;         // resolved path -> picture (no tex = failed)
    std::map<SheetKey, std::vector<Picture>> sheets;  // frames in sheet order
    std::map<VariantKey, Picture> variants;
    std::map<VariantKey, long> variantAsks;  // sizes asked for, by last draw
    std::map<std::vector<MergedLayer>, Picture> merged;
    size_t textureBytes = 0;
    std::map<std::pair<int, bool>, TTF_Font*> fonts;
    std::map<TextKey, CachedText> texts;
    // Offscreen layers for masked groups, one per nesting depth.
    std::vector<SDL_Texture*> layers;
    std::vector<SDL_Texture*> composites;
    int layerW = 0, layerH = 0;
    std::vector<SDL_Rect> clips;  // pixel clip stack
    int maskDepth = 0;
    std::vector<Uint8> maskPixels;  // read-back buffer, kept between frames

    // The last frame drawn, for reading pixels back in a window.
    Display* lastDisplay = nullptr;
    ScreenMetrics lastMetrics;
    const Physics* lastDebug = nullptr;

    ~Impl() {
        dropTextures();
        for (auto& [k, f] : fonts) TTF_CloseFont(f);
        if (ren) SDL_DestroyRenderer(ren);
        if (surf) SDL_FreeSurface(surf);
        if (win) SDL_DestroyWindow(win);
        if (ttfStarted) TTF_Quit();
    }

    void dropTextures() {
        for (auto& [k, p] : pictures) SDL_DestroyTexture(p.tex);
        pictures.clear();
        for (auto& [k, frames] : sheets)
            for (auto& p : frames) SDL_DestroyTexture(p.tex);
        sheets.clear();
        for (auto& [k, p] : variants) SDL_DestroyTexture(p.tex);
        variants.clear();
        variantAsks.clear();
        for (auto& [k, p] : merged) SDL_DestroyTexture(p.tex);
        merged.clear();
        textureBytes = 0;
        for (auto& [k, t] : texts) SDL_DestroyTexture(t.tex);
        texts.clear();
        dropLayers();
    }

    void dropLayers() {
        for (auto* t : layers) SDL_DestroyTexture(t);
        for (auto* t : composites) SDL_DestroyTexture(t);
        layers.clear();
        composites.clear();
    }

    void makeHeadless(int w, int h) {
        if (ren) SDL_DestroyRenderer(ren);
        if (surf) SDL_FreeSurface(surf);
        ren = nullptr;
        surf = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, kPixelFormat);
        if (surf) ren = SDL_CreateSoftwareRenderer(surf);
        if (!ren) std::fprintf(stderr, "renderer: no software renderer: %s\n", SDL_GetError());
    }

    void outputSize(int& w, int& h) const {
        w = h = 0;
        if (ren) SDL_GetRendererOutputSize(ren, &w, &h);
    }

    // --- resources -------------------------------------------------------

    // A texture of part of a decoded picture; `opaque` tells whether every
    // texel of it is fully opaque.
    Picture makePicture(const Display::Pixels& px, SDL_Rect box) {
        Picture p;
        p.box = box;
        if (box.w <= 0 || box.h <= 0) return p;
        const unsigned char* first = px.rgba + (size_t(box.y) * size_t(px.width) + size_t(box.x)) * 4;
        p.tex = SDL_CreateTexture(ren, kPixelFormat, SDL_TEXTUREACCESS_STATIC, box.w, box.h);
        if (!p.tex) return p;
        std::vector<Uint8> converted(size_t(box.w) * size_t(box.h) * 4);
        SDL_ConvertPixels(box.w, box.h, SDL_PIXELFORMAT_RGBA32, first, px.width * 4, kPixelFormat, converted.data(),
                          box.w * 4);
        SDL_UpdateTexture(p.tex, nullptr, converted.data(), box.w * 4);
        SDL_SetTextureBlendMode(p.tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(p.tex, SDL_ScaleModeLinear);
        p.opaque = true;
        for (int y = 0; y < box.h && p.opaque; ++y) {
            const unsigned char* row = first + size_t(y) * size_t(px.width) * 4;
            for (int x = 0; x < box.w; ++x)
                if (row[4 * x + 3] != 255) {
                    p.opaque = false;
                    break;
                }
        }
        p.lastUsed = drawCount;
        textureBytes += p.bytes();
        return p;
    }

    Picture* picture(Display& d, const std::string& path) {
        std::string file = d.resolve(path);
        auto it = pictures.find(file);
        if (it == pictures.end()) {
            Picture p;
            int w, h;
            if (d.imageSize(path, w, h)) {  // reports a missing file once
                if (auto px = d.decodeFile(file)) p = makePicture(*px, {0, 0, px->width, px->height});
                if (!p.tex) std::fprintf(stderr, "image not drawable: %s: %s\n", file.c_str(), SDL_GetError());
            }
            it = pictures.emplace(file, p).first;
        }
        it->second.lastUsed = drawCount;
        return it->second.tex ? &it->second : nullptr;
    }

    // The frames of a sheet, each cut to its visible part (empty frames
    // have no texture). Frames run row-major; the last row may be short.
    std::vector<Picture>* sheet(Display& d, const ImageSheet& sh) {
        if (sh.frameWidth <= 0 || sh.frameHeight <= 0) return nullptr;
        SheetKey key{d.resolve(sh.path), sh.frameWidth, sh.frameHeight};
        auto it = sheets.find(key);
        if (it == sheets.end()) {
            // A row of frames at a time: a big sheet is never held whole.
            std::vector<Picture> frames;
            int w, h;
            if (d.imageSize(sh.path, w, h))
                d.visitRows(sh.path, sh.frameHeight, [&](const Display::Pixels& band, int) {
                    if (band.height < sh.frameHeight) return;  // a short strip at the bottom holds no frame
                    for (int c = 0; c < band.width / sh.frameWidth; ++c) {
                        SDL_Rect cell{c * sh.frameWidth, 0, sh.frameWidth, sh.frameHeight};
                        SDL_Rect vis = visiblePart(band, cell);
                        Picture p = makePicture(band, {cell.x + vis.x, vis.y, vis.w, vis.h});
                        p.box = vis;  // from here on: within the frame
                        frames.push_back(p);
                    }
                });
            it = sheets.emplace(key, std::move(frames)).first;
        }
        for (Picture& p : it->second) p.lastUsed = drawCount;
        return &it->second;
    }

    // The part of a cell with any cover, grown by a texel on every side
    // within the cell; empty if the cell is clear.
    static SDL_Rect visiblePart(const Display::Pixels& px, SDL_Rect cell) {
        int x0 = cell.w, y0 = cell.h, x1 = -1, y1 = -1;
        for (int y = 0; y < cell.h; ++y) {
            const unsigned char* row = px.rgba + (size_t(cell.y + y) * size_t(px.width) + size_t(cell.x)) * 4;
            for (int x = 0; x < cell.w; ++x)
                if (row[4 * x + 3]) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        }
        if (x1 < 0) return {0, 0, 0, 0};
        x0 = std::max(0, x0 - 1), y0 = std::max(0, y0 - 1);
        x1 = std::min(cell.w - 1, x1 + 1), y1 = std::min(cell.h - 1, y1 + 1);
        return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    }

    // Pictures made (or preloaded) since the last draw, so that they are
    // decoded while their level is built, not when they first show.
    void loadWanted(Display& d) {
        for (const Display::Wanted& w : d.takeWantedPictures()) {
            if (w.frameWidth > 0) sheet(d, {w.path, w.frameWidth, w.frameHeight, 0});
            else picture(d, w.path);
        }
    }

    // Drop what was drawn longest ago until the textures fit the budget;
    // nothing drawn in this frame goes.
    void evictPictures() {
        for (auto it = variantAsks.begin(); it != variantAsks.end();)
            it = it->second < drawCount - 1 ? variantAsks.erase(it) : std::next(it);
        if (textureBytes <= kTextureBudgetBytes) return;
        struct Old {
            long lastUsed;
            int kind;  // 0 variant, 1 picture, 2 sheet
            const void* key;
        };
        for (auto it = merged.begin(); it != merged.end() && textureBytes > kTextureBudgetBytes;)
            if (it->second.lastUsed < drawCount) {
                release(it->second);
                it = merged.erase(it);
            } else {
                ++it;
            }
        std::vector<Old> old;
        for (auto& [k, p] : variants)
            if (p.lastUsed < drawCount) old.push_back({p.lastUsed, 0, &k});
        for (auto& [k, p] : pictures)
            if (p.lastUsed < drawCount) old.push_back({p.lastUsed, 1, &k});
        for (auto& [k, frames] : sheets)
            if (!frames.empty() && frames.front().lastUsed < drawCount) old.push_back({frames.front().lastUsed, 2, &k});
        std::sort(old.begin(), old.end(), [](const Old& a, const Old& b) {
            return a.lastUsed != b.lastUsed ? a.lastUsed < b.lastUsed : a.kind < b.kind;
        });
        for (const Old& o : old) {
            if (textureBytes <= kTextureBudgetBytes) break;
            if (o.kind == 0) {
                auto it = variants.find(*static_cast<const VariantKey*>(o.key));
                if (it != variants.end()) release(it->second), variants.erase(it);
            } else if (o.kind == 1) {
                auto it = pictures.find(*static_cast<const std::string*>(o.key));
                if (it == pictures.end()) continue;
                dropVariantsOf(&it->second);
                release(it->second);
                pictures.erase(it);
            } else {
                auto it = sheets.find(*static_cast<const SheetKey*>(o.key));
                if (it == sheets.end()) continue;
                for (Picture& p : it->second) dropVariantsOf(&p), release(p);
                sheets.erase(it);
            }
        }
    }

    void release(Picture& p) {
        if (p.tex) textureBytes -= p.bytes();
        SDL_DestroyTexture(p.tex);
        p.tex = nullptr;
    }

    void dropVariantsOf(const Picture* base) {
        for (auto it = variants.begin(); it != variants.end();) {
            if (it->first.base == base) {
                release(it->second);
                it = variants.erase(it);
            } else {
                ++it;
            }
        }
        std::erase_if(variantAsks, [&](const auto& a) { return a.first.base == base; });
        for (auto it = merged.begin(); it != merged.end();) {
            bool uses = false;
            for (const MergedLayer& l : it->first) uses = uses || l.key.base == base;
            if (uses) {
                release(it->second);
                it = merged.erase(it);
            } else {
                ++it;
            }
        }
    }

    TTF_Font* font(int size, bool bold) {
        auto key = std::make_pair(size, bold);
        auto it = fonts.find(key);
        if (it != fonts.end()) return it->second;
        if (fontMissing) return nullptr;
        if (!ttfStarted) ttfStarted = TTF_Init() == 0;
        TTF_Font* f = ttfStarted ? TTF_OpenFont(fontPath.c_str(), size) : nullptr;
        if (!f) {
            std::fprintf(stderr, "font missing: %s (text is not drawn)\n", fontPath.c_str());
            fontMissing = true;
            return nullptr;
        }
        if (bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
        return fonts[key] = f;
    }

    SDL_Texture* textTexture(const std::string& line, int size, bool bold) {
        TextKey key{line, size, bold};
        auto it = texts.find(key);
        if (it == texts.end()) {
            TTF_Font* f = font(size, bold);
            if (!f) return nullptr;
            SDL_Surface* s = TTF_RenderUTF8_Blended(f, line.c_str(), SDL_Color{255, 255, 255, 255});
            if (!s) return nullptr;
            SDL_Texture* t = SDL_CreateTextureFromSurface(ren, s);
            SDL_FreeSurface(s);
            if (!t) return nullptr;
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            it = texts.emplace(key, CachedText{t, 0}).first;
        }
        it->second.lastUsed = drawCount;
        return it->second.tex;
    }

    // Texts not drawn for a while (changed strings, tweened sizes) go.
    void evictTexts() {
        for (auto it = texts.begin(); it != texts.end();) {
            if (drawCount - it->second.lastUsed > 120) {
                SDL_DestroyTexture(it->second.tex);
                it = texts.erase(it);
            } else {
                ++it;
            }
        }
    }

    // --- primitives ------------------------------------------------------

    void quad(const Affine& m, float x, float y, float w, float h, SDL_Texture* tex, float u0, float v0,
              float u1, float v1, SDL_Color col) {
        SDL_Vertex v[4];
        const float lx[4] = {x, x + w, x + w, x}, ly[4] = {y, y, y + h, y + h};
        const float tu[4] = {u0, u1, u1, u0}, tv[4] = {v0, v0, v1, v1};
        for (int i = 0; i < 4; ++i) {
            m.apply(lx[i], ly[i], v[i].position.x, v[i].position.y);
            v[i].color = col;
            v[i].tex_coord = {tu[i], tv[i]};
        }
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(ren, tex, v, 4, idx, 6);
    }

    void fillPolygon(const Affine& m, const std::vector<SDL_FPoint>& pts, SDL_Color col) {
        if (pts.size() < 3) return;
        std::vector<SDL_Vertex> v(pts.size());
        for (size_t i = 0; i < pts.size(); ++i) {
            m.apply(pts[i].x, pts[i].y, v[i].position.x, v[i].position.y);
            v[i].color = col;
            v[i].tex_coord = {0, 0};
        }
        std::vector<int> idx;  // fan: the outlines are convex
        for (size_t i = 1; i + 1 < pts.size(); ++i) idx.insert(idx.end(), {0, int(i), int(i + 1)});
        SDL_RenderGeometry(ren, nullptr, v.data(), int(v.size()), idx.data(), int(idx.size()));
    }

    // Band between two outlines with the same number of points.
    void fillBand(const Affine& m, const std::vector<SDL_FPoint>& outer, const std::vector<SDL_FPoint>& inner,
                  SDL_Color col) {
        size_t n = outer.size();
        std::vector<SDL_Vertex> v(2 * n);
        for (size_t i = 0; i < n; ++i) {
            m.apply(outer[i].x, outer[i].y, v[2 * i].position.x, v[2 * i].position.y);
            m.apply(inner[i].x, inner[i].y, v[2 * i + 1].position.x, v[2 * i + 1].position.y);
            v[2 * i].color = v[2 * i + 1].color = col;
            v[2 * i].tex_coord = v[2 * i + 1].tex_coord = {0, 0};
        }
        std::vector<int> idx;
        for (size_t i = 0; i < n; ++i) {
            int o0 = int(2 * i), i0 = o0 + 1, o1 = int(2 * ((i + 1) % n)), i1 = o1 + 1;
            idx.insert(idx.end(), {o0, o1, i1, o0, i1, i0});
        }
        SDL_RenderGeometry(ren, nullptr, v.data(), int(v.size()), idx.data(), int(idx.size()));
    }

    void shape(const Affine& m, float w, float h, float radius, const Color& fill, const Color& stroke,
               float strokeWidth, float alpha) {
        float px = std::sqrt(std::fabs(m.a * m.d - m.b * m.c)) * std::max(w, h) / 2;
        int steps = std::clamp(int(std::sqrt(std::max(px, 1.0f)) * 2), 3, 24);
        if (fill.a > 0) fillPolygon(m, roundedOutline(w, h, radius, 0, steps), toColor(fill, alpha));
        if (strokeWidth > 0 && stroke.a > 0)
            fillBand(m, roundedOutline(w, h, radius, strokeWidth / 2, steps),
                     roundedOutline(w, h, radius, -strokeWidth / 2, steps), toColor(stroke, alpha));
    }

    void text(Text& t, const Affine& m, float alpha) {
        const TextLayout& lay = t.layout();
        const TextDef& def = t.def();
        // Render at the pixel size the text is shown at, so it stays sharp.
        float pxScale = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
        int size = std::clamp(int(std::lround(def.fontSize * pxScale)), 1, 512);
        SDL_Color col = toColor(t.fill, alpha);
        for (size_t i = 0; i < lay.lines.size(); ++i) {
            const TextLine& line = lay.lines[i];
            if (line.text.empty()) continue;
            SDL_Texture* tex = textTexture(line.text, size, def.bold);
            if (!tex) continue;
            int tw, th;
            SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
            float w = pxScale > 0 ? float(tw) / pxScale : line.width;
            float h = pxScale > 0 ? float(th) / pxScale : lay.lineHeight;
            float x = def.align == TextAlign::Left     ? 0
                      : def.align == TextAlign::Right  ? t.width() - w
                                                       : (t.width() - w) / 2;
            quad(m, x, lay.lineHeight * float(i), w, h, tex, 0, 0, 1, 1, col);
        }
    }

    // --- clipping --------------------------------------------------------

    void pushClip(const Affine& m, const Group& g) {
        float xs[4], ys[4];
        for (int i = 0; i < 4; ++i)
            m.apply(g.clipLeft + (i & 1 ? g.clipWidth : 0), g.clipTop + (i & 2 ? g.clipHeight : 0), xs[i], ys[i]);
        int x0 = int(std::floor(*std::min_element(xs, xs + 4))), y0 = int(std::floor(*std::min_element(ys, ys + 4)));
        int x1 = int(std::ceil(*std::max_element(xs, xs + 4))), y1 = int(std::ceil(*std::max_element(ys, ys + 4)));
        SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
        if (!clips.empty()) {
            SDL_Rect out;
            if (!SDL_IntersectRect(&r, &clips.back(), &out)) out = {0, 0, 0, 0};
            r = out;
        }
        clips.push_back(r);
        applyClip();
    }

    void popClip() {
        clips.pop_back();
        applyClip();
    }

    void applyClip() {
        if (clips.empty()) {
            SDL_RenderSetClipRect(ren, nullptr);
        } else if (clips.back().w <= 0 || clips.back().h <= 0) {
            SDL_Rect none{-2, -2, 1, 1};  // an empty clip means draw nothing
            SDL_RenderSetClipRect(ren, &none);
        } else {
            SDL_RenderSetClipRect(ren, &clips.back());
        }
    }

    // --- tree ------------------------------------------------------------

    void drawObject(Display& d, DisplayObject& o, const Affine& parentM, float parentAlpha) {
        if (!o.isVisible) return;
        float a = parentAlpha * o.alpha;
        bool isGroup = o.kind() == ObjectKind::Group || o.kind() == ObjectKind::Control;
        if (isGroup) a *= d.sceneFade(static_cast<Group*>(&o));
        if (a <= 0) return;
        Affine m = parentM * o.localTransform();
        switch (o.kind()) {
            case ObjectKind::Group:
            case ObjectKind::Control: {
                auto& g = static_cast<Group&>(o);
                if (!g.maskPath().empty()) {
                    drawMasked(d, g, m, a);
                    break;
                }
                if (g.clip) pushClip(m, g);
                for (size_t i = 0; i < g.numChildren();)
                    if (!drawMergedLayers(d, g, i, m, a)) drawObject(d, *g.child(i++), m, a);
                if (g.clip) popClip();
                break;
            }
            case ObjectKind::Image: {
                auto& img = static_cast<Image&>(o);
                if (Picture* p = picture(d, img.path()))
                    drawPicture(*p, m, o.width() / float(p->box.w), o.height() / float(p->box.h), a);
                break;
            }
            case ObjectKind::Sprite: {
                auto& sp = static_cast<Sprite&>(o);
                const ImageSheet& sh = sp.sheet();
                std::vector<Picture>* frames = sheet(d, sh);
                const size_t f = size_t(sp.sheetFrame() - 1);
                if (!frames || f >= frames->size() || !(*frames)[f].tex) break;
                drawPicture((*frames)[f], m, o.width() / float(std::max(1, sh.frameWidth - 1)), o.height() / float(std::max(1, sh.frameHeight - 1)), a);
                break;
            }
            case ObjectKind::Rect: {
                auto& r = static_cast<Rect&>(o);
                shape(m, o.width(), o.height(), r.cornerRadius, r.fill, r.stroke, r.strokeWidth, a);
                break;
            }
            case ObjectKind::Circle: {
                auto& c = static_cast<Circle&>(o);
                shape(m, o.width(), o.height(), o.width() / 2, c.fill, c.stroke, c.strokeWidth, a);
                break;
            }
            case ObjectKind::Text:
                text(static_cast<Text&>(o), m, a);
                break;
        }
    }

    // A picture whose texels span (sx, sy) local points each, drawn through
    // `m`. Upright at a steady size it is copied from a copy scaled to its
    // pixels (opaque ones without blending); turned or changing size it is
    // stretched as it goes.
    void drawPicture(Picture& p, const Affine& m, float sx, float sy, float alpha, float inset = 0) {
        const SDL_Color col = toColor({1, 1, 1, 1}, alpha);
        const float lx = (float(p.box.x) - inset) * sx, ly = (float(p.box.y) - inset) * sy;
        const float lw = float(p.box.w) * sx, lh = float(p.box.h) * sy;
        if (shortcuts && m.b == 0 && m.c == 0) {
            float x0, y0, x1, y1;
            m.apply(lx, ly, x0, y0);
            m.apply(lx + lw, ly + lh, x1, y1);
            VariantKey key{&p, int(std::fabs(x1 - x0)), int(std::fabs(y1 - y0)),
                           (x1 < x0 ? SDL_FLIP_HORIZONTAL : 0) | (y1 < y0 ? SDL_FLIP_VERTICAL : 0), col.a};
            if (Picture* v = variant(key)) {
                const bool baked = v != &p;
                SDL_FRect dst{std::min(x0, x1), std::min(y0, y1), float(key.w), float(key.h)};
                SDL_SetTextureBlendMode(v->tex, v->opaque && (baked || col.a == 255) ? SDL_BLENDMODE_NONE
                                                                                     : SDL_BLENDMODE_BLEND);
                SDL_SetTextureAlphaMod(v->tex, baked ? 255 : col.a);
                SDL_RenderCopyF(ren, v->tex, nullptr, &dst);
                SDL_SetTextureAlphaMod(v->tex, 255);
                SDL_SetTextureBlendMode(v->tex, SDL_BLENDMODE_BLEND);
                return;
            }
        }
        if (shortcuts && (m.b != 0 || m.c != 0) && turnedCopy(p, m, lx, ly, lw, lh, col)) return;
        quad(m, lx, ly, lw, lh, p.tex, 0, 0, 1, 1, col);
    }

    // A turned picture without skew, drawn from its copy at its drawn size
    // by the renderer's own turning copy (which blends in one fast pass),
    // rather than as two smoothed, blended triangles.
    bool turnedCopy(Picture& p, const Affine& m, float lx, float ly, float lw, float lh, SDL_Color col) {
        const float sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
        if (sx <= 0 || sy <= 0 || std::fabs(m.a * m.c + m.b * m.d) > 1e-3f * sx * sy) return false;
        const bool mirrored = m.a * m.d - m.b * m.c < 0;
        VariantKey key{&p, int(std::lround(lw * sx)), int(std::lround(lh * sy)), SDL_FLIP_NONE, col.a};
        Picture* v = variant(key);
        if (!v) return false;
        const bool baked = v != &p;
        float cx, cy;
        m.apply(lx + lw / 2, ly + lh / 2, cx, cy);
        SDL_FRect dst{cx - float(key.w) / 2, cy - float(key.h) / 2, float(key.w), float(key.h)};
        const double degrees = std::atan2(m.b, m.a) * 180.0 / M_PI;
        SDL_SetTextureAlphaMod(v->tex, baked ? 255 : col.a);
        SDL_RenderCopyExF(ren, v->tex, nullptr, &dst, degrees, nullptr, mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
        SDL_SetTextureAlphaMod(v->tex, 255);
        return true;
    }

    // A still, upright picture as its scaled copy would be drawn: the key,
    // the copy and its screen corner; false if it isn't one (yet).
    bool stillCopy(Display& d, DisplayObject& o, const Affine& parentM, float parentAlpha, VariantKey& key,
                   Picture*& copy, int& x, int& y) {
        if (o.kind() != ObjectKind::Image || !o.isVisible) return false;
        const float a = parentAlpha * o.alpha;
        Picture* p = a > 0 ? picture(d, static_cast<Image&>(o).path()) : nullptr;
        const Affine m = parentM * o.localTransform();
        if (!p || m.b != 0 || m.c != 0) return false;
        float x0, y0, x1, y1;
        m.apply(0, 0, x0, y0);
        m.apply(o.width(), o.height(), x1, y1);
        key = {p, int(std::fabs(x1 - x0)), int(std::fabs(y1 - y0)),
               (x1 < x0 ? SDL_FLIP_HORIZONTAL : 0) | (y1 < y0 ? SDL_FLIP_VERTICAL : 0), toColor({1, 1, 1, 1}, a).a};
        copy = variant(key);
        // Corners as the copy is placed when drawn alone (truncated).
        x = int(std::min(x0, x1)), y = int(std::min(y0, y1));
        return copy != nullptr;
    }

    // From child i on: an opaque still picture with still pictures drawn
    // over it that lie within it, merged into one copy; advances i past
    // them. False (i unchanged) if there is nothing to merge.
    bool drawMergedLayers(Display& d, Group& g, size_t& i, const Affine& m, float a) {
        if (!shortcuts) return false;
        VariantKey baseKey;
        Picture* base = nullptr;
        int bx, by;
        if (!stillCopy(d, *g.child(i), m, a, baseKey, base, bx, by) || !base->opaque || baseKey.alpha != 255)
            return false;
        std::vector<MergedLayer> run{{baseKey, 0, 0}};
        std::vector<Picture*> copies{base};
        size_t j = i + 1;
        for (; j < g.numChildren(); ++j) {
            DisplayObject& c = *g.child(j);
            if (!c.isVisible || c.alpha * a <= 0) {
                if (c.kind() == ObjectKind::Group || c.kind() == ObjectKind::Control) break;  // may fade in
                continue;  // draws nothing
            }
            VariantKey k;
            Picture* copy = nullptr;
            int x, y;
            if (!stillCopy(d, c, m, a, k, copy, x, y)) break;
            if (x < bx || y < by || x + k.w > bx + baseKey.w || y + k.h > by + baseKey.h) break;
            run.push_back({k, x - bx, y - by});
            copies.push_back(copy);
        }
        if (run.size() < 2) return false;
        auto it = merged.find(run);
        if (it == merged.end()) it = merged.emplace(run, mergeCopies(run, copies)).first;
        if (!it->second.tex) return false;
        it->second.lastUsed = drawCount;
        SDL_Rect dst{bx, by, baseKey.w, baseKey.h};
        SDL_SetTextureBlendMode(it->second.tex, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(ren, it->second.tex, nullptr, &dst);
        i = j;
        return true;
    }

    Picture mergeCopies(const std::vector<MergedLayer>& run, const std::vector<Picture*>& copies) {
        Picture out;
        const int w = run[0].key.w, h = run[0].key.h;
        out.box = {0, 0, w, h};
        out.opaque = true;
        out.lastUsed = drawCount;
        SDL_Texture* layer = SDL_CreateTexture(ren, kPixelFormat, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!layer) return out;
        SDL_Texture* prevTarget = SDL_GetRenderTarget(ren);
        SDL_SetRenderTarget(ren, layer);
        SDL_RenderSetClipRect(ren, nullptr);
        for (size_t k = 0; k < run.size(); ++k) {
            SDL_Texture* t = copies[k]->tex;
            const bool baked = copies[k] != run[k].key.base;
            SDL_SetTextureBlendMode(t, k == 0 || (copies[k]->opaque && (baked || run[k].key.alpha == 255))
                                           ? SDL_BLENDMODE_NONE
                                           : SDL_BLENDMODE_BLEND);
            SDL_SetTextureAlphaMod(t, baked ? 255 : run[k].key.alpha);
            SDL_Rect dst{run[k].dx, run[k].dy, run[k].key.w, run[k].key.h};
            SDL_RenderCopy(ren, t, nullptr, &dst);
            SDL_SetTextureAlphaMod(t, 255);
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        }
        std::vector<Uint8> px(size_t(w) * size_t(h) * 4);
        const bool read = SDL_RenderReadPixels(ren, nullptr, kPixelFormat, px.data(), w * 4) == 0;
        SDL_SetRenderTarget(ren, prevTarget);
        applyClip();
        SDL_DestroyTexture(layer);
        if (!read) return out;
        for (size_t k = 3; k < px.size(); k += 4) px[k] = 255;
        out.tex = SDL_CreateTexture(ren, kPixelFormat, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!out.tex) return out;
        SDL_UpdateTexture(out.tex, nullptr, px.data(), w * 4);
        textureBytes += out.bytes();
        return out;
    }

    // The scaled copy for `key`, made once the same size has been asked for
    // in two draws running; nullptr until then (or if it can't be made).
    Picture* variant(const VariantKey& key) {
        if (key.w <= 0 || key.h <= 0) return nullptr;
        if (key.w == key.base->box.w && key.h == key.base->box.h && key.flip == SDL_FLIP_NONE &&
            (key.alpha == 255 || key.base->opaque))
            return const_cast<Picture*>(key.base);  // one texel per pixel already
        auto it = variants.find(key);
        if (it == variants.end()) {
            long& asked = variantAsks[key];
            const bool steady = asked == drawCount - 1;
            asked = drawCount;
            if (!steady) return nullptr;
            it = variants.emplace(key, scaledCopy(key)).first;
        }
        it->second.lastUsed = drawCount;
        return it->second.tex ? &it->second : nullptr;
    }

    // Stretch the base picture into a layer of the key's size, read it back,
    // bake in the alpha, and keep it as a picture of its own.
    Picture scaledCopy(const VariantKey& key) {
        Picture v;
        v.box = {0, 0, key.w, key.h};
        v.lastUsed = drawCount;
        SDL_Texture* layer = SDL_CreateTexture(ren, kPixelFormat, SDL_TEXTUREACCESS_TARGET, key.w, key.h);
        if (!layer) return v;
        SDL_Texture* prevTarget = SDL_GetRenderTarget(ren);
        SDL_SetRenderTarget(ren, layer);
        SDL_RenderSetClipRect(ren, nullptr);
        SDL_SetRenderDrawBlendMode(ren, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(ren, 0, 0, 0, 0);
        SDL_RenderClear(ren);
        SDL_SetRenderDrawBlendMode(ren, SDL_BLENDMODE_BLEND);
        SDL_Texture* src = key.base->tex;
        SDL_SetTextureBlendMode(src, SDL_BLENDMODE_NONE);
        SDL_SetTextureAlphaMod(src, 255);
        SDL_SetTextureColorMod(src, 255, 255, 255);
        SDL_RenderCopyEx(ren, src, nullptr, nullptr, 0, nullptr, SDL_RendererFlip(key.flip));
        SDL_SetTextureBlendMode(src, SDL_BLENDMODE_BLEND);
        std::vector<Uint8> px(size_t(key.w) * size_t(key.h) * 4);
        const bool read = SDL_RenderReadPixels(ren, nullptr, kPixelFormat, px.data(), key.w * 4) == 0;
        SDL_SetRenderTarget(ren, prevTarget);
        applyClip();
        SDL_DestroyTexture(layer);
        if (!read) return v;
        // Alpha is the high byte of each little-endian ARGB pixel.
        v.opaque = true;
        for (size_t i = 3; i < px.size(); i += 4) {
            if (key.alpha != 255) px[i] = Uint8((unsigned(px[i]) * key.alpha + 127) / 255);
            v.opaque = v.opaque && px[i] == 255;
        }
        v.tex = SDL_CreateTexture(ren, kPixelFormat, SDL_TEXTUREACCESS_STATIC, key.w, key.h);
        if (!v.tex) return v;
        SDL_UpdateTexture(v.tex, nullptr, px.data(), key.w * 4);
        SDL_SetTextureBlendMode(v.tex, SDL_BLENDMODE_BLEND);
        textureBytes += v.bytes();
        return v;
    }

    void ensureLayers(size_t depth) {
        int w, h;
        outputSize(w, h);
        if (w != layerW || h != layerH) {
            dropLayers();
            layerW = w, layerH = h;
        }
        while (layers.size() <= depth) {
            SDL_Texture* t = SDL_CreateTexture(ren, kPixelFormat, SDL_TEXTUREACCESS_TARGET, w, h);
            SDL_Texture* c = SDL_CreateTexture(ren, kPixelFormat, SDL_TEXTUREACCESS_STREAMING, w, h);
            if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            if (c) SDL_SetTextureBlendMode(c, SDL_BLENDMODE_BLEND);
            layers.push_back(t);
            composites.push_back(c);
        }
    }

    // A masked group is drawn into a layer of its own, which is then kept
    // only where the mask picture is light (brightness times its alpha);
    // outside the picture nothing of the group shows.
    void drawMasked(Display& d, Group& g, const Affine& m, float alpha) {
        const Display::Pixels* mask = d.imagePixels(g.maskPath());
        if (!mask) return;  // unreadable mask: reported once, nothing shows
        size_t depth = size_t(maskDepth);
        ensureLayers(depth);
        SDL_Texture* layer = layers[depth];
        SDL_Texture* out = composites[depth];
        if (!layer || !out) return;

        // Only the pixels under the mask picture can show: draw, read back
        // and mask that part of the layer alone.
        const float left = g.maskX - float(mask->width) / 2, top = g.maskY - float(mask->height) / 2;
        float xs[4], ys[4];
        for (int i = 0; i < 4; ++i)
            m.apply(left + (i & 1 ? float(mask->width) : 0), top + (i & 2 ? float(mask->height) : 0), xs[i], ys[i]);
        const int bx0 = std::max(0, int(std::floor(*std::min_element(xs, xs + 4))));
        const int by0 = std::max(0, int(std::floor(*std::min_element(ys, ys + 4))));
        const int bx1 = std::min(layerW, int(std::ceil(*std::max_element(xs, xs + 4))));
        const int by1 = std::min(layerH, int(std::ceil(*std::max_element(ys, ys + 4))));
        SDL_Rect area{bx0, by0, bx1 - bx0, by1 - by0};
        if (!clips.empty()) {
            SDL_Rect cut;
            if (!SDL_IntersectRect(&area, &clips.back(), &cut)) return;
            area = cut;
        }
        if (area.w <= 0 || area.h <= 0) return;

        SDL_Texture* prevTarget = SDL_GetRenderTarget(ren);
        SDL_SetRenderTarget(ren, layer);
        clips.push_back(area);
        applyClip();
        SDL_SetRenderDrawBlendMode(ren, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(ren, 0, 0, 0, 0);
        SDL_RenderFillRect(ren, &area);
        SDL_SetRenderDrawBlendMode(ren, SDL_BLENDMODE_BLEND);
        ++maskDepth;
        for (size_t i = 0; i < g.numChildren();)
            if (!drawMergedLayers(d, g, i, m, 1)) drawObject(d, *g.child(i++), m, 1);
        --maskDepth;

        std::vector<Uint8>& px = maskPixels;
        px.resize(size_t(area.w) * size_t(area.h) * 4);
        SDL_RenderReadPixels(ren, &area, kPixelFormat, px.data(), area.w * 4);  // alpha in byte 3
        clips.pop_back();
        SDL_SetRenderTarget(ren, prevTarget);
        applyClip();

        // The layer holds colour already multiplied by its alpha (drawn over
        // transparent black); undo that while applying the mask. Walk each
        // row in mask space by constant steps (the mapping is affine).
        Affine toMask = m.inverse();
        for (int y = 0; y < area.h; ++y) {
            float gx, gy;
            toMask.apply(float(area.x) + 0.5f, float(area.y + y) + 0.5f, gx, gy);
            gx -= left, gy -= top;
            Uint8* p = &px[size_t(y) * size_t(area.w) * 4];
            for (int x = 0; x < area.w; ++x, p += 4, gx += toMask.a, gy += toMask.b) {
                unsigned a = p[3];
                if (a == 0) continue;
                unsigned light = 0;
                if (gx >= 0 && gy >= 0 && gx < float(mask->width) && gy < float(mask->height)) {
                    const unsigned char* q = &mask->rgba[(size_t(gy) * size_t(mask->width) + size_t(gx)) * 4];
                    unsigned lum = (q[0] * 54u + q[1] * 183u + q[2] * 19u) >> 8;
                    light = lum * q[3] / 255;
                }
                if (light == 0) {
                    p[3] = 0;
                    continue;
                }
                if (a < 255)
                    for (int c = 0; c < 3; ++c) p[c] = Uint8(std::min(255u, p[c] * 255u / a));
                p[3] = Uint8(a * light / 255);
            }
        }
        SDL_UpdateTexture(out, &area, px.data(), area.w * 4);
        SDL_SetTextureAlphaMod(out, Uint8(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255)));
        SDL_RenderCopy(ren, out, &area, &area);
    }

    void drawPhysics(const Physics& ph, const Affine& screen) {
        for (const Body* b : ph.bodies()) {
            if (b->isSensor()) SDL_SetRenderDrawColor(ren, 0, 255, 0, 255);
            else SDL_SetRenderDrawColor(ren, 255, 0, 0, 255);
            for (auto& poly : ph.worldShapes(b)) {
                std::vector<SDL_FPoint> pts;
                for (auto& v : poly) {
                    SDL_FPoint p;
                    screen.apply(v.x, v.y, p.x, p.y);
                    pts.push_back({p.x + 0.5f, p.y + 0.5f});  // through pixel centres
                }
                if (pts.size() > 2) pts.push_back(pts.front());
                if (pts.size() > 1) SDL_RenderDrawLinesF(ren, pts.data(), int(pts.size()));
            }
        }
    }

    void render(Display& d, const ScreenMetrics& sm, const Physics* debug) {
        if (!ren) return;
        ++drawCount;
        SDL_SetRenderTarget(ren, nullptr);
        clips.clear();
        applyClip();
        SDL_SetRenderDrawBlendMode(ren, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(ren, 0, 0, 0, 255);
        SDL_RenderClear(ren);
        Affine screen{sm.scale, 0, 0, sm.scale, sm.offsetX, sm.offsetY};
        loadWanted(d);
        drawObject(d, d.stage(), screen, 1);
        if (debug) drawPhysics(*debug, screen);
        evictTexts();
        evictPictures();
    }

    // Make the last frame readable (a window's back buffer is gone after
    // presenting, so draw it again).
    bool readable() {
        if (!ren) return false;
        if (!headless && lastDisplay) render(*lastDisplay, lastMetrics, lastDebug);
        if (headless) SDL_RenderFlush(ren);
        return true;
    }
};

Renderer::Renderer(bool headless, const std::string& title, int w, int h, const std::string& fontPath,
                   const std::string& assetRoot)
    : impl_(std::make_unique<Impl>()) {
    Impl& r = *impl_;
    r.headless = headless;
    r.assetRoot = assetRoot;
    r.fontPath = fontPath.empty() ? assetRoot + "/fonts/DejaVuSans.ttf" : fontPath;
    if (headless) {
        r.makeHeadless(w, h);
        return;
    }
    r.win = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                             SDL_WINDOW_RESIZABLE);
    if (!r.win) {
        std::fprintf(stderr, "renderer: no window: %s\n", SDL_GetError());
        return;
    }
    r.ren = SDL_CreateRenderer(r.win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!r.ren) r.ren = SDL_CreateRenderer(r.win, -1, SDL_RENDERER_SOFTWARE);
    if (!r.ren) std::fprintf(stderr, "renderer: none available: %s\n", SDL_GetError());
}

Renderer::~Renderer() = default;

bool Renderer::ok() const { return impl_->ren != nullptr; }

void Renderer::setShortcuts(bool on) { impl_->shortcuts = on; }

void Renderer::resize(int w, int h) {
    Impl& r = *impl_;
    if (r.headless) {
        r.dropTextures();  // textures belong to the renderer being replaced
        r.makeHeadless(w, h);
    } else if (r.win) {
        SDL_SetWindowSize(r.win, w, h);
    }
}

void Renderer::windowSize(int& w, int& h) const { impl_->outputSize(w, h); }

void Renderer::draw(Display& d, const ScreenMetrics& m, const Physics* debug) {
    Impl& r = *impl_;
    r.lastDisplay = &d;
    r.lastMetrics = m;
    r.lastDebug = debug;
    r.render(d, m, debug);
    if (r.ren) SDL_RenderPresent(r.ren);
}

bool Renderer::savePNG(const std::string& path) {
    Impl& r = *impl_;
    if (!r.readable()) return false;
    if (r.headless) return IMG_SavePNG(r.surf, path.c_str()) == 0;
    int w, h;
    r.outputSize(w, h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    bool ok = SDL_RenderReadPixels(r.ren, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0 &&
              IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

bool Renderer::pixel(int px, int py, std::uint8_t rgba[4]) {
    Impl& r = *impl_;
    rgba[0] = rgba[1] = rgba[2] = rgba[3] = 0;
    int w, h;
    r.outputSize(w, h);
    if (px < 0 || py < 0 || px >= w || py >= h || !r.readable()) return false;
    SDL_Rect one{px, py, 1, 1};
    return SDL_RenderReadPixels(r.ren, &one, SDL_PIXELFORMAT_RGBA32, rgba, 4) == 0;
}

SDL_Window* Renderer::window() const { return impl_->win; }

}  // namespace eng
