#pragma once
// The persistent screen hub: one field per shared panel, the pause flag, the map change
// and the start of the play-time clock. Present from the load scene on.
#include <chrono>
#include <functional>
#include <string>

#include "core/util/SingleInstance.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"

namespace game {

class LoadingPanel;
class TextWindowPanel;
class YesNoPanel;
class ProgressPanel;
class CautionPanel;
class HeaderPanel;
// Panels built by other parts of the game; their fields stay empty until they exist.
class MapNameAnimation;
class AccePresetParent;
class CampPanel;
class SozaiPanel;
class SozaiDiscPanel;
class FishDiscPanel;
class ItemPanel;
class ItemConfirmPanel;
class SozaiSellPanel;
class HeroDeadPanel;
class FuriwakePanel;
class AccessoryPanel;
class StatusPanel;
class BombPanel;
class ArtifactPanel;
class CreateEnchantPanel;
class DrillDeletePanel;
class WarpSelectPanel;
class WarpMortionPanel;
class ElfPanel;
class UnderMapPanel;
class BankPanel;
class KakinShopPanel;
class BuffShopPanel;
class RareItemShopPanel;
class GoldShopPanel;
class MaterialShopPanel;
class SkinShopPanel;
class FishingPanel;
class GatePanel;
class BackHomeKaidanPanel;
class GachaEffectPanel;
class DrillPanel;
class DrillCreatePanel;
class DrillEnchantPanel;
class DrillTenkePanel;
class DrillCreateSelectPanel;
class DrillGetPanel;
class DrillStatusUIPanel;
class DrillAwakenPanel;
class DrillRepairPanel;
class WorkshopMenuPanel;
class KegarePanel;
class DrillEnchantResultPanel;
class DrillEnchantSozaiSelectPanel;
class EnchantDeletePanel;
class AddEnchantPanel;
class TimeAtkPanel;
class TakeOverPanel;
class ShopSelectPanel;
class RareItemPanel;
class BossPanel;
class SoubiPanel;
class FishSozaiPanel;
class MiniMapPanel;

class CommonCanvas : public engine::Component, public SingleInstance<CommonCanvas> {
public:
    engine::Ref<engine::GameObject> parentObject;
    engine::Ref<engine::GameObject> noneFrontParentObject;
    engine::Ref<LoadingPanel> loadingPanel;
    engine::Ref<engine::GameObject> loadObject;
    engine::Ref<MapNameAnimation> mapNameAnimation;
    engine::Ref<engine::GameObject> bossNearEffectObject;
    engine::Ref<AccePresetParent> accePresetParent;
    engine::Ref<HeaderPanel> headerPanel;
    engine::Ref<CampPanel> campPanel;
    engine::Ref<SozaiPanel> sozaiPanel;
    engine::Ref<SozaiDiscPanel> sozaiDiscPanel;
    engine::Ref<FishDiscPanel> fishDiscPanel;
    engine::Ref<ItemPanel> itemPanel;
    engine::Ref<ItemConfirmPanel> itemConfirmPanel;
    engine::Ref<RareItemPanel> rareItemPanel;
    engine::Ref<SozaiSellPanel> sozaiSellPanel;
    engine::Ref<HeroDeadPanel> heroDeadPanel;
    engine::Ref<FuriwakePanel> furiwakePanel;
    engine::Ref<AccessoryPanel> accessoryPanel;
    engine::Ref<StatusPanel> statusPanel;
    engine::Ref<BombPanel> bombPanel;
    engine::Ref<ArtifactPanel> artifactPanel;
    engine::Ref<CreateEnchantPanel> createEnchantPanel;
    engine::Ref<DrillDeletePanel> drillDeletePanel;
    engine::Ref<WarpSelectPanel> warpSelectPanel;
    engine::Ref<WarpMortionPanel> warpMortionPanel;
    engine::Ref<ElfPanel> elfPanel;
    engine::Ref<UnderMapPanel> underMapPanel;
    engine::Ref<BankPanel> bankPanel;
    engine::Ref<KakinShopPanel> kakinShopPanel;
    engine::Ref<BuffShopPanel> buffShopPanel;
    engine::Ref<RareItemShopPanel> rareItemShopPanel;
    engine::Ref<GoldShopPanel> goldShopPanel;
    engine::Ref<MaterialShopPanel> materialShopPanel;
    engine::Ref<SkinShopPanel> skinShopPanel;
    engine::Ref<FishingPanel> fishingPanel;
    engine::Ref<GatePanel> gatePanel;
    engine::Ref<CautionPanel> cautionPanel;
    engine::Ref<BackHomeKaidanPanel> backHomeKaidanPanel;
    engine::Ref<GachaEffectPanel> gachaEffectPanel;
    engine::Ref<DrillPanel> drillPanel;
    engine::Ref<DrillCreatePanel> drillCreatePanel;
    engine::Ref<DrillEnchantPanel> drillEnchantPanel;
    engine::Ref<DrillTenkePanel> drillTenkePanel;
    engine::Ref<DrillCreateSelectPanel> drillCreateSelectPanel;
    engine::Ref<DrillGetPanel> drillGetPanel;
    engine::Ref<DrillStatusUIPanel> drillStatusUIPanel;
    // The workshop's awakening and repair panels and the menu that leads to
    // the drill list and the creation list (scene data: the hub's menu bar opens it).
    engine::Ref<DrillAwakenPanel> drillAwakenPanel;
    engine::Ref<DrillRepairPanel> drillRepairPanel;
    engine::Ref<WorkshopMenuPanel> workshopMenuPanel;
    // The enchant workshop's purification, attaching result and material choice.
    engine::Ref<KegarePanel> kegarePanel;
    engine::Ref<DrillEnchantResultPanel> drillEnchantResultPanel;
    engine::Ref<DrillEnchantSozaiSelectPanel> drillEnchantSozaiSelectPanel;
    engine::Ref<EnchantDeletePanel> enchantDeletePanel;
    engine::Ref<AddEnchantPanel> addEnchantPanel;
    engine::Ref<TimeAtkPanel> timeAtkPanel;
    engine::Ref<TextWindowPanel> textWindowPanel;
    engine::Ref<YesNoPanel> yesNoPanel;
    engine::Ref<ProgressPanel> progressPanel;
    // The template of the guide (a prefab name).
    std::string discriptionsPanelPrefab = "DiscriptionsPanel";
    engine::Ref<TakeOverPanel> takeOverPanel;
    engine::Ref<engine::GameObject> adFrame;
    // The shop hub (the shopkeeper and the menu bar open it).
    engine::Ref<ShopSelectPanel> shopSelectPanel;
    // The collection lists: bosses and equipment over the status menu, the fish
    // collection over the status menu and the fishing screen.
    engine::Ref<BossPanel> bossPanel;
    engine::Ref<SoubiPanel> soubiPanel;
    engine::Ref<FishSozaiPanel> fishSozaiPanel;
    // The minimap (opened by the header's minimap button).
    engine::Ref<MiniMapPanel> miniMapPanel;

    // The pause: while the hub's flag is set, the field's per-frame behaviours do nothing.
    // The flag is the hub's own, so it goes with it; with no hub (the title scene) the
    // field is never paused. The test setter acts on the hub there is, if any.
    static bool isSomeThingPanelOpen();
    static void SetSomeThingPanelOpenForTests(bool v);

    std::chrono::system_clock::time_point startTime{};

    void Awake() override;
    void OnDestroy() override;

    void SomeThingPanelOpen();
    void SomeThingPanelClose();
    // The pause of a panel that hides the field but may open over another panel: it sets
    // the pause when the field is running (true: this call set it) and leaves a pause it
    // found alone. The panel hands the answer back on closing, so that it lifts only a
    // pause it set.
    bool TakePause();
    void ReturnPause(bool taken);
    void GoToNextMap(int mapNum);
    void GoToNextMap_NoneSound(int mapNum);
    void CommonInit();
    void CreateDiscriptionPanel();
    // The save around trips, panels and quitting; done (optional) runs when the map
    // file and the save document are written.
    void SaveStoneData(std::function<void()> done = {});
    // The save through the hub's StoneDataSaver (FrameHooks::saveStoneData's default).
    void SaveWithStoneDataSaver(std::function<void()> done);

private:
    bool panelOpen_ = false;
    void ChangeMap(int mapNum, bool withSound);
    static engine::Routine WhenWritesDone(std::function<void()> done);
};

}  // namespace game
