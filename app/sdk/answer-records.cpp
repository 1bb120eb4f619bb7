#include "sdk/answer-records.h"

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
    while (m_reader.nextMember(key)) {
        size_t at = m_expected;
        if (at >= m_keys.size() || m_keys[at] != key) {
            at = 0;
            while (at < m_keys.size() && m_keys[at] != key)
                ++at;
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

void AnswerMembers::requirePresent(std::initializer_list<int> indices) const
{
    for (const int index : indices)
        if (!m_seen[size_t(index)])
            throw AnswerReader::Unusual{};
}

} // namespace movara::dataconnect
