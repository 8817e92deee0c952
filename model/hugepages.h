#pragma once

#include <cstddef>
#include <cstdint>
#ifdef __linux__
#include <sys/mman.h>
#endif

// Asks for the memory of a large block in huge pages, where the system has them for
// the asking: a document of 50 MB, or its scan, in pages of 4 KB costs a fault for
// every page. Before the block is first written.
inline void PreferHugePages([[maybe_unused]] const void* data, [[maybe_unused]] std::size_t bytes)
{
#ifdef __linux__
    constexpr std::uintptr_t kHugePage = 2 << 20;
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t end = begin + bytes;
    const std::uintptr_t first = (begin + kHugePage - 1) & ~(kHugePage - 1);
    if (end > first + kHugePage)
        madvise(reinterpret_cast<void*>(first), (end - first) & ~(kHugePage - 1), MADV_HUGEPAGE);
#endif
}
