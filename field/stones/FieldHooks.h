#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/runtime/Math.h"
#include "field/stones/StoneHitRules.h"

namespace game {

// What the field needs from systems built elsewhere (the hero, the screen hub, sound,
// the server client, the banner). Each is a replaceable function that its owner installs
// when it starts; tests install their own. An unset function does nothing (answers
// none / false / 0), except where a default is named.
struct FieldHooks {
    // The hero's world position. Default: the object tagged "Hero".
    std::function<std::optional<engine::Vector3>()> heroPosition;
    // Puts the hero and the camera on a cell. Default: moves the object tagged "Hero"
    // and the main camera (keeping the camera's z).
    std::function<void(float x, float y)> setHeroPos;
    // The light bonus of the drill in hand (0 without a drill).
    std::function<int()> drillLightAmount;
    // What a shuriken hit and a spirit hit roll against a stone's row (the hero's power
    // less the row's defence, times a normal or critical multiplier); nothing when unset.
    std::function<StoneHitRoll(const class StoneData&)> shurikenDamage;
    std::function<StoneHitRoll(const class StoneData&)> seireDamage;
    // The hero's values a hit of his drill reads (status, kill rates, hit count, drill
    // extras); none without a hero.
    std::function<std::optional<HeroHitValues>()> heroHitValues;
    // Damage to the hero (his defence applies); saturated to his intake's range.
    std::function<void(int64_t)> heroAddDamage;
    std::function<bool()> heroIsDead;
    // Where the hero's picture stands (projectiles aim there).
    std::function<std::optional<engine::Vector3>()> heroImagePosition;
    // The header's crystals and gold (the caption over the hero is showHeroText below).
    std::function<void()> headerUpdateAtk;
    // A destroyed stone's origin cell leaves the hero's target list.
    std::function<void(engine::Vector2Int)> removeHeroTarget;
    // The hub's boss warning shown (hidden through hideBossWarning).
    std::function<void()> showBossWarning;
    // The hub's message box (raw texts such as "error 55").
    std::function<void(const std::string&)> showMessage;
    // The hub: loading overlay and warp veil closing, boss warning hidden, a panel open.
    std::function<void()> closeLoadingPanel;
    std::function<void()> closeWarpVeil;
    std::function<void()> hideBossWarning;
    std::function<bool()> somePanelOpen;
    // The map-name banner and the header's map name.
    std::function<void(const std::string&)> showMapNameBanner;
    std::function<void(const std::string&)> headerMapName;
    // The header's coordinate display.
    std::function<void()> locateInit;
    // Sound and banner advert.
    std::function<void(int)> playBgm;
    std::function<void()> showAd;
    // The first registration with the game server (when it has never succeeded).
    std::function<void()> sendFirstData;
    std::function<void()> sendFishData;
    // The hero's status recomputed.
    std::function<void()> calculateCurrentStatus;
    // A fishing spot touched by the hero (the fishing rules decide what opens: the
    // fishing screen with a fishing drill in hand, else a line over the hero).
    std::function<void(int fishingPointIndex)> fishingPointTouched;
    // The line over the hero (HeroDisplayText.ShowText; stones' cautions too) and the
    // fishing screen for a spot of the current map (FishingPanel.PanelInit), which
    // fishingPointTouched leads to.
    std::function<void(const std::string&)> showHeroText;
    std::function<void(int fishingPointIndex)> openFishingPanel;
    // Device facts. Defaults: the platform's answers when it is linked, else "" / false.
    std::function<std::string()> applicationVersion;
    // Whether the texts the player reads are Japanese: the language the player chose,
    // the device's only when none is chosen (the app fills it with the string tables'
    // rule; the default asks the device).
    std::function<bool()> chosenLanguageJapanese;

    static FieldHooks& Get();
    // Every function back to its default.
    static void Reset();
};

}  // namespace game
