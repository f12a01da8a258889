#include "content/content.h"

#include "content/scenes/demo_scene.h"

namespace content {

void RegisterAll() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterDemoScene();
}

}  // namespace content
