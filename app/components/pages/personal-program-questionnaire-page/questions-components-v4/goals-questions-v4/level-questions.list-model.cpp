#include "components/pages/personal-program-questionnaire-page/questions-components-v4/goals-questions-v4/level-questions.list-model.h"

#include <QVariantMap>

namespace movara::goals_questions_v4 {

namespace {

const char *roleKey(int role)
{
    switch (role) {
    case LevelQuestionsListModel::GroupRole: return "group";
    case LevelQuestionsListModel::KeyRole: return "key";
    case LevelQuestionsListModel::TextRole: return "text";
    case LevelQuestionsListModel::ImageUrlRole: return "imageUrl";
    case LevelQuestionsListModel::SelectedIndexRole: return "selectedIndex";
    case LevelQuestionsListModel::KindRole: return "kind";
    case LevelQuestionsListModel::OptionsRole: return "options";
    default: return nullptr;
    }
}

QVariant keyOf(const QVariant &row)
{
    return row.toMap().value(QStringLiteral("key"));
}

} // namespace

LevelQuestionsListModel::LevelQuestionsListModel(QObject *parent) : QAbstractListModel(parent) {}

int LevelQuestionsListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant LevelQuestionsListModel::data(const QModelIndex &index, int role) const
{
    const char *key = roleKey(role);
    if (!key || !index.isValid() || index.row() >= m_rows.size())
        return {};
    return m_rows[index.row()].toMap().value(QLatin1String(key));
}

QHash<int, QByteArray> LevelQuestionsListModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int role = GroupRole; role <= OptionsRole; ++role)
        names.insert(role, roleKey(role));
    return names;
}

void LevelQuestionsListModel::setRows(const QVariantList &rows)
{
    // Rows only come and go behind the ones that stay: follow-ups open and close below their question.
    qsizetype same = 0;
    while (same < m_rows.size() && same < rows.size() && keyOf(m_rows[same]) == keyOf(rows[same]))
        ++same;
    if (same < m_rows.size()) {
        beginRemoveRows({}, static_cast<int>(same), static_cast<int>(m_rows.size() - 1));
        m_rows.erase(m_rows.begin() + same, m_rows.end());
        endRemoveRows();
    }
    for (qsizetype row = 0; row < same; ++row)
        if (m_rows[row] != rows[row]) {
            m_rows[row] = rows[row];
            emit dataChanged(index(static_cast<int>(row)), index(static_cast<int>(row)));
        }
    if (same < rows.size()) {
        beginInsertRows({}, static_cast<int>(same), static_cast<int>(rows.size() - 1));
        for (qsizetype row = same; row < rows.size(); ++row)
            m_rows.append(rows[row]);
        endInsertRows();
    }
}

} // namespace movara::goals_questions_v4
