/*
 * Reads the shops' contents from one JSON file into lists that the rest of the game gets through
 * Get. FromJsonText checks each row by itself: a bad one is dropped and the others stay, while
 * SellSteps is taken whole or not at all. Text that is no JSON object gives default data. The
 * helpers Str, Whole and Rows turn missing or mistyped values into an empty string, nullopt or an
 * empty list, so parsing does not throw on them.
 */
#include "shop/store/ShopSceneData.h"

#include <spdlog/spdlog.h>

#include <fstream>
#include <optional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/config/Settings.h"

namespace game {

namespace {

// A number or null under the key counts as missing and gives the empty string.
std::string Str(const nlohmann::json& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A whole number in [lo, hi] under key, or nullopt (missing or out of range).
std::optional<int64_t> Whole(const nlohmann::json& o, const char* key, int64_t lo, int64_t hi) {
    auto it = o.find(key);
    // A number written with a fraction is no integer to the JSON library, so 5.0 is refused like a
    // missing key.
    if (it == o.end() || !it->is_number_integer()) return std::nullopt;
    const int64_t v = it->get<int64_t>();
    if (v < lo || v > hi) return std::nullopt;
    return v;
}

// Keeps the order and any duplicates of the array. With items true, [0, 3, 7] becomes [0, 7],
// since row 3 is unsold; with items false all three stay.
std::vector<int> Rows(const nlohmann::json& j, const char* key, const std::string& source, bool items) {
    std::vector<int> out;
    auto a = j.find(key);
    if (a == j.end() || !a->is_array()) return out;
    for (const auto& v : *a) {
        if (!v.is_number_integer() || v.get<int64_t>() < 0 || v.get<int64_t>() > 100'000) {
            spdlog::warn("{}: {} holds a row that is no table row; dropped", source, key);
            continue;
        }
        const int row = v.get<int>();
        if (items && ShopSceneData::IsUnsoldItem(row)) {
            spdlog::warn("{}: item {} has no effect and is not sold; dropped", source, row);
            continue;
        }
        out.push_back(row);
    }
    return out;
}

}  // namespace

// These numbers are item table rows. Rows applies the test only when its items flag is set, which
// FromJsonText does for BuffShop alone.
bool ShopSceneData::IsUnsoldItem(int itemRow) {
    switch (itemRow) {
        case 1:
        case 2:
        case 3:
        case 14:
        case 15:
        case 18: return true;
        default: return false;
    }
}

ShopSceneData ShopSceneData::FromJsonText(const std::string& text, const std::string& source) {
    ShopSceneData d;
    // The false turns off exceptions: broken text comes back as a discarded value, which the next
    // check catches.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        spdlog::error("{}: not a JSON object; the shops are empty", source);
        return d;
    }
    if (auto p = j.find("Products"); p != j.end() && p->is_array()) {
        for (const auto& o : *p) {
            if (!o.is_object()) continue;
            KakinItem k;
            k.catalogId = Str(o, "catalogId");
            k.appleId = Str(o, "appleId");
            k.googleId = Str(o, "googleId");
            auto amount = Whole(o, "amount", 0, 1'000'000);
            auto free = Whole(o, "freeAmount", 0, 1'000'000);
            // Both amounts must be present, even when one is 0; a product with amount 100 and no
            // freeAmount is dropped.
            if (!amount || !free || !engine::StoreService::ParseType(Str(o, "productType"), &k.productType)) {
                spdlog::warn("{}: product \"{}\" needs amounts of 0 to 1,000,000 and a product type; dropped", source, k.catalogId);
                continue;
            }
            k.amount = static_cast<int>(*amount);
            k.freeAmount = static_cast<int>(*free);
            d.products.push_back(std::move(k));
        }
    }
    d.buffItems = Rows(j, "BuffShop", source, true);
    d.rareItems = Rows(j, "RareItemShop", source, false);
    d.skins = Rows(j, "SkinShop", source, false);
    if (auto m = j.find("MaterialShop"); m != j.end() && m->is_array()) {
        for (const auto& o : *m) {
            // An entry that is no object gives nullopt three times and so falls into the same
            // warning as a bad value.
            auto num = o.is_object() ? Whole(o, "sozaiNum", 0, 100'000) : std::nullopt;
            auto value = o.is_object() ? Whole(o, "value", 1, 1'000'000) : std::nullopt;
            auto amount = o.is_object() ? Whole(o, "amount", 1, 1'000'000) : std::nullopt;
            if (!num || !value || !amount) {
                spdlog::warn("{}: a material row needs sozaiNum, a value and an amount above 0; dropped", source);
                continue;
            }
            d.materials.push_back({static_cast<int>(*num), static_cast<int>(*value), static_cast<int>(*amount)});
        }
    }
    if (auto g = j.find("GoldShop"); g != j.end() && g->is_array()) {
        for (const auto& o : *g) {
            auto value = o.is_object() ? Whole(o, "value", 1, 1'000'000) : std::nullopt;
            // addAmount stays a 64-bit number all the way, so it is not cast to int like value.
            auto add = o.is_object() ? Whole(o, "addAmount", 1, INT64_MAX / 4) : std::nullopt;
            if (!value || !add) {
                spdlog::warn("{}: a gold row needs a value and an addAmount above 0; dropped", source);
                continue;
            }
            d.gold.push_back({static_cast<int>(*value), *add});
        }
    }
    // A missing key leaves the default steps without a warning; only a key with bad content is
    // logged.
    if (auto s = j.find("SellSteps"); s != j.end()) {
        std::vector<int64_t> read;
        if (s->is_array()) {
            for (const auto& v : *s) {
                if (v.is_number_integer() && v.get<int64_t>() > 0 && v.get<int64_t>() <= INT32_MAX) read.push_back(v.get<int64_t>());
            }
        }
        // Comparing the sizes shows whether any step was skipped: [10, 0, 30] reads two of three,
        // so the whole list is refused. An empty array or a non-array leaves read empty.
        if (read.empty() || read.size() != s->size()) {
            spdlog::warn("{}: SellSteps needs whole steps above 0; the built-in steps are used", source);
        } else {
            d.sellSteps = std::move(read);
        }
    }
    return d;
}

const ShopSceneData& ShopSceneData::Get() {
    // The static runs its initializer once, on the first call, so later changes to the file have
    // no effect in this run and the returned reference stays valid. The settings' dataDir must be
    // set before that first call.
    static const ShopSceneData data = [] {
        const std::string path = engine::Settings::Get().dataDir + "/scenes/shops.json";
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            spdlog::error("{}: missing; the shops are empty", path);
            return ShopSceneData{};
        }
        std::stringstream ss;
        ss << in.rdbuf();
        return FromJsonText(ss.str(), path);
    }();
    return data;
}

}  // namespace game
