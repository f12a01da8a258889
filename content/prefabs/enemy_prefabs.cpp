/*
 * Registers the TrainingEnemy template from a body description that otherwise keeps its defaults.
 */
#include "content/prefabs/combat_prefabs.h"
#include "content/prefabs/enemy_builder.h"

namespace content {

void RegisterEnemyPrefabs() {
    EnemyBodyDesc training;
    training.name = "TrainingEnemy";
    RegisterEnemyTemplate(training);
}

}  // namespace content
