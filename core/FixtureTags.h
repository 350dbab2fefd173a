#pragma once

#include "Box2DAdapter.h"

// What a fixture is, told by the int in its user data; the game knows what it
// hit by these numbers alone.
namespace FixtureTag {

const int kWall = 0;
const int kCanister = 1001;
const int kCar = 1002;
const int kRoad = 1003;
const int kHead = 1004;
// Coins carry (slot << 16) | kCoinMark | value.
const int kCoinMark = 0x2A00;

inline bool IsCoin(int tag) {
    return (tag & kCoinMark) == kCoinMark;
}

// The contact rule: only the newest contact of the body counts, and only with
// the tags on fixture A and B in the order Box2D gives them. Whether the
// shapes really touch is not asked.
inline bool FirstContactIs(b2Body* body, int tagA, int tagB) {
    b2ContactEdge* edge = body->GetContactList();
    return edge && GetFixtureTag(edge->contact->GetFixtureA()) == tagA &&
           GetFixtureTag(edge->contact->GetFixtureB()) == tagB;
}

}  // namespace FixtureTag
