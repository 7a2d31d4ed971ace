// Controls: image buttons, an on/off switch and scroll views.
#pragma once

#include <functional>
#include <string>

#include "display.h"

namespace eng {

struct ButtonDef {
    std::string id;
    std::string defaultFile;
    std::string overFile;  // shown while pressed ("" = darken the default)
    float width = 0, height = 0;
    float x = 0, y = 0;
    // Runs when a press is released over the button.
    std::function<void(const std::string& id)> onRelease;
};

class Button : public Group {
public:
    Button(Display& d, const ButtonDef& def);
    const ButtonDef& def() const { return def_; }
    bool pressed() const { return pressed_; }
    bool enabled = true;

private:
    bool handle(const TouchEvent& e);
    ButtonDef def_;
    Image* normal_ = nullptr;
    Image* over_ = nullptr;
    bool pressed_ = false;
};

struct SwitchDef {
    std::string id;
    float left = 0, top = 0;  // top-left corner
    bool initialOn = true;
    std::function<void(bool on)> onPress;
};

// Drawn by the engine: a rounded track and a knob, green when on.
class OnOffSwitch : public Group {
public:
    OnOffSwitch(Display& d, const SwitchDef& def);
    bool isOn() const { return on_; }
    void setState(bool on);

private:
    void redraw();
    SwitchDef def_;
    bool on_;
    Rect* track_ = nullptr;
    Circle* knob_ = nullptr;
};

struct ScrollDef {
    float x = 0, y = 0;  // centre
    float width = 0, height = 0;
    float scrollWidth = 0, scrollHeight = 0;
    bool horizontal = true, vertical = true;
    bool hideBackground = true;
};

// Content inserted into a scroll view is placed from its top-left corner.
// A drag beyond the tap distance scrolls and cancels the tap.
class ScrollView : public Group {
public:
    ScrollView(Display& d, const ScrollDef& def);
    // Put an object into the scrolling content.
    DisplayObject* insertContent(DisplayObject* obj);
    Group* content() const { return content_; }
    void setScrollSize(float w, float h);
    void scrollTo(float offX, float offY);
    float scrollX() const { return -content_->x; }
    float scrollY() const { return -content_->y; }
    const ScrollDef& def() const { return def_; }

private:
    bool handle(const TouchEvent& e);
    ScrollDef def_;
    Group* content_ = nullptr;
    float grabX_ = 0, grabY_ = 0, startX_ = 0, startY_ = 0;
    bool dragging_ = false;
};

Button* newButton(Display& d, Group* parent, const ButtonDef& def);
OnOffSwitch* newSwitch(Display& d, Group* parent, const SwitchDef& def);
ScrollView* newScrollView(Display& d, Group* parent, const ScrollDef& def);

}  // namespace eng
