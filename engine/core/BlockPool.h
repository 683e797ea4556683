#pragma once
#include <cstddef>
#include <new>

namespace mw::detail {

// Small blocks for what a running game makes and frees again and again (a task's coroutine
// frame, its entry and its status: a few for every chance of a match). Freed blocks are kept
// per size, in steps of 64 bytes up to 2 KB, and handed out again, so once a scene has run its
// busiest moment it no longer reaches the heap. Larger requests go to the heap. Each thread
// has its own blocks; they are given back to the heap when the thread ends. Under the address
// sanitizer every request goes to the heap, so it still sees each block's lifetime.
void* PoolAllocate(std::size_t bytes);
void PoolFree(void* block, std::size_t bytes) noexcept;
// False when every request goes to the heap (address-sanitised builds).
bool PoolKeepsBlocks();

// For std::allocate_shared and the like.
template <class T>
struct PoolAllocator {
    using value_type = T;
    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(PoolAllocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { PoolFree(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace mw::detail
