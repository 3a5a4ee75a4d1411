/*
 * Common helpers for the drill workshop panels: access to the save slot and master tables,
 * material counting, sprites, sounds, messages and questions. Most look up their singleton or
 * panel on each call and fall back to null, 0 or doing nothing when it is absent, so callers must
 * handle an empty result. For costs, Needs sums the rows, Covers checks the sums against Held, and
 * Spend takes them. The sprite helpers share one cache that follows the sprite library's root.
 */
#include "progression/drill/Workshop.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "core/audio/SoundManager.h"
#include "core/masterdata/DrillData.h"
#include "core/masterdata/EnchantData.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/masterdata/SozaiData.h"
#include "core/save/DrillSaveData.h"
#include "core/save/SaveModel.h"
#include "core/save/SaveSlot.h"
#include "core/ui/BottomDrillParent.h"
#include "core/ui/CautionPanel.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/FrameHooks.h"
#include "core/ui/HeaderPanel.h"
#include "core/ui/LocalizationManager.h"
#include "core/ui/UiParts.h"
#include "core/ui/TextFormat.h"
#include "core/ui/TextWindowPanel.h"
#include "core/ui/YesNoPanel.h"
#include "engine/config/Settings.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Image.h"

namespace game::workshop {

engine::Seam<void()> Hooks::saveCall{"workshop::Hooks.saveCall", engine::SeamOptional{"tests count the saves; unset, the save model saves"}};
engine::Seam<bool()> Hooks::statusPanelOpen{"workshop::Hooks.statusPanelOpen"};
void Hooks::ResetForTests() {
    saveCall = nullptr;
    statusPanelOpen = nullptr;
}
// An unset hook counts as closed.
bool StatusPanelOpen() { return Hooks::statusPanelOpen && Hooks::statusPanelOpen(); }

SaveSlot* Slot() { return FrameHooks::Slot(); }
CommonCanvas* Hub() { return CommonCanvas::Instance(); }

void Se(int n) {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySystemSE(n);
}
void LongSe(int n) {
    if (SoundManager* s = SoundManager::Instance()) s->PlayLongSE(n);
}

std::string CautionText(const std::string& key) { return uiparts::Caution(key); }

std::string HomeText(const std::string& key) { return uiparts::Home(key); }

// With no caution panel the key goes to the log instead, so the message is not lost.
void Caution(const std::string& key) {
    CommonCanvas* hub = Hub();
    CautionPanel* c = hub ? hub->cautionPanel.Get() : nullptr;
    if (!c) {
        spdlog::info("workshop: {}", key);
        return;
    }
    c->PanelInit(CautionText(key));
}

void SaveNow() {
    // A set hook replaces the save model's call; the two do not both run.
    if (Hooks::saveCall) {
        Hooks::saveCall();
        return;
    }
    if (SaveModel* m = SaveModel::Instance()) m->SaveCall();
}

void RecomputeHero() { FrameHooks::Call(FrameHooks::calculateCurrentStatus); }

void RefreshDrillBar() {
    CommonCanvas* hub = Hub();
    HeaderPanel* h = hub ? hub->headerPanel.Get() : nullptr;
    if (BottomDrillParent* b = h ? h->bottomDrillParent.Get() : nullptr) b->ContentInit();
}

// Applies the extras of the drill in hand again. With no drill held, or a held id that has no
// drill, the three values are set back to their base: 0, 0 and BASE_VIEW_SIZE.
void RestoreHeldDrillExtras() {
    const std::optional<int> held = FrameHooks::heldDrillUniqueId ? FrameHooks::heldDrillUniqueId() : std::nullopt;
    if (DrillSaveData* d = held ? FindDrill(*held) : nullptr) {
        d->CalcAddKouka();
        return;
    }
    const DrillSaveData::Hooks& h = DrillSaveData::hooks;
    if (h.setReise) h.setReise(0);
    if (h.setSyuriken) h.setSyuriken(0);
    if (h.setCameraViewSize) h.setCameraViewSize(static_cast<float>(DrillSaveData::BASE_VIEW_SIZE));
}

DrillSaveData* FindDrill(int uniqueId) {
    // Id 0 stands for no drill and is not looked up.
    if (uniqueId == 0) return nullptr;
    SaveSlot* s = Slot();
    return s ? s->GetDrillData(uniqueId) : nullptr;
}

// Gives null while the master data or its table is not loaded, as the other row lookups do.
const DrillData* DrillRow(int row) {
    const ResourcesMaster* rm = ResourcesMaster::Instance();
    return rm && rm->drillTable ? rm->drillTable->Row(row) : nullptr;
}

const SozaiData* SozaiRow(int row) {
    const ResourcesMaster* rm = ResourcesMaster::Instance();
    return rm && rm->sozaiTable ? rm->sozaiTable->Row(row) : nullptr;
}

const EnchantData* EnchantRow(int row) {
    const ResourcesMaster* rm = ResourcesMaster::Instance();
    return rm && rm->enchantTable ? rm->enchantTable->Row(row) : nullptr;
}

int Held(int sozai) {
    SaveSlot* s = Slot();
    // The sign is checked before the cast to size_t, which would turn a negative number into a
    // huge index. Unknown materials count as 0 held.
    if (!s || sozai < 0) return 0;
    if (static_cast<size_t>(sozai) >= s->sozaiSaveList.size()) return 0;
    return s->sozaiSaveList[static_cast<size_t>(sozai)].haveAmount;
}

// Sums the amounts per material: (3, 5), (3, 4) and (-1, 2) give only 3 with 9. Negative materials
// are skipped and negative amounts count as 0.
std::map<int, int> Needs(const std::vector<std::pair<int, int>>& rows) {
    std::map<int, int> out;
    for (const auto& [m, amount] : rows) {
        if (m < 0) continue;
        int64_t sum = static_cast<int64_t>(out[m]) + std::max(0, amount);
        // Added in 64 bits and capped, so a huge cost stays huge instead of wrapping to a negative
        // one that Covers would accept.
        out[m] = static_cast<int>(std::min<int64_t>(sum, INT32_MAX));
    }
    return out;
}

// Expects summed needs, one entry per material; an empty map is covered.
bool Covers(const std::map<int, int>& needs) {
    for (const auto& [m, amount] : needs) {
        if (Held(m) < amount) return false;
    }
    return true;
}

// Does not compare with the held amounts, so Covers has to be asked first.
void Spend(const std::map<int, int>& needs) {
    SaveSlot* s = Slot();
    if (!s) return;
    for (const auto& [m, amount] : needs) {
        if (amount > 0) s->GetSozaiData(m).DecAmount(amount);
    }
}

// Zero is blank and a positive value gets a plus sign, so 5 reads "+5".
std::string StatusText(int v) {
    if (v == 0) return "";
    if (v > 0) {
        std::string out(1, '+');
        out += FormatN0(v);
        return out;
    }
    return FormatN0(v);
}

// Keeps at most NICKNAME_MAX_CHARS code points, not bytes, so the cut does not split a UTF-8
// sequence. Control characters are dropped and do not use up the limit: A, tab, B gives "AB" and
// counts 2.
std::string CleanNickname(const std::string& text) {
    std::string out;
    int chars = 0;
    size_t i = 0;
    while (i < text.size() && chars < NICKNAME_MAX_CHARS) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length: 0xE3 starts a sequence of 3 bytes. A stray continuation
        // byte gives 0 and ends the text there.
        size_t len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2
                                : (c & 0xF0) == 0xE0   ? 3
                                : (c & 0xF8) == 0xF0   ? 4
                                                       : 0;
        // The length check also keeps the loop below inside the text.
        if (len == 0 || i + len > text.size()) break;  // not UTF-8 from here on
        bool ok = true;
        for (size_t k = 1; k < len; ++k) ok = ok && (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (!ok) break;
        if (!(len == 1 && (c < 0x20 || c == 0x7F))) {
            out.append(text, i, len);
            ++chars;
        }
        i += len;
    }
    return out;
}

namespace {

// Sprites by path, looked up in the sprite library once per data folder: a list of
// hundreds of cells asks for the same few pictures again and again.
engine::SpritePtr Cached(const std::string& path) {
    static std::string root;
    static std::unordered_map<std::string, engine::SpritePtr> cache;
    // The cached paths are relative to the root, so a new root makes all entries stale.
    if (root != engine::SpriteLibrary::root()) {
        root = engine::SpriteLibrary::root();
        cache.clear();
    }
    auto it = cache.find(path);
    if (it != cache.end()) return it->second;
    engine::SpritePtr s = engine::SpriteLibrary::Load(path);
    // Whatever Load returned is kept, so the same path is not loaded again until the root changes.
    cache.emplace(path, s);
    return s;
}

}  // namespace

engine::SpritePtr DrillSprite(int row) {
    const DrillData* d = DrillRow(row);
    return d && !d->ImagePass.empty() ? Cached(std::string(DrillData::kSpriteFolder) + d->ImagePass) : nullptr;
}

engine::SpritePtr SozaiSprite(int row) {
    const SozaiData* d = SozaiRow(row);
    return d && !d->ImagePass.empty() ? Cached(std::string(SozaiData::kSpriteFolder) + d->ImagePass) : nullptr;
}

engine::SpritePtr WorkshopSprite(const std::string& name) {
    std::string path = "Workshop/";
    path += name;
    return Cached(path);
}

engine::SpritePtr FrameSprite(int enchants) {
    static const char* const names[6] = {"drill_frame_0", "drill_frame_1", "drill_frame_2",
                                         "drill_frame_3", "drill_frame_4", "drill_frame_5"};
    // Counts outside the table use its nearest end: -1 takes the first frame and 7 the last.
    return WorkshopSprite(names[std::clamp(enchants, 0, 5)]);
}

void SetSprite(engine::Image* img, engine::SpritePtr sprite) {
    if (img) img->sprite = std::move(sprite);
}

bool IsShown(const engine::GameObject* obj) { return obj && obj->activeSelf(); }

void DestroyChildren(engine::GameObject* parent) {
    if (!parent) return;
    engine::Transform& t = parent->transform();
    // Detaching is what lowers childCount and ends the loop, so it does not depend on when Destroy
    // takes effect. Going from the back leaves the other indexes alone.
    while (t.childCount() > 0) {
        engine::GameObject* g = t.GetChild(t.childCount() - 1)->gameObject();
        g->SetActive(false);
        g->transform().SetParent(nullptr, false);
        engine::GameObject::Destroy(g);
    }
}

// Returns the full path with the contents, read in binary so the bytes stay unchanged. A file that
// cannot be opened gives nullopt and a warning.
std::optional<std::pair<std::string, std::string>> ReadSceneFile(const std::string& file, const std::string& what) {
    const std::string path = engine::Settings::Get().dataDir + "/scenes/" + file;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        spdlog::warn("scene data {} is missing; the built-in {} are used", path, what);
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return std::make_pair(path, ss.str());
}

void Ask(const std::string& question, std::function<void(int)> answer) {
    CommonCanvas* hub = Hub();
    if (TextWindowPanel* w = hub ? hub->textWindowPanel.Get() : nullptr) w->ShowMsgText(question);
    if (YesNoPanel* yn = hub ? hub->yesNoPanel.Get() : nullptr) {
        yn->PanelInit(std::move(answer));
    } else if (answer) {
        // With no yes/no panel the answer is 1 at once, so the callback may run before Ask
        // returns.
        answer(1);
    }
}

// Closes the question's text window only; the yes/no panel is not touched.
void CloseQuestion() {
    CommonCanvas* hub = Hub();
    if (TextWindowPanel* w = hub ? hub->textWindowPanel.Get() : nullptr) w->SelfClose();
}

}  // namespace game::workshop
