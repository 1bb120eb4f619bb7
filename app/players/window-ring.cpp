#include "players/window-ring.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace movara {

void WindowRing::reshape(size_t rows, size_t width)
{
    m_rows = rows;
    m_width = width;
    m_values.assign(2 * rows * width, 0.0f);
    m_valid.assign(rows, false);
    clear();
}

void WindowRing::clear()
{
    m_next = 0;
    m_count = 0;
}

void WindowRing::push(std::span<const double> row, bool valid)
{
    if (row.size() != m_width)
        throw std::runtime_error("a window row has " + std::to_string(row.size()) + " values, the window "
                                 + std::to_string(m_width));
    if (m_rows == 0)
        return;
    float *first = m_values.data() + m_next * m_width;
    float *second = first + m_rows * m_width;
    for (size_t i = 0; i < m_width; ++i)
        first[i] = second[i] = static_cast<float>(row[i]);
    m_valid[m_next] = valid;
    m_next = (m_next + 1) % m_rows;
    m_count = std::min(m_count + 1, m_rows);
}

size_t WindowRing::slot(size_t row) const
{
    return (m_next + m_rows - m_count + row) % m_rows;
}

std::span<const float> WindowRing::values() const
{
    if (m_count == 0)
        return {};
    return std::span<const float>(m_values).subspan(slot(0) * m_width, m_count * m_width);
}

bool WindowRing::valid(size_t row) const
{
    if (row >= m_count)
        throw std::out_of_range("the window holds " + std::to_string(m_count) + " rows");
    return m_valid[slot(row)];
}

} // namespace movara
