#pragma once
// What the melee and the ranger drivers share: mirroring the hero to its
// body's facing, the guard stance that ends in a counter strike, and the
// animator's "abilitycount".
class 玩家主要代码;

class OlderDriverSteps {
public:
    static constexpr float kGuardSeconds = 2.5f;

    // The object mirrored to the body's facing with `scale`, while the body may turn.
    static void FaceBody(玩家主要代码& body, float scale);
    // One physics step of the guard stance (`abilitycount` 1 while it holds,
    // `count` its seconds). The melee stance disables the body as it starts;
    // the ranger's sets "abilitycount" before clearing the combo instead.
    static void GuardStance(玩家主要代码& body, int& abilitycount, float& count, bool melee);
    static void SetAbilityCount(玩家主要代码* body, int value);
};
