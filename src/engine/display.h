// The display tree: groups, images, shapes, text and sprites.
//
// Coordinates are content points (320 x 480, origin top left, y down).
// An object's x, y is the position of its anchor point; it turns (degrees,
// clockwise) and scales about that point. Anchors may lie outside 0..1, in
// which case the object orbits its position when turned. Groups have no
// anchor: their children are placed relative to the group's origin.
//
// Ownership: a group owns its children. removeSelf() takes an object out of
// the tree at once and frees it at the end of the frame, so pointers held by
// the handler that removed it stay valid until the handler returns. Keep a
// Handle<T> for anything referenced across frames.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "handle.h"

namespace eng {

class Display;
class Group;
class Body;
struct TouchEvent;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    static Color grey(float g, float a = 1) { return {g, g, g, a}; }
};

// 2D affine transform: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Affine operator*(const Affine& o) const;  // this after o
    void apply(float x, float y, float& ox, float& oy) const;
    Affine inverse() const;
};

// What a tap handler receives. Return true to take the tap.
struct TapEvent {
    class DisplayObject* target = nullptr;
    float x = 0, y = 0;  // content position
};

enum class ObjectKind { Group, Image, Rect, Circle, Text, Sprite, Control };

class DisplayObject {
public:
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    // Transform and look. Set them freely; static bodies follow.
    float x = 0, y = 0;
    float rotation = 0;  // degrees, clockwise, never normalised
    float xScale = 1, yScale = 1;
    float alpha = 1;
    float anchorX = 0.5f, anchorY = 0.5f;
    bool isVisible = true;
    // Invisible (hidden or alpha 0) objects take no taps unless this is set.
    bool isHitTestable = false;

    // Game-side identity: `myName` is the physics tag ("wobi", "object"...),
    // `id` the control or tile id, `num` a numeric id (pads, skin icons).
    std::string myName;
    std::string id;
    int num = 0;

    // Input. A tap is a press and release without a drag. A touch handler
    // sees every phase of touches that begin on the object; returning true
    // keeps the touch from the screen-wide listeners.
    std::function<bool(const TapEvent&)> onTap;
    std::function<bool(const TouchEvent&)> onTouch;

    // Physics body, if one was added (owned by the physics world).
    Body* body = nullptr;

    ObjectKind kind() const { return kind_; }
    Group* parent() const { return parent_; }
    bool removed() const { return removed_; }
    // Local size before scale (image size, rect size, text box, frame size).
    float width() const { return width_; }
    float height() const { return height_; }

    // Take the object out of the tree (and its body out of the world).
    // Removing twice does nothing.
    void removeSelf();
    // Move to the top (drawn last) of its parent group.
    void toFront();
    void toBack();

    // Local transform (anchor offset included) and world transform. Local
    // points of a leaf object are measured from its top-left corner, so its
    // box is (0, 0) to (width, height); a group's local points are its own
    // coordinates.
    Affine localTransform() const;
    Affine worldTransform() const;
    // Content position of a local point of the object, and back.
    void localToContent(float lx, float ly, float& cx, float& cy) const;
    void contentToLocal(float cx, float cy, float& lx, float& ly) const;
    // World rotation in degrees (sum through parents) and world scale.
    float worldRotation() const;
    // Effective alpha through the parents.
    float worldAlpha() const;
    // Visible and every parent visible.
    bool visibleInTree() const;

    LifeToken& lifeToken() { return life_; }
    Display& display() const { return *display_; }
    // Scene that created the object ("" for engine objects).
    const std::string& ownerScene() const { return owner_; }

protected:
    DisplayObject(Display& d, ObjectKind k);
    void setSize(float w, float h) { width_ = w, height_ = h; }

private:
    friend class Group;
    friend class Display;
    Display* display_;
    ObjectKind kind_;
    Group* parent_ = nullptr;
    bool removed_ = false;
    float width_ = 0, height_ = 0;
    std::string owner_;
    LifeToken life_;
};

class Group : public DisplayObject {
public:
    explicit Group(Display& d);
    ~Group() override;

    // Take ownership of `child` (moving it out of any other group), on top.
    DisplayObject* insert(DisplayObject* child);
    // Insert at a position (0 = bottom).
    DisplayObject* insertAt(size_t index, DisplayObject* child);
    size_t numChildren() const { return children_.size(); }
    DisplayObject* child(size_t i) const { return children_[i].get(); }
    // Depth-first search by myName or id.
    DisplayObject* findByName(const std::string& name) const;

    // Mask: an image whose light parts show the group and dark parts hide
    // it; nothing shows outside the mask picture. maskX, maskY place the
    // mask centre in the group's coordinates.
    void setMask(const std::string& path);
    void clearMask();
    const std::string& maskPath() const { return maskPath_; }
    float maskX = 0, maskY = 0;

    // Clip children to a rectangle in the group's own coordinates
    // (scroll views).
    bool clip = false;
    float clipLeft = 0, clipTop = 0, clipWidth = 0, clipHeight = 0;

protected:
    Group(Display& d, ObjectKind k);

private:
    friend class Display;
    friend class DisplayObject;
    std::unique_ptr<DisplayObject> detach(DisplayObject* child);
    std::vector<std::unique_ptr<DisplayObject>> children_;
    std::string maskPath_;
};

class Image : public DisplayObject {
public:
    Image(Display& d, const std::string& path, float w, float h);
    const std::string& path() const { return path_; }
    // Hit only where the picture's pixels are opaque (full-screen layers
    // with a button drawn in).
    bool hitOpaqueOnly = false;
    // Natural pixel size of the file (0 if it could not be read).
    int naturalWidth() const { return naturalW_; }
    int naturalHeight() const { return naturalH_; }
    // Resize the drawn picture.
    void setSize(float w, float h) { DisplayObject::setSize(w, h); }

private:
    friend class Display;
    std::string path_;
    int naturalW_ = 0, naturalH_ = 0;
};

class Rect : public DisplayObject {
public:
    Rect(Display& d, float w, float h);
    Color fill{1, 1, 1, 1};
    Color stroke{0, 0, 0, 0};
    float strokeWidth = 0;
    float cornerRadius = 0;
    void setFillColor(float r, float g, float b, float a = 1) { fill = {r, g, b, a}; }
    void setSize(float w, float h) { DisplayObject::setSize(w, h); }
};

class Circle : public DisplayObject {
public:
    Circle(Display& d, float radius);
    float radius() const { return width() / 2; }
    Color fill{1, 1, 1, 1};
    Color stroke{0, 0, 0, 0};
    float strokeWidth = 0;
    void setFillColor(float r, float g, float b, float a = 1) { fill = {r, g, b, a}; }
};

enum class TextAlign { Left, Center, Right };

// A text broken into lines for its wrap width, in content points.
struct TextLine {
    std::string text;
    float width = 0;
};
struct TextLayout {
    std::vector<TextLine> lines;
    float width = 0, height = 0, lineHeight = 0;
};

struct TextDef {
    std::string text;
    float x = 0, y = 0;
    float width = 0;      // wrap width; 0 = one line
    float fontSize = 14;  // content points
    TextAlign align = TextAlign::Center;
    bool bold = false;
};

class Text : public DisplayObject {
public:
    Text(Display& d, const TextDef& def);
    void setText(const std::string& t);
    const std::string& text() const { return def_.text; }
    const TextDef& def() const { return def_; }
    Color fill{0, 0, 0, 1};
    void setFillColor(float r, float g, float b, float a = 1) { fill = {r, g, b, a}; }
    const TextLayout& layout() const { return layout_; }

private:
    void measure();
    TextDef def_;
    TextLayout layout_;
};

// --- Sprites ---------------------------------------------------------------

struct ImageSheet {
    std::string path;
    int frameWidth = 0, frameHeight = 0;
    int numFrames = 0;  // laid out row-major in the file
};

struct Sequence {
    std::string name;
    int start = 1;       // first frame, 1-based
    int count = 1;       // frames in the run
    float time = 0;      // ms for the whole run (frames share it equally)
    int loopCount = 0;   // 0 = for ever, 1 = once, n = n runs
};

enum class SpritePhase { Began, Next, Loop, Ended };

struct SpriteEvent {
    class Sprite* target = nullptr;
    SpritePhase phase = SpritePhase::Began;
};

class Sprite : public DisplayObject {
public:
    Sprite(Display& d, const ImageSheet& sheet, std::vector<Sequence> seqs);
    // Switch to a named sequence, shown still on its first frame.
    void setSequence(const std::string& name);
    void play();
    void pause();  // keeps the current frame
    bool isPlaying() const { return playing_; }
    // Frame within the current sequence (1-based) and within the sheet.
    int frame() const { return frame_; }
    int sheetFrame() const;
    const std::string& sequence() const;
    const ImageSheet& sheet() const { return sheet_; }
    // Jump to a frame of the current sequence.
    void setFrame(int f);

    std::function<void(const SpriteEvent&)> onSpriteEvent;

    // Advance by one frame of game time (called by the engine).
    void advance(float dtMs);

private:
    ImageSheet sheet_;
    std::vector<Sequence> seqs_;
    size_t seq_ = 0;
    int frame_ = 1;
    int loopsDone_ = 0;
    bool playing_ = false;
    double elapsed_ = 0;  // ms into the current run (double: long runs stay exact)
};

// --- Factory and stage -------------------------------------------------------

// Stage layout, back to front: the scene layer (one view per live scene),
// then the floating layer (objects kept outside any scene group, above it).
class Display {
public:
    Display();
    ~Display();

    Group& stage() { return *stage_; }
    Group& sceneLayer() { return *scenes_; }
    Group& floating() { return *floating_; }

    // Factories: the object goes on top of `parent` (nullptr = stage).
    Group* newGroup(Group* parent);
    // Picture sized to w x h.
    Image* newImage(Group* parent, const std::string& path, float w, float h);
    // Picture at its natural pixel size (1 pixel = 1 content point).
    Image* newImageNatural(Group* parent, const std::string& path);
    Rect* newRect(Group* parent, float x, float y, float w, float h);
    Circle* newCircle(Group* parent, float x, float y, float radius);
    Text* newText(Group* parent, const TextDef& def);
    Sprite* newSprite(Group* parent, const ImageSheet& sheet, std::vector<Sequence> seqs);

    // Natural size of an image file, read once from its header and cached;
    // false if unreadable (reported once on stderr).
    bool imageSize(const std::string& path, int& w, int& h);
    // Decoded pixels of an image file (RGBA bytes, rows packed).
    struct Pixels {
        int width = 0, height = 0;
        const unsigned char* rgba = nullptr;  // width * height * 4 bytes
        std::shared_ptr<void> owner;          // keeps rgba alive
    };
    // Pixels kept for good (masks, opaque-only hits); nullptr if unreadable.
    const Pixels* imagePixels(const std::string& path);
    // Pixels for one-off use (outlines, textures): a file is decoded once and
    // shared by everyone who asks in the same frame and the next, so a
    // level's build, its outlines and its first drawn frame decode each
    // picture once. nullptr if unreadable.
    std::shared_ptr<const Pixels> decodeImage(const std::string& path);
    // The same for a path already resolved against the asset root.
    std::shared_ptr<const Pixels> decodeFile(const std::string& file);
    // Go over a picture a band of `bandRows` rows at a time (each band as
    // Pixels of that many rows, and its first row): from the shared decode
    // if it is there, else read from the file band by band, never held
    // whole (big sprite sheets). False if unreadable.
    bool visitRows(const std::string& path, int bandRows,
                   const std::function<void(const Pixels& band, int firstRow)>& visit);
    // How many times each file has been decoded since the caches were cleared.
    const std::map<std::string, int>& decodeCounts() const;
    // Forget every size and decoded picture read so far (a cold start, as
    // the first run after launch sees it).
    void clearImageCaches();
    // Pictures the renderer should load at its next draw: every picture
    // made since it last asked, and those preloaded for later (a hint that
    // appears mid-play is then ready before play starts).
    // Sheets name their frame size (their frames are cut apart).
    struct Wanted {
        std::string path;
        int frameWidth = 0, frameHeight = 0;
        bool operator<(const Wanted& o) const;
    };
    void preload(const std::string& path, int frameWidth = 0, int frameHeight = 0);
    std::vector<Wanted> takeWantedPictures();

    // Font for measuring text ("" = <asset root>/fonts/DejaVuSans.ttf).
    void setFontPath(const std::string& path);
    std::string fontPath() const;
    // Break a text into lines and measure it (estimated if the font is missing).
    TextLayout layoutText(const TextDef& def);

    // Asset root: relative asset paths ("Images/...") resolve against it.
    void setAssetRoot(const std::string& root) { assetRoot_ = root; }
    std::string resolve(const std::string& path) const;

    // Scene that new objects belong to (set by the scene manager).
    void setOwnerContext(const std::string& scene) { ownerContext_ = scene; }
    const std::string& ownerContext() const { return ownerContext_; }

    // Topmost object under a content point that has a tap (or touch)
    // handler, honouring visibility, hit-testability and opaque-only hits.
    DisplayObject* hitTest(float x, float y, bool wantTouch);
    // Every such object under the point, topmost first (taps that a handler
    // declines go on to the next).
    std::vector<DisplayObject*> hitTestAll(float x, float y, bool wantTouch);

    // Listeners told when an object leaves the tree (physics, tweens).
    using RemoveHook = std::function<void(DisplayObject*)>;
    void addRemoveHook(RemoveHook h) { removeHooks_.push_back(std::move(h)); }

    // Advance sprites by one frame.
    void advanceSprites(float dtMs);
    // Free objects removed during the frame.
    void collectGarbage();

    // Alpha at which the scene layer of one scene is drawn (transitions),
    // kept apart from the group's own alpha.
    void setSceneFade(const Group* view, float alpha);
    float sceneFade(const Group* view) const;

    // Opaque test of an image file at a pixel (for opaque-only hits).
    bool pixelOpaque(const std::string& path, int px, int py);

private:
    friend class DisplayObject;
    friend class Group;
    void adopt(Group* parent, DisplayObject* obj);
    void onRemoved(DisplayObject* obj);

    std::unique_ptr<Group> stage_;
    Group* scenes_ = nullptr;
    Group* floating_ = nullptr;
    std::vector<std::unique_ptr<DisplayObject>> graveyard_;
    std::vector<RemoveHook> removeHooks_;
    std::string assetRoot_ = ".";
    std::string ownerContext_;
    std::string fontPath_;
    struct Assets;
    std::unique_ptr<Assets> assets_;
    std::vector<std::pair<const Group*, float>> fades_;
};

}  // namespace eng
