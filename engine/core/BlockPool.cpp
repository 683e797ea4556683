#include "engine/core/BlockPool.h"

#include <array>
#include <vector>

namespace mw::detail {

#if defined(__SANITIZE_ADDRESS__)
#define MW_POOL_BLOCKS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MW_POOL_BLOCKS 0
#endif
#endif
#ifndef MW_POOL_BLOCKS
#define MW_POOL_BLOCKS 1
#endif

namespace {

#if MW_POOL_BLOCKS
constexpr std::size_t kStep = 64;
constexpr std::size_t kClasses = 32;  // up to 2 KB

struct Pool {
    std::array<std::vector<void*>, kClasses> free;
    ~Pool();
};

// Set once the thread's pool is gone (trivially destroyed, so it outlives the pool): blocks
// freed after that go straight back to the heap.
thread_local bool poolGone = false;
thread_local Pool pool;

Pool::~Pool() {
    poolGone = true;
    for (auto& list : free)
        for (void* block : list) ::operator delete(block);
}

std::size_t ClassOf(std::size_t bytes) { return bytes == 0 ? 0 : (bytes - 1) / kStep; }
#endif

}  // namespace

bool PoolKeepsBlocks() { return MW_POOL_BLOCKS != 0; }

void* PoolAllocate(std::size_t bytes) {
#if MW_POOL_BLOCKS
    const std::size_t c = ClassOf(bytes);
    if (c < kClasses && !poolGone) {
        auto& list = pool.free[c];
        if (!list.empty()) {
            void* block = list.back();
            list.pop_back();
            return block;
        }
        return ::operator new((c + 1) * kStep);
    }
#endif
    return ::operator new(bytes);
}

void PoolFree(void* block, [[maybe_unused]] std::size_t bytes) noexcept {
    if (!block) return;
#if MW_POOL_BLOCKS
    const std::size_t c = ClassOf(bytes);
    if (c < kClasses && !poolGone) {
        try {
            pool.free[c].push_back(block);
            return;
        } catch (...) {
            // no room to note it: it goes back to the heap
        }
    }
#endif
    ::operator delete(block);
}

}  // namespace mw::detail
