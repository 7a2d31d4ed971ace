// Boxes on disk: round trip, defaults, broken files and failed saves.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <string>
#include <vector>

#include "engine/storage.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a folder named after it, emptied before and deleted after, so files left by an
// aborted run cannot change a result. Messages from the store are collected in lines, and tests
// check that expected failures log exactly one and normal work logs none.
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
        // Gives the owner access again so that the folder can be deleted. The error code versions
        // are used because a failed cleanup should not throw.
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
    // Temporary files left in the save folder.
    int temporaries() const {
        int n = 0;
        std::error_code ec;
        // With an error code a missing folder yields an empty iteration, so the count is 0 instead
        // of an exception.
        for (const auto& f : fs::directory_iterator(dir / "saves", ec))
            n += f.path().filename().string().find(".tmp") != std::string::npos;
        return n;
    }
    // Writes the box's file directly, past Box, so a test can plant content that save would not
    // produce.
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

    // The defaults differ from the saved values, so 7 and false can only come from the file. ratio
    // and name have no default here and are still loaded.
    eng::Box back(*store, "Pref");
    back.setDefault("wobiArrayNum", 1LL);
    back.setDefault("bgAudioOn", true);
    ASSERT_TRUE(back.load());
    EXPECT_EQ(back.getInt("wobiArrayNum"), 7);
    EXPECT_EQ(back.getBool("bgAudioOn"), false);
    EXPECT_EQ(back.get("ratio"), eng::BoxValue(0.25));
    EXPECT_EQ(back.getString("name"), "wobi \"é\"");
    EXPECT_EQ(temporaries(), 0);
    EXPECT_TRUE(lines.empty());
}

TEST_F(StorageTest, NoFileKeepsDefaultsAndMissingKeysKeepTheirs) {
    eng::Box b = myData();
    // A missing file makes load return false but is no error: nothing is logged.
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
        R"({"currentLvl": 12, "highestLvl": 1e400})",  // beyond a double
    };
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        // Starting from an empty folder keeps the .bad name free; otherwise the second round's
        // file would be set aside as .bad.1.
        fs::remove_all(dir);
        lines.clear();
        writeFile(text);
        eng::Box b = myData();
        EXPECT_FALSE(b.load());
        // One bad value rejects the whole box: the last text holds a readable currentLvl of 12,
        // but the default 1 is expected.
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
    // The first broken file takes .bad; the second finds that name in use and gets a number added.
    std::ifstream first(path + ".bad"), second(path + ".bad.1");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(first), {}), "first");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(second), {}), "second");
}

TEST_F(StorageTest, FailedSaveKeepsTheLastSavedFile) {
    eng::Box b = myData();
    b.set("currentLvl", 9LL);
    ASSERT_TRUE(b.save());
    const std::string path = store->pathOf("myData");

    // The disk refuses the write half way (a file size limit holds even for
    // root): the save fails before touching the saved box.
    struct rlimit was {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &was), 0);
    // Writing past the limit raises this signal, which ends the process by default. Ignored, it
    // lets the write fail with an error that save can report.
    std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit tiny = was;
    // Sixteen bytes are fewer than the three saved keys need. Only the soft limit is lowered, so
    // it can be raised again afterwards.
    tiny.rlim_cur = 16;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
    b.set("currentLvl", 10LL);
    // The result is kept and checked later, so that the limit and the signal are back to normal
    // before the test framework has anything to write.
    const bool saved = b.save();
    ::setrlimit(RLIMIT_FSIZE, &was);
    std::signal(SIGXFSZ, SIG_DFL);
    EXPECT_FALSE(saved);
    // Only successful saves are counted.
    EXPECT_EQ(b.saves(), 1);
    EXPECT_EQ(temporaries(), 0);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("storage: box \"myData\" could not be saved (", 0), 0u) << lines[0];

    eng::Box back = myData();
    ASSERT_TRUE(back.load());
    EXPECT_EQ(back.getInt("currentLvl"), 9);

    // The box's own name is taken by a folder: nothing is written.
    fs::remove(path);
    fs::create_directories(path);
    EXPECT_FALSE(b.save());
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_EQ(temporaries(), 0);
}

TEST_F(StorageTest, TwoProcessesSavingAtOnceNeverLeaveAHalfFile) {
    constexpr int kSaves = 400;
    eng::Box first = myData();
    ASSERT_TRUE(first.save());
    const std::string path = store->pathOf("myData");
    // Saves kSaves times with fresh boxes and returns how many failed. The values cycle through 40
    // numbers from base, so the parent writes 1 to 40 and the child 41 to 80.
    auto saveLoop = [&](long long base, const std::function<void(int)>& between) {
        int failed = 0;
        for (int i = 0; i < kSaves; ++i) {
            eng::Box b = myData();
            b.set("currentLvl", base + i % 40);
            b.set("highestLvl", base + i % 40);
            failed += !b.save();
            between(i);
        }
        return failed;
    };
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves through _exit, so it runs neither the rest of the test nor TearDown, which
    // would delete the folder the parent is still using. Its exit code tells whether a save
    // failed.
    if (child == 0) {
        store->log = nullptr;
        ::_exit(saveLoop(41, [](int) {}) == 0 ? 0 : 1);
    }
    int badReads = 0;
    const int failed = saveLoop(1, [&](int) {
        std::ifstream in(path, std::ios::binary);
        const std::string text(std::istreambuf_iterator<char>(in), {});
        // musicArrayNum is never set, only defaulted, so this also relies on save writing
        // defaults. An empty text already fails the search, so back() is not called on it.
        badReads += text.find("\"musicArrayNum\"") == std::string::npos || text.back() != '\n';
    });
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other process's saves failed";
    EXPECT_EQ(badReads, 0);
    EXPECT_EQ(temporaries(), 0);
    eng::Box back = myData();
    EXPECT_TRUE(back.load());
    EXPECT_TRUE(lines.empty()) << lines.front();
}

TEST_F(StorageTest, TemporariesOfRunsThatDiedAreCleanedUp) {
    eng::Box b = myData();
    ASSERT_TRUE(b.save());
    const std::string path = store->pathOf("myData");
    // A process that is gone, and one that is alive (the first process).
    const pid_t gone = ::fork();
    // The child ends at once and is then reaped, which leaves an id that no running process holds.
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    // The number after .tmp. is the writer's process id, which tells a leftover from a save still
    // under way.
    const std::string dead = path + ".tmp." + std::to_string(gone) + ".Ab12Cd";
    const std::string alive = path + ".tmp.1.Ef34Gh";
    const std::string oldBuild = path + ".tmp";
    for (const std::string& f : {dead, alive, oldBuild}) std::ofstream(f) << "{\"currentLvl\": ";
    // This name carries no process id, so the file is dated five minutes back to count as
    // abandoned by its age.
    fs::last_write_time(oldBuild, fs::file_time_type::clock::now() - std::chrono::minutes(5));

    ASSERT_TRUE(b.save());
    EXPECT_FALSE(fs::exists(dead));
    EXPECT_FALSE(fs::exists(oldBuild));
    EXPECT_TRUE(fs::exists(alive)) << "a save in progress elsewhere is left alone";
}

TEST_F(StorageTest, ASignalDuringTheReadIsNoBrokenFile) {
    // The box arrives through a pipe, slowly: a signal lands while the read
    // waits, and the read goes on.
    fs::create_directories(dir / "saves");
    const std::string path = store->pathOf("myData");
    // Opening a pipe waits for the other end, so load and the writer thread meet here whichever
    // comes first.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    struct sigaction on {};
    on.sa_handler = [](int) {};
    sigemptyset(&on.sa_mask);
    on.sa_flags = 0;  // no restart: the read sees EINTR
    struct sigaction was {};
    ::sigaction(SIGUSR1, &on, &was);
    // The signal is aimed at this thread, the one inside load; sent to the whole process, it could
    // be delivered to the writer instead.
    const pthread_t reader = ::pthread_self();
    std::thread writer([&] {
        const int fd = ::open(path.c_str(), O_WRONLY);
        // The cut runs through a number: "3" and "3" make 33. A read that stopped at the signal
        // would see incomplete JSON and set the box aside.
        const std::string head = "{\"currentLvl\": 3", tail = "3, \"highestLvl\": 40}\n";
        (void)!::write(fd, head.data(), head.size());
        // Gives the reader time to take the first part and block waiting for more, so the signal
        // interrupts a waiting read.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ::pthread_kill(reader, SIGUSR1);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        (void)!::write(fd, tail.data(), tail.size());
        ::close(fd);
    });
    eng::Box b = myData();
    const bool loaded = b.load();
    writer.join();
    ::sigaction(SIGUSR1, &was, nullptr);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(b.getInt("currentLvl"), 33);
    EXPECT_EQ(b.getInt("highestLvl"), 40);
    EXPECT_FALSE(fs::exists(path + ".bad"));
}

}  // namespace
