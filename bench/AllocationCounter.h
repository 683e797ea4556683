#pragma once
// Counts heap allocations by replacing the global allocation functions (malloc-backed on
// purpose). Every benchmark is a program of one file: include this in that file only, since
// the replacements may be defined once per program.
#include <atomic>
#include <cstdlib>
#include <new>

namespace benchalloc {
inline std::atomic<long long> count{0};
inline thread_local long long threadCount = 0;
// Allocations made since the program started, by every thread.
inline long long Allocations() { return count.load(std::memory_order_relaxed); }
// Those made by the calling thread since it started.
inline long long ThreadAllocations() { return threadCount; }
}  // namespace benchalloc

// GCC mistakes the malloc/free pair inside them for a mismatch once they are inlined.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    benchalloc::count.fetch_add(1, std::memory_order_relaxed);
    ++benchalloc::threadCount;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
