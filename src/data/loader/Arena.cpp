#include "data/loader/Arena.h"

#include <algorithm>
#include <cstring>

namespace tarn {
namespace {

// Blocks grow with the table, so that the many small tables waste little.
constexpr size_t kSmallestBlock = 256;
constexpr size_t kLargestBlock = 64 * 1024;

}  // namespace

const void* Arena::copy(const void* bytes, size_t size, size_t alignment) {
    if (size == 0) return nullptr;
    size_t start = (m_used + alignment - 1) & ~(alignment - 1);
    if (start + size > m_blockSize) {
        m_blockSize = std::max(size, std::clamp(m_held / 2, kSmallestBlock, kLargestBlock));
        m_blocks.push_back(std::make_unique_for_overwrite<std::byte[]>(m_blockSize));
        m_held += m_blockSize;
        start = 0;
    }
    m_used = start + size;
    return std::memcpy(m_blocks.back().get() + start, bytes, size);
}

}  // namespace tarn
