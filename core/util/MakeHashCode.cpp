#include "core/util/MakeHashCode.h"

#include <cstdint>
#include <cstring>

#include "engine/crypto/Crypto.h"

namespace game {

int MakeHashCode::GenerateValidHashCode() {
    for (;;) {
        // A version 4 identifier: 16 random bytes with the version and variant bits set.
        // A failing source throws: no identity is made from nothing.
        engine::crypto::Bytes id = engine::crypto::RandomBytes(16);
        id[6] = static_cast<uint8_t>((id[6] & 0x0F) | 0x40);
        id[8] = static_cast<uint8_t>((id[8] & 0x3F) | 0x80);
        // Its 32-bit hash: the four words folded together.
        uint32_t h = 0;
        for (int w = 0; w < 4; ++w) {
            uint32_t word;
            std::memcpy(&word, id.data() + 4 * w, 4);
            h ^= word;
        }
        int32_t value;
        std::memcpy(&value, &h, 4);
        if (value != 0) return value;
    }
}

}  // namespace game
