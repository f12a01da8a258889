#include "game/game.h"

namespace game {

void RegisterLaunchResets() {}

}  // namespace game
