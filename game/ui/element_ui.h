#pragma once
// An element icon over a creature: shows one of its two element slots in the
// element's colour and symbol, and holds a reacting element while a reaction
// plays. Icons come from and go back to the scene's ElementPool.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite.h"
#include "game/combat/mainbehavier.h"

namespace sky {
class Animator;
class SpriteRenderer;
}  // namespace sky

class 元素ui : public sky::Behaviour {
    SKY_COMPONENT(元素ui)
    SKY_METHODS();

public:
    using Element = Mainbehavier::Element;
    static constexpr int kSymbolCount = 8;
    static constexpr int kFireSprite = 3;
    static constexpr const char* kReactionTrigger = "reaction";
    static constexpr const char* kStopReaction = "stopreaction";  // the reaction clip's closing event

    sky::Ref<sky::SceneObject> player;
    int index = 0;
    float height = 0;
    sky::Ref<sky::Animator> anim;
    sky::Ref<sky::SpriteRenderer> sp;      // the symbol
    sky::Ref<sky::SpriteRenderer> sprite;  // the icon's own renderer, tinted
    std::vector<sky::SpritePtr> elementsprite = std::vector<sky::SpritePtr>(7);
    Element selfelement = Element::无;
    Element currentelement = Element::无, currentelement2 = Element::无;
    bool isreaction = false;
    bool mid = false;

    void CreationStep() override;
    void FirstFrameStep() override;
    void FrameStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

    void setparent(sky::SceneObject* creature, int i, float h);
    void reaction(Element element);
    void noreaction(Element element);
    void reaction(int element) { reaction(static_cast<Element>(element)); }
    void noreaction(int element) { noreaction(static_cast<Element>(element)); }
    void stopreaction() { isreaction = false; }
    void ReturnToPoor();
    void changeelement(Element element);

    static sky::Color32 getcolorcode(Element element);
    // -1: the element keeps the symbol it has.
    static int SymbolIndex(Element element);
    static sky::Vec3 GetSlotPosition(const Mainbehavier& actor, int index, bool hasIgnition);

    // Kept for callers that read the icon's binding.
    sky::Ref<sky::SceneObject> creature() const { return player; }
    int slot() const { return index; }
    int shownElement() const { return static_cast<int>(selfelement); }
    bool holdsReaction() const { return isreaction; }

private:
    void ReadSlots(const Mainbehavier& body);
    void Place(const Mainbehavier& body);
    bool m_warnedSymbol = false;
};
