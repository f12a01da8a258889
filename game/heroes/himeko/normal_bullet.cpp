#include "game/heroes/himeko/normal_bullet.h"

void NormalBullet::SetDirection(sky::Vec2 dir) {
    const float length = dir.Length();
    direction = length > kShortestDirection ? dir / length : sky::Vec2{};
}
