// Lines for the win and lose screens, written for this game.
#include "game/myvars.h"

namespace game {

// Builds a new vector on each call. initialVars stores it in winningQuotes, so this runs when the
// shared table is first used and again on every reset. First use can fall in static start-up
// through the alias m, so the list should stay plain literals and not read globals of other source
// files.
std::vector<std::string> winningQuoteList() {
    // Keep the comma after each line: adjacent string literals join silently, so a missing one
    // would merge two quotes into one and still compile.
    return {
        "The flower opened just for you. Petals do not lie.",
        "Round, rolling and right on target.",
        "Gravity tried its best. You tried harder.",
        "A gentle swipe is worth a thousand shoves.",
        "You stayed on the path, and the path stayed with you.",
        "Somewhere a bee is very proud of you.",
        "Not a scratch. Well, maybe a small one.",
        "The desert sun, the iron gears, the wind: none of them stopped you.",
        "Every bloom starts with one brave roll.",
        "You make falling upwards look easy.",
        "Steady hands, round heart, happy flower.",
        "That was less luck than it looked.",
        "The hazards are writing you a complaint letter.",
        "Keep rolling. The next flower is already waiting.",
        "Small hero, big finish.",
        "You found the line between too much and not enough.",
        "Even the twin would have clapped, if it had hands.",
        "One more flower for the collection.",
        "Patience: the secret ingredient of every roll.",
        "The path bends. You bend better.",
        "Nicely done. Take a breath, then take the next one.",
        "A perfect landing, give or take a wobble.",
    };
}

// Called right after the winning list by initialVars and stored in losingQuotes, under the same
// start-up limits. The two lists are independent, so their lengths need not match, but neither may
// become empty, as the header promises.
std::vector<std::string> losingQuoteList() {
    // The initializer list copies each literal into a std::string, so the returned vector owns its
    // text.
    return {
        "The path was right there. Then it was not.",
        "Every fall teaches the roll something new.",
        "Gravity: one. You: not yet.",
        "Try a softer swipe. The hero is round, not angry.",
        "Even flowers take a few seasons to bloom.",
        "That spike was not part of the plan.",
        "Close enough to smell the petals.",
        "Roll back, breathe, roll again.",
        "The hazards got lucky. Make them work for it next time.",
        "A wobble is only a mistake if you stop.",
        "The best heroes bounce back.",
        "Look before you leap. Then leap anyway.",
        "Off the path and into the lesson.",
        "Nobody reaches the flower on the first roll. Well, almost nobody.",
        "That was practice. The next one counts.",
        "Timing is everything, and it was nearly there.",
        "Keep your eyes on the flower, not the saw.",
        "Down is easy. Up takes a plan.",
        "The level remembers nothing. Neither should you.",
        "One more try never hurt anyone. The spikes did.",
        "Steady now. Small pushes go a long way.",
        "Dust yourself off. The flower is still waiting.",
    };
}

}  // namespace game
