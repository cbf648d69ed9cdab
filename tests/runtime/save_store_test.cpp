/*
 * Tests a key-value store kept as a JSON file against reopening, odd names, damaged files and
 * killed writers. The tests work on real files in temporary folders of their own. To show that a
 * value reached the disk they set it, flush, and open the same folder through a new SaveStores,
 * which has nothing in memory yet. Two tests fork: one needs the pid of an ended process, the
 * other a writer it can kill at a random moment.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "fixture.h"
#include "runtime/log.h"
#include "runtime/save_store.h"

namespace rt {
namespace {

using testing::TempFolder;

// A file that cannot be opened gives an empty string, so a missing copy fails a comparison with
// non-empty contents.
std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(SaveStoreTest, ValuesSurviveAFlushAndAReopen) {
    for (const bool durable : {true, false}) {  // a folder that goes with the run skips the disk flushes
        SCOPED_TRACE(durable ? "durable" : "for the run only");
        TempFolder dir;
        {
            SaveStores stores(dir.path, durable);
            auto& s = stores.open("Halvik-4_wox_so_1232");
            EXPECT_EQ(&stores.open("Halvik-4_wox_so_1232"), &s) << "one name, one store within a run";
            s.set("levelsUnlocked", 5);
            s.set("name", "text");
            s.set("on", true);
            EXPECT_TRUE(s.flush());
            // Set after the last flush, so the reopened store must lack it: destroying the stores
            // must not write it out.
            s.set("unflushed", 1);
        }
        SaveStores again(dir.path);
        auto& s = again.open("Halvik-4_wox_so_1232");
        ASSERT_TRUE(s.has("levelsUnlocked"));
        EXPECT_EQ(*s.get("levelsUnlocked"), 5);
        // The comparison above would also hold for 5.0, so the integer type is checked by itself.
        EXPECT_TRUE(s.get("levelsUnlocked")->is_number_integer());
        EXPECT_EQ(*s.get("name"), "text");
        EXPECT_FALSE(s.has("unflushed"));
    }
}

TEST(SaveStoreTest, NamesNeverReachOutsideTheDataFolder) {
    TempFolder dir;
    SaveStores stores(dir.path / "data");
    // The length of 5 keeps the zero byte and the x behind it; from the literal alone the string
    // would end at "nul".
    const std::vector<std::string> names = {"../escape", "/etc/passwd", "a/b", "..", ".", "x\\y", std::string("nul\0x", 5)};
    for (const std::string& name : names) {
        const auto file = stores.fileFor(name);
        // Joining a folder with an absolute path drops the folder, so "/etc/passwd" used as it
        // stands would have the parent /etc, and "a/b" would have data/a.
        EXPECT_EQ(file.parent_path(), dir.path / "data") << name;
        EXPECT_EQ(file.filename().string().find('/'), std::string::npos);
        // The parent check cannot catch this one, since data/.. also has data as its parent.
        EXPECT_NE(file.filename(), "..");
        auto& s = stores.open(name);
        s.set("k", 1);
        EXPECT_TRUE(s.flush()) << name;
    }
    size_t outside = 0;
    // The walk starts one level above data, where a file written for "../escape" would land.
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir.path))
        if (e.is_regular_file() && e.path().parent_path() != dir.path / "data") ++outside;
    EXPECT_EQ(outside, 0u);
}

TEST(SaveStoreTest, EachUnreadableFileIsKeptAsideUnderItsOwnNumberAndTheStoreStartsEmpty) {
    TempFolder dir;
    SaveStores first(dir.path);
    const auto file = first.fileFor("s");
    // A file over the size cap is set aside unread, like a damaged one.
    const std::vector<std::string> bad = {"{\"levelsUnlocked\": 4", "[1, 2]", "\xff\xfe",
                                          "{\"k\": \"" + std::string(SaveStore::kMaxStoreBytes, 'x') + "\"}"};
    // Each round overwrites the same file and opens it afresh. The copies set aside earlier stay
    // in the folder, so the number goes up: i = 0 gives .broken1 and i = 3 gives .broken4. The
    // second text is valid JSON but no object, and the last is 9 bytes over the cap.
    for (size_t i = 0; i < bad.size(); ++i) {
        { std::ofstream(file, std::ios::binary) << bad[i]; }
        LogCapture log;
        SaveStores stores(dir.path);
        auto& s = stores.open("s");
        EXPECT_TRUE(s.data().empty()) << bad[i];
        const std::string kept = file.filename().string() + ".broken" + std::to_string(i + 1);
        EXPECT_TRUE(log.contains("could not be read")) << bad[i];
        EXPECT_TRUE(log.contains("kept as " + kept)) << bad[i];
        s.set("levelsUnlocked", 2);
        EXPECT_TRUE(s.flush());
    }
    // The earlier copies are all still there, each as it was.
    for (size_t i = 0; i < bad.size(); ++i) {
        auto aside = file;
        aside += ".broken" + std::to_string(i + 1);
        EXPECT_EQ(readAll(aside), bad[i]) << aside;
    }
    EXPECT_EQ(*SaveStores(dir.path).open("s").get("levelsUnlocked"), 2);
}

// A key the file could never hold is refused with a warning; the store goes on, and so do its
// flushes, whatever a value holds.
TEST(SaveStoreTest, AKeyThatIsNotUtf8IsRefusedAndAFlushNeverThrows) {
    TempFolder dir;
    SaveStores stores(dir.path);
    auto& s = stores.open("s");
    LogCapture log;
    s.set("\xff\xfe", 5);
    EXPECT_TRUE(log.contains("refused a key: it is not valid UTF-8"));
    EXPECT_EQ(s.get("\xff\xfe"), nullptr);
    // The byte c3 opens a two-byte character but a space follows. A strict JSON writer throws on
    // such text, yet the flush must succeed and the other key must reach the file.
    s.set("text", std::string("bad \xc3 bytes"));
    s.set("levelsUnlocked", 3);
    EXPECT_TRUE(s.flush());
    EXPECT_EQ(*SaveStores(dir.path).open("s").get("levelsUnlocked"), 3);
}

// A pid that no process has any more.
pid_t deadPid() {
    const pid_t child = ::fork();
    // Leaves without running the exit handlers or flushing the output buffers copied from the
    // parent.
    if (child == 0) ::_exit(0);
    // Until it is waited for, an ended child remains a zombie and its pid still exists.
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

TEST(SaveStoreTest, OpeningAStoreSweepsTheTemporaryFilesOfKilledWritesOnly) {
    TempFolder dir;
    SaveStores stores(dir.path);
    const std::string s = stores.fileFor("s").filename().string();
    const std::string other = stores.fileFor("other").filename().string();
    const std::string dead = std::to_string(deadPid());
    // The parent of the test program is a running process other than this one.
    const std::string live = std::to_string(::getppid());
    struct Case {
        std::string name;
        bool swept;
    } cases[] = {
        {s + ".tmp" + dead, true},
        {s + ".tmp" + std::to_string(::getpid()), true},  // this process writes nothing while it opens
        {s + ".tmp" + live, false},                       // a write of a running process may be under way
        {other + ".tmp" + dead, false},                   // another store's, swept when that one opens
        {s + ".tmpfile", false},
        {s + ".tmp", false},
    };
    for (const auto& c : cases) std::ofstream(dir.path / c.name) << "{\"half\": ";
    stores.open("s");
    for (const auto& c : cases) EXPECT_EQ(std::filesystem::exists(dir.path / c.name), !c.swept) << c.name;
    stores.open("other");
    EXPECT_FALSE(std::filesystem::exists(dir.path / (other + ".tmp" + dead)));
}

TEST(SaveStoreTest, AKilledWriterLeavesTheOldOrTheNewContents) {
    TempFolder dir;
    const auto file = SaveStores(dir.path).fileFor("s");
    // The fixed seed repeats the same delays on each run, though where a kill lands in a write
    // still varies.
    std::mt19937 rng(1234);
    for (int round = 0; round < 60; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The writer: rewrites the store with ever larger values as fast as it can.
            SaveStores stores(dir.path);
            auto& s = stores.open("s");
            // The loop has no end, so the child never returns into the test framework; only the
            // kill stops it.
            for (int i = 0;; ++i) {
                s.set("n", i);
                // The length follows from n, as 5000 gives 904, and no flush comes between the two
                // sets. A file mixing two writes would thus show.
                s.set("pad", std::string(static_cast<size_t>(i % 4096), 'x'));
                s.flush();
            }
        }
        ::usleep(std::uniform_int_distribution<int>(200, 5000)(rng));
        ::kill(child, SIGKILL);
        // Once the wait returns the writer is gone, and the file can no longer change while it is
        // read.
        int status = 0;
        ::waitpid(child, &status, 0);

        if (!std::filesystem::exists(file)) continue;  // killed before the first rename
        auto parsed = parseJson(readAll(file));
        ASSERT_TRUE(parsed) << "round " << round << ": " << parsed.error;
        ASSERT_TRUE(parsed.value->contains("n"));
        const int n = (*parsed.value)["n"].get<int>();
        EXPECT_EQ((*parsed.value)["pad"].get<std::string>().size(), static_cast<size_t>(n % 4096));
    }
}

}  // namespace
}  // namespace rt
