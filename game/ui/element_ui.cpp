/*
 * Runs one pooled icon that mirrors an element slot of the creature it is bound to. setparent
 * binds it, then FrameStep rereads the creature's Elist, recolours the icon through changeelement
 * and moves it through Place. reaction sets isreaction, which freezes the shown element until
 * stopreaction clears it, while the position keeps following the creature. When the creature or
 * its Mainbehavier is gone, the icon hands itself back through ReturnToPoor.
 */
#include "game/ui/element_ui.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/methods.h"
#include "engine/render/sprite_renderer.h"
#include "game/ui/element_pool.h"
#include "game/ui/sirin_ignition_indicator.h"

// Registers stopreaction under the name that the reaction clip's closing event carries. Without
// that call isreaction stays set, and the icon ignores its slot until it is rebound or returned.
SKY_DEFINE_METHODS(元素ui, sky::Behaviour, SKY_METHOD(元素ui, stopreaction))

namespace {
constexpr float kSideOffset = 0.35f;
constexpr float kRowSpacing = 0.85f;

Mainbehavier* BodyOf(sky::SceneObject* obj) { return obj ? obj->GetComponent<Mainbehavier>() : nullptr; }

bool Filled(Mainbehavier::Element e) { return e != Mainbehavier::Element::无; }
}  // namespace

void 元素ui::RemapRefs(sky::RefRemap& remap) { remap(player, anim, sp, sprite); }

void 元素ui::CreationStep() {
    isreaction = false;
    changeelement(Element::无);
}

void 元素ui::FirstFrameStep() {
    if (!anim) anim = gameObject()->GetComponent<sky::Animator>();
}

sky::Color32 元素ui::getcolorcode(Element e) {
    switch (e) {
        case Element::火: return {0xFF, 0x13, 0x07, 255};
        case Element::冰: case Element::冰冻: return {0x42, 0xF5, 0xF9, 255};
        case Element::雷: return {0x9C, 0x1A, 0xFF, 255};
        case Element::水: return {0x13, 0x7D, 0xE7, 255};
        case Element::风: return {0x2E, 0xEC, 0x74, 255};
        case Element::岩: return {0xFF, 0xAF, 0x17, 255};
        case Element::草: return {0x00, 0xDB, 0x0F, 255};
        case Element::超载: return {0xFF, 0x66, 0x00, 255};
        case Element::感电: return {0x64, 0x47, 0xF9, 255};
        case Element::燃烧: return {0xD4, 0x2F, 0x13, 255};
        default: return {255, 255, 255, 255};
    }
}

// 超载 and 感电 have a colour in getcolorcode but fall to -1 here, so they retint the icon and leave
// its symbol alone.
int 元素ui::SymbolIndex(Element e) {
    switch (e) {
        case Element::无: return 7;
        case Element::火: case Element::燃烧: return 3;
        case Element::冰: case Element::冰冻: return 0;
        case Element::雷: return 5;
        case Element::水: return 2;
        case Element::风: return 6;
        case Element::岩: return 1;
        case Element::草: return 4;
        default: return -1;
    }
}

void 元素ui::changeelement(Element e) {
    selfelement = e;
    if (sky::SpriteRenderer* own = sprite.Get()) {
        sky::Color32 c = getcolorcode(e);
        own->color = {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
    }
    int symbol = SymbolIndex(e);
    sky::SpriteRenderer* symbolRenderer = sp.Get();
    if (symbol < 0 || !symbolRenderer) return;
    // A short symbol array keeps the current sprite rather than reading past it.
    if (symbol >= static_cast<int>(elementsprite.size())) {
        if (!m_warnedSymbol) sky::Log::Error("Element icon: the symbol array lacks entry " + std::to_string(symbol), this);
        m_warnedSymbol = true;
        return;
    }
    symbolRenderer->SetSprite(elementsprite[static_cast<size_t>(symbol)]);
}

// i counts from 1 and index from 0, so i = 2 binds the second slot. The reset to 无 wipes what the
// icon last showed; the slot's real element appears with the next FrameStep.
void 元素ui::setparent(sky::SceneObject* creature, int i, float h) {
    player = creature;
    index = i - 1;
    isreaction = false;
    changeelement(Element::无);
    if (Mainbehavier* body = BodyOf(creature)) ReadSlots(*body);
    height = h;
}

void 元素ui::reaction(Element e) {
    if (sky::Animator* a = anim.Get()) a->SetTrigger(kReactionTrigger);
    changeelement(e);
    // Without this flag the next FrameStep would replace e with the slot's element.
    isreaction = true;
    mid = false;
}

// Ignored while a reaction is held. isreaction stays false here, so the element and mid last only
// until the next FrameStep reads the slots again.
void 元素ui::noreaction(Element e) {
    if (isreaction) return;
    if (sky::Animator* a = anim.Get()) a->SetTrigger(kReactionTrigger);
    changeelement(e);
    mid = true;
}

// Drops the creature before pooling, so a waiting icon stays bound to nothing. With no pool the
// icon is just hidden.
void 元素ui::ReturnToPoor() {
    player = nullptr;
    isreaction = false;
    if (ElementPool* pool = ElementPool::instance.Get()) pool->ReturnPool(gameObject());
    else gameObject()->SetActive(false);
}

// Elist may hold fewer than two entries; a missing one reads as 无.
void 元素ui::ReadSlots(const Mainbehavier& body) {
    currentelement = body.Elist.size() > 0 ? body.Elist[0] : Element::无;
    currentelement2 = body.Elist.size() > 1 ? body.Elist[1] : Element::无;
}

void 元素ui::FrameStep() {
    Mainbehavier* body = BodyOf(player.Get());
    if (!body) {
        ReturnToPoor();
        return;
    }
    ReadSlots(*body);
    if (!isreaction) changeelement(index == 0 ? currentelement : currentelement2);
    height = body->height;
    // Only the first slot's icon is centred, and only while the second slot is empty.
    if (!isreaction) mid = index == 0 && currentelement2 == Element::无;
    Place(*body);
}

void 元素ui::Place(const Mainbehavier& body) {
    auto* badge = body.gameObject()->GetComponent<SirinIgnitionIndicator>();
    // While the badge has stacks, the icons form a row that leaves room for it. A reacting icon
    // skips the row and keeps its side position.
    if (!isreaction && badge && badge->HasStacks()) {
        transform()->SetPosition(GetSlotPosition(body, index, true));
        return;
    }
    sky::Vec3 at = body.transform()->position();
    float x = at.x;
    if (!mid) x += index == 0 ? -kSideOffset : kSideOffset;
    transform()->SetPosition({x, at.y + 0.5f + height, 0});
}

sky::Vec3 元素ui::GetSlotPosition(const Mainbehavier& actor, int slotIndex, bool hasIgnition) {
    Element slots[2] = {actor.Elist.size() > 0 ? actor.Elist[0] : Element::无,
                        actor.Elist.size() > 1 ? actor.Elist[1] : Element::无};
    int n = 0, k = 0;
    for (int i = 0; i < 2; ++i) {
        if (!Filled(slots[i])) continue;
        ++n;
        // k counts the filled slots before this one, so an empty slot leaves no gap in the row.
        if (i < slotIndex) ++k;
    }
    sky::Vec3 at = actor.transform()->position();
    // Without ignition the row is centred: two icons stand at -0.425 and +0.425. With it the row
    // is one place longer, so they stand at -0.85 and 0, and the place at +0.85 stays free.
    float x = at.x + (static_cast<float>(k) - static_cast<float>(n - (hasIgnition ? 0 : 1)) * 0.5f) * kRowSpacing;
    return {x, at.y + actor.height + 0.5f, at.z};
}
