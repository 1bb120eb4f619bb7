#include "sdk/answer-records.h"

#include <algorithm>

namespace movara::dataconnect {

AnswerMembers::AnswerMembers(AnswerReader &reader, std::span<const std::string_view> keys)
    : m_reader(reader), m_keys(keys)
{
    if (keys.size() > kMostKeys)
        throw AnswerReader::Unusual{};
    reader.beginObject();
}

int AnswerMembers::next()
{
    std::string_view key;
    for (;;) {
        const std::string_view likely = m_expected < m_keys.size() ? m_keys[m_expected] : std::string_view();
        if (!m_reader.nextMember(key, likely))
            break;
        // The service writes the members in declared order and leaves out the null ones, so the key is most
        // often the expected one or one a little after it: look there first, then before it.
        size_t at = m_expected;
        if (key.data() != likely.data())
            while (at < m_keys.size() && m_keys[at] != key)
                ++at;
        if (at == m_keys.size()) {
            at = 0;
            while (at < m_expected && m_keys[at] != key)
                ++at;
            if (at == m_expected)
                at = m_keys.size();
        }
        if (at == m_keys.size()) {
            m_reader.value();
            continue;
        }
        if (m_seen[at])
            throw AnswerReader::Unusual{};
        m_seen.set(at);
        m_expected = at + 1;
        return int(at);
    }
    return -1;
}

size_t likelyRowCount(size_t first, size_t rest, size_t rowSize)
{
    constexpr size_t kMostRoomPerTextByte = 4;
    const size_t count = 1 + rest / std::max<size_t>(first, 1);
    return count * rowSize <= kMostRoomPerTextByte * (first + rest) ? count : 0;
}

void AnswerMembers::requirePresent(std::initializer_list<int> indices) const
{
    for (const int index : indices)
        if (!m_seen[size_t(index)])
            throw AnswerReader::Unusual{};
}

} // namespace movara::dataconnect
