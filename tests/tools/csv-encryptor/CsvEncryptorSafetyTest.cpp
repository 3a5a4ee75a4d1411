// The encryptor deletes each source after writing its output: every combination of
// folders and output names that could land an output on a source, or outside the
// output folder, is refused before anything is written or deleted.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "core/masterdata/CsvDecryptor.h"
#include "tools/csv-encryptor/CsvEncryptor.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// The encryptor and CsvDecryptor get the same pair, so a round trip must give back the plain text.
// The key is 32 characters long and the IV 16.
constexpr const char* kKey = "0123456789abcdefghijABCDEFGHIJ01";
constexpr const char* kIv = "Iv16CharactersOK";
// Ten names, which is where the expected count of 10 encrypted files in the tests below comes
// from.
const char* const kTables[] = {"stone", "sozai", "fish", "item", "drill", "mapGate", "mapStone", "enchant", "accessory",
                               "rareItem"};

// Gives each test a folder tree of its own with ten plain tables in LowTable, and an encryptor
// whose log lines are sorted into errors and infos so that a test can count refusals.
class EncryptorSafety : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep test runs that go on at the same time out of each
        // other's folders.
        root = fs::temp_directory_path() / ("velmora-csv-safety-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids come round again, so a folder left by an aborted run is cleared first; a
        // stray file would upset the snapshots.
        fs::remove_all(root);
        fs::create_directories(root / "LowTable");
        for (const char* t : kTables) Write(fs::path("LowTable") / (std::string(t) + ".csv"), Plain(t));
        tool.key = kKey;
        tool.iv = kIv;
        tool.log = [this](bool error, const std::string& line) { (error ? errors : infos).push_back(line); };
    }
    void TearDown() override { fs::remove_all(root); }

    // The table's name is part of the text, so an output holding another table's content would not
    // pass the comparison.
    static std::string Plain(const std::string& name) { return "Name,Value\n" + name + ",1\n"; }
    void Write(const fs::path& rel, const std::string& text) {
        fs::create_directories((root / rel).parent_path());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the encryptor looks for it.
        std::ofstream(root / rel, std::ios::binary) << text;
    }
    static std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // Every file below root with its text.
    std::map<std::string, std::string> Files() const {
        // Keys are paths relative to root with forward slashes, so two snapshots compare with a
        // plain ==. The iterator does not follow directory links by default, so tables behind
        // LinkToSource are not listed twice. Empty folders do not show up here.
        std::map<std::string, std::string> out;
        for (auto& e : fs::recursive_directory_iterator(root)) {
            if (e.is_regular_file()) out[fs::relative(e.path(), root).generic_string()] = Read(e.path());
        }
        return out;
    }

    fs::path root;
    CsvEncryptor tool;
    std::vector<std::string> errors, infos;
};

TEST_F(EncryptorSafety, AnOutputOnOrInsideTheSourceOrANameLeavingTheFolderIsRefusedAndNothingIsTouched) {
    // The link is made before the snapshot and stays for all cases; two of them reach the source
    // through it.
    fs::create_directory_symlink(root / "LowTable", root / "LinkToSource");
    struct Case {
        const char* what;
        std::string source, output, name;
    };
    const Case cases[] = {
        // Output folder = source: the combination that deleted all ten tables.
        {"output is the source, same names", "LowTable", "LowTable", "{}.csv"},
        {"output is the source, other names", "LowTable", "LowTable", "velmora - {}_data"},
        {"output is the source with a trailing slash", "LowTable", "LowTable/", "{}.csv"},
        {"output is the source through ..", "LowTable", "Other/../LowTable", "{}.csv"},
        {"output is the source through .", "LowTable", "./LowTable/.", "{}.csv"},
        {"output is the source by its absolute path", "LowTable", (root / "LowTable").string(), "{}.csv"},
        {"output is the source through a link", "LowTable", "LinkToSource", "{}.csv"},
        {"output inside the source", "LowTable", "LowTable/Encrypted", "{}.csv"},
        {"output inside the source through a link", "LowTable", "LinkToSource/out", "{}"},
        {"name with ..", "LowTable", "Encrypted", "../LowTable/{}.csv"},
        {"name with .. inside", "LowTable", "Encrypted", "a..{}"},
        {"absolute name", "LowTable", "Encrypted", (root / "LowTable" / "{}.csv").string()},
        {"name with a folder", "LowTable", "Encrypted", "sub/{}"},
        {"empty name", "LowTable", "Encrypted", ""},
    };
    // One snapshot serves all the cases, because none of them may change the tree for the next.
    const auto before = Files();
    for (const auto& c : cases) {
        // Cleared per case, so that the count of exactly one error below belongs to this case
        // alone.
        errors.clear();
        tool.sourceFolderName = c.source;
        tool.outputFolderPath = c.output;
        tool.outputNamePattern = c.name;
        auto r = tool.EncryptCsvFiles(root);
        EXPECT_TRUE(r.refused) << c.what;
        EXPECT_EQ(r.encrypted, 0) << c.what;
        // A fatal check, because the next line reads errors[0].
        ASSERT_EQ(errors.size(), 1u) << c.what;
        // rfind with position 0 is a prefix test: it can match at the start of the line or not at
        // all.
        EXPECT_EQ(errors[0].rfind("Refused: ", 0), 0u) << c.what << ": " << errors[0];
        EXPECT_EQ(Files(), before) << c.what;  // all ten sources there, as they were; nothing written
        // Files() does not see empty folders, so an output folder created before the refusal would
        // show up here alone.
        EXPECT_FALSE(fs::exists(root / "Encrypted")) << c.what;
    }
}

TEST_F(EncryptorSafety, ASourceFolderInsideTheOutputIsFineButNoOutputMayReplaceASource) {
    // Output = the asset folder itself, names ending in .csv: LowTable/LowTable/stone.csv
    // would be written to LowTable/stone.csv, another source.
    Write("LowTable/LowTable/stone.csv", Plain("nested"));
    tool.sourceFolderName = "LowTable";
    tool.outputFolderPath = ".";
    tool.outputNamePattern = "{}.csv";
    auto r = tool.EncryptCsvFiles(root);
    // The pair of folders is accepted as a whole and the clash is found for one file: of eleven
    // sources ten are encrypted and the nested one fails.
    EXPECT_FALSE(r.refused);
    EXPECT_EQ(r.failed, 1);
    EXPECT_EQ(r.encrypted, 10);
    EXPECT_EQ(Read(root / "LowTable" / "LowTable" / "stone.csv"), Plain("nested"));  // kept
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("LowTable/stone.csv"), std::string::npos) << errors[0];
    for (const char* t : kTables) {
        fs::path out = root / (std::string(t) + ".csv");
        ASSERT_TRUE(fs::exists(out)) << t;
        // Decrypting proves more than the file's existence: each output holds its own table's text
        // under the given key and IV.
        EXPECT_EQ(CsvDecryptor::Decrypt(Read(out), kKey, kIv), Plain(t)) << t;
        EXPECT_FALSE(fs::exists(root / "LowTable" / (std::string(t) + ".csv"))) << t;
    }
}

TEST_F(EncryptorSafety, TheUsualFoldersStillWork) {
    // The source and output folders keep the tool's defaults here, LowTable and EncryptedCsvFiles.
    // The braces take the table's name, so stone becomes "velmora - stone_data" with no extension.
    tool.outputNamePattern = "velmora - {}_data";
    auto r = tool.EncryptCsvFiles(root);
    EXPECT_FALSE(r.refused);
    EXPECT_EQ(r.encrypted, 10);
    EXPECT_EQ(r.failed, 0);
    EXPECT_TRUE(errors.empty());
    for (const char* t : kTables) {
        fs::path out = root / "EncryptedCsvFiles" / ("velmora - " + std::string(t) + "_data");
        ASSERT_TRUE(fs::exists(out)) << t;
        EXPECT_EQ(CsvDecryptor::Decrypt(Read(out), kKey, kIv), Plain(t)) << t;
    }
}

}  // namespace
}  // namespace game
