/*
 * Asks Linux to back the whole 2 MiB pages inside a block with huge pages.
 */
#include <zkocore/Memory.h>

#include <sys/mman.h>

#include <memory>

namespace zkocore {

void PreferLargePages(void* inBlock, std::size_t inSize)
{
    constexpr std::size_t kLargePage = std::size_t{2} << 20;
    // std::align also advances inBlock and shrinks inSize: 5 MiB starting 1 MiB past a boundary
    // become 4 MiB.
    if (std::align(kLargePage, kLargePage, inBlock, inSize) != nullptr)
        madvise(inBlock, inSize - inSize % kLargePage, MADV_HUGEPAGE);
}

} // namespace zkocore
