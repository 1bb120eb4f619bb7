#include "assessment-question-cards.list-model.h"

#include "assessment-question-kinds.h"
#include "blocs/assessment-form-edit.state.h"
#include "i18n/translations.generated.h"

#include <optional>
#include <utility>

namespace movara::assessments {

namespace {

/// When after is before with one key taken out and put back elsewhere: the row it left and the row it is
/// moved before, as a move of rows is announced.
std::optional<std::pair<int, int>> singleMove(const QStringList &before, const QStringList &after)
{
    if (before.size() != after.size())
        return std::nullopt;
    int first = 0;
    int last = int(before.size()) - 1;
    while (first <= last && before[first] == after[first])
        ++first;
    while (last >= first && before[last] == after[last])
        --last;
    if (first >= last)
        return std::nullopt;
    // Down: the first differing key now ends the changed stretch; up: the last one now starts it.
    if (after[last] == before[first] && before.mid(first + 1, last - first) == after.mid(first, last - first))
        return std::pair{first, last + 1};
    if (after[first] == before[last] && before.mid(first, last - first) == after.mid(first + 1, last - first))
        return std::pair{last, first};
    return std::nullopt;
}

} // namespace

AssessmentQuestionCardsModel::AssessmentQuestionCardsModel(AssessmentFormEditState &state, QObject *parent)
    : QAbstractListModel(parent), m_state(&state), m_keys(currentKeys())
{
    connect(&state, &AssessmentFormEditState::changed, this, &AssessmentQuestionCardsModel::follow);
}

QStringList AssessmentQuestionCardsModel::currentKeys() const
{
    QStringList keys;
    if (!m_state)
        return keys;
    const auto &form = *m_state->formTemplate().form;
    for (size_t index = 0; index < form.size(); ++index) {
        const auto id = form[index].is_object() ? form[index].find("id") : form[index].end();
        keys << (id != form[index].end() && id->is_string() ? QString::fromStdString(id->get<std::string>())
                                                             : QString::number(index));
    }
    return keys;
}

void AssessmentQuestionCardsModel::follow()
{
    const QStringList keys = currentKeys();
    if (keys == m_keys) {
        if (!keys.isEmpty())
            emit dataChanged(index(0), index(int(keys.size()) - 1));
        return;
    }
    // One question added, removed or moved at a time, so that its card stays (a drag holds on to it) and
    // the others slide; anything else is shown anew.
    const auto sizeBefore = m_keys.size();
    if (keys.size() == sizeBefore + 1 && keys.mid(0, sizeBefore) == m_keys) {
        beginInsertRows({}, int(sizeBefore), int(sizeBefore));
        m_keys = keys;
        endInsertRows();
        return;
    }
    if (const auto moved = singleMove(m_keys, keys)) {
        beginMoveRows({}, moved->first, moved->first, {}, moved->second);
        m_keys = keys;
        endMoveRows();
        return;
    }
    if (keys.size() == sizeBefore - 1) {
        for (int row = 0; row < sizeBefore; ++row) {
            QStringList without = m_keys;
            without.removeAt(row);
            if (without == keys) {
                beginRemoveRows({}, row, row);
                m_keys = keys;
                endRemoveRows();
                return;
            }
        }
    }
    beginResetModel();
    m_keys = keys;
    endResetModel();
}

int AssessmentQuestionCardsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_keys.size());
}

QVariant AssessmentQuestionCardsModel::data(const QModelIndex &index, int role) const
{
    const Json *question = m_state ? m_state->formItem(index.row()) : nullptr;
    if (!question || index.row() >= m_keys.size())
        return {};
    const auto type = question->find("type");
    const QuestionKind kind =
        questionKind(type != question->end() && type->is_string() ? QString::fromStdString(type->get<std::string>()) : QString());
    switch (role) {
    case KeyRole: return m_keys[index.row()];
    case TypeLabelRole: return kind.label;
    case IconRole: return kind.icon;
    case TitleRole: {
        const auto title = question->find("title");
        const QString text =
            title != question->end() && title->is_string() ? QString::fromStdString(title->get<std::string>()).trimmed() : QString();
        return text.isEmpty() ? Texts::instance().assessments()->untitledQuestion() : text;
    }
    default: return {};
    }
}

QHash<int, QByteArray> AssessmentQuestionCardsModel::roleNames() const
{
    return {{KeyRole, "key"}, {TypeLabelRole, "typeLabel"}, {IconRole, "icon"}, {TitleRole, "title"}};
}

} // namespace movara::assessments
