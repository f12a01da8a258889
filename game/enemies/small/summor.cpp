/*
 * Copies a template into numbered minions and tracks them in `Summon`, whose length is checked
 * against `maxcount` before each copy. The timer in PhysicsStep and the caller of SummonChild both
 * go through MakeMinion, but only SummonChild passes on the tag and team.
 */
#include "game/enemies/small/summor.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/combat/mainbehavier.h"

void Summor::FirstFrameStep() {
    count = 0;
    num = kFirstNumber;
}

void Summor::RemapRefs(sky::RefRemap& remap) { remap(monster, Summon); }

sky::SceneObject* Summor::MakeMinion(float x, float y) {
    sky::SceneObject* source = monster.Get();
    if (!source) {
        sky::Log::WarningOnce("Summor.monster", "Summor: no monster template; nothing is summoned", this);
        return nullptr;
    }
    // Raised before copying, so the first minion is numbered 1001 and a failed copy still uses up
    // a number.
    ++num;
    sky::SceneObject* copy = sky::Instantiate(*source, {x, y, 0});
    if (!copy) return nullptr;
    copy->SetName(kMinionName + std::to_string(num));
    Summon.push_back(copy);
    return copy;
}

void Summor::PhysicsStep() {
    // Dropping dead references first, even with `Auto` off, frees their places for both ways of
    // summoning.
    std::erase_if(Summon, [](const sky::Ref<sky::SceneObject>& o) { return !o.Get(); });
    if (!Auto) return;
    count -= sky::Time::DeltaTime();
    if (count >= 0) return;
    // Restarted before the limit is checked, so a full list costs a whole further period.
    count = countmax;
    if (static_cast<int>(Summon.size()) >= maxcount) return;
    const sky::Vec3 here = transform()->position();
    MakeMinion(here.x, here.y + kRise);
}

void Summor::SummonChild(int number, float xoffset) {
    auto* side = gameObject()->GetComponent<Mainbehavier>();
    if (!side)
        sky::Log::WarningOnce("Summor.side", "Summor: the summoner has no combatant; minions keep their own side",
                              this);
    for (int i = 0; i < number; ++i) {
        if (static_cast<int>(Summon.size()) >= maxcount) continue;
        const sky::Vec3 here = transform()->position();
        sky::SceneObject* minion = MakeMinion(here.x + sky::Random::Range(-xoffset, xoffset), here.y + kRise);
        // A missing template or failed copy ends the batch, since the remaining rounds would use
        // the same template.
        if (!minion) return;
        minion->SetTag(gameObject()->tag());
        if (side)
            if (auto* body = minion->GetComponent<Mainbehavier>()) body->team = side->team;
    }
}
