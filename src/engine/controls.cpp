#include "controls.h"

#include <algorithm>
#include <cmath>

#include "input.h"

namespace eng {

namespace {

// Whether a content point lies inside a w x h box centred on obj's origin.
bool insideCentred(const DisplayObject& obj, float cx, float cy, float w, float h) {
    float lx, ly;
    obj.contentToLocal(cx, cy, lx, ly);
    return std::fabs(lx) <= w / 2 && std::fabs(ly) <= h / 2;
}

// Dimmed look of a pressed button that has no picture of its own for it.
constexpr float kPressedAlpha = 0.6f;

}  // namespace

// --- Button -----------------------------------------------------------------

Button::Button(Display& d, const ButtonDef& def) : Group(d, ObjectKind::Control), def_(def) {
    x = def.x;
    y = def.y;
    id = def.id;
    normal_ = d.newImage(this, def.defaultFile, def.width, def.height);
    if (!def.overFile.empty()) {
        over_ = d.newImage(this, def.overFile, def.width, def.height);
        over_->isVisible = false;
    }
    // The pictures take the touch (the group has no area of its own).
    auto fwd = [this](const TouchEvent& e) { return handle(e); };
    normal_->onTouch = fwd;
    if (over_) over_->onTouch = fwd;
}

bool Button::handle(const TouchEvent& e) {
    if (!enabled) return false;
    const bool inside = insideCentred(*this, e.x, e.y, def_.width, def_.height);
    bool release = false;
    switch (e.phase) {
    case TouchPhase::Began: pressed_ = true; break;
    case TouchPhase::Moved: pressed_ = inside; break;
    case TouchPhase::Ended:
        release = inside;
        pressed_ = false;
        break;
    case TouchPhase::Cancelled: pressed_ = false; break;
    }
    if (over_) {
        over_->isVisible = pressed_;
        normal_->isVisible = !pressed_;
    } else {
        normal_->alpha = pressed_ ? kPressedAlpha : 1;
    }
    if (release && def_.onRelease) {
        auto fn = def_.onRelease;  // the handler may remove the button
        fn(def_.id);
    }
    return true;
}

// --- OnOffSwitch ------------------------------------------------------------

namespace {
constexpr float kTrackW = 64, kTrackH = 32, kKnobInset = 3;
}

OnOffSwitch::OnOffSwitch(Display& d, const SwitchDef& def)
    : Group(d, ObjectKind::Control), def_(def), on_(def.initialOn) {
    x = def.left;
    y = def.top;
    id = def.id;
    track_ = d.newRect(this, kTrackW / 2, kTrackH / 2, kTrackW, kTrackH);
    track_->cornerRadius = kTrackH / 2;
    track_->strokeWidth = 1;
    track_->stroke = Color::grey(0.45f);
    knob_ = d.newCircle(this, 0, kTrackH / 2, kTrackH / 2 - kKnobInset);
    knob_->setFillColor(1, 1, 1);
    knob_->stroke = Color::grey(0.55f);
    knob_->strokeWidth = 1;
    auto press = [this](const TapEvent&) {
        setState(!on_);
        if (def_.onPress) {
            auto fn = def_.onPress;
            fn(on_);
        }
        return true;
    };
    track_->onTap = press;
    knob_->onTap = press;
    redraw();
}

void OnOffSwitch::setState(bool on) {
    on_ = on;
    redraw();
}

void OnOffSwitch::redraw() {
    if (on_)
        track_->setFillColor(0.25f, 0.72f, 0.3f);
    else
        track_->fill = Color::grey(0.78f);
    knob_->x = on_ ? kTrackW - kTrackH / 2 : kTrackH / 2;
}

// --- ScrollView -------------------------------------------------------------

ScrollView::ScrollView(Display& d, const ScrollDef& def) : Group(d, ObjectKind::Control), def_(def) {
    // The group's origin is the view's top-left corner, where content starts.
    x = def.x - def.width / 2;
    y = def.y - def.height / 2;
    clip = true;
    clipLeft = clipTop = 0;
    clipWidth = def.width;
    clipHeight = def.height;
    // The background catches drags that start between the content's objects;
    // hidden, it still takes them.
    Rect* bg = d.newRect(this, def.width / 2, def.height / 2, def.width, def.height);
    if (def.hideBackground) {
        bg->isVisible = false;
        bg->isHitTestable = true;
    }
    bg->onTouch = [this](const TouchEvent& e) { return handle(e); };
    content_ = d.newGroup(this);
}

DisplayObject* ScrollView::insertContent(DisplayObject* obj) { return content_->insert(obj); }

void ScrollView::setScrollSize(float w, float h) {
    def_.scrollWidth = w;
    def_.scrollHeight = h;
    scrollTo(scrollX(), scrollY());
}

void ScrollView::scrollTo(float offX, float offY) {
    const float maxX = std::max(0.f, def_.scrollWidth - def_.width);
    const float maxY = std::max(0.f, def_.scrollHeight - def_.height);
    content_->x = def_.horizontal ? -std::clamp(offX, 0.f, maxX) : 0;
    content_->y = def_.vertical ? -std::clamp(offY, 0.f, maxY) : 0;
}

// A drag scrolls once it has gone beyond the tap distance; a shorter press is
// left to be a tap on the content (the input delivers taps on its own).
bool ScrollView::handle(const TouchEvent& e) {
    float lx, ly;
    contentToLocal(e.x, e.y, lx, ly);
    switch (e.phase) {
    case TouchPhase::Began:
        grabX_ = lx, grabY_ = ly;
        startX_ = scrollX(), startY_ = scrollY();
        dragging_ = false;
        break;
    case TouchPhase::Moved:
    case TouchPhase::Ended: {
        const float dx = def_.horizontal ? lx - grabX_ : 0;
        const float dy = def_.vertical ? ly - grabY_ : 0;
        if (!dragging_ && std::hypot(dx, dy) >= kTapSlop) dragging_ = true;
        if (dragging_) scrollTo(startX_ - dx, startY_ - dy);
        if (e.phase == TouchPhase::Ended) dragging_ = false;
        break;
    }
    case TouchPhase::Cancelled: dragging_ = false; break;
    }
    return true;
}

// --- factories --------------------------------------------------------------

namespace {
template <class T, class Def>
T* place(Display& d, Group* parent, const Def& def) {
    auto* obj = new T(d, def);
    (parent ? parent : &d.stage())->insert(obj);
    return obj;
}
}  // namespace

Button* newButton(Display& d, Group* parent, const ButtonDef& def) { return place<Button>(d, parent, def); }
OnOffSwitch* newSwitch(Display& d, Group* parent, const SwitchDef& def) {
    return place<OnOffSwitch>(d, parent, def);
}
ScrollView* newScrollView(Display& d, Group* parent, const ScrollDef& def) {
    return place<ScrollView>(d, parent, def);
}

}  // namespace eng
