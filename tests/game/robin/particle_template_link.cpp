// The combat fixture's hit-particle template, built into this folder's tests
// too: the projectile fixture they extend fills the manager's tables with it.
#include "tests/game/combat/particle_template.cpp"
