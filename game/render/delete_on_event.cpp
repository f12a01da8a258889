/*
 * Registers destroy by name and removes the owning object when called.
 */
#include "game/render/delete_on_event.h"

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"

SKY_DEFINE_METHODS(删除, sky::Behaviour, SKY_METHOD(删除, destroy))

void 删除::destroy() { sky::Destroy(gameObject()); }
