// The memory of a table's texts and lists: taken piece by piece, never moved, freed as a whole.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace tarn {

class Arena {
public:
    /// A lasting copy of `size` bytes; `alignment` is a power of two.
    const void* copy(const void* bytes, size_t size, size_t alignment);
    size_t bytesHeld() const { return m_held; }

private:
    std::vector<std::unique_ptr<std::byte[]>> m_blocks;
    size_t m_blockSize = 0;  ///< of the last block
    size_t m_used = 0;       ///< of the last block
    size_t m_held = 0;
};

}  // namespace tarn
