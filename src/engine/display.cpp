#include "display.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace eng {

Affine Affine::operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}
void Affine::apply(float x, float y, float& ox, float& oy) const {
    ox = a * x + c * y + tx;
    oy = b * x + d * y + ty;
}
Affine Affine::inverse() const {
    float det = a * d - b * c;
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

DisplayObject::DisplayObject(Display& d, ObjectKind k) : display_(&d), kind_(k), owner_(d.ownerContext()) {}
DisplayObject::~DisplayObject() = default;
void DisplayObject::removeSelf() {}
void DisplayObject::toFront() {}
void DisplayObject::toBack() {}
Affine DisplayObject::localTransform() const { return {}; }
Affine DisplayObject::worldTransform() const { return {}; }
void DisplayObject::localToContent(float lx, float ly, float& cx, float& cy) const { cx = lx, cy = ly; }
void DisplayObject::contentToLocal(float cx, float cy, float& lx, float& ly) const { lx = cx, ly = cy; }
float DisplayObject::worldRotation() const { return rotation; }
float DisplayObject::worldAlpha() const { return alpha; }
bool DisplayObject::visibleInTree() const { return isVisible; }

Group::Group(Display& d) : DisplayObject(d, ObjectKind::Group) {}
Group::Group(Display& d, ObjectKind k) : DisplayObject(d, k) {}
Group::~Group() = default;
DisplayObject* Group::insert(DisplayObject* child) { return child; }
DisplayObject* Group::insertAt(size_t, DisplayObject* child) { return child; }
DisplayObject* Group::findByName(const std::string&) const { return nullptr; }
void Group::setMask(const std::string& path) { maskPath_ = path; }
void Group::clearMask() { maskPath_.clear(); }
std::unique_ptr<DisplayObject> Group::detach(DisplayObject*) { return nullptr; }

Image::Image(Display& d, const std::string& path, float w, float h)
    : DisplayObject(d, ObjectKind::Image), path_(path) {
    DisplayObject::setSize(w, h);
}
Rect::Rect(Display& d, float w, float h) : DisplayObject(d, ObjectKind::Rect) { DisplayObject::setSize(w, h); }
Circle::Circle(Display& d, float r) : DisplayObject(d, ObjectKind::Circle) { DisplayObject::setSize(2 * r, 2 * r); }
Text::Text(Display& d, const TextDef& def) : DisplayObject(d, ObjectKind::Text), def_(def) { measure(); }
void Text::setText(const std::string& t) { def_.text = t, measure(); }
void Text::measure() {}

Sprite::Sprite(Display& d, const ImageSheet& sheet, std::vector<Sequence> seqs)
    : DisplayObject(d, ObjectKind::Sprite), sheet_(sheet), seqs_(std::move(seqs)) {
    DisplayObject::setSize(float(sheet.frameWidth), float(sheet.frameHeight));
}
void Sprite::setSequence(const std::string&) {}
void Sprite::play() { playing_ = true; }
void Sprite::pause() { playing_ = false; }
int Sprite::sheetFrame() const { return frame_; }
const std::string& Sprite::sequence() const {
    static const std::string none;
    return seqs_.empty() ? none : seqs_[seq_].name;
}
void Sprite::setFrame(int f) { frame_ = f; }
void Sprite::advance(float) {}

struct Display::SizeCache {
    std::map<std::string, std::pair<int, int>> sizes;
};

Display::Display() : stage_(std::make_unique<Group>(*this)), sizes_(std::make_unique<SizeCache>()) {
    scenes_ = newGroup(stage_.get());
    floating_ = newGroup(stage_.get());
}
Display::~Display() = default;
Group* Display::newGroup(Group*) { return nullptr; }
Image* Display::newImage(Group*, const std::string&, float, float) { return nullptr; }
Image* Display::newImageNatural(Group*, const std::string&) { return nullptr; }
Rect* Display::newRect(Group*, float, float, float, float) { return nullptr; }
Circle* Display::newCircle(Group*, float, float, float) { return nullptr; }
Text* Display::newText(Group*, const TextDef&) { return nullptr; }
Sprite* Display::newSprite(Group*, const ImageSheet&, std::vector<Sequence>) { return nullptr; }
bool Display::imageSize(const std::string&, int& w, int& h) {
    w = h = 0;
    return false;
}
std::string Display::resolve(const std::string& path) const { return assetRoot_ + "/" + path; }
DisplayObject* Display::hitTest(float, float, bool) { return nullptr; }
void Display::advanceSprites(float) {}
void Display::collectGarbage() { graveyard_.clear(); }
void Display::setSceneFade(const Group*, float) {}
float Display::sceneFade(const Group*) const { return 1; }
bool Display::pixelOpaque(const std::string&, int, int) { return false; }
void Display::adopt(Group*, DisplayObject*) {}
void Display::onRemoved(DisplayObject*) {}

}  // namespace eng
