#include "components/pages/personal-program-questionnaire-page/schedule-builder.page/split-chips.list-model.h"

#include <algorithm>

namespace movara {

int SplitChipsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_chips.size());
}

QVariant SplitChipsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Chip &chip = m_chips[size_t(index.row())];
    switch (role) {
    case ValueRole:
        return chip.value;
    case LabelRole:
        return chip.label;
    default:
        return {};
    }
}

QHash<int, QByteArray> SplitChipsModel::roleNames() const
{
    return {{ValueRole, "value"}, {LabelRole, "label"}};
}

void SplitChipsModel::setChips(std::vector<Chip> chips)
{
    const auto kept = std::min(m_chips.size(), chips.size());
    size_t head = 0;
    while (head < kept && m_chips[head] == chips[head])
        ++head;
    size_t tail = 0;
    while (tail < kept - head && m_chips[m_chips.size() - 1 - tail] == chips[chips.size() - 1 - tail])
        ++tail;
    const int removed = int(m_chips.size() - head - tail);
    const int inserted = int(chips.size() - head - tail);
    if (removed > 0) {
        beginRemoveRows({}, int(head), int(head) + removed - 1);
        m_chips.erase(m_chips.begin() + long(head), m_chips.begin() + long(head) + removed);
        endRemoveRows();
    }
    if (inserted > 0) {
        beginInsertRows({}, int(head), int(head) + inserted - 1);
        m_chips.insert(m_chips.begin() + long(head), chips.begin() + long(head), chips.begin() + long(head) + inserted);
        endInsertRows();
    }
}

} // namespace movara
