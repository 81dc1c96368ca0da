// A read-only run of cells or rows, with checked indexing.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tarn {

[[noreturn]] void failListIndex(int64_t index, int firstIndex, size_t size);

/// Points into a loaded table, and so stays valid for as long as the `Tables` service.
template <class T>
class List {
public:
    using value_type = T;
    using const_iterator = const T*;

    constexpr List() = default;
    constexpr List(const T* data, size_t size) : m_data(data), m_size(size) {}

    const T* data() const { return m_data; }
    const T* begin() const { return m_data; }
    const T* end() const { return m_data + m_size; }
    size_t size() const { return m_size; }
    int count() const { return static_cast<int>(m_size); }
    bool empty() const { return m_size == 0; }

    /// Counted from 0.
    const T& operator[](int64_t index) const { return checked(index, 0); }
    /// Counted from 1, as levels, slots and purchases are.
    const T& nth(int64_t position) const { return checked(position, 1); }
    bool hasNth(int64_t position) const { return position >= 1 && position <= count(); }
    /// For ladders whose last step goes on for ever.
    const T& nthOrLast(int64_t position) const { return position > count() ? back() : nth(position); }
    const T& front() const { return nth(1); }
    const T& back() const { return nth(count()); }

    bool contains(const T& value) const {
        for (const T& element : *this) {
            if (element == value) return true;
        }
        return false;
    }

private:
    const T& checked(int64_t index, int firstIndex) const {
        if (index < firstIndex || index - firstIndex >= count()) failListIndex(index, firstIndex, m_size);
        return m_data[index - firstIndex];
    }

    const T* m_data = nullptr;
    size_t m_size = 0;
};

}  // namespace tarn
