/*
 * The tests follow table text from a single line to an encrypted resource. ParseCSVLine splits
 * cells, LoadPlainText binds them to record fields by header name, LoadTableText adds the stricter
 * demands of the game, and Load decrypts a resource before reading it. Throughout, a line with the
 * wrong number of cells is skipped, while a bad header or cell value throws MasterDataError and
 * leaves the table empty. The last part runs CsvEncryptor on a temporary folder and reads its
 * output back through the same Load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/masterdata/MapStoneData.h"
#include "core/masterdata/MapStoneTable.h"
#include "core/masterdata/MasterTableBase.h"
#include "core/masterdata/StoneTable.h"
#include "engine/crypto/Crypto.h"
#include "tests/core/masterdata/MasterTestSupport.h"
#include "tools/csv-encryptor/CsvEncryptor.h"

namespace game {
namespace {

using Cells = std::vector<std::string>;

struct SplitCase {
    const char* line;
    Cells cells;
};

TEST(CsvLoaderTest, SplitsLinesIntoCells) {
    // Whole vectors are compared, so the number of cells is checked as well as their text. That
    // number decides later whether a row is kept: the trailing comma in "a,b," makes three cells,
    // not two.
    const SplitCase cases[] = {
        {"a,\"b,c\",d", {"a", "b,c", "d"}},                 // quoted comma
        {"\"say \"\"hi\"\" now\"", {"say \"hi\" now"}},     // doubled quotes in a quoted cell
        {"a\\\"b,x", {"a\\\"b", "x"}},                      // backslash quote: kept, no flip
        {"a,\"b,c,d", {"a", "\"b,c,d"}},                    // unpaired quote swallows the commas
        {"a,\"", {"a", "\""}},                              // a lone quote cell stays
        {"a,b,", {"a", "b", ""}},                           // trailing comma: empty last cell
        {"  12 ,\tx  , ", {"12", "x", ""}},                 // cells trimmed
        {"\"\",\" padded \"", {"", " padded "}},            // unwrapped after trimming only
        {"", {""}},                                         // a line always has one cell
        {"\xE3\x80\x80名前\xE3\x80\x80,b", {"名前", "b"}},  // ideographic spaces trimmed
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mastercsv::ParseCSVLine(c.line), c.cells) << "line: " << c.line;
    }
}

// One column in table order is enough to show which rows were kept and in what order.
std::vector<int> StoneNumbers(const MapStoneTable& t) {
    std::vector<int> out;
    for (const auto& r : t.All()) out.push_back(r.StoneNumber);
    return out;
}

struct TextCase {
    const char* name;
    std::string text;
    std::vector<int> stoneNumbers;
};

TEST(CsvLoaderTest, ReadsRowsInFileOrderAndSkipsMisshapenLines) {
    // A row is kept only if it has as many cells as the header. With the quoted line break, the
    // header has three cells and neither half of the broken row does, so both are dropped and
    // reading goes on with 12. An unknown column name is reported only when a row is read, which
    // is why the last case passes.
    const TextCase cases[] = {
        {"plain", "MapNumber,StoneNumber\n1,10\n1,11\n", {10, 11}},
        {"header only", "MapNumber,StoneNumber", {}},
        {"bom, crlf, trailing blank lines and spaces", "\xEF\xBB\xBFMapNumber,StoneNumber\r\n1,10\r\n1,11\r\n\r\n  \n", {10, 11}},
        {"a stray comma skips the row; the next takes its number", "MapNumber,StoneNumber\n1,10,\n1,11\n", {11}},
        {"a quoted line break ends the row, both halves skipped", "MapNumber,StoneNumber,Rank\n1,\"a\nb\",2\n1,12,0\n", {12}},
        {"integer cells with spaces", "MapNumber,StoneNumber\n 1 , -7 \n", {-7}},
        {"a bad header without rows is no error", "Nope,StoneNumber\n", {}},
    };
    for (const auto& c : cases) {
        MapStoneTable t;
        ASSERT_NO_THROW(t.LoadPlainText(c.text)) << c.name;
        EXPECT_EQ(StoneNumbers(t), c.stoneNumbers) << c.name;
    }
}

TEST(CsvLoaderTest, BindsColumnsByNameAndKeepsDefaultsOfUnnamedColumns) {
    StoneTable t;
    // The columns are in a different order from the record and some are left out, so only binding
    // by name can give these results.
    t.LoadPlainText("Skills,_hp,Name_en,Name,Drop\n1&2,5000000000,Mole,,7\n");
    ASSERT_EQ(t.All().size(), 1u);
    const StoneData& s = t.All()[0];
    EXPECT_EQ(s.Skills, "1&2");
    // 5000000000 is above 2147483647, so parsing this column as a 32-bit number would fail.
    EXPECT_EQ(s._hp, 5000000000LL);  // a 64-bit column
    EXPECT_EQ(s.Name_en, "Mole");
    // Empty text is a valid value, unlike an empty number cell, which is an error.
    EXPECT_EQ(s.Name, "");  // an empty text cell
    EXPECT_EQ(s.Drop, 7);
    EXPECT_EQ(s.Category, 0);  // not named by the file
    EXPECT_EQ(s.ImagePass, "");
}

struct ErrorCase {
    const char* name;
    std::string text;
};

TEST(CsvLoaderTest, FaultsOfTheDataAreErrorsAndLeaveTheTableEmpty) {
    // Header names must match exactly, with no trimming and no change of case. The cases with a
    // bad cell begin with a good row, so an empty table afterwards proves that rows already read
    // are dropped too. 3000000000 doesn't fit the signed 32-bit column.
    const ErrorCase cases[] = {
        {"header cell with a leading space", "MapNumber, StoneNumber\n1,2\n"},
        {"header cell in lower case", "mapNumber,StoneNumber\n1,2\n"},
        {"duplicate column", "MapNumber,MapNumber\n1,2\n"},
        {"column of no property", "MapNumber,Colour\n1,2\n"},
        {"empty number cell", "MapNumber,StoneNumber\n1,2\n1,\n"},
        {"float in an integer column", "MapNumber,StoneNumber\n1,2\n1,2.5\n"},
        {"word in an integer column", "MapNumber,StoneNumber\n1,2\n1,ten\n"},
        {"32-bit overflow", "MapNumber,StoneNumber\n1,2\n1,3000000000\n"},
        {"sign alone", "MapNumber,StoneNumber\n1,2\n1,-\n"},
    };
    for (const auto& c : cases) {
        MapStoneTable t;
        // Rows from before the load must also be gone after a failure, so a caller can't go on
        // with old data by mistake.
        t.masters.resize(3);
        EXPECT_THROW(t.LoadPlainText(c.text), MasterDataError) << c.name;
        EXPECT_TRUE(t.All().empty()) << c.name;
    }
}

// The game's load (LoadTableText, under Load of a resource) wants every column of the
// record and at least one row; a line with the wrong cell count is still skipped.
TEST(CsvLoaderTest, TheGamesLoadRefusesAnEmptyTableAndAMissingColumn) {
    const std::string header = "MapNumber,Rank,StoneNumber,MinDepth,MaxDepth,SpawnRate\n";
    // The header has six columns, so rows of three and seven cells are both skipped. That leaves
    // no row at all, which this load treats as an error although each skip alone is not.
    const ErrorCase errors[] = {
        {"empty text", ""},
        {"white space only", " \r\n\n"},
        {"header only", header},
        {"header and blank lines", header + "\n\n"},
        {"every row misshapen", header + "1,2,3\n1,2,3,4,5,6,7\n"},
        {"a column missing", "MapNumber,Rank,StoneNumber,MinDepth,MaxDepth\n1,0,10,0,0\n"},
        {"only unknown columns", "Colour\nred\n"},
    };
    for (const auto& c : errors) {
        MapStoneTable t;
        t.masters.resize(2);
        EXPECT_THROW(t.LoadTableText(c.text, "mapStone"), MasterDataError) << c.name;
        EXPECT_TRUE(t.All().empty()) << c.name;
    }
    // Written as try and catch because the message is checked: it must name the source and list
    // every missing column.
    try {
        MapStoneTable t;
        t.LoadTableText("MapNumber,Rank,StoneNumber\n1,0,10\n", "Table/x");
        // Reached only when nothing was thrown; it marks the test as failed.
        ADD_FAILURE() << "no error";
    } catch (const MasterDataError& e) {
        EXPECT_NE(std::string(e.what()).find("Table/x"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("MinDepth, MaxDepth, SpawnRate"), std::string::npos) << e.what();
    }
    MapStoneTable t;
    // The middle row has five cells for six columns and is skipped. The load still succeeds,
    // because two rows remain.
    ASSERT_NO_THROW(t.LoadTableText(header + "1,0,10,0,0,0\n1,0,11,0,0\n1,0,12,0,0,0\n"));
    EXPECT_EQ(StoneNumbers(t), (std::vector<int>{10, 12}));
}

TEST(CsvLoaderTest, ParseLineBindsByHeaderAndRejectsDuplicates) {
    MapStoneTable t;
    // The caller passes the header with each line, and rows are appended to those already there;
    // the spaces around 4 are trimmed before the number is read.
    t.ParseLine("3, 4", {"MapNumber", "StoneNumber"});
    t.ParseLine("3,4,5", {"MapNumber", "StoneNumber"});  // skipped
    ASSERT_EQ(t.All().size(), 1u);
    EXPECT_EQ(t.All()[0].MapNumber, 3);
    EXPECT_EQ(t.All()[0].StoneNumber, 4);
    EXPECT_THROW(t.ParseLine("3,4", {"MapNumber", "MapNumber"}), MasterDataError);
}

TEST(CsvLoaderTest, LoadsEncryptedResourcesAndFailsOnEveryLayerFault) {
    testing::MasterResources res;
    // Load demands every column of the record, so the text is built with FullTable from the two
    // values that matter here.
    const std::string plain = testing::FullTable<MapStoneData>({{{"MapNumber", "1"}, {"StoneNumber", "10"}},
                                                                {{"MapNumber", "2"}, {"StoneNumber", "20"}}});
    res.Put("good", plain);
    // Base64 broken into lines still reads (white space inside is ignored).
    std::string wrapped = res.files["good"];
    // The step is 17 because each inserted line break shifts the text by one: 16 characters, then
    // the break.
    for (size_t i = 16; i < wrapped.size(); i += 17) wrapped.insert(i, "\n");
    res.files["wrapped"] = " " + wrapped + "\r\n";
    res.files["wrong key"] = CsvDecryptor::Encrypt(plain, "ZZZZ456789abcdefghijABCDEFGHIJ01", testing::kIv);
    res.files["not base64"] = "this is not base64!";
    // Cipher text cut by one block: padding no longer checks out.
    res.files["truncated"] = CsvDecryptor::Encrypt(plain + std::string(20, 'x'), testing::kKey, testing::kIv);
    {
        auto bytes = *engine::crypto::Base64Decode(res.files["truncated"]);
        // Removing exactly 16 bytes keeps the length a whole number of blocks, so the fault can't
        // be noticed from the length alone.
        bytes.resize(bytes.size() - 16);
        // Changing the last byte alters what the final block decrypts to, so the padding check
        // does not pass by chance.
        bytes.back() ^= 0x5A;
        res.files["truncated"] = engine::crypto::Base64Encode(bytes);
    }

    for (const char* path : {"good", "wrapped"}) {
        MapStoneTable t;
        ASSERT_NO_THROW(t.Load(path)) << path;
        EXPECT_EQ(StoneNumbers(t), (std::vector<int>{10, 20})) << path;
    }
    // "missing" was never put in, so the resource lookup itself fails. Every layer reports its
    // fault as the same exception type, and callers need to catch only that one.
    for (const char* path : {"wrong key", "not base64", "truncated", "missing"}) {
        MapStoneTable t;
        EXPECT_THROW(t.Load(path), MasterDataError) << path;
        EXPECT_TRUE(t.All().empty()) << path;
    }
}

class ToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so tests don't share a folder.
        root = std::filesystem::temp_directory_path() /
               ("velmora-csv-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Files left by an aborted run would change the counts of encrypted and failed files.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "LowTable" / "extra");
        tool.key = testing::kKey;
        tool.iv = testing::kIv;
        // The braces are replaced by the file name without its extension: mapStone.csv becomes
        // "velmora - mapStone_data".
        tool.outputNamePattern = "velmora - {}_data";
        // Sorts the log lines by their error flag so that tests can count errors separately.
        tool.log = [this](bool error, const std::string& line) { (error ? errors : infos).push_back(line); };
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    // Binary mode keeps line endings and the byte-order mark as given. The temporary stream closes
    // at the end of the statement, so the file is complete before the tool reads it. Folders are
    // not created here; they must exist from SetUp.
    void Write(const std::filesystem::path& rel, const std::string& text) {
        std::ofstream(root / rel, std::ios::binary) << text;
    }
    static std::string Read(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    std::filesystem::path root;
    CsvEncryptor tool;
    std::vector<std::string> errors, infos;
};

TEST_F(ToolTest, EncryptsEveryCsvKeepingFoldersAndTheLoaderReadsItBack) {
    Write("LowTable/mapStone.csv",
          "\xEF\xBB\xBFMapNumber,Rank,StoneNumber,MinDepth,MaxDepth,SpawnRate\r\n1,0,\"10\",0,0,0\r\n2,0,20,0,0,0\r\n");
    // Same name, other folder.
    Write("LowTable/extra/mapStone.csv", "MapNumber,Rank,StoneNumber,MinDepth,MaxDepth,SpawnRate\n3,0,30,0,0,0\n");
    // Files other than .csv are neither converted nor counted as failed, and they stay where they
    // are.
    Write("LowTable/notes.txt", "not a table");
    auto r = tool.EncryptCsvFiles(root);
    EXPECT_EQ(r.encrypted, 2);
    EXPECT_EQ(r.failed, 0);
    EXPECT_TRUE(errors.empty());

    // The path below LowTable is repeated in the output folder, which keeps two files of the same
    // name apart.
    const auto top = root / "EncryptedCsvFiles" / "velmora - mapStone_data";
    const auto nested = root / "EncryptedCsvFiles" / "extra" / "velmora - mapStone_data";
    ASSERT_TRUE(std::filesystem::exists(top));
    ASSERT_TRUE(std::filesystem::exists(nested));
    EXPECT_FALSE(std::filesystem::exists(root / "LowTable" / "mapStone.csv"));  // verified, then deleted
    EXPECT_TRUE(std::filesystem::exists(root / "LowTable" / "notes.txt"));

    testing::MasterResources res;
    // The tool's output goes to the loader unchanged, so this checks that both agree on key,
    // encoding and format.
    res.files["top"] = Read(top);
    res.files["nested"] = Read(nested);
    MapStoneTable a, b;
    a.Load("top");
    b.Load("nested");
    EXPECT_EQ(StoneNumbers(a), (std::vector<int>{10, 20}));
    EXPECT_EQ(StoneNumbers(b), (std::vector<int>{30}));
    // Written without the byte-order mark.
    EXPECT_EQ(CsvDecryptor::Decrypt(res.files["top"], testing::kKey, testing::kIv).substr(0, 9), "MapNumber");
}

TEST_F(ToolTest, RefusesAFileWithAMisshapenRowAndGoesOn) {
    // "1,11," has three cells under a two-column header. The loader would skip such a row, but the
    // tool rejects the whole file so that no row is lost unnoticed.
    Write("LowTable/bad.csv", "MapNumber,StoneNumber\n1,10\n1,11,\n1,12\n");
    // The blank line at the end doesn't count as a misshapen row, so this file is accepted.
    Write("LowTable/good.csv", "MapNumber,StoneNumber\n1,10\n\n");
    auto r = tool.EncryptCsvFiles(root);
    EXPECT_EQ(r.encrypted, 1);
    EXPECT_EQ(r.failed, 1);
    EXPECT_TRUE(std::filesystem::exists(root / "LowTable" / "bad.csv"));  // kept for fixing
    EXPECT_FALSE(std::filesystem::exists(root / "EncryptedCsvFiles" / "velmora - bad_data"));
    EXPECT_TRUE(std::filesystem::exists(root / "EncryptedCsvFiles" / "velmora - good_data"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("bad.csv"), std::string::npos);
    EXPECT_NE(errors[0].find("line 3"), std::string::npos);
}

TEST_F(ToolTest, MissingSourceFolderIsLoggedAndNothingIsWritten) {
    // The root folder exists but this one doesn't. The source is checked before anything is
    // created, so not even an empty output folder appears.
    tool.sourceFolderName = "NoSuchFolder";
    auto r = tool.EncryptCsvFiles(root);
    EXPECT_TRUE(r.sourceMissing);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Source folder not found: " + (root / "NoSuchFolder").string());
    EXPECT_FALSE(std::filesystem::exists(root / "EncryptedCsvFiles"));
}

}  // namespace
}  // namespace game
