/*
 * Builds the prologue as a timeline asset in code and places the director that plays it. Timeline
 * turns a table of spoken lines into clips on a dialogue track and adds a signal track with a
 * marker at each end. PlaceTownPrologue then binds the two tracks by name to the manager's and the
 * dialogue box's objects, and activates the director only once everything is set.
 */
#include "content/scenes/town_prologue.h"

#include <memory>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/timeline/playable_director.h"
#include "game/stages/dialogue/dialogue_clip.h"
#include "game/stages/dialogue/dialogue_track.h"
#include "game/stages/dialogue/trigger.h"
#include "game/stages/dialogue/ui_manage.h"
#include "game/team/gamemanager.h"

namespace content {

namespace {

// Track names double as binding keys: Timeline creates the tracks under them and PlaceTownPrologue
// binds by them, so both must use the same constants.
constexpr const char* kSignalTrack = "Signals";
constexpr const char* kDialogueTrack = "Dialogue";
constexpr int kLineSize = 12;  // canvas pixels

// One row of the script. Trailing fields left out of a row take the defaults here, so the guard's
// third line gets speed 12 and no flags.
struct Line {
    double start, duration;
    std::string speaker, text;
    float speed = 12;
    bool autoSpeed = false, requirePause = false;
};

// The hero who speaks is the first of the manager's roster.
std::string HeroName(const gamemanager* manager) {
    // A missing manager, an empty roster or an empty first entry all lead to the fallback name.
    // The name is read once, while the timeline is built.
    const sky::SceneObject* first = manager && !manager->character.empty() ? manager->character.front().Get() : nullptr;
    return first ? first->name() : std::string("旅行者");
}

sky::TimelineAssetPtr Timeline(const std::string& hero) {
    auto asset = std::make_shared<sky::TimelineAsset>();
    asset->name = kTownPrologueName;
    asset->fixedDuration = kTownPrologueSeconds;
    sky::TrackAsset& signals = asset->AddTrack(kSignalTrack, sky::TrackKind::Signal);
    signals.markers.push_back({0, "EnterCG", {}});
    // The closing signal sits exactly at the asset's fixed duration. The last line ends at 16.0 +
    // 2.2 = 18.2, which leaves 0.4 seconds before it.
    signals.markers.push_back({kTownPrologueSeconds, "FinishCG", {}});
    auto& track = asset->AddTrack(std::make_shared<DialogueTrack>(kDialogueTrack));
    // Start and duration are in seconds. The third line runs from 8.2 to 10.6 and so overlaps the
    // fourth, which starts at 10.0.
    const Line lines[] = {
        {0.5, 3.0, "守卫", "站住！这里是蒙德城，来者何人？", 0, true},  // typed by the clip's time
        {3.8, 4.0, "旅人", "我是从璃月来的行商，来卖些香料。", 0, false, true},  // speed 0: the default 3
        {8.2, 2.4, "守卫", "原来如此。那边那位呢？"},
        {10.0, 2.6, hero, "我从村口来，想四处看看。"},  // waits until the guard's line frees the box
        {13.0, 2.6, "守卫", "风神在上，蒙德欢迎你们。广场的喷泉很有名，去看看吧。", 14, false, true},
        {16.0, 2.2, "旅人", "走吧，我们一起进城！", 10},
    };
    for (const Line& l : lines) {
        // A fresh clip for each line, since each carries its own speaker, text and speed.
        auto clip = std::make_shared<DialogueClip>();
        clip->template_.characterName = l.speaker;
        clip->template_.dialogueLine = l.text;
        clip->template_.dialogueSize = kLineSize;
        clip->template_.TextSpeed = l.speed;
        clip->template_.autoSpeed = l.autoSpeed;
        clip->template_.requirePause = l.requirePause;
        track.AddClip(l.start, l.duration, clip).displayName = l.speaker;
    }
    return asset;
}

}  // namespace

sky::PlayableDirector* PlaceTownPrologue(gamemanager* manager, UImanage* box, float entranceX, float floorY) {
    sky::SceneObject* o = sky::SceneObject::Create(kTownPrologueName);
    o->SetActive(false);  // set up before it plays on start
    auto* director = o->AddComponent<sky::PlayableDirector>();
    director->playableAsset = Timeline(HeroName(manager));
    director->extrapolationMode = sky::DirectorWrapMode::None;
    director->playOnAwake = true;
    // Either argument may be null; its track then simply stays unbound.
    if (manager) director->SetBinding(kSignalTrack, manager->gameObject());
    if (box) director->SetBinding(kDialogueTrack, box->gameObject());
    o->SetActive(true);

    sky::SceneObject* zone = sky::SceneObject::Create("序章触发");
    zone->transform()->SetPosition({entranceX, floorY, 0});
    auto* trigger = zone->AddComponent<sky::BoxCollider2D>();
    trigger->SetSize({2, 3});
    // Half the height of 3, so the zone stands on the floor and reaches 3 units up, one unit to
    // either side of the entrance.
    trigger->SetOffset({0, 1.5f});
    trigger->SetIsTrigger(true);
    zone->AddComponent<Trigger>()->playabledirector = director;
    return director;
}

}  // namespace content
