/*
 * Turns the slot's counters into one block of labelled text and loads the labels from a JSON file.
 * PanelInit points st_ at the label table, then BuildText asks GetKiroku for each label and joins
 * it with its value. SelfClose clears the pointer and the text again, so GetKiroku gives labels
 * only while the screen is open. The text is built once per opening and does not follow counters
 * that change meanwhile.
 */
#include "shop/settings/KirokuPanel.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "core/save/SaveSlot.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/FrameHooks.h"
#include "core/ui/TextFormat.h"
#include "core/util/FloatForString.h"
#include "engine/json/Json.h"

namespace game {

// The array order is the order on screen, and the keys do not follow it: r15 stands between r6 and
// r7. The label source is passed in, so the text can be built without a panel. A label "Gates"
// with a value of 12 becomes "Gates: 12" and a line break.
std::string KirokuPanel::BuildText(const std::function<std::string(const std::string&)>& label, SaveSlot& slot) {
    const std::pair<const char*, std::string> lines[] = {
        {"r0", FloatForString::ChangeFloatForString(slot.totalPlayTime)},
        {"r1", FormatN0(slot.GetAllStoneDestroyAmount())},
        {"r2", FormatN0(slot.GetCategoryDestroyAmount(2))},
        {"r3", FormatN0(slot.GetCategoryDestroyAmount(11))},
        {"r4", FormatN0(slot.GetCategoryDestroyAmount(10))},
        {"r5", FormatN0(slot.useGateAmount)},
        {"r6", FormatN0(slot.GetCategoryDestroyAmount(0))},
        {"r15", FormatN0(slot.GetTotalSozaiAmount())},
        {"r7", FormatN0(slot.makeDrillAmount)},
        {"r8", FormatN0(slot.totalEnchantAmount)},
        {"r9", FormatN0(slot.totalRepairAmount)},
        {"r10", FormatN0(slot.totaldeleteDrillAmount)},
        {"r11", FormatN0(slot.totalFinishDrillAmount)},
        {"r12", FormatN0(slot.totalFishingCount)},
        {"r13", FormatN0(slot.GetFishSyuruiAmount())},
        {"r14", FormatN0(slot.GetItemData(0).useAmount)},  // the potion, item kind 0
    };
    std::string text;
    for (const auto& [key, value] : lines) text += label(key) + ": " + value + "\n";
    return text;
}

KirokuPanel::Table KirokuPanel::LoadTable(const std::string& stringsDir, const std::string& locale) {
    Table table;
    const std::string path = stringsDir + "/" + locale + "/kiroku.json";
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        spdlog::error("records table missing: {}", path);
        return table;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    nlohmann::json doc = engine::json::Parse(ss.str());
    // A file that does not parse or whose top level is not an object leaves the table empty, and
    // the screen then shows values without labels.
    if (doc.is_discarded() || !doc.is_object()) {
        spdlog::error("records table {}: not a JSON object", path);
        return table;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        // Entries that are not strings are skipped, because get<std::string> would throw on them.
        if (it.value().is_string()) table.emplace(it.key(), it.value().get<std::string>());
    }
    return table;
}

// A missing key gives an empty label, so its line begins with the colon and the value stays
// visible.
std::string KirokuPanel::GetKiroku(const std::string& key) const {
    if (!st_) return {};
    auto it = st_->find(key);
    return it == st_->end() ? std::string() : it->second;
}

void KirokuPanel::PanelInit() {
    // Opened over the settings, the pause stays theirs when this screen closes.
    isAlready = CommonCanvas::isSomeThingPanelOpen();
    Panel::PanelInit();
    // Must be set before BuildText, or every label would come back empty.
    st_ = &kirokuTable;
    if (SaveSlot* slot = FrameHooks::Slot()) {
        kiroku.Set(BuildText([this](const std::string& key) { return GetKiroku(key); }, *slot));
    }
    Show();
}

void KirokuPanel::SelfClose() {
    st_ = nullptr;
    DeleteCloseAction(SelfCloseAction());
    if (!isAlready) {
        if (CommonCanvas* hub = CommonCanvas::Instance()) hub->SomeThingPanelClose();
    }
    Hide();
    kiroku.Set("");
}

}  // namespace game
