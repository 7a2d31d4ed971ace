// Boxes on disk: round trip, defaults, broken files and failed saves.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/storage.h"

namespace {

namespace fs = std::filesystem;

struct StorageTest : ::testing::Test {
    fs::path dir;
    std::vector<std::string> lines;
    std::unique_ptr<eng::Storage> store;

    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("wobi-storage-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        store = std::make_unique<eng::Storage>((dir / "saves").string());
        store->log = [&](const std::string& l) { lines.push_back(l); };
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir, ec);
    }
    // A box with the progress defaults.
    eng::Box myData() {
        eng::Box b(*store, "myData");
        b.setDefault("currentLvl", 1LL);
        b.setDefault("highestLvl", 1LL);
        b.setDefault("musicArrayNum", 1LL);
        return b;
    }
    void writeFile(const std::string& text) {
        fs::create_directories(dir / "saves");
        std::ofstream(store->pathOf("myData"), std::ios::binary) << text;
    }
};

TEST_F(StorageTest, RoundTripOfEveryKind) {
    eng::Box b(*store, "Pref");
    b.set("wobiArrayNum", 7LL);
    b.set("bgAudioOn", false);
    b.set("ratio", 0.25);
    b.set("name", std::string("wobi \"é\""));
    ASSERT_TRUE(b.save());  // also makes the missing folder
    EXPECT_EQ(b.saves(), 1);

    eng::Box back(*store, "Pref");
    back.setDefault("wobiArrayNum", 1LL);
    back.setDefault("bgAudioOn", true);
    ASSERT_TRUE(back.load());
    EXPECT_EQ(back.getInt("wobiArrayNum"), 7);
    EXPECT_EQ(back.getBool("bgAudioOn"), false);
    EXPECT_EQ(back.get("ratio"), eng::BoxValue(0.25));
    EXPECT_EQ(back.getString("name"), "wobi \"é\"");
    EXPECT_FALSE(fs::exists(store->pathOf("Pref") + ".tmp"));
    EXPECT_TRUE(lines.empty());
}

TEST_F(StorageTest, NoFileKeepsDefaultsAndMissingKeysKeepTheirs) {
    eng::Box b = myData();
    EXPECT_FALSE(b.load());
    EXPECT_EQ(b.getInt("currentLvl"), 1);

    writeFile(R"({"currentLvl": 12, "other": [1, 2]})");
    eng::Box c = myData();
    EXPECT_TRUE(c.load());
    EXPECT_EQ(c.getInt("currentLvl"), 12);
    EXPECT_EQ(c.getInt("highestLvl"), 1);
    EXPECT_FALSE(c.has("other"));  // not a field kind: ignored
    EXPECT_FALSE(c.getBool("currentLvl"));  // typed read of another type
    EXPECT_TRUE(lines.empty());
}

TEST_F(StorageTest, UnreadableBoxIsKeptAsideAndCountsAsNeverWritten) {
    const char* broken[] = {
        "garbage \x01\x02",
        R"({"currentLvl": 30, "highestLvl": 3)",  // half-written
        "",
        "[30, 30, 1]",  // valid JSON, but no box
    };
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        fs::remove_all(dir);
        lines.clear();
        writeFile(text);
        eng::Box b = myData();
        EXPECT_FALSE(b.load());
        EXPECT_EQ(b.getInt("currentLvl"), 1);
        EXPECT_EQ(b.getInt("highestLvl"), 1);
        const std::string path = store->pathOf("myData");
        EXPECT_FALSE(fs::exists(path));
        std::ifstream aside(path + ".bad", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), text);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].rfind("storage: box \"myData\" could not be read (", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find("kept as " + path + ".bad, using defaults"), std::string::npos) << lines[0];
    }
}

TEST_F(StorageTest, OlderBrokenFileIsNotOverwritten) {
    writeFile("first");
    myData().load();
    writeFile("second");
    myData().load();
    const std::string path = store->pathOf("myData");
    std::ifstream first(path + ".bad"), second(path + ".bad.1");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(first), {}), "first");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(second), {}), "second");
}

TEST_F(StorageTest, FailedSaveKeepsTheLastSavedFile) {
    eng::Box b = myData();
    b.set("currentLvl", 9LL);
    ASSERT_TRUE(b.save());
    const std::string path = store->pathOf("myData");

    // The temporary file cannot be made: the save fails before touching
    // the saved box.
    fs::create_directories(path + ".tmp");
    b.set("currentLvl", 10LL);
    EXPECT_FALSE(b.save());
    EXPECT_EQ(b.saves(), 1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("storage: box \"myData\" could not be saved (", 0), 0u) << lines[0];

    eng::Box back = myData();
    ASSERT_TRUE(back.load());
    EXPECT_EQ(back.getInt("currentLvl"), 9);

    // The box's own name is taken by a folder: nothing is written.
    fs::remove_all(path + ".tmp");
    fs::remove(path);
    fs::create_directories(path);
    EXPECT_FALSE(b.save());
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_FALSE(fs::exists(path + ".tmp"));
}

}  // namespace
