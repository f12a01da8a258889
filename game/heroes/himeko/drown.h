#pragma once
// A drone of the gunners: from its first frame it flies a quadratic Bezier
// curve to `distination` over `moveTime`, and keeps the point its kit aims
// its shots at. It never hits by contact; the kits fire from its position.
#include "game/combat/projectiles/bullet_code.h"

class Drown : public BulletCode {
    SKY_COMPONENT(Drown)

public:
    sky::Vec2 distination;
    sky::Vec2 targetposition;
    sky::Vec2 controlPoint;
    bool move = false;
    float moveTime = 1;
    sky::Vec2 startPosition;
    float elapsedTime = 0;

    void FirstFrameStep() override;
    void FrameStep() override;

    void StartNewTrail(sky::Vec2 start, sky::Vec2 end, sky::Vec2 control);
    static sky::Vec2 GetBezierPoint(sky::Vec2 p0, sky::Vec2 p1, sky::Vec2 p2, float t);
};
