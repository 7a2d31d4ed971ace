// Rigid-body physics on Box2D, attached to display objects.
//
// Scale: 30 content points per metre; one step of 1/60 s per frame.
// Bodies never sleep. Defaults: density 1, friction 0.3, bounce 0.2.
// Static bodies follow their display objects (moved or turned by code, by
// tweens or through a parent group) before every step; dynamic bodies write
// position and rotation back after it. A dynamic body whose object was moved
// since the last write-back (by code or a tween) is put where the object is,
// and while the world runs it takes the velocity of that move, so a body
// driven by a tween never builds up speed from gravity; when the driving
// stops it goes on at the last such velocity. A velocity set by code after
// the move (before the next step) is kept instead.
// A body's origin is its object's anchor point; shapes given "about the
// centre" are placed about the centre of the object as drawn.
// Collision events are per pair of bodies ("began" when the first pair of
// their shapes touches, "ended" when the last one stops) and delivered after
// the step, one by one, in the order they happened. Contacts ended outside
// the step (a body removed or switched off) are told after the next step.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "handle.h"

namespace eng {

class DisplayObject;
class Display;

struct Vec2 {
    float x = 0, y = 0;
};

enum class BodyType { Static, Dynamic };

namespace shape {
// No shape given: the object's own rectangle (drawn size).
struct OwnRect {};
struct Circle { float radius = 0; };
struct Box {
    float width = 0, height = 0;
    Vec2 offset{};      // from the object's centre
    float angle = 0;    // degrees
};
struct Polygon { std::vector<Vec2> vertices; };  // about the object's centre
// Open chain colliding from both sides (vertices about the object's centre).
struct Chain { std::vector<Vec2> vertices; };
// Opaque outline of an image file traced with a coarseness (2, 3 or 4),
// centred on the object. On an image it is stretched onto the picture as
// drawn (width x height, times the scale); on other objects (sprites) one
// traced pixel is one point, times the scale. Holes in the opaque area stay
// free. Empty path = the object's own picture (a sprite's sheet file).
// If nothing can be traced, the object's own rectangle is used.
struct Outline {
    std::string imagePath;
    int coarseness = 2;
};
}  // namespace shape

using Shape = std::variant<shape::OwnRect, shape::Circle, shape::Box, shape::Polygon,
                           shape::Chain, shape::Outline>;

struct BodyDef {
    BodyType type = BodyType::Static;
    Shape shape = shape::OwnRect{};
    float density = 1, friction = 0.3f, bounce = 0.2f;
    bool isSensor = false;
};

enum class CollisionPhase { Began, Ended };

struct CollisionEvent {
    DisplayObject* self = nullptr;   // the body's object
    DisplayObject* other = nullptr;  // the object touched
    CollisionPhase phase = CollisionPhase::Began;
    bool touching = true;
    // The "ended" of a contact cut short because one side was removed or
    // switched inactive. `other` is nullptr if its object has left the
    // display tree by the time the event is delivered.
    bool otherGone = false;
};

using CollisionHandler = std::function<void(const CollisionEvent&)>;

class Physics;

class Body {
public:
    DisplayObject* object() const { return obj_; }
    BodyType type() const { return type_; }

    void setSensor(bool on);
    bool isSensor() const;
    void setActive(bool on);
    bool isActive() const;
    void setGravityScale(float s);
    float gravityScale() const;
    void setBullet(bool on);
    // Forces and velocities in content units: points, seconds, degrees.
    void applyForce(float fx, float fy);          // at the centre, newtons
    void applyLinearImpulse(float ix, float iy);  // at the centre
    void applyTorque(float t);
    void setLinearVelocity(float vx, float vy);   // points per second
    Vec2 linearVelocity() const;
    void setAngularVelocity(float degPerSec);
    float angularVelocity() const;
    float mass() const;

    // Collision listener on this body (nullptr to remove).
    CollisionHandler onCollision;

    LifeToken& lifeToken() { return life_; }

private:
    friend class Physics;
    Body() = default;
    DisplayObject* obj_ = nullptr;
    BodyType type_ = BodyType::Static;
    void* b2_ = nullptr;  // b2Body
    Physics* world_ = nullptr;
    LifeToken life_;
};

// A traced outline: convex pieces (at most 8 vertices each) in pixels of
// the source image, relative to its centre.
struct Outline {
    int imageWidth = 0, imageHeight = 0;
    std::vector<std::vector<Vec2>> pieces;
};

class Physics {
public:
    explicit Physics(Display& d);
    ~Physics();

    void start();   // run from the next step
    void pause();   // keeps every body
    void resume() { start(); }
    void stop() { pause(); }
    bool running() const { return running_; }
    void setGravity(float gx, float gy);  // m/s^2, y down; (0, 9.8) at first

    // Attach a body to an object (replacing any it had).
    Body* addBody(DisplayObject* obj, const BodyDef& def);
    void removeBody(DisplayObject* obj);
    size_t bodyCount() const;

    // Trace an image's opaque outline (cached per file and coarseness).
    // Returns nullptr if the file cannot be read or has no opaque area.
    const Outline* trace(const std::string& imagePath, int coarseness);
    // Forget every traced outline (benchmarks of a cold trace).
    void clearTraceCache();

    // World-wide collision listener: told after the bodies' own listeners,
    // with `self` the older body's object (or the one still there).
    CollisionHandler onCollision;

    // Draw every body's shapes over the scene (level design).
    bool debugDraw = false;

    // Frame step (called by the engine): sync static bodies, step if
    // running, write back dynamic bodies, deliver collision events.
    void step(float dtSeconds);

    static constexpr float kPointsPerMetre = 30;

    // Shapes of a body in content coordinates (debug view, tests).
    std::vector<std::vector<Vec2>> worldShapes(const Body* b) const;
    std::vector<const Body*> bodies() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    Display& display_;
    bool running_ = false;
    friend class Body;
};

}  // namespace eng
