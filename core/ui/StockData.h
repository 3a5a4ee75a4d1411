#pragma once
#include <string>

namespace game {

// One queued notice.
struct StockData {
    std::string contentName;
    const void* contentImage = nullptr;  // sprite handle
    int colorNum = 0;
};

}  // namespace game
