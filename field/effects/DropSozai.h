#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Seam.h"

namespace game {

// One dropped thing on the field: it waits, then flies to the hero and, on reaching
// him, is credited to the save slot with a sound and a pick-up notice. Made by
// DropSozaiManager::CreateDropSozai (Install() connects the two).
class DropSozai : public engine::Component {
public:
    enum Syurui {
        Sozai = 0,
        Item = 1,
        Accessory = 2,
        Fish = 5
    };
    static constexpr const char* kTemplate = "DropSozai";
    static constexpr float MOVESPEED = 12.0f;
    // The icon's side at scale 1, in cells.
    static constexpr float kIconSize = 0.4f;
    static constexpr int kOverflowAccessory = 29;  // turns materials beyond the limit into gold

    float distance = 0.03f;
    float waitTime = 1.2f;
    engine::Ref<engine::SpriteRenderer> sozaiImage;
    int sozaiNumber = -1;
    int dropSyurui = 0;
    bool isHited = false;
    int amount = 0;

    // What drops need of the hero and of screens built elsewhere.
    struct Hooks {
        // The point drops fly to. Default: the object tagged "Hero" plus half a cell.
        engine::Seam<std::optional<engine::Vector3>()> heroCenter{"DropSozai::hooks.heroCenter"};
        // The hero's move speed in cells per second (0 when unset).
        engine::Seam<float()> heroMoveSpeed{"DropSozai::hooks.heroMoveSpeed"};
        // The caption over the hero.
        engine::Seam<void(const std::string&)> showHeroText{"DropSozai::hooks.showHeroText"};
        // The size of the fish just caught, in hundredths of a centimetre.
        engine::Seam<int()> fishGotSize{"DropSozai::hooks.fishGotSize"};
    };
    static Hooks hooks;
    static void ResetHooks();

    // Registers the template and makes DropSozaiManager initialise its drops with this.
    static void Install();

    void SozaiInit(int syurui, int sozaiNum, int amount);
    void Update() override;
    void HitHero();

    // Seconds since the drop was made (counted in whole microseconds, so that 0.3 s at
    // 60 fps is 18 frames).
    float timer() const { return static_cast<float>(static_cast<double>(timerUs_) / 1e6); }
    // min(6, amount / 10 + 1), in floats.
    static float IconScale(int amount);
    // Credits one pick-up to the current slot (also what HitHero does after its sound).
    static void Credit(int syurui, int number, int amount);
    // "Name 35.20cm" for a fish of 3520 hundredths of a centimetre.
    static std::string FishText(const std::string& name, int gotSize);

private:
    int64_t timerUs_ = 0;
};

}  // namespace game
