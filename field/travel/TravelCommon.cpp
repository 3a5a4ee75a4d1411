/*
 * Gives the travel code one place to reach the hub, the save, the field and the sounds. The
 * lookups are made anew at each call and allow for a missing object: a getter then returns null or
 * a default, and an action does nothing. FieldPlayable builds on FieldReady and VeilUp, and
 * HeroMayTouch on FieldPlayable, so a change to one reaches the others.
 */
#include "field/travel/TravelCommon.h"

#include "core/audio/SoundManager.h"
#include "core/save/SaveSlot.h"
#include "core/ui/CautionPanel.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/FrameHooks.h"
#include "core/ui/HeaderPanel.h"
#include "core/ui/LocalizationManager.h"
#include "core/ui/UiParts.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/runtime/GameObject.h"
#include "field/hero/Hero.h"
#include "field/map/MapMaster.h"
#include "field/stones/FieldHooks.h"
#include "field/stones/StoneManager.h"
#include "field/travel/TripRunner.h"
#include "field/travel/WarpMortionPanel.h"

namespace game::travel {

CommonCanvas* Hub() { return CommonCanvas::Instance(); }
SaveSlot* Slot() { return FrameHooks::Slot(); }
CommonSaveData* Common() { return FrameHooks::Common(); }

bool FieldReady() { return StoneManager::Instance() && StoneManager::Instance()->isStoneInited; }

namespace {
WarpMortionPanel* Veil() {
    CommonCanvas* hub = Hub();
    return hub ? hub->warpMortionPanel.Get() : nullptr;
}
}  // namespace

bool VeilUp() {
    WarpMortionPanel* v = Veil();
    return v && v->isUp();
}
void VeilUpNow() {
    if (WarpMortionPanel* v = Veil()) v->PanelInit();
}
void VeilDown() {
    if (WarpMortionPanel* v = Veil()) v->SelfClose();
}

// Veil and runner are asked separately, because after a map change the runner can be done while
// the veil is still up. A missing runner counts as no trip.
bool FieldPlayable() {
    if (!FieldReady() || VeilUp()) return false;
    TripRunner* r = TripRunner::Instance();
    return !(r && r->running());
}

bool HeroMayTouch(engine::Collider2D* other) {
    if (!other || !other->gameObject()->CompareTag("Hero")) return false;
    return FieldPlayable();
}

MapMaster* CurrentMap() { return StoneManager::Instance() ? StoneManager::Instance()->currentMap.Get() : nullptr; }

// The two numbers can differ during a trip: a gate trip from map 0 to map 3 writes 3 to the slot
// in its middle step, while this still gives 0 as long as the old field is the current map.
int CurrentMapNumber() {
    if (MapMaster* m = CurrentMap()) return m->mapNumber;
    SaveSlot* s = Slot();
    return s ? s->currentMapNumber : 0;
}

HeroStatusManager* HeroStatus() { return Hero::Instance() ? Hero::Instance()->heroStatusManager.Get() : nullptr; }

std::string CautionText(const std::string& key) { return uiparts::Caution(key); }
std::string HomeText(const std::string& key) { return uiparts::Home(key); }

void ShowCaution(const std::string& key) {
    CommonCanvas* hub = Hub();
    if (CautionPanel* c = hub ? hub->cautionPanel.Get() : nullptr) c->PanelInit(CautionText(key));
}

void SaveStoneData() {
    if (CommonCanvas* hub = Hub()) hub->SaveStoneData();
}
void GoToNextMap(int mapNum) {
    if (CommonCanvas* hub = Hub()) hub->GoToNextMap(mapNum);
}
void HeaderUpdate() {
    CommonCanvas* hub = Hub();
    if (HeaderPanel* h = hub ? hub->headerPanel.Get() : nullptr) h->HeaderUpdate();
}
void PlayBgm(int n) {
    if (SoundManager* s = SoundManager::Instance()) s->PlayBGM(n);
}
void SystemSe(int n) {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySystemSE(n);
}
void LongSe(int n) {
    if (SoundManager* s = SoundManager::Instance()) s->PlayLongSE(n);
}

engine::Vector2Int SurfaceCell(const MapMaster& map) { return map.DefaultHeroCell(); }

void MoveHeroInMap(engine::Vector2Int cell) {
    StoneManager* sm = StoneManager::Instance();
    // The window calls take no cell, so the order decides which surroundings they work on: the old
    // ones before the hero is moved, the new ones after.
    if (sm) sm->DisableStoneOfHeroArounds();
    if (auto& f = FieldHooks::Get().setHeroPos) f(static_cast<float>(cell.x), static_cast<float>(cell.y));
    if (sm) sm->CreateStoneOfHeroArounds();
}

std::string Join(const char* prefix, int64_t n) {
    std::string s = prefix;
    s.append(std::to_string(n));
    return s;
}

// The cast is unchecked, so a handle must point to an engine::Sprite. The picture is then fetched
// from the library by that sprite's path.
engine::SpritePtr SpriteOf(SpriteHandle handle) {
    const auto* s = static_cast<const engine::Sprite*>(handle);
    return s ? engine::SpriteLibrary::Load(s->path()) : nullptr;
}

}  // namespace game::travel
