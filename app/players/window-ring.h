#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace movara {

/// The sliding window of classifier rows as one flat float array: each row is written twice, at its slot and
/// one window further on, so the rows oldest first always lie side by side and a frame allocates nothing.
class WindowRing {
public:
    /// Empties the ring and makes it hold `rows` rows of `width` values.
    void reshape(size_t rows, size_t width);
    void clear();
    /// Appends a row of `width` values, dropping the oldest once the ring is full.
    void push(std::span<const double> row, bool valid);

    size_t size() const { return m_count; }
    bool full() const { return m_rows > 0 && m_count == m_rows; }
    size_t width() const { return m_width; }
    /// The rows held, oldest first, row after row.
    std::span<const float> values() const;
    /// Whether row `row` (0 the oldest) came from a frame with a usable pose.
    bool valid(size_t row) const;

private:
    size_t slot(size_t row) const;

    size_t m_rows = 0;
    size_t m_width = 0;
    size_t m_next = 0;
    size_t m_count = 0;
    std::vector<float> m_values;
    std::vector<bool> m_valid;
};

} // namespace movara
