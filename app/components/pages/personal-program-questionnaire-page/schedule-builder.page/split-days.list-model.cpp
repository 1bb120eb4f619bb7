#include "components/pages/personal-program-questionnaire-page/schedule-builder.page/split-days.list-model.h"

#include <algorithm>

namespace movara {

int SplitDaysModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_headers.size());
}

QVariant SplitDaysModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case PositionRole:
        return index.row();
    case HeaderRole:
        return m_headers[size_t(index.row())];
    case ChipsRole:
        return QVariant::fromValue(static_cast<QObject *>(m_chips[size_t(index.row())]));
    default:
        return {};
    }
}

QHash<int, QByteArray> SplitDaysModel::roleNames() const
{
    return {{PositionRole, "position"}, {HeaderRole, "header"}, {ChipsRole, "chips"}};
}

QString SplitDaysModel::header(int position) const
{
    return position >= 0 && size_t(position) < m_headers.size() ? m_headers[size_t(position)] : QString();
}

const SplitChipsModel *SplitDaysModel::chips(int position) const
{
    return position >= 0 && size_t(position) < m_chips.size() ? m_chips[size_t(position)] : nullptr;
}

void SplitDaysModel::setDays(std::vector<Day> days)
{
    const size_t kept = std::min(days.size(), m_headers.size());
    if (days.size() < m_headers.size()) {
        beginRemoveRows({}, int(days.size()), int(m_headers.size()) - 1);
        m_headers.resize(days.size());
        for (size_t position = days.size(); position < m_chips.size(); ++position)
            m_chips[position]->deleteLater();
        m_chips.resize(days.size());
        endRemoveRows();
    }
    for (size_t position = 0; position < kept; ++position) {
        m_chips[position]->setChips(std::move(days[position].chips));
        if (m_headers[position] != days[position].header) {
            m_headers[position] = days[position].header;
            const QModelIndex at = index(int(position));
            emit dataChanged(at, at, {HeaderRole});
        }
    }
    if (days.size() > kept) {
        beginInsertRows({}, int(kept), int(days.size()) - 1);
        for (size_t position = kept; position < days.size(); ++position) {
            m_headers.push_back(days[position].header);
            auto *chips = new SplitChipsModel(this);
            chips->setChips(std::move(days[position].chips));
            m_chips.push_back(chips);
        }
        endInsertRows();
    }
}

} // namespace movara
