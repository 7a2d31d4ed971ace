/*
 * Draws the instruction pictures at one fixed size and has the level keep each by name, either
 * inside the level's own group or in the display's floating group.
 */
#include "game/lvls/core/instruction_hint.h"

#include "game/lvls/core/level_scene.h"

namespace game {

namespace {

constexpr float kHintW = 320, kHintH = 480, kFadeInMs = 1000;

}  // namespace

void instructionHint(LevelScene& level, const InstructionHint& hint) {
    eng::Image* img = level.engine->display.newImage(level.group(), hint.picture, kHintW, kHintH);
    img->x = hint.position.x;
    img->y = hint.position.y;
    level.keep("instructiona", img);
}

eng::Image* floatingHint(LevelScene& level, const std::string& picture, const std::string& name) {
    eng::Engine& e = *level.engine;
    const eng::ScreenMetrics& s = level.layout();
    eng::Image* img = e.display.newImage(&e.display.floating(), picture, kHintW, kHintH);
    img->x = s.centerX;
    img->y = s.centerY;
    // The tween below changes alpha alone, so the picture has to start invisible for the fade to
    // show.
    img->alpha = 0;
    eng::TweenProps fadeIn;
    fadeIn.alpha = 1;
    e.tweens.to(img, fadeIn, {.time = kFadeInMs});
    level.keep(name, img);
    return img;
}

}  // namespace game
