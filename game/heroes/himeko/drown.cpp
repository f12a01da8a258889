/*
 * Flies a drone along a quadratic Bezier curve: the first frame step takes the start from the
 * drone's place, later ones position it by elapsed time over moveTime until it lands and stops.
 */
#include "game/heroes/himeko/drown.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/heroes/himeko/gunner_shot_feedback.h"

sky::Vec2 Drown::GetBezierPoint(sky::Vec2 p0, sky::Vec2 p1, sky::Vec2 p2, float t) {
    const float u = 1 - t;
    return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

void Drown::StartNewTrail(sky::Vec2 start, sky::Vec2 end, sky::Vec2 control) {
    startPosition = start;
    distination = end;
    controlPoint = control;
    elapsedTime = 0;
    move = true;
}

void Drown::FirstFrameStep() {
    move = true;
    startPosition = gunner::Planar(*transform());
    // A zero control point counts as unset: start (0, 0) and end (4, 0) get control (2, 2).
    if (controlPoint.SqrLength() < 1e-10f) controlPoint = (startPosition + distination) * 0.5f + sky::Vec2{0, 2};
}

void Drown::FrameStep() {
    if (!move) return;
    if (elapsedTime < moveTime) {
        const sky::Vec2 p = GetBezierPoint(startPosition, controlPoint, distination, elapsedTime / moveTime);
        transform()->SetPosition({p.x, p.y, 0});
        elapsedTime += sky::Time::DeltaTime();
    } else {
        // Landing on the exact end covers a frame that overshoots moveTime, and a moveTime of 0
        // without dividing.
        transform()->SetPosition({distination.x, distination.y, 0});
        move = false;
    }
}
