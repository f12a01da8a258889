#pragma once
// The people of the exploration scenes and the training hub one talks to: a
// character standing in its dialogue zone (a trigger 3 units wide) whose first
// child "w" is the "!" over its head, shown while the hero may talk; it bobs
// as it breathes and turns to a hero close by. Each scene with people places
// one dialogue controller. The dialogue texts are text assets by path.
#include <string>

#include "content/prefabs/townsfolk_art.h"

namespace sky {
class SceneObject;
}
class DialogueController;
class InteractionForDialogue;

namespace content {

struct TownspersonDesc {
    std::string name;
    float x = 0;
    float floorY = -2;  // the floor's top edge
    std::string dialoguePath;
    TownsfolkLook look = TownsfolkLook::FlowerSeller;
    bool facingLeft = false;
    int fontSize = 16;
    float zoneWidth = 3;
};

InteractionForDialogue* PlaceTownsperson(const TownspersonDesc& desc);
// A character who only stands there (a cut scene's speaker): the figure
// without a zone.
sky::SceneObject* PlaceFigure(const std::string& name, float x, float floorY, TownsfolkLook look, bool facingLeft);
DialogueController* PlaceDialogueController();

// The dialogue texts of every scene; idempotent.
void RegisterDialogueTexts();

}  // namespace content
