// The game and the level player as a person runs them from a shell: bad
// options are refused with a reason, the README's lines work as written,
// and a headless run stops when asked to.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "support/asset_copy.h"

namespace {

namespace fs = std::filesystem;

// How a child process ended and what it printed. A normal exit leaves signal at 0, and death by a
// signal leaves status at -1; a run cut off at the limit also sets timedOut.
struct Ran {
    int status = -1;  // exit code, or -1 when killed
    int signal = 0;   // the signal that ended it
    std::string out, err;
    bool timedOut = false;
};

// A file that cannot be opened reads as an empty string.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Run `argv` in `cwd` without WOBI_ASSET_ROOT (as from a fresh shell);
// `during` runs once it has started. Killed after `limitMs`.
Ran run(const std::vector<std::string>& argv, const std::string& cwd = WOBI_SOURCE_DIR,
        const std::function<void(pid_t)>& during = {}, int limitMs = 60000) {
    // The pid keeps test processes running side by side apart, but calls within one process share
    // these names and so must not overlap. Files rather than pipes mean a talkative child cannot
    // block on a full pipe while the parent only waits.
    const fs::path out = fs::temp_directory_path() / ("wobi-cli-out-" + std::to_string(::getpid()));
    const fs::path err = fs::temp_directory_path() / ("wobi-cli-err-" + std::to_string(::getpid()));
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::unsetenv("WOBI_ASSET_ROOT");
        // The child leaves through _exit, so it neither runs the test binary's exit handlers nor
        // flushes its copied buffers. 126 means the folder could not be entered, 127 that the
        // program could not be started.
        if (::chdir(cwd.c_str()) != 0) ::_exit(126);
        const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(o, 1);
        ::dup2(e, 2);
        // execv needs a null-terminated array and does not search PATH, so argv[0] must be a path;
        // a relative one is resolved from cwd.
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    Ran r;
    // Runs in the parent and holds it up until it returns. The clock for limitMs starts only
    // afterwards, so time spent here is not counted, and the child may not have reached execv yet.
    if (during) during(pid);
    int status = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    // With WNOHANG a result of 0 means the child is still running; once it has ended, the same
    // call collects its status.
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > until) {
            // The blocking wait after the kill collects the child, so no zombie stays behind and
            // status shows the SIGKILL.
            r.timedOut = true;
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // An exit with code 3 gives status 3 and signal 0; death by SIGTERM gives status -1 and signal
    // SIGTERM.
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    // Read only once the child is gone, so its output is complete.
    r.out = slurp(out);
    r.err = slurp(err);
    fs::remove(out);
    fs::remove(err);
    return r;
}

const std::string kPlayer = WOBI_LEVEL_PLAYER;
const std::string kGame = WOBI_GAME;
// Relative to the source folder, which is where run starts programs by default.
const std::string kScript = "tests/desert/data/lvl1.swipes";

// The README's tool lines, word for word (with the build tree's own path
// for "build/").
TEST(CommandLine, TheReadmeLinesWorkAsWritten) {
    Ran r = run({kPlayer, "--level", "1", "--script", kScript});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    // rfind from position 0 can match only at the very start, so this is a prefix test.
    EXPECT_EQ(r.out.rfind("level 1: won at ", 0), 0u) << r.out;

    const fs::path shots = fs::temp_directory_path() / ("wobi-cli-png-" + std::to_string(::getpid()));
    fs::create_directories(shots);
    r = run({kPlayer, "--level", "1", "--script", kScript, "--png-every", "60", "--png-dir", shots.string()});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_TRUE(fs::exists(shots / "frame_000000.png"));
    fs::remove_all(shots);
}

// One refused command line. The name becomes part of the test's name and of its temporary folder,
// so it must be unique and made of letters, digits or underscores; says must appear in the error
// output.
struct BadUse {
    const char* name;
    std::vector<std::string> args;  // after the program; "@dir", "@empty", "@long", "@noassets", "@broken"
    const char* says;
};

class PlayerRefuses : public ::testing::TestWithParam<BadUse> {
protected:
    // Makes the files that the "@" words stand for, in a folder named by case and pid so that
    // cases running in parallel do not meet.
    void SetUp() override {
        tmp = fs::temp_directory_path() / ("wobi-cli-" + std::string(GetParam().name) + std::to_string(::getpid()));
        fs::create_directories(tmp / "dir");
        fs::create_directories(tmp / "noassets");
        // The unnamed stream creates the file and closes it at the end of the statement.
        std::ofstream(tmp / "empty");
        // Taken as milliseconds, 3e10 is about 347 days.
        std::ofstream(tmp / "long") << "at 0 swipe 100 100 200 200 3e10\n";
    }
    void TearDown() override {
        // With an error code, a failed cleanup does not throw out of TearDown.
        std::error_code ec;
        fs::remove_all(tmp, ec);
        if (!broken.empty()) fs::remove_all(broken, ec);
    }
    // Turns "@dir/no/such/t.csv" into that path below the case's folder and passes plain words
    // through. "@broken" has to be tested first, since the general rule would also match it; its
    // asset copy is made only for a case that asks for it.
    std::string arg(const std::string& a) {
        if (a == "@broken") {
            broken = testsupport::linkedAssetCopy(GetParam().name);
            // This is the file that the expected message names.
            fs::remove(broken / "Images/lvlImages/lvl2UL.png");
            return broken.string();
        }
        if (a.rfind("@", 0) == 0) return (tmp / a.substr(1)).string();
        return a;
    }
    fs::path tmp, broken;
};

TEST_P(PlayerRefuses, WithAReasonAndExitThree) {
    std::vector<std::string> argv = {kPlayer};
    for (const std::string& a : GetParam().args) argv.push_back(arg(a));
    const Ran r = run(argv);
    EXPECT_EQ(r.status, 3) << r.out << r.err;
    EXPECT_NE(r.err.find(GetParam().says), std::string::npos) << r.err;
    EXPECT_EQ(r.out.find(": playing at"), std::string::npos) << "a refusal reported as a run: " << r.out;
}

// Each case spoils one thing and keeps the other options usable, so the message can be tied to it.
// PngDirCannotBeWritten gives a plain file where a folder is needed, and PathOutlineMissing can
// pair level 2 with level 1's script because no play should begin.
INSTANTIATE_TEST_SUITE_P(
    Tools, PlayerRefuses,
    ::testing::Values(
        BadUse{"LevelNotANumber", {"--level", "1x", "--script", kScript}, "--level must be 1 to 80"},
        BadUse{"LevelOutOfRange", {"--level", "81", "--script", kScript}, "--level must be 1 to 80"},
        BadUse{"ScriptIsAFolder", {"--level", "1", "--script", "@dir"}, "is a folder"},
        BadUse{"ScriptIsEmpty", {"--level", "1", "--script", "@empty"}, "holds no swipe or tap"},
        BadUse{"SwipeOfAYear", {"--level", "1", "--script", "@long"}, "line 1: a swipe of"},
        BadUse{"TrackCannotBeWritten", {"--level", "1", "--script", kScript, "--track", "@dir/no/such/t.csv"},
               "cannot write the track"},
        BadUse{"PngDirCannotBeWritten",
               {"--level", "1", "--script", kScript, "--png-every", "5", "--png-dir", "@empty"}, "--png-dir"},
        BadUse{"MaxMsNotANumber", {"--level", "1", "--script", kScript, "--max-ms", "abc"}, "--max-ms"},
        BadUse{"MaxMsNegative", {"--level", "1", "--script", kScript, "--max-ms", "-5"}, "--max-ms"},
        BadUse{"MaxMsZero", {"--level", "1", "--script", kScript, "--max-ms", "0"}, "--max-ms"},
        BadUse{"MaxMsNan", {"--level", "1", "--script", kScript, "--max-ms", "nan"}, "--max-ms"},
        BadUse{"NoAssetTree", {"--level", "1", "--script", kScript, "--asset-root", "@noassets"}, "no asset tree"},
        BadUse{"PathOutlineMissing", {"--level", "2", "--script", kScript, "--asset-root", "@broken"},
               "level 2 cannot be played: no path outline in Images/lvlImages/lvl2UL.png"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, TheGameRefusesValuesItCannotUse) {
    struct Case {
        const char* option;
        const char* value;
    };
    for (const Case& c : {Case{"--frames", "abc"}, Case{"--frames", "-5"}, Case{"--frames", "0"},
                          Case{"--frames", "12x"}, Case{"--scale", "big"}, Case{"--scale", "2x"},
                          Case{"--scale", "0"}, Case{"--scale", "-1"}, Case{"--scale", "nan"},
                          Case{"--scale", "50"}}) {
        SCOPED_TRACE(std::string(c.option) + " " + c.value);
        // The value under test comes after a valid --frames 1, so a bad second --frames must be
        // refused too, and a bad scale let through by mistake would still end after one frame.
        const Ran r = run({kGame, "--headless", "--frames", "1", c.option, c.value});
        // The game reports bad options with 2, where the level player uses 3.
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(c.option), std::string::npos) << r.err;
    }
    // A scale it can use still runs.
    EXPECT_EQ(run({kGame, "--headless", "--frames", "1", "--scale", "1.5"}).status, 0);
}

TEST(CommandLine, AHeadlessRunStopsOnSigterm) {
    const auto start = std::chrono::steady_clock::now();
    // The frame count is far too high to be reached in the time allowed, so a prompt end has to
    // come from the signal.
    const Ran r = run(
        {kGame, "--headless", "--frames", "99999999"}, WOBI_SOURCE_DIR,
        [](pid_t pid) {
            // Gives SDL time to start and take over the signal.
            std::this_thread::sleep_for(std::chrono::milliseconds(3000));
            ::kill(pid, SIGTERM);
        },
        20000);
    EXPECT_FALSE(r.timedOut) << "still running 17 s after SIGTERM";
    // Once running it quits cleanly; a slow start (sanitizers) may still
    // meet the signal before SDL takes it over.
    EXPECT_TRUE(r.status == 0 || r.signal == SIGTERM) << r.status << " " << r.signal;
    // Includes the 3 seconds before the signal, so about 12 remain for quitting. The 20 second
    // limit above only keeps a hung run from blocking the tests.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
}

}  // namespace
