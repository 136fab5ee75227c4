#pragma once

#include <cstddef>

namespace zkocore {

/// A hint for a fresh block of some megabytes that will be written whole, such as a frame: with large pages its
/// first write takes far fewer page faults. The content and the way to free the block stay the same.
void PreferLargePages(void* inBlock, std::size_t inSize);

} // namespace zkocore
