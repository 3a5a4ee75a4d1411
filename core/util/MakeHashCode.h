#pragma once

namespace game {

// The non-zero random identity of an owned drill.
class MakeHashCode {
public:
    // A 32-bit hash of a new random identifier, drawn again while it is 0. The slot's
    // MakeUniqueDrillId also draws again while an owned drill has it.
    static int GenerateValidHashCode();
};

}  // namespace game
