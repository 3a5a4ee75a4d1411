// The limits set against damaged and hostile saves stay far above the largest save a
// player can make: the document's size, its value count and its longest list, and the
// local server's post limit for the save as the take-over upload sends it. The largest
// save itself loads whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/server/JsonCompressor.h"
#include "engine/json/Json.h"
#include "tests/core/save/LargestSave.h"
#include "tests/core/save/SaveTestSupport.h"
#include "tools/game-server/GameServer.h"

namespace {

using game::SaveJsonValue;

// Values of a document and the length of its longest list, walked without recursion.
std::pair<size_t, size_t> Count(const SaveJsonValue& doc) {
    size_t values = 0, longest = 0;
    std::vector<const SaveJsonValue*> todo{&doc};
    while (!todo.empty()) {
        const SaveJsonValue* v = todo.back();
        todo.pop_back();
        ++values;
        if (v->is_array()) longest = std::max(longest, v->size());
        if (v->is_structured()) {
            for (const auto& e : *v) todo.push_back(&e);
        }
    }
    return {values, longest};
}

class LargestSaveTest : public savetest::SaveFolderTest {};

TEST_F(LargestSaveTest, TheLimitsStayFarAboveTheLargestSaveAPlayerCanMake) {
    game::SaveModel* m = MakeModel();
    savetest::FillLargestSave(*m);
    const std::string text = m->ToJsonText();
    const SaveJsonValue doc = SaveJsonValue::parse(text);
    const auto [values, longest] = Count(doc);
    // As the take-over upload sends it: Base64 of gzip, form-encoded ('+', '/' and '='
    // become three characters each).
    const std::string packed = game::JsonCompressor::CompressJson(text);
    const size_t escaped = static_cast<size_t>(std::count_if(packed.begin(), packed.end(), [](char ch) {
        return ch == '+' || ch == '/' || ch == '=';
    }));
    const size_t posted = packed.size() + 2 * escaped + 64;  // the other fields
    std::printf("largest save: %.2f MB of text, %zu values, longest list %zu, %.2f MB as posted\n",
                static_cast<double>(text.size()) / (1 << 20), values, longest,
                static_cast<double>(posted) / (1 << 20));
    EXPECT_LT(text.size() * 4, game::savelimits::MAX_DOCUMENT_BYTES);
    EXPECT_LT(values * 4, game::savelimits::MAX_DOCUMENT_VALUES);
    EXPECT_LE(longest * 4, game::savelimits::MAX_LIST_ENTRIES);
    EXPECT_LT(posted * 4, devserver::GameServerOptions{}.maxBodyBytes);

    // It loads whole at the next start, and as a downloaded document.
    ASSERT_TRUE(m->SaveCall());
    const size_t drills = m->saveSlots[2].drillSaveList.size();
    EXPECT_EQ(drills, 500u);
    Start();
    game::SaveModel* again = MakeModel();
    EXPECT_FALSE(Exists(game::SaveModel::_saveFileName + game::SaveModel::corruptSuffix));
    EXPECT_EQ(again->saveSlots.size(), 3u);
    EXPECT_EQ(again->saveSlots[2].drillSaveList.size(), drills);
    EXPECT_EQ(again->ToJsonText(), text);
    auto parsed = game::SaveModel::ParseDocument(text);
    ASSERT_TRUE(parsed);
    std::string why;
    EXPECT_TRUE(again->OverlayWholeDocument(*parsed, &why)) << why;
}

}  // namespace
