#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/runtime/Math.h"
#include "engine/runtime/Seam.h"
#include "field/stones/StoneHitRules.h"

namespace game {

// What the field needs from systems built elsewhere (the hero, the screen hub, sound,
// the server client, the banner). Each is a replaceable function that its owner installs
// when it starts; tests install their own. An unset function does nothing (answers
// none / false / 0), except where a default is named.
struct FieldHooks {
    // The hero's world position. Default: the object tagged "Hero".
    engine::Seam<std::optional<engine::Vector3>()> heroPosition{"FieldHooks.heroPosition"};
    // Puts the hero and the camera on a cell. Default: moves the object tagged "Hero"
    // and the main camera (keeping the camera's z).
    engine::Seam<void(float x, float y)> setHeroPos{"FieldHooks.setHeroPos"};
    // The light bonus of the drill in hand (0 without a drill).
    engine::Seam<int()> drillLightAmount{"FieldHooks.drillLightAmount"};
    // What a shuriken hit and a spirit hit roll against a stone's row (the hero's power
    // less the row's defence, times a normal or critical multiplier); nothing when unset.
    engine::Seam<StoneHitRoll(const class StoneData&)> shurikenDamage{"FieldHooks.shurikenDamage"};
    engine::Seam<StoneHitRoll(const class StoneData&)> seireDamage{"FieldHooks.seireDamage"};
    // The hero's values a hit of his drill reads (status, kill rates, hit count, drill
    // extras); none without a hero.
    engine::Seam<std::optional<HeroHitValues>()> heroHitValues{"FieldHooks.heroHitValues"};
    // Damage to the hero (his defence applies); saturated to his intake's range.
    engine::Seam<void(int64_t)> heroAddDamage{"FieldHooks.heroAddDamage"};
    engine::Seam<bool()> heroIsDead{"FieldHooks.heroIsDead"};
    // Where the hero's picture stands (projectiles aim there).
    engine::Seam<std::optional<engine::Vector3>()> heroImagePosition{"FieldHooks.heroImagePosition"};
    // The header's crystals and gold (the caption over the hero is showHeroText below).
    engine::Seam<void()> headerUpdateAtk{"FieldHooks.headerUpdateAtk"};
    // A destroyed stone's origin cell leaves the hero's target list.
    engine::Seam<void(engine::Vector2Int)> removeHeroTarget{"FieldHooks.removeHeroTarget"};
    // The hub's boss warning shown (hidden through hideBossWarning).
    engine::Seam<void()> showBossWarning{"FieldHooks.showBossWarning"};
    // The hub's message box (raw texts such as "error 55").
    engine::Seam<void(const std::string&)> showMessage{"FieldHooks.showMessage"};
    // The hub: loading overlay and warp veil closing, boss warning hidden, a panel open.
    engine::Seam<void()> closeLoadingPanel{"FieldHooks.closeLoadingPanel"};
    engine::Seam<void()> closeWarpVeil{"FieldHooks.closeWarpVeil"};
    engine::Seam<void()> hideBossWarning{"FieldHooks.hideBossWarning"};
    engine::Seam<bool()> somePanelOpen{"FieldHooks.somePanelOpen"};
    // The map-name banner and the header's map name.
    engine::Seam<void(const std::string&)> showMapNameBanner{"FieldHooks.showMapNameBanner"};
    engine::Seam<void(const std::string&)> headerMapName{"FieldHooks.headerMapName"};
    // The header's coordinate display.
    engine::Seam<void()> locateInit{"FieldHooks.locateInit"};
    // Sound and banner advert.
    engine::Seam<void(int)> playBgm{"FieldHooks.playBgm"};
    engine::Seam<void()> showAd{"FieldHooks.showAd"};
    // The first registration with the game server (when it has never succeeded).
    engine::Seam<void()> sendFirstData{"FieldHooks.sendFirstData"};
    engine::Seam<void()> sendFishData{"FieldHooks.sendFishData"};
    // The hero's status recomputed.
    engine::Seam<void()> calculateCurrentStatus{"FieldHooks.calculateCurrentStatus"};
    // A fishing spot touched by the hero (the fishing rules decide what opens: the
    // fishing screen with a fishing drill in hand, else a line over the hero).
    engine::Seam<void(int fishingPointIndex)> fishingPointTouched{"FieldHooks.fishingPointTouched"};
    // The line over the hero (HeroDisplayText.ShowText; stones' cautions too) and the
    // fishing screen for a spot of the current map (FishingPanel.PanelInit), which
    // fishingPointTouched leads to.
    engine::Seam<void(const std::string&)> showHeroText{"FieldHooks.showHeroText"};
    engine::Seam<void(int fishingPointIndex)> openFishingPanel{"FieldHooks.openFishingPanel"};
    // Device facts. Defaults: the platform's answers when it is linked, else "" / false.
    engine::Seam<std::string()> applicationVersion{"FieldHooks.applicationVersion"};
    // Whether the texts the player reads are Japanese: the language the player chose,
    // the device's only when none is chosen (the app fills it with the string tables'
    // rule; the default asks the device).
    engine::Seam<bool()> chosenLanguageJapanese{"FieldHooks.chosenLanguageJapanese"};

    static FieldHooks& Get();
    // Every function back to its default.
    static void Reset();
};

}  // namespace game
