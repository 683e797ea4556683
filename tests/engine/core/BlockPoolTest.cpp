#include "engine/core/BlockPool.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <vector>

using namespace mw::detail;

// A freed block comes back for the next request of its size step (64 bytes), never for
// another step; blocks handed out at once never overlap; large requests still work.
TEST(BlockPoolTest, FreedBlocksServeTheirSizeAgainAndNeverOverlap) {
    if (!PoolKeepsBlocks()) GTEST_SKIP() << "address-sanitised build: every block comes from the heap";
    void* a = PoolAllocate(100);
    PoolFree(a, 100);
    EXPECT_EQ(PoolAllocate(128), a);  // 100 and 128 share the 65..128 step
    void* b = PoolAllocate(100);
    EXPECT_NE(b, a);
    PoolFree(b, 100);
    void* other = PoolAllocate(200);  // the next step up does not take it
    EXPECT_NE(other, b);
    PoolFree(other, 200);
    PoolFree(a, 128);

    std::vector<void*> held;
    std::set<char*> starts;
    for (int i = 0; i < 50; ++i) {
        void* p = PoolAllocate(64);
        std::memset(p, i, 64);  // each is writable over its whole size
        held.push_back(p);
        starts.insert(static_cast<char*>(p));
    }
    ASSERT_EQ(starts.size(), held.size());
    for (auto it = starts.begin(); std::next(it) != starts.end(); ++it) EXPECT_GE(*std::next(it) - *it, 64);
    for (void* p : held) PoolFree(p, 64);

    void* big = PoolAllocate(10000);
    std::memset(big, 0, 10000);
    PoolFree(big, 10000);
    PoolFree(nullptr, 64);
}

TEST(BlockPoolTest, SharedObjectsMadeWithThePoolAllocatorLiveAndGoAsUsual) {
    struct Counted {
        int* count;
        explicit Counted(int* c) : count(c) { ++*count; }
        ~Counted() { --*count; }
    };
    int alive = 0;
    {
        auto a = std::allocate_shared<Counted>(PoolAllocator<Counted>(), &alive);
        auto b = a;
        EXPECT_EQ(alive, 1);
    }
    EXPECT_EQ(alive, 0);
}
