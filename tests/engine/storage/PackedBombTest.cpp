// A small store file whose packed value inflates far past what a read takes: the unpack
// stops at the read's limit, so the cost is bounded by the limit, not by the bomb.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <nlohmann/json.hpp>

#include "engine/crypto/Crypto.h"
#include "engine/storage/SaveStore.h"

namespace {

// The largest single allocation made while `watching` is on.
std::atomic<bool> watching{false};
std::atomic<size_t> largest{0};

}  // namespace

// The replaced pair below is malloc and free throughout; GCC sees the free inlined into
// deletes of memory it takes for the library's own new.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(size_t n) {
    if (watching.load(std::memory_order_relaxed)) {
        size_t seen = largest.load(std::memory_order_relaxed);
        while (n > seen && !largest.compare_exchange_weak(seen, n)) {
        }
    }
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

namespace {

namespace fs = std::filesystem;

constexpr size_t kInflated = 64u << 20;  // more than a read of the save takes, less than the store's own cap
constexpr size_t kLimit = 16u << 20;

size_t LargestAllocationDuring(const std::function<void()>& f) {
    largest = 0;
    watching = true;
    f();
    watching = false;
    return largest;
}

TEST(PackedBombTest, TheUnpackStopsAtTheReadsLimit) {
    const fs::path dir = fs::temp_directory_path() / ("velmora-bomb-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    std::string packed;
    {
        const std::string spaces(kInflated, ' ');
        packed = engine::crypto::Base64Encode(
            engine::crypto::Gzip(reinterpret_cast<const uint8_t*>(spaces.data()), spaces.size(), 9));
    }
    ASSERT_LT(packed.size(), 128u * 1024);  // a small file
    {
        engine::SaveStore make(dir.string());  // creates the folder
        nlohmann::json file = {{"v", {{"gz", packed}}}};
        std::ofstream(dir / "bomb.es3", std::ios::binary) << file.dump();
    }
    engine::SaveStore store(dir.string());
    // Refused under the limit, having built no more than the limit (the output buffer
    // grows by doubling, so at most twice it) instead of the 64 MB.
    EXPECT_LE(LargestAllocationDuring([&] { EXPECT_FALSE(store.IsReadable("bomb.es3", kLimit)); }), 2 * kLimit + (1u << 20));
    EXPECT_LE(LargestAllocationDuring([&] { EXPECT_FALSE(store.Load("bomb.es3", "v", kLimit)); }), 1u << 20)
        << "a value refused under a limit is not unpacked again for the same limit";
    EXPECT_FALSE(store.Load("bomb.es3", "v", kLimit / 2));
    // A read that takes more (the store's own cap) gets the whole value: the fixture is a
    // real bomb, and the refusal above was the limit's.
    auto whole = store.Load("bomb.es3", "v");
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->size(), kInflated);
    EXPECT_TRUE(store.IsReadable("bomb.es3"));
    // Once unpacked, a read under the lower limit is still refused.
    EXPECT_FALSE(store.Load("bomb.es3", "v", kLimit));
    fs::remove_all(dir);
}

}  // namespace
