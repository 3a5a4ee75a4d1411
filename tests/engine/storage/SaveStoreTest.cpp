/*
 * Exercises a key-value store that keeps its files in one folder, through its own calls and by
 * reading and writing the raw files behind its back. A second SaveStore on the same folder stands
 * for a restart, so what it loads is what really reached the disk. The later tests break the write
 * sequence on purpose, first by injected faults at named steps and then by killing a writing
 * process, and demand a complete old or new file afterwards.
 */
#include "engine/storage/SaveStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;
using engine::SaveStore;

namespace {

class SaveStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep the folders of parallel runs and of different
        // tests apart.
        dir_ = fs::temp_directory_path() /
               ("velmora-store-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted run may have left, but does not create the folder: the store has
        // to do that, so raw files can be written once a store has been built.
        fs::remove_all(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Root() const { return dir_.string(); }
    // Returns the exact bytes, with no newline translation. A file that cannot be opened gives an
    // empty string, not a failure.
    std::string ReadRaw(const std::string& file) const {
        std::ifstream in(dir_ / file, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    void WriteRaw(const std::string& file, const std::string& text) const {
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the store's next read sees the full text.
        std::ofstream(dir_ / file, std::ios::binary | std::ios::trunc) << text;
    }
    // A large, compressible value like a stored field.
    static std::string BigValue(char tag) {
        std::string s;
        // The tag ends up as the fourth character from the end of the value, in front of the
        // closing quote, brace and comma. The killed-writer test relies on that position to find
        // out which value it read.
        for (int i = 0; i < 20000; ++i) s += std::string("{\"stoneIndexNum\":") + std::to_string(i % 97) + ",\"tag\":\"" + tag + "\"},";
        return s;
    }
    fs::path dir_;
};

}  // namespace

TEST_F(SaveStoreTest, RoundTripOfKeysAndFiles) {
    SaveStore store(Root());
    EXPECT_TRUE(fs::is_directory(dir_));  // created when missing
    EXPECT_FALSE(store.FileExists("dorvaneSaveDataFile.es3"));
    EXPECT_FALSE(store.Load("dorvaneSaveDataFile.es3", "dorvaneSaveData"));

    const std::string japanese = "{\"slotName\":\"洞窟の勇者\",\"note\":\"line\\nbreak \\\"quoted\\\"\"}";
    // The length is given because of the zero byte: built from the bare literal, the string would
    // stop after two bytes. The 16 are 4 leading bytes, 11 of text and a final 0xC3, which starts
    // a UTF-8 sequence that is never completed.
    std::string binary("\xff\xfe\x00\x01 not UTF-8 \xc3", 16);
    const std::string big = BigValue('a');
    ASSERT_TRUE(store.Save("dorvaneSaveDataFile.es3", "dorvaneSaveData", japanese));
    ASSERT_TRUE(store.Save("dorvaneSaveDataFile.es3", "raw", binary));
    ASSERT_TRUE(store.Save("mapData_3.es3", "mapData3", big));
    ASSERT_TRUE(store.Save("dorvaneSaveDataFile.es3", "empty", ""));

    // A second store on the same folder (a restart) reads everything back byte for byte.
    SaveStore again(Root());
    EXPECT_EQ(again.Load("dorvaneSaveDataFile.es3", "dorvaneSaveData"), japanese);
    EXPECT_EQ(again.Load("dorvaneSaveDataFile.es3", "raw"), binary);
    // An empty value is still a value: Load gives an engaged optional holding "", unlike the empty
    // optional of a missing key.
    EXPECT_EQ(again.Load("dorvaneSaveDataFile.es3", "empty"), "");
    EXPECT_EQ(again.Load("mapData_3.es3", "mapData3"), big);
    EXPECT_TRUE(again.KeyExists("dorvaneSaveDataFile.es3", "raw"));
    EXPECT_FALSE(again.KeyExists("dorvaneSaveDataFile.es3", "mapData3"));
    EXPECT_TRUE(again.IsReadable("mapData_3.es3"));

    // The file is a JSON object; the big value is stored compressed and stays small.
    auto doc = nlohmann::json::parse(ReadRaw("dorvaneSaveDataFile.es3"));
    // A short text value sits in the file as a plain JSON string, while the big one below becomes
    // an object with a "gz" member.
    EXPECT_EQ(doc["dorvaneSaveData"], japanese);
    EXPECT_LT(fs::file_size(dir_ / "mapData_3.es3"), big.size() / 8);
    EXPECT_TRUE(nlohmann::json::parse(ReadRaw("mapData_3.es3"))["mapData3"].contains("gz"));

    // Overwrite, delete a key, rename over an existing file, delete a file.
    ASSERT_TRUE(again.Save("dorvaneSaveDataFile.es3", "dorvaneSaveData", "v2"));
    EXPECT_EQ(store.Load("dorvaneSaveDataFile.es3", "dorvaneSaveData"), "v2");  // the other instance sees it
    EXPECT_TRUE(again.DeleteKey("dorvaneSaveDataFile.es3", "raw"));
    EXPECT_FALSE(store.KeyExists("dorvaneSaveDataFile.es3", "raw"));
    EXPECT_EQ(store.Load("dorvaneSaveDataFile.es3", "dorvaneSaveData"), "v2");
    // Deleting reports that the key is gone afterwards, so a key that did not exist counts as
    // success. DeleteFile below follows the same rule.
    EXPECT_TRUE(again.DeleteKey("dorvaneSaveDataFile.es3", "never-there"));

    ASSERT_TRUE(store.Save("tempData.es3", "dorvaneSaveData", "v3"));
    EXPECT_TRUE(store.RenameFile("tempData.es3", "dorvaneSaveDataFile.es3"));
    EXPECT_FALSE(store.FileExists("tempData.es3"));
    EXPECT_EQ(again.Load("dorvaneSaveDataFile.es3", "dorvaneSaveData"), "v3");
    EXPECT_FALSE(again.KeyExists("dorvaneSaveDataFile.es3", "empty"));  // replaced whole
    EXPECT_FALSE(store.RenameFile("tempData.es3", "x.es3"));            // source gone

    EXPECT_TRUE(store.DeleteFile("mapData_3.es3"));
    EXPECT_FALSE(again.FileExists("mapData_3.es3"));
    EXPECT_FALSE(again.Load("mapData_3.es3", "mapData3"));
    EXPECT_TRUE(store.DeleteFile("mapData_3.es3"));  // already gone

    // No temporary files are left behind by successful writes.
    for (auto& e : fs::directory_iterator(dir_)) EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos);
}

TEST_F(SaveStoreTest, ChangesMadeOutsideTheStoreAreSeen) {
    SaveStore store(Root());
    ASSERT_TRUE(store.Save("f.es3", "k", "aaaa"));
    ASSERT_EQ(store.Load("f.es3", "k"), "aaaa");
    // Same size, written right away: a cache keyed on size or time would miss it.
    std::string raw = ReadRaw("f.es3");
    // Four bytes replace four, so the file keeps its length and stays valid JSON.
    raw.replace(raw.find("aaaa"), 4, "bbbb");
    WriteRaw("f.es3", raw);
    EXPECT_EQ(store.Load("f.es3", "k"), "bbbb");

    WriteRaw("f.es3", "{\"k\": \"broken");
    // Existing and being readable are separate questions: a broken file is still there, yet
    // loading from it gives nothing.
    EXPECT_TRUE(store.FileExists("f.es3"));
    EXPECT_FALSE(store.IsReadable("f.es3"));
    EXPECT_FALSE(store.Load("f.es3", "k"));
    EXPECT_FALSE(store.KeyExists("f.es3", "k"));
    EXPECT_TRUE(store.MoveAside("f.es3", "f.es3.corrupt"));
    EXPECT_FALSE(store.FileExists("f.es3"));
    EXPECT_EQ(ReadRaw("f.es3.corrupt"), "{\"k\": \"broken");

    // Damaged compressed values and values of the wrong kind are refused, not crashed on.
    WriteRaw("g.es3", "{\"a\": {\"gz\": \"H4sIAAAA\"}, \"b\": \"fine\"}");
    EXPECT_FALSE(store.IsReadable("g.es3"));
    EXPECT_FALSE(store.Load("g.es3", "a"));
    // Damage in one value makes IsReadable refuse the file, but an intact key beside it can still
    // be loaded.
    EXPECT_EQ(store.Load("g.es3", "b"), "fine");
    WriteRaw("h.es3", "{\"a\": 5}");
    EXPECT_FALSE(store.IsReadable("h.es3"));
    WriteRaw("i.es3", "[\"a\"]");
    EXPECT_FALSE(store.IsReadable("i.es3"));
}

TEST_F(SaveStoreTest, AnUnreadableFileIsSetAsideBeforeAKeyIsWrittenToIt) {
    SaveStore store(Root());
    // The brackets balance, so this is well-formed JSON and is turned down for its depth alone.
    const std::string deep = "{\"k\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
    WriteRaw("f.es3", deep);
    EXPECT_FALSE(store.IsReadable("f.es3"));  // nested past the limit
    // Takes the first name for set-aside files, so the save below has to pick the next free one
    // and leave this file's content untouched.
    WriteRaw("f.es3.corrupt", "older");
    ASSERT_TRUE(store.Save("f.es3", "k", "new"));
    EXPECT_EQ(store.Load("f.es3", "k"), "new");
    EXPECT_EQ(ReadRaw("f.es3.corrupt"), "older");
    EXPECT_EQ(ReadRaw("f.es3.corrupt1"), deep);
    // The save created a fresh f.es3, and .corrupt and .corrupt1 are both taken, so the next name
    // ends in 2. Setting aside works on a readable file too.
    EXPECT_EQ(store.SetAside("f.es3"), "f.es3.corrupt2");
    EXPECT_FALSE(store.SetAside("missing.es3").has_value());
}

TEST_F(SaveStoreTest, RejectsFileNamesThatLeaveTheFolder) {
    SaveStore store(Root());
    const char* bad[] = {"", ".", "..", "../x", "a/b", "/etc/passwd", "a\\b", "..hidden", "x..y", ".tempData.es3.tmp",
                         "a\nb", "c:name"};
    for (const char* name : bad) {
        EXPECT_FALSE(SaveStore::IsValidName(name)) << name;
        EXPECT_FALSE(store.Save(name, "k", "v")) << name;
        EXPECT_FALSE(store.RenameFile(name, "ok.es3")) << name;
        EXPECT_FALSE(store.FileExists(name)) << name;
    }
    ASSERT_TRUE(store.Save("ok.es3", "k", "v"));
    EXPECT_FALSE(store.RenameFile("ok.es3", "../escaped.es3"));
    // This path leads back into the store's own folder, yet it is refused: the form of the name
    // decides, not where it would resolve to.
    EXPECT_FALSE(store.DeleteFile("../" + dir_.filename().string() + "/ok.es3"));
    EXPECT_TRUE(store.FileExists("ok.es3"));
    EXPECT_FALSE(fs::exists(dir_.parent_path() / "escaped.es3"));
    for (const char* good : {"dorvaneSaveDataFile.es3", "tempMapData_12.es3", "mapData", "a.b.c"})
        EXPECT_TRUE(SaveStore::IsValidName(good)) << good;
}

TEST_F(SaveStoreTest, AFaultAtAnyStepLeavesTheOldOrTheNewFileWhole) {
    using Step = SaveStore::Step;
    using Fault = SaveStore::Fault;
    struct Case {
        Step step;
        Fault fault;
        bool newOnDisk;  // what a restart must find
    };
    // The rename is the turning point. Fail means the step itself does not happen, while StopAfter
    // lets it finish and then halts, so Rename appears with both outcomes. A failed SyncFolder
    // comes after the rename, so the new content is already visible although the save reports
    // failure.
    const Case cases[] = {
        {Step::OpenTemp, Fault::Fail, false},
        {Step::WriteTemp, Fault::Fail, false},
        {Step::SyncTemp, Fault::Fail, false},
        {Step::Rename, Fault::Fail, false},
        {Step::SyncFolder, Fault::Fail, true},
        {Step::OpenTemp, Fault::StopAfter, false},
        {Step::WriteTemp, Fault::StopAfter, false},
        {Step::SyncTemp, Fault::StopAfter, false},
        {Step::Rename, Fault::StopAfter, true},
        {Step::SyncFolder, Fault::StopAfter, true},
    };
    const std::string oldBig = BigValue('o'), newBig = BigValue('n');
    int n = 0;
    for (const Case& c : cases) {
        const std::string file = "case" + std::to_string(n++) + ".es3";
        SCOPED_TRACE(file);
        {
            // The inner scope destroys the faulted store before the restarted one opens the
            // folder.
            SaveStore store(Root());
            ASSERT_TRUE(store.Save(file, "doc", "old"));
            ASSERT_TRUE(store.Save(file, "field", oldBig));
            store.InjectFault(c.step, c.fault);
            EXPECT_FALSE(store.Save(file, "field", newBig));  // never reported as saved
        }
        SaveStore restarted(Root());
        ASSERT_TRUE(restarted.IsReadable(file));
        // The untouched key is checked as well, because a save replaces the whole file and could
        // lose the neighbours of the key it writes.
        EXPECT_EQ(restarted.Load(file, "doc"), "old");
        EXPECT_EQ(restarted.Load(file, "field"), c.newOnDisk ? newBig : oldBig);

        // The fault was used up: the next write goes through, over any leftover temp file.
        ASSERT_TRUE(restarted.Save(file, "field", "third"));
        EXPECT_EQ(SaveStore(Root()).Load(file, "field"), "third");
    }

    // A rename of a whole file meets the same faults.
    SaveStore store(Root());
    ASSERT_TRUE(store.Save("tempData.es3", "doc", "new"));
    ASSERT_TRUE(store.Save("main.es3", "doc", "old"));
    store.InjectFault(Step::Rename, Fault::Fail);
    EXPECT_FALSE(store.RenameFile("tempData.es3", "main.es3"));
    EXPECT_EQ(SaveStore(Root()).Load("main.es3", "doc"), "old");
    // The failed attempt left the source file in place and used up the fault, so the same call can
    // simply be repeated.
    EXPECT_TRUE(store.RenameFile("tempData.es3", "main.es3"));
    EXPECT_EQ(SaveStore(Root()).Load("main.es3", "doc"), "new");
}

TEST_F(SaveStoreTest, AKilledWriterNeverLeavesAHalfFile) {
    // A child process writes in a loop and is killed at varying moments; each time the
    // file must parse and hold one of the values written whole.
    {
        SaveStore store(Root());
        // Seeds the file, so a child killed before its first write finishes still leaves something
        // valid to read.
        ASSERT_TRUE(store.Save("kill.es3", "field", BigValue('0')));
    }
    for (int round = 0; round < 12; ++round) {
        const pid_t pid = ::fork();
        // Must stop the test before the kill below: with a pid of -1, kill would signal every
        // process the user may signal.
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            SaveStore store(Root());
            // The child never leaves this loop, so it cannot fall through into the rest of the
            // test run. SIGKILL is its way out.
            for (int i = 1;; ++i) store.Save("kill.es3", "field", BigValue(static_cast<char>('0' + i % 10)));
        }
        // The delay grows from 300 microseconds in round 0 to 8000 in round 11, to hit different
        // points of the write sequence.
        std::this_thread::sleep_for(std::chrono::microseconds(300 + round * 700));
        ::kill(pid, SIGKILL);
        // Waiting makes sure the child is gone before the file is read, and reaps it.
        int status = 0;
        ::waitpid(pid, &status, 0);
        SaveStore reader(Root());
        ASSERT_TRUE(reader.IsReadable("kill.es3")) << "round " << round;
        auto v = reader.Load("kill.es3", "field");
        ASSERT_TRUE(v);
        // Rebuilding the value from its tag compares all the bytes, so a mixture of two writes
        // would not match.
        EXPECT_EQ(*v, BigValue((*v)[v->size() - 4]));  // the tag sits before the closing "},
    }
}
