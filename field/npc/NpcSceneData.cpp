/*
 * Reads the NPCs' scene data from JSON once and keeps it for the whole run. FromJsonText starts
 * from the built-in values and replaces only what passes its checks, so one bad entry does not
 * discard the others. Get loads the file on first use, and LookOf then serves the templates by
 * name.
 */
#include "field/npc/NpcSceneData.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "engine/config/Settings.h"

namespace game {

namespace {

std::vector<std::string> Strings(const nlohmann::json& j, const char* key) {
    std::vector<std::string> out;
    auto it = j.find(key);
    // A missing key or a value that is not an array gives an empty list, and entries that are not
    // strings are dropped.
    if (it == j.end() || !it->is_array()) return out;
    for (const auto& v : *it)
        if (v.is_string()) out.push_back(v.get<std::string>());
    return out;
}

}  // namespace

NpcSceneData::Look NpcSceneData::LookOf(const std::string& templateName) const {
    auto it = looks.find(templateName);
    // Returns a copy, and an unknown name adds nothing to the map.
    return it == looks.end() ? Look{} : it->second;
}

NpcSceneData NpcSceneData::FromJsonText(const std::string& text, const std::string& source) {
    NpcSceneData d;
    // With exceptions turned off, broken text gives a discarded value, which is not an object, so
    // syntax errors and a wrong top-level type end in the same branch.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) {
        spdlog::warn("{}: not an object; the built-in NPC data is used", source);
        return d;
    }
    if (auto n = j.find("npcs"); n != j.end() && n->is_object()) {
        for (auto it = n->begin(); it != n->end(); ++it) {
            if (!it->is_object()) continue;
            Look look;
            look.npcImageName = it->value("npcImageName", std::string());
            // Any whole number is accepted here; NPC::ValidFacing later replaces one that is not a
            // facing.
            if (auto s = it->find("defaultStateNumber"); s != it->end() && s->is_number_integer()) look.defaultStateNumber = s->get<int>();
            // A place counts only as exactly two numbers; otherwise setPos stays empty, which is
            // different from (0, 0).
            if (auto p = it->find("setPos"); p != it->end() && p->is_array() && p->size() == 2 && (*p)[0].is_number() &&
                                             (*p)[1].is_number()) {
                look.setPos = engine::Vector2{(*p)[0].get<float>(), (*p)[1].get<float>()};
            }
            look.talkList = Strings(*it, "talkList");
            look.talkList_en = Strings(*it, "talkList_en");
            d.looks[it.key()] = std::move(look);
        }
    }
    if (auto s = j.find("bankSteps"); s != j.end()) {
        std::vector<int64_t> read;
        if (s->is_array()) {
            for (const auto& v : *s)
                if (v.is_number_integer() && v.get<int64_t>() > 0) read.push_back(v.get<int64_t>());
        }
        // The steps are taken all or none: [1000, 0, 5000] yields two valid steps out of three, so
        // the built-in list stays.
        if (read.empty() || read.size() != s->size()) {
            spdlog::warn("{}: bankSteps needs whole steps above 0; the built-in steps are used", source);
        } else {
            d.bankSteps = std::move(read);
        }
    }
    return d;
}

const NpcSceneData& NpcSceneData::Get() {
    // The static is filled by the first call, so later changes to the file are not seen until the
    // next start.
    static NpcSceneData loaded = [] {
        const std::string path = engine::Settings::Get().dataDir + "/scenes/npc.json";
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            spdlog::warn("NPC scene data {} is missing; the built-in data is used", path);
            return NpcSceneData{};
        }
        std::stringstream ss;
        ss << in.rdbuf();
        return FromJsonText(ss.str(), path);
    }();
    return loaded;
}

}  // namespace game
