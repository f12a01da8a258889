#pragma once
// The projectile range's launcher: on a fixed round it fires the Robin
// projectiles from the field hero (the hero is their source and owner), counts
// every shot, every hit the hero's body hears of and the health each kind took
// from the dummies, and writes the "robinRange" report. Its clock is scaled
// time that stands still in a pause and behind an open panel, as the
// projectiles do.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

class BulletCode;
class Controlable;
class Mainbehavier;

namespace content {

class RobinRangeLauncher : public sky::Behaviour {
    SKY_COMPONENT(RobinRangeLauncher)

public:
    struct Shot {
        float at;          // seconds into the round
        const char* kind;  // the report's name of the shot
    };
    static const std::vector<Shot>& Schedule();

    float round = 8;  // seconds between the starts of two rounds
    float clock = 0;  // seconds of unfrozen scaled time
    std::vector<sky::Ref<Mainbehavier>> dummies;
    sky::Ref<Mainbehavier> wallDummy, twoColliderDummy;

    void CreationStep() override;
    void FrameStep() override;
    void DestroyedStep() override;

private:
    struct Tally {
        int shots = 0, hits = 0;
        double healthLost = 0;
    };
    void Fire(const std::string& kind, Controlable& hero);
    void FireWave(Controlable& hero, float facing);
    void FireChargePair(Controlable& hero);
    void FireNotes(Controlable& hero);
    void FireLostNote(Controlable& hero);
    void FireDrum(Controlable& hero);
    void FireLaser(Controlable& hero);
    void FireDoves(Controlable& hero);
    void Listen(Controlable& hero);
    void Heard(BulletCode* projectile, Mainbehavier* target);
    void WriteReport() const;

    std::map<std::string, Tally> m_tally;
    std::map<std::pair<int, int>, int> m_hitsByShot;   // (projectile, dummy) -> hits
    std::map<std::pair<int, int>, int> m_hitsByPair;   // (charge pair, dummy) -> hits
    std::map<int, int> m_pairOf;                       // charge wave id -> pair number
    std::map<int, float> m_lastHealth;                 // dummy id -> health at its last hit
    std::map<std::string, int> m_wallDummyHits;
    std::set<sky::Ref<Mainbehavier>> m_chargeHits;     // the pair's shared hit-once set
    int m_pairs = 0;
    sky::Ref<Controlable> m_listened;
    sky::EventToken m_token = 0;
    int m_reportWriter = 0;
};

}  // namespace content
