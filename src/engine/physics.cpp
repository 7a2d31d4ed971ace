#include "physics.h"

#include "display.h"

namespace eng {

struct Physics::Impl {};

void Body::setSensor(bool) {}
bool Body::isSensor() const { return false; }
void Body::setActive(bool) {}
bool Body::isActive() const { return true; }
void Body::setGravityScale(float) {}
float Body::gravityScale() const { return 1; }
void Body::setBullet(bool) {}
void Body::applyForce(float, float) {}
void Body::applyLinearImpulse(float, float) {}
void Body::applyTorque(float) {}
void Body::setLinearVelocity(float, float) {}
Vec2 Body::linearVelocity() const { return {}; }
void Body::setAngularVelocity(float) {}
float Body::angularVelocity() const { return 0; }
float Body::mass() const { return 0; }

Physics::Physics(Display& d) : impl_(std::make_unique<Impl>()), display_(d) {}
Physics::~Physics() = default;
void Physics::start() { running_ = true; }
void Physics::pause() { running_ = false; }
void Physics::setGravity(float, float) {}
Body* Physics::addBody(DisplayObject*, const BodyDef&) { return nullptr; }
void Physics::removeBody(DisplayObject*) {}
size_t Physics::bodyCount() const { return 0; }
const Outline* Physics::trace(const std::string&, int) { return nullptr; }
void Physics::step(float) {}
std::vector<std::vector<Vec2>> Physics::worldShapes(const Body*) const { return {}; }
std::vector<const Body*> Physics::bodies() const { return {}; }

}  // namespace eng
