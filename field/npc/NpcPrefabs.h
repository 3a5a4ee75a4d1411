#pragma once
// The map templates of the NPCs, gifts and the review point.
#include <string>

namespace game {

class NpcPrefabs {
public:
    static inline const std::string TALK = "TalkNpc";
    static inline const std::string MUSHROOM = "MushroomNpc";
    static inline const std::string GIANT = "GiantNpc";
    static inline const std::string MOON_ROCK = "MoonRockNpc";
    static inline const std::string BANK = "BankNpc";
    static inline const std::string SWORD = "VaultSwordNpc";
    static inline const std::string SWORD_1000 = "VaultSwordNpc1000";
    static inline const std::string PRESENT = "VaultPresent";
    static inline const std::string MOON_ROCK_PATCH = "MoonRockPatch";
    static inline const std::string KINEN = "KinenEvent";
    static inline const std::string REVIEW = "ReviewPoint";
    // Registers the templates not registered yet.
    static void Register();
};

}  // namespace game
