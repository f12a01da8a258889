/*
 * The tests drive SettingsStore through a memory backend, which can be told to fail and counts its
 * writes, and through real files in a temporary folder. A store loads its text when it is
 * constructed, serves typed reads and sets from memory, and passes text back to the backend on
 * Save. Much of the checking concerns what happens to text the store cannot use: it must be set
 * aside or copied before anything is written over it.
 */
#include "engine/storage/settings_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "temp_folder.h"

using namespace sky;
namespace fs = std::filesystem;

namespace {

// Builds a store over a memory backend and hands back a plain pointer to that backend. The store
// owns it, so the pointer is good only while the store lives. An absent text stands for a backend
// with nothing saved yet.
std::unique_ptr<SettingsStore> MemoryStore(MemorySettingsBackend*& backend, std::optional<std::string> text = {}) {
    auto b = std::make_unique<MemorySettingsBackend>();
    b->text = std::move(text);
    // Taken before the move below, after which b is null.
    backend = b.get();
    return std::make_unique<SettingsStore>(std::move(b));
}

}  // namespace

TEST(SettingsStore, ReadsOfAnotherTypeOrMissingKeysGiveTheFallback) {
    auto store = SettingsStore::InMemory();
    store->SetInt("KeyBinding.Jump", 119);
    store->SetFloat("Settings.UISize", 1.25f);
    store->SetString("Selection.LastTeam.v1", "duz,白厄");
    EXPECT_EQ(store->GetInt("KeyBinding.Jump", 0), 119);
    // Reads do not convert between types: the integer 119 asked for as a float gives the fallback,
    // not 119.0.
    EXPECT_EQ(store->GetFloat("KeyBinding.Jump", -1.0f), -1.0f);
    EXPECT_EQ(store->GetString("KeyBinding.Jump", "fb"), "fb");
    EXPECT_EQ(store->GetFloat("Settings.UISize", 0.0f), 1.25f);
    EXPECT_EQ(store->GetInt("Settings.UISize", 7), 7);
    EXPECT_EQ(store->GetString("Selection.LastTeam.v1"), "duz,白厄");
    EXPECT_EQ(store->GetInt("Selection.LastTeam.v1", 3), 3);
    EXPECT_EQ(store->GetInt("KeyBinding.Dash", 304), 304);
    EXPECT_TRUE(store->HasKey("Settings.UISize"));
    store->DeleteKey("Settings.UISize");
    EXPECT_FALSE(store->HasKey("Settings.UISize"));
    store->SetString("KeyBinding.Jump", "W");  // a set replaces the type too
    // The 0 is the fallback; the earlier 119 must not remain readable beside the new string.
    EXPECT_EQ(store->GetInt("KeyBinding.Jump", 0), 0);
}

TEST(SettingsStore, SavedFileReloadsWithTypesAndExactFloats) {
    test::TempFolder dir;
    auto path = dir / "cfg/settings.json";
    {
        // The inner scope destroys this store, so the values read further down can come only from
        // the file.
        auto store = SettingsStore::OpenFile(path);
        store->SetInt("HeroUpgrade.duz.Level", 3);
        store->SetFloat("Settings.MasterVolume", 0.1f);
        store->SetFloat("MobileLayout.Canvas/Attack.x", 2.0f);
        store->SetString("名前", "ok");
        ASSERT_TRUE(store->Save());
    }
    // The keys come out sorted, not in the order they were set. The float 0.1f is printed as 0.1
    // rather than with the extra digits it gets when widened to double, and 2.0 keeps its fraction
    // so that it loads as a float again.
    EXPECT_EQ(Files::ReadAllText(path).value(),
              "{\n    \"HeroUpgrade.duz.Level\": 3,\n    \"MobileLayout.Canvas/Attack.x\": 2.0,\n"
              "    \"Settings.MasterVolume\": 0.1,\n    \"名前\": \"ok\"\n}\n");
    auto again = SettingsStore::OpenFile(path);
    EXPECT_EQ(again->GetInt("HeroUpgrade.duz.Level", 0), 3);
    EXPECT_EQ(again->GetFloat("Settings.MasterVolume", 0), 0.1f);
    EXPECT_EQ(again->GetFloat("MobileLayout.Canvas/Attack.x", 0), 2.0f);  // 2.0 stays a float
    EXPECT_EQ(again->GetInt("MobileLayout.Canvas/Attack.x", -1), -1);
    EXPECT_EQ(again->GetString("名前"), "ok");
}

TEST(SettingsStore, SaveWritesOnlyWhenSomethingChanged) {
    MemorySettingsBackend* backend = nullptr;
    auto store = MemoryStore(backend);
    // With nothing changed, Save counts as a success and leaves the backend alone.
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(backend->writes, 0);
    store->SetFloat("MobileLayout.a.x", 10.0f);
    EXPECT_TRUE(store->Save());
    store->SetFloat("MobileLayout.a.x", 10.0f);  // same value: nothing to write
    EXPECT_TRUE(store->Save());
    // Three saves, one write: the first had no changes and the third followed a set to the value
    // already held.
    EXPECT_EQ(backend->writes, 1);
    store->SetFloat("Settings.EntityPixelation", 1);  // written without a save: stays in memory
    EXPECT_TRUE(store->HasUnsavedChanges());
    // The backend still holds the text of the earlier write, so a set alone does not reach it.
    EXPECT_EQ(backend->text->find("EntityPixelation"), std::string::npos);
}

TEST(SettingsStore, FailedSaveReportsFalseAndKeepsTheChangesPending) {
    MemorySettingsBackend* backend = nullptr;
    auto store = MemoryStore(backend);
    backend->failWrites = true;
    store->SetInt("KeyBinding.Jump", 32);
    LogCapture log;
    EXPECT_FALSE(store->Save());
    EXPECT_TRUE(log.Contains("could not be saved"));
    EXPECT_TRUE(store->HasUnsavedChanges());
    backend->failWrites = false;
    // No set happens between the two saves. This one writes only because the failed save left the
    // change marked as unsaved.
    EXPECT_TRUE(store->Save());
    EXPECT_NE(backend->text->find("\"KeyBinding.Jump\": 32"), std::string::npos);
}

TEST(SettingsStore, DamagedTextIsSetAsideLoggedAndReplacedByDefaults) {
    // "[]" and the quoted string are valid JSON but not objects, and they are treated as damaged
    // just like the texts that do not parse.
    const char* damaged[] = {"{", "[]", "\"just a string\"", "\x01\x02garbage", "{\"a\": 1,}"};
    for (const char* text : damaged) {
        MemorySettingsBackend* backend = nullptr;
        // Created before the store, because the error is logged while the store is being
        // constructed. A new capture per case keeps the count at 1.
        LogCapture log;
        auto store = MemoryStore(backend, std::string(text));
        EXPECT_EQ(store->Count(), 0u) << text;
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << text;
        EXPECT_TRUE(log.Contains("using defaults")) << text;
        // The backend received the damaged text unchanged, so it can still be recovered by hand.
        EXPECT_EQ(backend->setAside.value(), text);
    }
}

TEST(SettingsStore, DamagedTextThatCannotBeSetAsideIsNeverSavedOver) {
    auto b = std::make_unique<MemorySettingsBackend>();
    b->text = "{broken";
    // Must be set before the store is constructed, since loading is when the setting aside is
    // tried. That is why MemoryStore is not used here.
    b->failSetAside = true;
    MemorySettingsBackend* backend = b.get();
    LogCapture log;
    SettingsStore store(std::move(b));
    EXPECT_TRUE(log.Contains("will not be saved over"));
    store.SetInt("KeyBinding.Jump", 119);
    EXPECT_EQ(store.GetInt("KeyBinding.Jump"), 119);  // the run goes on with it in memory
    // The damaged text is still in place and is the last copy of it, so Save refuses even though
    // there is a change to write.
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(backend->text.value(), "{broken");
    EXPECT_EQ(backend->writes, 0);
}

TEST(SettingsStore, DamagedFileIsMovedAsideAndNeverOverwritten) {
    test::TempFolder dir;
    auto path = dir / "settings.json";
    // The closing brace is missing, so the text does not parse although the key and value are
    // readable.
    ASSERT_TRUE(Files::WriteAllTextAtomic(path, "{\"KeyBinding.Jump\": 119"));
    LogCapture log;
    auto store = SettingsStore::OpenFile(path);
    EXPECT_FALSE(store->HasKey("KeyBinding.Jump"));
    EXPECT_TRUE(log.Contains("settings.json.corrupt"));
    // The path is free once the damaged file has been moved, so this save creates a new file
    // instead of replacing the old one.
    store->SetInt("KeyBinding.Jump", 119);
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(Files::ReadAllText(dir / "settings.json.corrupt").value(), "{\"KeyBinding.Jump\": 119");
    EXPECT_EQ(SettingsStore::OpenFile(path)->GetInt("KeyBinding.Jump", 0), 119);
}

TEST(SettingsStore, UnusableValuesAreSkippedOthersKept) {
    MemorySettingsBackend* backend = nullptr;
    LogCapture log;
    auto store = MemoryStore(backend, R"({"a": 1, "b": [1], "c": true, "d": 99999999999, "e": "x", "f": 1e300})");
    EXPECT_EQ(store->GetInt("a", 0), 1);
    EXPECT_EQ(store->GetString("e"), "x");
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_FALSE(store->HasKey("c"));
    EXPECT_FALSE(store->HasKey("d"));
    EXPECT_FALSE(store->HasKey("f"));
    // One warning for each skipped value: the array, the boolean, 99999999999, which does not fit
    // an int, and 1e300, which does not fit a float.
    EXPECT_EQ(log.Count(LogLevel::Warning), 4);
    EXPECT_FALSE(backend->setAside);  // the file as a whole was fine
}

TEST(SettingsStore, NonFiniteFloatIsStoredAsZero) {
    auto store = SettingsStore::InMemory();
    LogCapture log;
    // JSON has no way to write NaN, so the value is replaced when it is set. The key then exists,
    // which is why the read gives 0 and not the fallback 5.
    store->SetFloat("x", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(store->GetFloat("x", 5.0f), 0.0f);
    EXPECT_NE(store->Serialize().find("\"x\": 0.0"), std::string::npos);
}

TEST(Settings, ContextStoreIsInMemoryUntilAFileIsOpened) {
    test::TempFolder dir;
    Engine engine;
    Settings::SetInt("a", 1);
    // Saving succeeds even though no file has been opened.
    EXPECT_TRUE(Settings::Save());
    EXPECT_EQ(Settings::GetInt("a"), 1);
    Settings::Use(SettingsStore::OpenFile(dir / "s.json"));
    // Use replaces the store as a whole; values set before it are not carried over.
    EXPECT_FALSE(Settings::HasKey("a"));
    Settings::SetString("b", "two");
    EXPECT_TRUE(Settings::Save());
    // A separate store reads the file, so the value is known to have reached the disk.
    EXPECT_EQ(SettingsStore::OpenFile(dir / "s.json")->GetString("b"), "two");
}

TEST(SettingsStore, AFileOfManyKeysLoadsWholeAndSavesBackTheSame) {
    // Large enough that a lookup per key costing the key count would show.
    constexpr int kKeys = 20000;
    std::string text = "{";
    // The index runs down to 0, so the last entry is the one that closes the object instead of
    // adding a comma.
    for (int i = kKeys - 1; i >= 0; --i)
        text += "\"MobileLayout.Canvas/Control" + std::to_string(i) + ".x\": " + std::to_string(i) + (i ? ", " : "}");
    MemorySettingsBackend* backend = nullptr;
    auto store = MemoryStore(backend, text);
    ASSERT_EQ(store->Count(), static_cast<std::size_t>(kKeys));
    EXPECT_EQ(store->GetInt("MobileLayout.Canvas/Control0.x", -1), 0);
    EXPECT_EQ(store->GetInt("MobileLayout.Canvas/Control19999.x", -1), 19999);
    store->SetInt("MobileLayout.Canvas/Control7.x", -7);
    ASSERT_TRUE(store->Save());
    // The text is copied into the parameter before MemoryStore points backend at the new object.
    // The first store is still alive, so the old backend can be read here.
    auto again = MemoryStore(backend, backend->text);
    EXPECT_EQ(again->Count(), static_cast<std::size_t>(kKeys));
    EXPECT_EQ(again->GetInt("MobileLayout.Canvas/Control7.x", 0), -7);
}

TEST(SettingsStore, ValuesItCannotHoldAreKeptInACopyBeforeTheFirstRewrite) {
    test::TempFolder dir;
    auto path = dir / "settings.json";
    // The boolean and 5000000000, too large for an int, cannot be held by the store. A rewrite
    // would drop both from the file.
    const std::string original = R"({"KeyBinding.Jump": 119, "Settings.Fullscreen": true, "Big": 5000000000})";
    std::ofstream(path) << original;
    auto store = SettingsStore::OpenFile(path);
    EXPECT_FALSE(fs::exists(dir / "settings.json.corrupt"));  // loading alone changes nothing
    store->SetInt("KeyBinding.Dash", 304);
    // Started after loading, so the message found below must come from the save and not from the
    // skipped values at load.
    LogCapture log;
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(Files::ReadAllText(dir / "settings.json.corrupt").value(), original);
    EXPECT_TRUE(log.Contains("settings.json.corrupt"));
    auto again = SettingsStore::OpenFile(path);
    EXPECT_EQ(again->GetInt("KeyBinding.Jump", 0), 119);
    // The rewritten file no longer has this key; its value survives in the copy.
    EXPECT_FALSE(again->HasKey("Settings.Fullscreen"));
    // A further change is needed, or the second save would write nothing and prove nothing about a
    // second copy.
    store->SetInt("KeyBinding.Dash", 305);
    ASSERT_TRUE(store->Save());
    EXPECT_FALSE(fs::exists(dir / "settings.json.corrupt.1"));  // one copy, of the file as it was
}

TEST(SettingsStore, ALinkedFileKeepsItsLinkAndStaleTemporariesGo) {
    test::TempFolder dir;
    fs::create_directories(dir / "dotfiles");
    std::ofstream(dir / "dotfiles/settings.json") << R"({"Settings.MasterVolume": 0.5})";
    fs::create_symlink(dir / "dotfiles/settings.json", dir / "settings.json");
    // The temporary lies beside the real file, not beside the link, so the link has to be followed
    // before looking for leftovers.
    std::ofstream(dir / "dotfiles/settings.json.tmp") << "{\"half";  // a save killed mid-write
    auto store = SettingsStore::OpenFile(dir / "settings.json");
    EXPECT_FALSE(fs::exists(dir / "dotfiles/settings.json.tmp"));
    EXPECT_EQ(store->GetFloat("Settings.MasterVolume", 0), 0.5f);
    store->SetFloat("Settings.MasterVolume", 0.25f);
    ASSERT_TRUE(store->Save());
    EXPECT_TRUE(fs::is_symlink(dir / "settings.json"));
    // Opened by its real path to show that the new value went through the link.
    EXPECT_EQ(SettingsStore::OpenFile(dir / "dotfiles/settings.json")->GetFloat("Settings.MasterVolume", 0), 0.25f);
}

TEST(SettingsStore, TwoStoresSavingOneFileInTurnBothSucceed) {
    test::TempFolder dir;
    // Both stores are opened before the file exists, and each keeps its own values in memory from
    // then on.
    auto first = SettingsStore::OpenFile(dir / "settings.json");
    auto second = SettingsStore::OpenFile(dir / "settings.json");
    for (int i = 0; i < 3; ++i) {
        // Each round changes a value in both stores, so neither save is skipped as unchanged.
        first->SetInt("a", i);
        second->SetInt("b", i);
        EXPECT_TRUE(first->Save());
        EXPECT_TRUE(second->Save());
    }
    EXPECT_EQ(SettingsStore::OpenFile(dir / "settings.json")->GetInt("b", -1), 2);  // the last writer wins
}
