#pragma once

// The one header that includes Box2D: the game and its tests reach Box2D only
// through it. The game was shaped around Box2D 2.2.1 and runs on 2.4.1; the
// few calls whose names or defaults changed in between live here, each with
// what changed, so the rest of the code reads as it was written.

#include <box2d/box2d.h>

#include <cstdint>

// User data is a struct now; the tag lives in its pointer field.
inline void SetFixtureTag(b2FixtureDef& def, int tag) {
    def.userData.pointer = static_cast<uintptr_t>(static_cast<intptr_t>(tag));
}

inline void SetFixtureTag(b2Fixture* fixture, int tag) {
    fixture->GetUserData().pointer = static_cast<uintptr_t>(static_cast<intptr_t>(tag));
}

inline int GetFixtureTag(b2Fixture* fixture) {
    return static_cast<int>(static_cast<intptr_t>(fixture->GetUserData().pointer));
}

// "Active" is "enabled" now; a disabled body keeps no contacts either way.
inline void SetBodyActive(b2Body* body, bool active) {
    body->SetEnabled(active);
}

inline bool IsBodyActive(const b2Body* body) {
    return body->IsEnabled();
}

inline const b2Vec2& GetPolygonVertex(const b2PolygonShape& shape, int index) {
    return shape.m_vertices[index];
}

inline int GetPolygonVertexCount(const b2PolygonShape& shape) {
    return shape.m_count;
}

// The impulse must wake a sleeping body, or a parked wheel would gain nothing.
inline void ApplyAngularImpulse(b2Body* body, float impulse) {
    body->ApplyAngularImpulse(impulse, true);
}

// Wheel springs are given as frequency and damping ratio; the joint now wants
// stiffness and damping, worked out from the masses of both bodies, so call
// this after both have their fixtures. As before, the joint measures and
// pushes along its axis as given, so an axis shorter than 1 softens the spring.
inline void SetWheelSpring(b2WheelJointDef& def, float frequencyHz, float dampingRatio) {
    b2LinearStiffness(def.stiffness, def.damping, frequencyHz, dampingRatio, def.bodyA, def.bodyB);
}
