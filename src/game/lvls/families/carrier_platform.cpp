/*
 * Builds the flying platform and moves it together with its rider. carrierPlatform makes only the
 * platform, through staticHazard; the level supplies the rider and passes both to carrierRoute.
 * The route turns each stop into one leg for the carrier with the rider as its companion, so a
 * single loop moves the pair.
 */
#include "game/lvls/families/carrier_platform.h"

#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/static_hazard.h"

namespace game {

eng::DisplayObject* carrierPlatform(LevelScene& level, eng::Vec2 at, const std::string& sequence,
                                    const std::string& keepAs) {
    StaticHazardDef c{
        .sheet = eng::ImageSheet{"Images/lvlImages/bar/Air/platform.png", 114, 27, 2},
        .sequences = {eng::Sequence{sequence, 1, 2, 50, 0}},
        .playSprite = true,
    };
    // The outline of one frame: the whole sheet would reach a frame's width
    // beyond the platform on either side.
    c.traceFrom = "Images/lvlImages/bar/Air/platformUL.png";
    c.position = at;
    c.keepAs = keepAs;
    return staticHazard(level, c);
}

TweenLoop carrierRoute(LevelScene& level, const CarrierPlatform& pair, const std::vector<CarrierStop>& stops,
                       eng::Ease easing, const std::string& tag) {
    // Legs are added in the order of stops, which makes that the order of travel.
    TweenLoopDef loop{.object = pair.carrier, .tag = tag};
    for (const CarrierStop& s : stops) {
        TweenLeg leg;
        leg.to.x = s.to.x;
        leg.to.y = s.to.y;
        leg.time = s.time;
        leg.easing = easing;
        LegCompanion rider;
        rider.object = pair.rider;
        rider.to.x = s.to.x;
        // Up the screen is a smaller y: a stop at (100, 200) sends the rider to (100, 152). The
        // rider must already stand 48 above the carrier when the route starts, or the gap changes
        // during the first leg.
        rider.to.y = s.to.y - kRiderLift;
        leg.companions.push_back(rider);
        loop.legs.push_back(leg);
    }
    return tweenLoop(*level.engine, loop);
}

}  // namespace game
