// Every seed and every input a fuzzer once crashed on (fuzz/corpus/<target>/) goes
// through its target again: a fault that came back aborts or trips the sanitizers here.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "fuzz/FuzzTargets.h"

namespace velmora::fuzz {
void PrintTo(const Target& t, std::ostream* os) { *os << t.name; }
}  // namespace velmora::fuzz

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class Corpus : public ::testing::TestWithParam<velmora::fuzz::Target> {};

TEST_P(Corpus, EveryFileRunsThroughItsTarget) {
    const fs::path dir = fs::path(VELMORA_SOURCE_DIR) / "fuzz" / "corpus" / GetParam().name;
    ASSERT_TRUE(fs::is_directory(dir)) << dir;
    std::vector<fs::path> files;
    for (auto& e : fs::directory_iterator(dir)) {
        if (e.is_regular_file()) files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    EXPECT_FALSE(files.empty()) << "no seeds in " << dir;
    for (const auto& f : files) {
        SCOPED_TRACE(f.filename().string());
        const std::string bytes = Read(f);
        EXPECT_EQ(GetParam().run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, Corpus, ::testing::ValuesIn(velmora::fuzz::Targets()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
