/*
 * Carries a dropped thing from its creation to a change of the save slot. Install gives
 * DropSozaiManager two callbacks: one fills a drop through SozaiInit, the other picks it up at
 * once through HitHero. Left alone, a drop is driven by Update, which counts time, moves it toward
 * the point from hooks.heroCenter and calls HitHero on contact. HitHero passes kind, row number
 * and amount to Credit, which finds the row in ResourcesMaster and hands it to the function for
 * that kind. Notices and header updates go through the header panel and are left out when there is
 * none.
 */
#include "field/effects/DropSozai.h"

#include <cmath>
#include <cstdio>

#include <spdlog/spdlog.h>

#include "core/audio/SoundManager.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/save/SaveModel.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/HeaderPanel.h"
#include "core/ui/LocalizationManager.h"
#include "core/util/DropSozaiManager.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Prefab.h"
#include "engine/runtime/Time.h"

namespace game {

using engine::Vector3;

DropSozai::Hooks DropSozai::hooks;

namespace {

// Searches again on every call, so no pointer to the hero is kept between frames. An empty result
// makes Update leave the drop where it is.
std::optional<Vector3> DefaultHeroCenter() {
    if (engine::GameObject* h = engine::GameObject::FindWithTag("Hero")) return h->transform().position() + Vector3{0.5f, 0.5f, 0};
    return std::nullopt;
}

HeaderPanel* Header() {
    CommonCanvas* hub = CommonCanvas::Instance();
    return hub ? hub->headerPanel.Get() : nullptr;
}

void Notice(const std::string& name, SpriteHandle sprite, int colorNum, int amount) {
    if (HeaderPanel* h = Header())
        if (GetContentShowPanel* p = h->getContentShowPanel.Get()) p->AddContent(name, sprite, colorNum, amount);
}

void InfoNotice(const std::string& text, SpriteHandle sprite, int colorNum) {
    if (HeaderPanel* h = Header())
        if (InfoShowPanel* p = h->infoShowPanel.Get()) p->AddContent(text, sprite, colorNum);
}

void RefreshHeader() {
    if (HeaderPanel* h = Header()) h->HeaderUpdate();
}

// False without a SaveModel, so notices are then shown. Materials do not ask this; they follow the
// isShow flag of their own record.
bool NotShowItem() { return SaveModel::Instance() && SaveModel::Instance()->commonSaveData.isNotShowItem; }

// Gives null for a table that is not loaded as well as for a row that is not found, so callers
// need only one test.
template <class Table>
const auto* Row(const std::unique_ptr<Table>& table, int n) {
    return table ? table->Row(n) : nullptr;
}

const char* KindName(int syurui) {
    switch (syurui) {
        case DropSozai::Sozai: return "material";
        case DropSozai::Item: return "item";
        case DropSozai::Accessory: return "accessory";
        case DropSozai::Fish: return "fish";
        default: return "unknown kind";
    }
}

// The icon's sprite path of a kind's row, or empty when the row does not exist.
std::string SpritePath(int syurui, int n) {
    ResourcesMaster* rm = ResourcesMaster::Instance();
    if (!rm) return {};
    switch (syurui) {
        case DropSozai::Sozai:
            if (auto* r = Row(rm->sozaiTable, n)) return std::string(SozaiData::kSpriteFolder) + r->ImagePass;
            break;
        case DropSozai::Item:
            if (auto* r = Row(rm->itemTable, n)) return std::string(ItemData::kSpriteFolder) + r->ImagePass;
            break;
        case DropSozai::Accessory:
            if (auto* r = Row(rm->accessoryTable, n)) return std::string(AccessoryData::kSpriteFolder) + r->ImagePass;
            break;
        case DropSozai::Fish:
            if (auto* r = Row(rm->fishTable, n)) return std::string(FishSozaiData::kSpriteFolder) + r->ImagePass;
            break;
        default: break;
    }
    return {};
}

// Both the first-time check and the overflow sum read the record as it stood before this pick-up,
// so they have to stay ahead of AddAmount. The first pick-up of a material announces each drill
// whose OpenSozaiNum names it.
void CreditSozai(SaveSlot& slot, const SozaiData& row, int n, int amount) {
    ResourcesMaster* rm = ResourcesMaster::Instance();
    if (!slot.GetSozaiData(n).isFirstGot && rm && rm->drillTable) {
        const std::string prefix = LocalizationManager::CautionText("ドリル解放");
        for (const DrillData& d : rm->drillTable->masters) {
            if (d.OpenSozaiNum == n) InfoNotice(prefix + d.drillName(), d.DrillSprite(), 2);
        }
    }
    const int level = slot.GetAccessoryData(DropSozai::kOverflowAccessory).plusAmount;
    if (level > 0 && slot.GetSettingAcce(DropSozai::kOverflowAccessory)) {
        // Widened to 64 bits before adding, so a large stock plus a large amount cannot overflow
        // int. With a limit of 1000, 990 held and 30 picked up, over is 20.
        const int64_t over = static_cast<int64_t>(slot.GetSozaiData(n).haveAmount) + amount - ResourcesMaster::GetSozaiMaxAmount();
        if (over >= 1) {
            const int64_t valueTimesLevel = engine::math::SaturatingMul(row.GetCurrentValue(), level);
            // The gold is cut to a whole number per unit before it is multiplied by the count. A
            // value of 50 at level 3 gives 150 / 100 = 1.5, so 1 gold each, and 20 units over the
            // limit bring 20 gold, not 30. A product below 100 brings nothing.
            const int64_t each = engine::math::TruncToInt<int64_t>(static_cast<float>(valueTimesLevel) / 100.0f);
            slot.AddGold(engine::math::SaturatingMul(over, each));
            RefreshHeader();
        }
    }
    // The full amount goes to AddAmount and into the notice, including any part just paid out in
    // gold.
    SozaiSaveData& rec = slot.GetSozaiData(n);
    rec.AddAmount(amount);
    if (rec.isShow) Notice(row.sozaiName(), row.SozaiSprite(), 0, amount);
}

void CreditItem(SaveSlot& slot, const ItemData& row, int n, int amount) {
    slot.GetItemData(n).AddAmount(amount);
    // Comes after AddAmount so that the header can read the new stock.
    if (HeaderPanel* h = Header()) h->UpdateHeelAmount();
    if (!NotShowItem()) Notice(row.itemName(), row.ItemSprite(), 1, amount);
}

void CreditAccessory(SaveSlot& slot, const AccessoryData& row, int n, int amount) {
    AccessorySaveData& rec = slot.GetAccessoryData(n);
    // The level before the pick-up alone decides. With MaxLevel 10 and plusAmount 9, a drop of 3
    // goes to AddPlusAmount as a whole and none of it is sold here. With plusAmount 10, a
    // SellValue of 500 and an amount of 2, the slot gets 1000 gold, the caption reads "+500 G x2",
    // and no pick-up notice appears.
    if (rec.plusAmount >= row.MaxLevel) {
        // A maxed accessory is sold on the spot.
        if (SoundManager* s = SoundManager::Instance()) s->PlaySystemSE(6);
        slot.AddGold(engine::math::SaturatingMul(row.SellValue, amount));
        if (DropSozai::hooks.showHeroText) {
            std::string line = "+";
            line += std::to_string(row.SellValue);
            line += " G x";
            line += std::to_string(amount);
            DropSozai::hooks.showHeroText(line);
        }
        RefreshHeader();
        return;
    }
    rec.AddPlusAmount(row.MaxLevel, amount);
    if (!NotShowItem()) Notice(row.accessoryName(), row.AccessorySprite(), 2, amount);
}

}  // namespace

// A fresh Hooks has no heroCenter, and without one Update returns before it moves or picks up
// anything, so the default is put back at once.
void DropSozai::ResetHooks() {
    hooks = Hooks{};
    hooks.heroCenter = DefaultHeroCenter;
}

void DropSozai::Install() {
    // Fills only an empty hook, so a heroCenter set before Install is kept.
    if (!hooks.heroCenter) hooks.heroCenter = DefaultHeroCenter;
    if (!engine::Prefabs::Has(kTemplate)) {
        engine::Prefabs::Register(kTemplate, [](engine::GameObject* parent) {
            engine::GameObject* root = engine::GameObject::Create(kTemplate, parent);
            // The picture sits on a child, so SozaiInit can scale it without touching the root
            // that Update moves.
            engine::GameObject* icon = engine::GameObject::Create("Icon", root);
            auto* sr = icon->AddComponent<engine::SpriteRenderer>();
            sr->sortingOrder = 120;
            root->AddComponent<DropSozai>()->sozaiImage = sr;
            return root;
        });
    }
    DropSozaiManager::landDrop = [](engine::GameObject* drop) {
        DropSozai* d = drop ? drop->GetComponent<DropSozai>() : nullptr;
        // A drop already collected or on its way out is passed over; otherwise it is credited
        // without waiting for its flight.
        if (d && !d->isHited && !drop->IsDestroying()) d->HitHero();
    };
    DropSozaiManager::sozaiInit = [](engine::GameObject* drop, int syurui, int sozaiNum, int amount) {
        if (!drop) return;
        DropSozai* d = drop->GetComponent<DropSozai>();
        // A component added here has no sozaiImage. SozaiInit then stores kind, number and amount
        // but shows no picture, and the drop can still be credited.
        if (!d) d = drop->AddComponent<DropSozai>();
        d->SozaiInit(syurui, sozaiNum, amount);
    };
}

// An amount of 1 gives 1.1 and 25 gives 3.5; from 50 on the scale stays at 6.
float DropSozai::IconScale(int amount) { return std::min(6.0f, static_cast<float>(amount) / 10.0f + 1.0f); }

std::string DropSozai::FishText(const std::string& name, int gotSize) {
    char size[32];
    // An int divided by 100 prints as at most twelve characters (sign, eight digits, point, two
    // decimals), so the buffer never cuts the text.
    std::snprintf(size, sizeof size, "%.2f", static_cast<double>(static_cast<float>(gotSize) / 100.0f));
    return name + " " + size + "cm";
}

void DropSozai::SozaiInit(int syurui, int sozaiNum, int amountIn) {
    // Stored before the kind is checked, so a drop of an unknown kind still flies and vanishes on
    // contact; Credit then does nothing for it.
    amount = amountIn;
    dropSyurui = syurui;
    const float s = IconScale(amountIn);
    engine::SpriteRenderer* sr = sozaiImage.Get();
    const bool known = syurui == Sozai || syurui == Item || syurui == Accessory || syurui == Fish;
    if (!known) {
        if (sr) sr->sprite = nullptr;
        return;
    }
    sozaiNumber = sozaiNum;
    const std::string path = SpritePath(syurui, sozaiNum);
    if (path.empty()) spdlog::warn("drop: {} {} names no table row; it will give nothing", KindName(syurui), sozaiNum);
    if (!sr) return;
    sr->sprite = path.empty() ? nullptr : engine::SpriteLibrary::Load(path);
    // The picture is scaled so that its side is kIconSize cells at scale 1.
    float side = kIconSize;
    if (sr->sprite) {
        const engine::Vector2 ws = sr->sprite->worldSize();
        const float w = std::max(ws.x, ws.y);
        if (w > 0) side = kIconSize / w;
    }
    // A sprite 0.8 by 0.5 cells has w = 0.8, so side is 0.4 / 0.8 = 0.5. For an amount of 10, s is
    // 2 and the local scale becomes 1, which shows the longer side at 0.8 cells.
    sr->transform().SetLocalScale({side * s, side * s, 1});
}

void DropSozai::Update() {
    // Each frame is rounded to whole microseconds before it is added. At 60 fps that is 16667 per
    // frame: 17 frames give 283339 and 18 give 300006, which passes the limit below.
    timerUs_ += std::llround(static_cast<double>(engine::Time::deltaTime()) * 1e6);
    // Contact is not tested during this time either, so a drop that appears on top of the hero
    // stays visible for a moment. From here until waitTime it lies still but can be collected by
    // walking over it.
    if (timerUs_ < 300000) return;
    const std::optional<Vector3> centre = hooks.heroCenter ? hooks.heroCenter() : std::nullopt;
    if (!centre) return;
    if (timerUs_ > std::llround(static_cast<double>(waitTime) * 1e6)) {
        // The hero's own speed is added so that a drop gains on him even while he runs away: at
        // hero speed 5 it flies at 17 cells per second.
        const float speed = MOVESPEED + (hooks.heroMoveSpeed ? hooks.heroMoveSpeed() : 0.0f);
        const float step = speed * engine::Time::deltaTime();
        const Vector3 from = transform().localPosition();
        const float dx = centre->x - from.x, dy = centre->y - from.y;
        const float dist = std::sqrt(dx * dx + dy * dy);
        Vector3 to{centre->x, centre->y, 0};
        // Within one step of the centre the drop lands exactly on it. At 12 cells per second and
        // 60 fps a step is 0.2 cells, far more than the default contact distance of 0.03, so
        // without this it could jump back and forth past the hero.
        if (dist > step && dist > 0) to = {from.x + dx / dist * step, from.y + dy / dist * step, 0};
        transform().SetPosition(to);
    }
    // Read again after the move, so a drop that lands this frame is collected in the same frame.
    const Vector3 p = transform().position();
    const float ex = p.x - centre->x, ey = p.y - centre->y;
    if (!isHited && std::sqrt(ex * ex + ey * ey) < distance) HitHero();
}

void DropSozai::HitHero() {
    if (isHited) return;
    if (SoundManager* s = SoundManager::Instance()) s->PlayBattleSE(3);
    // Set before Credit, so that a hook called from there cannot lead to a second credit of the
    // same drop.
    isHited = true;
    Credit(dropSyurui, sozaiNumber, amount);
    engine::GameObject::Destroy(gameObject());
}

// Without a save model or master data it returns quietly, though HitHero still destroys the drop.
// A found row returns from inside its case; only a missing table or row breaks out to the warning
// at the end.
void DropSozai::Credit(int syurui, int n, int amount) {
    SaveModel* save = SaveModel::Instance();
    ResourcesMaster* rm = ResourcesMaster::Instance();
    if (!save || !rm) return;
    SaveSlot& slot = save->GetNowSaveSlot();
    switch (syurui) {
        case Sozai:
            if (const SozaiData* r = Row(rm->sozaiTable, n)) return CreditSozai(slot, *r, n, amount);
            break;
        case Item:
            if (const ItemData* r = Row(rm->itemTable, n)) return CreditItem(slot, *r, n, amount);
            break;
        case Accessory:
            if (const AccessoryData* r = Row(rm->accessoryTable, n)) return CreditAccessory(slot, *r, n, amount);
            break;
        case Fish:
            if (const FishSozaiData* r = Row(rm->fishTable, n)) {
                // A fish changes nothing in the slot here; the pick-up only shows a notice with
                // its size, which is 0 when the hook is unset.
                const int size = hooks.fishGotSize ? hooks.fishGotSize() : 0;
                return Notice(FishText(r->fishName(), size), r->FishSprite(), 5, amount);
            }
            break;
        default: return;  // a kind that credits nothing
    }
    spdlog::warn("drop: picked up {} {}, which names no table row: nothing credited", KindName(syurui), n);
}

}  // namespace game
