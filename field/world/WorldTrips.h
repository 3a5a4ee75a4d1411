#pragma once
// The trip table's rows of the elf, the vault portal, the under-map entrance and the race
// courses.
#include <string>

namespace game {

struct WorldTrips {
    static inline const std::string ELF = "elf warp";
    static inline const std::string VAULT = "vault portal";
    static inline const std::string UNDER_MAP = "under-map";
    static inline const std::string COURSE = "course entry";
    static inline const std::string RACE_STOP = "course stop";
    static inline const std::string RACE_RESULT = "course result";

    // Adds the rows (again after a table reset).
    static void AddRows();
};

}  // namespace game
