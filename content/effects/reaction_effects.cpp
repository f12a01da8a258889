/*
 * Registers a template for each reaction effect and a library resource that ties reactions to
 * those templates. Most reactions are bursts described by a row of kBursts and built by
 * BuildBurst, while freeze, burn and electro use their own builders. BuildLibrary finds templates
 * again by the names RegisterTemplates gave them, so registration has to come first and both sides
 * must spell the names alike.
 */
#include "content/effects/reaction_effects.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/effects/pixel_art.h"
#include "content/effects/reaction_effect_looks.h"
#include "engine/assets/resources.h"
#include "engine/core/colour.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "game/combat/element/element_reaction_fx_library.h"
#include "game/combat/element/element_reaction_fx_player.h"

namespace content {

namespace {

using Part = ElementReactionFxPlayer::Part;
constexpr int kEffectOrder = kReactionEffectOrder;
// Covers the sparks, which end at 0.04 + 0.6 = 0.64 seconds.
constexpr float kBurstLife = 0.8f;

// One burst: a ring that swells and fades, a bright core, and sparks thrown out.
struct BurstStyle {
    // Serves as the template's name, the root object's name and the key given to TypeOf, so it has
    // to match the reaction's name exactly.
    const char* reaction;
    sky::Color32 ring, spark;
    float size;  // the ring's end scale
    float rise;  // the sparks' upward drift
    float spin;  // the ring's degrees per second
    bool tint;   // drawn in the element's colour
};

// The template builders keep references to these rows, so the table needs static storage. Row
// order carries no meaning. The tinted row is white so that the element's colour comes through
// unchanged.
constexpr BurstStyle kBursts[] = {
    {"蒸发", {220, 240, 255, 255}, {190, 225, 255, 255}, 1.6f, 0.9f, 0, false},
    {"融化", {255, 170, 90, 255}, {150, 240, 250, 255}, 1.7f, 0.3f, 0, false},
    {"超载", {255, 102, 0, 255}, {255, 60, 30, 255}, 2.4f, 0.1f, 0, false},
    {"超导", {120, 150, 255, 255}, {200, 160, 255, 255}, 1.9f, 0.0f, 90, false},
    {"碎冰", {200, 250, 255, 255}, {129, 245, 249, 255}, 1.5f, -0.2f, 0, false},
    {"扩散", {255, 255, 255, 255}, {255, 255, 255, 255}, 2.0f, 0.2f, 540, true},
    {"结晶", {255, 175, 23, 255}, {255, 220, 120, 255}, 1.5f, 0.4f, 0, false},
    {"绽放", {0, 219, 15, 255}, {147, 230, 76, 255}, 2.2f, 0.2f, 0, false},
    {"原激化", {80, 220, 120, 255}, {188, 102, 255, 255}, 1.3f, 0.2f, 180, false},
    {"超激化", {188, 102, 255, 255}, {230, 200, 255, 255}, 1.6f, 0.1f, 0, false},
    {"蔓激化", {0, 219, 15, 255}, {180, 255, 140, 255}, 1.6f, 0.1f, 0, false},
    {"烈绽放", {255, 120, 30, 255}, {147, 230, 76, 255}, 2.8f, 0.3f, 0, false},
    {"超绽放", {170, 135, 255, 255}, {147, 230, 76, 255}, 1.3f, 0.0f, 0, false},
};

std::string TemplateName(const std::string& reaction) { return "ReactionFx/" + reaction; }

// Same colour at zero alpha: fading towards a clear black instead would darken the effect on its
// way out.
sky::Color Faded(sky::Color32 c) {
    sky::Color f = sky::ToColor(c);
    f.a = 0;
    return f;
}

const sky::SpritePtr& Spark() {
    static const sky::SpritePtr s = PixelSprite("ReactionSpark", {".#.", "###", ".#."}, {{'#', {255, 255, 255, 255}}});
    return s;
}

// 24 texels at 16 per unit make it 1.5 units wide at scale 1, so an end scale of 2.4 swells it to
// 3.6 units.
const sky::SpritePtr& Ring() {
    static const sky::SpritePtr s = RingSprite("ReactionRing", 24, 3, {255, 255, 255, 255});
    return s;
}

const sky::SpritePtr& Star() {
    static const sky::SpritePtr s =
        PixelSprite("ReactionStar", {"...#...", "...#...", "..###..", "#######", "..###..", "...#...", "...#..."},
                    {{'#', {255, 255, 255, 255}}});
    return s;
}

void AddRingAndCore(sky::SceneObject& root, ElementReactionFxPlayer& player, const BurstStyle& style) {
    Part ring;
    ring.sprite = EffectSprite(root, "Ring", Ring(), {}, kEffectOrder);
    ring.startScale = {0.3f, 0.3f, 1};
    ring.endScale = {style.size, style.size, 1};
    ring.startColor = sky::ToColor(style.ring);
    ring.endColor = Faded(style.ring);
    ring.rotationSpeed = style.spin;
    // The list stores a copy, so fields set on the local part after this point would be lost.
    player.parts.push_back(ring);
    Part core;
    core.sprite = EffectSprite(root, "Core", Star(), {}, kEffectOrder + 1);
    core.startScale = {1.4f, 1.4f, 1};
    core.endScale = {0.4f, 0.4f, 1};
    core.endColor = Faded(style.ring);
    core.duration = 0.3f;
    player.parts.push_back(core);
}

void BuildBurst(sky::SceneObject& root, const BurstStyle& style) {
    root.SetName(style.reaction);
    auto* player = root.AddComponent<ElementReactionFxPlayer>();
    player->lifetime = kBurstLife;
    AddRingAndCore(root, *player, style);
    constexpr int kSparks = 8;
    for (int i = 0; i < kSparks; ++i) {
        // The half step puts the first spark at 22.5 degrees and the rest 45 apart, so none flies
        // exactly along an axis.
        float a = 6.2831853f * (static_cast<float>(i) + 0.5f) / kSparks;
        // The ring's final radius is 0.75 times the size, so apart from the rise the sparks stop
        // inside it.
        float reach = 0.45f * style.size;
        Part spark;
        spark.sprite = EffectSprite(root, "Spark", Spark(), {}, kEffectOrder + 2);
        spark.startScale = {1, 1, 1};
        spark.endScale = {0.5f, 0.5f, 1};
        // The rise is added to every spark, lifting the whole burst. With size 1.6 and rise 0.9
        // the lowest sparks end at about -0.67 + 0.9 = 0.23, above where they began; a negative
        // rise makes the burst sink.
        spark.travel = {std::cos(a) * reach, std::sin(a) * reach + style.rise, 0};
        spark.startColor = sky::ToColor(style.spark);
        spark.endColor = Faded(style.spark);
        spark.delay = 0.04f;
        spark.duration = 0.6f;
        spark.rotationSpeed = 240;
        player->parts.push_back(spark);
    }
}

}  // namespace

namespace {

void RegisterTemplates() {
    // Here style refers to a row of the static table, not to a loop copy, so the captured
    // reference stays valid after the loop.
    for (const BurstStyle& style : kBursts)
        sky::Templates::Register(TemplateName(style.reaction), [&style](sky::SceneObject& root) { BuildBurst(root, style); });
    sky::Templates::Register(TemplateName("冻结"), BuildFreezeShell);
    sky::Templates::Register(TemplateName("燃烧"), BuildBurnFlames);
    sky::Templates::Register(TemplateName("感电"), BuildElectroArc);
    // Worn for a core's life: a plain drawn sprite, no timer of its own.
    auto worn = [](const char* name, sky::SpritePtr (*sprite)()) {
        // Captures a function pointer, so the sprite is not drawn until the template is first
        // built. The captured name is a bare pointer and must be a string literal or live as long.
        sky::Templates::Register(name, [name, sprite](sky::SceneObject& root) {
            root.SetName(name);
            auto* r = root.AddComponent<sky::SpriteRenderer>();
            r->SetSprite(sprite());
            r->SetSortingLayerName("Entity");
            // Order 35 keeps worn sprites beneath the bursts, which start at 40.
            r->sortingOrder = kEffectOrder - 5;
        });
    };
    worn("ReactionFx/绽放/草原核", DendroCoreSprite);
    worn("ReactionFx/超绽放/追踪弹", SeekerSprite);
}

ElementReactionFxLibrary::Entry EntryFor(const std::string& reaction, float lifetime) {
    ElementReactionFxLibrary::Entry e;
    // A name TypeOf does not know is filed under 蒸发 rather than reported, so check the spelling
    // when adding a reaction.
    e.reaction = ElementReactionFxLibrary::TypeOf(reaction).value_or(ElementReactionFxType::蒸发);
    e.effect = sky::Templates::Get(TemplateName(reaction));
    e.lifetime = lifetime;
    return e;
}

std::shared_ptr<ElementReactionFxLibrary> BuildLibrary() {
    auto library = std::make_shared<ElementReactionFxLibrary>();
    for (const BurstStyle& style : kBursts) {
        // One second leaves room for the burst's own 0.8.
        ElementReactionFxLibrary::Entry e = EntryFor(style.reaction, 1.0f);
        e.tintWithElement = style.tint;
        // Wrapped in std::string because comparing two char pointers would compare addresses, not
        // text.
        if (std::string(style.reaction) == "绽放") e.persistent = sky::Templates::Get("ReactionFx/绽放/草原核");
        if (std::string(style.reaction) == "超绽放") e.persistent = sky::Templates::Get("ReactionFx/超绽放/追踪弹");
        library->effects.push_back(e);
    }
    library->effects.push_back(EntryFor("冻结", 3.0f));  // the ice ends itself
    library->effects.push_back(EntryFor("燃烧", 3.0f));  // held while the creature burns
    // Slightly longer than the 0.6 seconds its player is given.
    library->effects.push_back(EntryFor("感电", 0.7f));
    return library;
}

}  // namespace

// Templates go first because BuildLibrary looks them up by name.
void RegisterReactionEffects() {
    RegisterTemplates();
    sky::Resources::Register<ElementReactionFxLibrary>(ElementReactionFxLibrary::kResourcePath, BuildLibrary);
}

}  // namespace content
