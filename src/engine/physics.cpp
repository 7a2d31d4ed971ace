#include "physics.h"

#include <SDL.h>
#include <SDL_image.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "display.h"
#include "outline_trace.h"

namespace eng {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kPpm = Physics::kPointsPerMetre;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr int kCircleSides = 16;  // debug outline of a circle

float toRad(float deg) { return deg * kPi / 180; }
float toDeg(float rad) { return rad * 180 / kPi; }
b2Vec2 metres(Vec2 p) { return {p.x / kPpm, p.y / kPpm}; }

// Convex hull of welded points, or fewer than 3 points when degenerate
// (Box2D would silently turn such a polygon into a 1 m box).
std::vector<b2Vec2> hull(std::vector<b2Vec2> pts) {
    std::vector<b2Vec2> welded;
    for (const b2Vec2& p : pts) {
        bool unique = true;
        for (const b2Vec2& q : welded)
            if (b2DistanceSquared(p, q) < b2_linearSlop * b2_linearSlop) unique = false;
        if (unique) welded.push_back(p);
    }
    if (welded.size() < 3) return {};
    std::sort(welded.begin(), welded.end(), [](const b2Vec2& a, const b2Vec2& b) {
        return a.x < b.x || (a.x == b.x && a.y < b.y);
    });
    auto turn = [](const b2Vec2& o, const b2Vec2& a, const b2Vec2& b) {
        return b2Cross(a - o, b - o);
    };
    std::vector<b2Vec2> h(2 * welded.size());
    size_t k = 0;
    for (size_t i = 0; i < welded.size(); ++i) {
        while (k >= 2 && turn(h[k - 2], h[k - 1], welded[i]) <= 0) --k;
        h[k++] = welded[i];
    }
    for (size_t i = welded.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && turn(h[k - 2], h[k - 1], welded[i]) <= 0) --k;
        h[k++] = welded[i];
    }
    h.resize(k - 1);
    float area = 0;
    for (size_t i = 0; i < h.size(); ++i) area += b2Cross(h[i], h[(i + 1) % h.size()]);
    if (h.size() < 3 || area / 2 < 1e-6f) return {};
    return h;
}

bool isConvex(const std::vector<Vec2>& v) {
    int sign = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        const Vec2& a = v[i];
        const Vec2& b = v[(i + 1) % v.size()];
        const Vec2& c = v[(i + 2) % v.size()];
        float cr = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        int s = (cr > 0) - (cr < 0);
        if (s == 0) continue;
        if (sign == 0) sign = s;
        else if (s != sign) return false;
    }
    return true;
}

// Where an object's body sits: its anchor point in content coordinates and
// its turn through every parent.
struct Pose {
    b2Vec2 pos;
    float angle;
    bool operator==(const Pose& o) const { return pos == o.pos && angle == o.angle; }
};

Pose poseOf(const DisplayObject& obj) {
    float cx = obj.x, cy = obj.y;
    if (const Group* p = obj.parent()) p->worldTransform().apply(obj.x, obj.y, cx, cy);
    return {{cx / kPpm, cy / kPpm}, toRad(obj.worldRotation())};
}

}  // namespace

// What the world keeps per body beside the Body itself.
struct BodyRecord {
    std::unique_ptr<Body> body;
    b2Body* b2 = nullptr;
    unsigned long serial = 0;  // creation order: orders pairs and events
    Handle<DisplayObject> object;
    bool sensor = false;
    // Static: the pose last given to the body. Dynamic: the object's values
    // as last written back, to see whether code or a tween moved it since.
    Pose pose{};
    float objX = 0, objY = 0, objRotation = 0;
    // A velocity given by code since the last step beats the one a move
    // implies ("put it there and throw it").
    bool velocityGiven = false;
    // Moved by code or a tween lately: once the moves stop, the body comes
    // to rest where they left it. A steady tween can land exactly where the
    // step put the body, so the moves count as stopped only after two
    // frames without one.
    bool moving = false;
    int framesUnmoved = 0;
};

struct PendingEvent {
    Handle<Body> a, b;
    Handle<DisplayObject> objA, objB;
    CollisionPhase phase;
    bool cut;  // ended because a side was removed or switched off
};

struct Physics::Impl : b2ContactListener {
    Physics& owner;
    b2World world{b2Vec2(0, 9.8f)};
    std::vector<std::unique_ptr<BodyRecord>> live;  // creation order
    // Removed while handlers run: kept until they are done.
    std::vector<std::unique_ptr<BodyRecord>> graveyard;
    std::map<std::pair<unsigned long, unsigned long>, int> touchingPairs;
    std::vector<PendingEvent> pending;
    outline::Cache outlines;
    unsigned long nextSerial = 1;
    bool cutting = false;      // removing or switching off a body
    bool dispatching = false;
    std::shared_ptr<Physics*> alive = std::make_shared<Physics*>(&owner);

    explicit Impl(Physics& p) : owner(p) {
        world.SetAllowSleeping(false);
        world.SetContactListener(this);
    }
    ~Impl() override { world.SetContactListener(nullptr); }

    static BodyRecord* recordOf(b2Fixture* f) {
        return reinterpret_cast<BodyRecord*>(f->GetBody()->GetUserData().pointer);
    }

    // Fixture pairs in touch per body pair: events fire on 0 -> 1 and 1 -> 0.
    void count(b2Contact* c, int delta) {
        BodyRecord* ra = recordOf(c->GetFixtureA());
        BodyRecord* rb = recordOf(c->GetFixtureB());
        if (!ra || !rb) return;
        if (ra->serial > rb->serial) std::swap(ra, rb);
        auto key = std::make_pair(ra->serial, rb->serial);
        int& n = touchingPairs[key];
        n += delta;
        if (delta > 0 && n == 1) queue(ra, rb, CollisionPhase::Began);
        if (n <= 0) {
            touchingPairs.erase(key);
            if (delta < 0) queue(ra, rb, CollisionPhase::Ended);
        }
    }
    void queue(BodyRecord* a, BodyRecord* b, CollisionPhase phase) {
        pending.push_back({Handle<Body>(a->body.get()), Handle<Body>(b->body.get()), a->object,
                           b->object, phase, cutting && phase == CollisionPhase::Ended});
    }
    void BeginContact(b2Contact* c) override { count(c, +1); }
    void EndContact(b2Contact* c) override { count(c, -1); }

    static BodyRecord* recordOf(const Body* b) {
        if (!b || !b->b2_) return nullptr;
        auto* r = reinterpret_cast<BodyRecord*>(static_cast<b2Body*>(b->b2_)->GetUserData().pointer);
        return r && r->body.get() == b ? r : nullptr;
    }

    void destroy(BodyRecord* r) {
        cutting = true;
        world.DestroyBody(r->b2);  // ends its contacts through EndContact
        cutting = false;
        r->b2 = nullptr;
        r->body->b2_ = nullptr;
        r->body->life_.kill();
        if (DisplayObject* o = r->object.get(); o && o->body == r->body.get()) o->body = nullptr;
        auto it = std::find_if(live.begin(), live.end(), [&](const auto& p) { return p.get() == r; });
        graveyard.push_back(std::move(*it));
        live.erase(it);
        if (!dispatching) graveyard.clear();
    }

    void addFixtures(BodyRecord& r, DisplayObject& obj, const BodyDef& def);
    void syncToBodies(float dt);
    void writeBack();
    void dispatch();
};

// --- Body --------------------------------------------------------------------

namespace {
b2Body* b2(void* p) { return static_cast<b2Body*>(p); }
}  // namespace

void Body::setSensor(bool on) {
    if (!b2_) return;
    for (b2Fixture* f = b2(b2_)->GetFixtureList(); f; f = f->GetNext()) f->SetSensor(on);
    if (BodyRecord* r = Physics::Impl::recordOf(this)) r->sensor = on;
}

bool Body::isSensor() const {
    BodyRecord* r = Physics::Impl::recordOf(this);
    return r && r->sensor;
}

void Body::setActive(bool on) {
    if (!b2_ || b2(b2_)->IsEnabled() == on) return;
    Physics::Impl& w = *world_->impl_;
    w.cutting = !on;
    b2(b2_)->SetEnabled(on);  // switching off ends its contacts at once
    w.cutting = false;
}

bool Body::isActive() const { return b2_ && b2(b2_)->IsEnabled(); }

void Body::setGravityScale(float s) {
    if (b2_) b2(b2_)->SetGravityScale(s);
}

float Body::gravityScale() const { return b2_ ? b2(b2_)->GetGravityScale() : 0; }

void Body::setBullet(bool on) {
    if (b2_) b2(b2_)->SetBullet(on);
}

void Body::applyForce(float fx, float fy) {
    if (b2_) b2(b2_)->ApplyForceToCenter({fx, fy}, true);
}

void Body::applyLinearImpulse(float ix, float iy) {
    if (b2_) b2(b2_)->ApplyLinearImpulseToCenter({ix, iy}, true);
}

void Body::applyTorque(float t) {
    if (b2_) b2(b2_)->ApplyTorque(t, true);
}

void Body::setLinearVelocity(float vx, float vy) {
    if (!b2_) return;
    b2(b2_)->SetLinearVelocity({vx / kPpm, vy / kPpm});
    Physics::Impl::recordOf(this)->velocityGiven = true;
}

Vec2 Body::linearVelocity() const {
    if (!b2_) return {};
    b2Vec2 v = b2(b2_)->GetLinearVelocity();
    return {v.x * kPpm, v.y * kPpm};
}

void Body::setAngularVelocity(float degPerSec) {
    if (b2_) b2(b2_)->SetAngularVelocity(toRad(degPerSec));
}

float Body::angularVelocity() const { return b2_ ? toDeg(b2(b2_)->GetAngularVelocity()) : 0; }

float Body::mass() const { return b2_ ? b2(b2_)->GetMass() : 0; }

// --- Shapes ------------------------------------------------------------------

void Physics::Impl::addFixtures(BodyRecord& r, DisplayObject& obj, const BodyDef& def) {
    b2FixtureDef fd;
    fd.density = def.density;
    fd.friction = def.friction;
    fd.restitution = def.bounce;
    fd.isSensor = def.isSensor;

    // The body's origin is the anchor point; shapes given about the object's
    // centre move by the anchor's offset from it, at the drawn size.
    const float drawnW = obj.width() * obj.xScale, drawnH = obj.height() * obj.yScale;
    const Vec2 centre{(0.5f - obj.anchorX) * drawnW, (0.5f - obj.anchorY) * drawnH};
    auto local = [&](Vec2 p) { return metres({centre.x + p.x, centre.y + p.y}); };

    auto addPolygon = [&](const std::vector<b2Vec2>& pts) {
        std::vector<b2Vec2> h = hull(pts);
        if (h.size() < 3) return;
        b2PolygonShape poly;
        poly.Set(h.data(), int32(h.size()));
        fd.shape = &poly;
        r.b2->CreateFixture(&fd);
    };
    auto addPieces = [&](const std::vector<Vec2>& vertices) {
        if (vertices.size() <= b2_maxPolygonVertices && isConvex(vertices)) {
            std::vector<b2Vec2> pts;
            for (const Vec2& v : vertices) pts.push_back(local(v));
            addPolygon(pts);
            return;
        }
        outline::Ring ring;
        for (const Vec2& v : vertices) ring.push_back({v.x, v.y});
        for (const outline::Ring& piece : outline::convexPieces(ring, {})) {
            std::vector<b2Vec2> pts;
            for (const outline::Point& p : piece) pts.push_back(local({float(p.x), float(p.y)}));
            addPolygon(pts);
        }
    };
    auto addOwnRect = [&] {
        float hw = std::abs(drawnW) / 2, hh = std::abs(drawnH) / 2;
        addPolygon({local({-hw, -hh}), local({hw, -hh}), local({hw, hh}), local({-hw, hh})});
    };

    const Shape& sh = def.shape;
    if (std::holds_alternative<shape::OwnRect>(sh)) {
        addOwnRect();
    } else if (auto* c = std::get_if<shape::Circle>(&sh)) {
        if (c->radius <= 0) return;
        b2CircleShape circle;
        circle.m_p = local({0, 0});
        circle.m_radius = c->radius / kPpm;
        fd.shape = &circle;
        r.b2->CreateFixture(&fd);
    } else if (auto* b = std::get_if<shape::Box>(&sh)) {
        float hw = std::abs(b->width) / 2, hh = std::abs(b->height) / 2;
        float ca = std::cos(toRad(b->angle)), sa = std::sin(toRad(b->angle));
        std::vector<b2Vec2> pts;
        for (Vec2 k : {Vec2{-hw, -hh}, Vec2{hw, -hh}, Vec2{hw, hh}, Vec2{-hw, hh}})
            pts.push_back(local({b->offset.x + k.x * ca - k.y * sa, b->offset.y + k.x * sa + k.y * ca}));
        addPolygon(pts);
    } else if (auto* p = std::get_if<shape::Polygon>(&sh)) {
        addPieces(p->vertices);
    } else if (auto* ch = std::get_if<shape::Chain>(&sh)) {
        // Separate two-sided edges: a chain would collide from one side only.
        for (size_t i = 0; i + 1 < ch->vertices.size(); ++i) {
            b2Vec2 a = local(ch->vertices[i]), b2v = local(ch->vertices[i + 1]);
            if (b2DistanceSquared(a, b2v) < b2_linearSlop * b2_linearSlop) continue;
            b2EdgeShape edge;
            edge.SetTwoSided(a, b2v);
            fd.shape = &edge;
            r.b2->CreateFixture(&fd);
        }
    } else if (auto* o = std::get_if<shape::Outline>(&sh)) {
        std::string path = o->imagePath;
        if (path.empty() && obj.kind() == ObjectKind::Image) path = static_cast<Image&>(obj).path();
        if (path.empty() && obj.kind() == ObjectKind::Sprite)
            path = static_cast<Sprite&>(obj).sheet().path;
        const Outline* traced = path.empty() ? nullptr : owner.trace(path, o->coarseness);
        if (!traced) {
            SDL_Log("physics: no outline for \"%s\"; using the object's rectangle", path.c_str());
            addOwnRect();
            return;
        }
        // A picture's outline is stretched onto the picture as drawn; other
        // objects (sprites) take it pixel for point.
        float fx = obj.xScale, fy = obj.yScale;
        if (obj.kind() == ObjectKind::Image && traced->imageWidth > 0 && traced->imageHeight > 0) {
            fx = drawnW / float(traced->imageWidth);
            fy = drawnH / float(traced->imageHeight);
        }
        for (const auto& piece : traced->pieces) {
            std::vector<b2Vec2> pts;
            for (const Vec2& v : piece) pts.push_back(local({v.x * fx, v.y * fy}));
            addPolygon(pts);
        }
    }
}

// --- World -------------------------------------------------------------------

Physics::Physics(Display& d) : impl_(std::make_unique<Impl>(*this)), display_(d) {
    // Outlines share the display's decode of a picture with its texture.
    impl_->outlines.load = [&d](const std::string& file, outline::Mask& out, std::string& error) {
        std::shared_ptr<const Display::Pixels> px = d.decodeFile(file);
        if (!px) {
            error = IMG_GetError();
            return false;
        }
        outline::maskFromPixels(px->rgba, px->width, px->height, out);
        return true;
    };
    std::weak_ptr<Physics*> self = impl_->alive;
    // The display tells us of every object leaving the tree, children included.
    display_.addRemoveHook([self](DisplayObject* obj) {
        if (auto p = self.lock()) (*p)->removeBody(obj);
    });
}

Physics::~Physics() {
    impl_->alive.reset();
    for (auto& r : impl_->live) {
        r->body->life_.kill();
        if (DisplayObject* o = r->object.get(); o && o->body == r->body.get()) o->body = nullptr;
    }
}

void Physics::start() { running_ = true; }
void Physics::pause() { running_ = false; }

void Physics::setGravity(float gx, float gy) { impl_->world.SetGravity({gx, gy}); }

Body* Physics::addBody(DisplayObject* obj, const BodyDef& def) {
    if (!obj) return nullptr;
    removeBody(obj);
    auto rec = std::make_unique<BodyRecord>();
    BodyRecord& r = *rec;
    r.body.reset(new Body());
    r.body->obj_ = obj;
    r.body->type_ = def.type;
    r.body->world_ = this;
    r.serial = impl_->nextSerial++;
    r.object = Handle<DisplayObject>(obj);
    r.sensor = def.isSensor;
    r.pose = poseOf(*obj);
    r.objX = obj->x, r.objY = obj->y, r.objRotation = obj->rotation;

    b2BodyDef bd;
    bd.type = def.type == BodyType::Dynamic ? b2_dynamicBody : b2_staticBody;
    bd.position = r.pose.pos;
    bd.angle = r.pose.angle;
    bd.allowSleep = false;
    bd.userData.pointer = reinterpret_cast<uintptr_t>(&r);
    r.b2 = impl_->world.CreateBody(&bd);
    r.body->b2_ = r.b2;
    impl_->addFixtures(r, *obj, def);

    obj->body = r.body.get();
    impl_->live.push_back(std::move(rec));
    return obj->body;
}

void Physics::removeBody(DisplayObject* obj) {
    if (!obj || !obj->body) return;
    BodyRecord* r = Impl::recordOf(obj->body);
    if (r && r->body->world_ == this) impl_->destroy(r);
}

size_t Physics::bodyCount() const { return impl_->live.size(); }

const Outline* Physics::trace(const std::string& imagePath, int coarseness) {
    std::string error;
    const Outline* o = impl_->outlines.get(display_.resolve(imagePath), coarseness, error);
    if (!o && !error.empty()) SDL_Log("physics: %s", error.c_str());
    return o;
}

void Physics::clearTraceCache() { impl_->outlines.clear(); }

void Physics::Impl::syncToBodies(float dt) {
    for (size_t i = 0; i < live.size();) {
        BodyRecord& r = *live[i];
        DisplayObject* obj = r.object.get();
        if (!obj) {  // its object went without telling us
            destroy(&r);
            continue;
        }
        ++i;
        if (r.body->type_ == BodyType::Static) {
            Pose p = poseOf(*obj);
            if (!(p == r.pose)) {
                r.b2->SetTransform(p.pos, p.angle);
                r.pose = p;
            }
            continue;
        }
        bool moved = obj->x != r.objX || obj->y != r.objY;
        bool turned = obj->rotation != r.objRotation;
        // The moves have stopped: the body comes to rest there. Whatever the
        // world did to it meanwhile was only pushing against the moves (a
        // tween driving it through a wall), so it goes too. A velocity code
        // gave ends the moves as well, and stands.
        r.framesUnmoved = moved ? 0 : r.framesUnmoved + 1;
        if (r.moving && (r.framesUnmoved >= 2 || r.velocityGiven)) {
            if (!r.velocityGiven) r.b2->SetLinearVelocity({0, 0});
            r.moving = false;
        }
        if (!moved && !turned) continue;
        // Moved by code or a tween since the last write-back: the body goes
        // there, and while running it takes the speed of that move, so a
        // tween-driven body never builds up speed from gravity.
        Pose p = poseOf(*obj);
        b2Vec2 from = r.b2->GetPosition();
        r.b2->SetTransform(moved ? p.pos : from, turned ? p.angle : r.b2->GetAngle());
        if (moved && owner.running_ && dt > 0 && !r.velocityGiven) {
            r.b2->SetLinearVelocity((1 / dt) * (p.pos - from));
            r.moving = true;
        }
        r.objX = obj->x, r.objY = obj->y, r.objRotation = obj->rotation;
    }
}

void Physics::Impl::writeBack() {
    for (auto& r : live) {
        if (r->body->type_ != BodyType::Dynamic || !r->b2->IsEnabled()) continue;
        DisplayObject* obj = r->object.get();
        if (!obj) continue;
        b2Vec2 pos = kPpm * r->b2->GetPosition();
        float lx = pos.x, ly = pos.y, parentTurn = 0;
        if (const Group* p = obj->parent()) {
            p->worldTransform().inverse().apply(pos.x, pos.y, lx, ly);
            parentTurn = p->worldRotation();
        }
        obj->x = r->objX = lx;
        obj->y = r->objY = ly;
        obj->rotation = r->objRotation = toDeg(r->b2->GetAngle()) - parentTurn;
    }
}

void Physics::Impl::dispatch() {
    dispatching = true;
    // Handlers may remove bodies, which queues more events: run them too.
    for (size_t i = 0; i < pending.size(); ++i) {
        PendingEvent ev = pending[i];
        DisplayObject* oa = ev.objA.get();
        DisplayObject* ob = ev.objB.get();
        bool began = ev.phase == CollisionPhase::Began;
        // A "began" whose side went before its turn came is followed by the
        // cut "ended"; only that one is told.
        if (began && !(ev.a.get() && ev.b.get() && oa && ob)) continue;
        auto tell = [&](const Handle<Body>& self, DisplayObject* selfObj, DisplayObject* otherObj) {
            // Skip a body removed by an earlier handler of this event.
            Body* body = self.get();
            if (!body || !selfObj || !body->onCollision) return;
            CollisionHandler h = body->onCollision;  // the handler may replace itself
            h({selfObj, otherObj, ev.phase, began, ev.cut});
        };
        tell(ev.a, oa, ob);
        tell(ev.b, ob, oa);
        if (owner.onCollision && (oa || ob)) {
            CollisionHandler h = owner.onCollision;
            if (oa) h({oa, ob, ev.phase, began, ev.cut});
            else h({ob, oa, ev.phase, began, ev.cut});
        }
    }
    pending.clear();
    dispatching = false;
    graveyard.clear();
}

void Physics::step(float dtSeconds) {
    impl_->syncToBodies(dtSeconds);
    for (auto& r : impl_->live) r->velocityGiven = false;
    if (running_ && dtSeconds > 0) {
        impl_->world.Step(dtSeconds, kVelocityIterations, kPositionIterations);
        impl_->writeBack();
    }
    impl_->dispatch();
}

std::vector<std::vector<Vec2>> Physics::worldShapes(const Body* b) const {
    std::vector<std::vector<Vec2>> out;
    if (!b || !b->b2_) return out;
    const b2Body* body = static_cast<const b2Body*>(b->b2_);
    auto content = [&](const b2Vec2& local) {
        b2Vec2 w = kPpm * body->GetWorldPoint(local);
        return Vec2{w.x, w.y};
    };
    for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        std::vector<Vec2> shape;
        switch (f->GetType()) {
            case b2Shape::e_circle: {
                auto* c = static_cast<const b2CircleShape*>(f->GetShape());
                for (int k = 0; k < kCircleSides; ++k) {
                    float a = 2 * kPi * k / kCircleSides;
                    shape.push_back(content(c->m_p + c->m_radius * b2Vec2(std::cos(a), std::sin(a))));
                }
                break;
            }
            case b2Shape::e_polygon: {
                auto* p = static_cast<const b2PolygonShape*>(f->GetShape());
                for (int k = 0; k < p->m_count; ++k) shape.push_back(content(p->m_vertices[k]));
                break;
            }
            case b2Shape::e_edge: {
                auto* e = static_cast<const b2EdgeShape*>(f->GetShape());
                shape = {content(e->m_vertex1), content(e->m_vertex2)};
                break;
            }
            default: break;
        }
        out.push_back(std::move(shape));
    }
    // Fixtures are listed newest first; give them in the order they were made.
    std::reverse(out.begin(), out.end());
    return out;
}

std::vector<const Body*> Physics::bodies() const {
    std::vector<const Body*> out;
    for (const auto& r : impl_->live) out.push_back(r->body.get());
    return out;
}

}  // namespace eng
