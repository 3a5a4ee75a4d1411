/*
 * Opens and closes the workshop menu, leads on to the drill list and the creation list, and loads
 * the multiplier steps from scene data. The two open methods look their panel up through the hub
 * at each press and do nothing when the hub or the panel is absent. The step data has its own
 * path: Get reads the file once, FromJsonText checks it, and a bad part falls back to the built-in
 * steps.
 */
#include "progression/drill/WorkshopMenuPanel.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "core/ui/CommonCanvas.h"
#include "engine/config/Settings.h"
#include "engine/runtime/GameObject.h"
#include "progression/drill/DrillCreateSelectPanel.h"
#include "progression/drill/DrillPanel.h"
#include "progression/drill/Workshop.h"

namespace game {

bool WorkshopMenuPanel::isOpen() const { return gameObject()->activeSelf(); }

void WorkshopMenuPanel::PanelInit() {
    Panel::PanelInit();
    Show();
}

void WorkshopMenuPanel::SelfClose() {
    DeleteCloseAction(SelfCloseAction());
    Hide();
    workshop::Se(1);
    // The save now, then the field runs again.
    if (CommonCanvas* hub = workshop::Hub()) {
        hub->SaveStoneData();
        hub->SomeThingPanelClose();
    }
}

void WorkshopMenuPanel::OpenDrillPanel() {
    CommonCanvas* hub = workshop::Hub();
    if (DrillPanel* p = hub ? hub->drillPanel.Get() : nullptr) {
        workshop::Se(0);
        p->PanelInit();
        // Scrolls after PanelInit, so the position applies to the freshly initialised list.
        p->SetNormalizedPos();
    }
}

void WorkshopMenuPanel::OpenDrillCreateSelectPanel() {
    CommonCanvas* hub = workshop::Hub();
    if (DrillCreateSelectPanel* p = hub ? hub->drillCreateSelectPanel.Get() : nullptr) {
        p->PanelInit();
        p->SetNormalizedPos();
    }
}

WorkshopSceneData WorkshopSceneData::FromJsonText(const std::string& text, const std::string& source) {
    WorkshopSceneData d;
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next check
    // turns into the defaults.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        spdlog::warn("{}: not a JSON object; the built-in multiplier steps are used", source);
        return d;
    }
    // Takes a list whole or not at all. For [1, 10, 0] two values pass the filter, the sizes 2 and
    // 3 differ, and the built-in steps stay. A number written as 10.0 is not an integer to the
    // parser, so it also rejects its list.
    auto steps = [&](const char* key, std::vector<int64_t>& out) {
        // A missing key keeps the built-in steps without a warning.
        if (!j.contains(key)) return;
        const auto& a = j[key];
        std::vector<int64_t> read;
        if (a.is_array()) {
            for (const auto& v : a) {
                if (v.is_number_integer() && v.get<int64_t>() > 0) read.push_back(v.get<int64_t>());
            }
        }
        if (read.empty() || !a.is_array() || read.size() != a.size()) {
            spdlog::warn("{}: {} needs a list of whole steps above 0; the built-in steps are used", source, key);
            return;
        }
        out = std::move(read);
    };
    steps("Awaken", d.awakenSteps);
    steps("Tenke", d.tenkeSteps);
    return d;
}

const WorkshopSceneData& WorkshopSceneData::Get() {
    // Filled on the first call and kept for the rest of the run, so later edits to the file have
    // no effect until a restart.
    static WorkshopSceneData loaded = [] {
        const auto file = workshop::ReadSceneFile("workshop.json", "multiplier steps");
        return file ? FromJsonText(file->second, file->first) : WorkshopSceneData{};
    }();
    return loaded;
}

}  // namespace game
