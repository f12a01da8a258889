// The game manager's battle summary: the books closed, the boss reward paid
// once per battle, the stage result saved and the summary text revealed out of
// scrambled glyphs.
#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "game/combat/battle_damage_statistics.h"
#include "game/stages/player_data_manager.h"
#include "game/stages/scenes_manager.h"
#include "game/team/gamemanager.h"
#include "game/ui/battle_summary_stats_ui.h"
#include "game/ui/gameplay_panel_visibility_lock.h"

namespace {

constexpr float kRevealSeconds = 1.0f;
constexpr float kSettleDivisor = 15.0f;
constexpr const char* kDescriptionName = "Description";
constexpr const char* kFlawlessLine = "\n你怎么做到的？";

// Gives one element per character, which lets the reveal swap characters by index. The lead byte
// tells how many continuation bytes follow, and each of those adds six bits: E5 8F 97 starts as 5,
// becomes 0x14F and then 0x53D7. The input is expected to be well-formed UTF-8.
std::u32string ToUtf32(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        // The size check keeps a sequence cut off at the end of the string from reading past it.
        for (int k = 1; k <= extra && i + k < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

// The inverse of ToUtf32: the size of the code point picks one to four bytes, the lead byte takes
// the top bits and each following byte the next six.
std::string ToUtf8(const std::u32string& s) {
    std::string out;
    for (char32_t cp : s) {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

// The text under the panel's first child named "Description"; null when the
// panel is laid out without one.
sky::TextGraphic* FindDescription(sky::SceneObject* panel) {
    // The child count is tested first because GetChild(0) needs a child to return.
    if (!panel || panel->transform()->childCount() == 0) return nullptr;
    sky::Transform* first = panel->transform()->GetChild(0);
    sky::Transform* description = first ? first->Find(kDescriptionName) : nullptr;
    return description ? description->gameObject()->GetComponent<sky::TextGraphic>() : nullptr;
}

}  // namespace

const std::u32string& gamemanager::GlyphPool() {
    // Kept as UTF-32 so that one index picks one whole glyph, Chinese or Latin. The pool is built
    // on the first call and lives until the program ends, so the reveal may hold the reference
    // across frames.
    static const std::u32string kPool =
        U"天地玄黄宇宙洪荒ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!#$%&()*+,-./:;<=>?@[]^_|~";
    return kPool;
}

// The shortest text that reads back as the same single-precision value.
std::string gamemanager::FormatGeneral(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the length has to come from result.ptr. A value of
    // 3.0f gives "3" and 0.1f gives "0.1".
    return std::string(buffer, result.ptr);
}

// Hours of the day, minutes and whole seconds of the span.
std::string gamemanager::FormatBattleTime(float seconds) {
    // Negative spans count as zero. Rounding to milliseconds comes before the cut to whole
    // seconds, so 59.9996 s becomes 60000 ms and shows 00:01:00, while 59.9 s still shows
    // 00:00:59.
    long long totalMs = std::llround(std::max(0.0, static_cast<double>(seconds)) * 1000.0);
    long long whole = totalMs / 1000;
    char buffer[32];
    // The hours wrap at 24: 90061 s is 25 h 1 min 1 s and shows as 01:01:01.
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", (whole / 3600) % 24, (whole / 60) % 60, whole % 60);
    return buffer;
}

std::string gamemanager::BuildSummaryText(int difficulty, float gethit, float avoid, float damage, float seconds,
                                          int reward) {
    return "当前难度: " + std::to_string(difficulty) + "\n受击次数: " + FormatGeneral(gethit) + " 次\n有效闪避: " +
           FormatGeneral(avoid) + " 次\n造成伤害: " + FormatGeneral(damage) + " 点\n通关时间: " +
           FormatBattleTime(seconds) + "\n菲林奖励: " + std::to_string(reward);
}

void gamemanager::ShowBattleSummary() {
    ++battleSummariesShown;
    BattleDamage().CaptureTeam(&Team);
    ScenesManager* scenes = ScenesManager::Instance.Get();
    // This comes before the text is built, because the text takes its difficulty from the same
    // statistics object.
    BattleDamage().FinalizeBattle(timecost, scenes ? scenes->SelectedDifficulty() : 0);
    int reward = 0;
    PlayerDataManager* data = PlayerDataManager::instance.Get();
    // The flag is set only when there is a PlayerDataManager to pay into, so a call without one
    // leaves the reward open for a later call. Once it has been paid, further calls show a reward
    // of 0.
    if (!bossRewardGranted && data) {
        reward = scenes ? scenes->GetBossReward() : 100;
        data->AddGameCurrency(reward);
        bossRewardGranted = true;
    }
    // Without a panel only the display is skipped; the reward above and the saved result below do
    // not depend on it.
    if (sky::SceneObject* panel = BattleSummary.Get()) {
        GameplayPanelVisibilityLock::AttachTo(panel);
        panel->SetActive(true);
        std::string text =
            BuildSummaryText(BattleDamage().Difficulty(), gethitcount, avoidhitcount, damagedeal, timecost, reward);
        BattleSummaryStatsUI* table = panel->GetComponent<BattleSummaryStatsUI>();
        // The table is added the first time and found again on later calls, so the panel does not
        // collect several.
        if (!table) table = panel->AddComponent<BattleSummaryStatsUI>();
        if (table) table->Show(this);
        StartRoutine(SummaryAnimation(std::move(text)));
    }
    if (data)
        data->SaveSceneResult(sky::Engine::Current().activeScene().name(), gethitcount, avoidhitcount, damagedeal,
                              timecost);
}

// Each unlocked character settles with a chance growing from 0 to 1/15 per
// frame over a second of scaled time; the rest then snaps to the final text.
sky::Routine gamemanager::SummaryAnimation(std::string text) {
    sky::TextGraphic* found = FindDescription(BattleSummary.Get());
    if (!found) {
        sky::Log::Warning("The battle summary panel has no \"Description\" text under its first child; the summary "
                          "text is not shown",
                          this);
        co_return;
    }
    // The panel can be destroyed while the routine waits between frames, so the text is held by
    // reference and looked up again before each write.
    sky::Ref<sky::TextGraphic> element = found;
    const std::u32string target = ToUtf32(text);
    const std::u32string& pool = GlyphPool();
    std::u32string buffer(target.size(), U' ');
    std::vector<bool> locked(target.size(), false);
    float elapsed = 0;
    while (elapsed < kRevealSeconds) {
        for (size_t i = 0; i < target.size(); ++i) {
            // Spaces and line breaks are fixed on the first pass, so the words and lines keep
            // their places while the glyphs change.
            if (target[i] == U'\n' || target[i] == U' ') {
                buffer[i] = target[i];
                locked[i] = true;
            } else if (!locked[i]) {
                // Halfway through, the chance is 0.5 / 15, about 3% per frame. At 60 frames per
                // second roughly 13% of the characters are still open when the second is over, and
                // the last assignment settles those.
                if (sky::Random::Range(0.0f, 1.0f) < elapsed / kRevealSeconds / kSettleDivisor) {
                    buffer[i] = target[i];
                    locked[i] = true;
                } else {
                    buffer[i] = pool[static_cast<size_t>(sky::Random::Range(0, static_cast<int>(pool.size())))];
                }
            }
        }
        sky::TextGraphic* shown = element.Get();
        if (!shown) co_return;
        shown->text = ToUtf8(buffer);
        elapsed += sky::Time::DeltaTime();
        co_await sky::Wait::Frame();
    }
    // Written from the original text and not from the buffer, which may still hold random glyphs.
    // The extra line was never part of the target, so it appears whole.
    if (sky::TextGraphic* shown = element.Get()) shown->text = text + (damagedeal == 0 ? kFlawlessLine : "");
}
