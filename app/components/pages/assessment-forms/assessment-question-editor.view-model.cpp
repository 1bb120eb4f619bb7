#include "assessment-question-editor.view-model.h"

#include "assessment-question-kinds.h"
#include "drag-reorder.h"
#include "blocs/assessment-form-edit.state.h"
#include "i18n/translations.generated.h"

namespace movara::assessments {
namespace {

QString jsonText(const Json &map, const char *key)
{
    const auto found = map.find(key);
    return found != map.end() && found->is_string() ? QString::fromStdString(found->get<std::string>()) : QString();
}

bool isBlank(const QString &text) { return text.trimmed().isEmpty(); }

} // namespace

AssessmentQuestionEditorViewModel::AssessmentQuestionEditorViewModel(AssessmentFormEditState &state, int index,
                                                                     QObject *parent)
    : QAbstractListModel(parent), m_state(&state), m_index(index)
{
    const Json *question = state.formItem(index);
    m_type = question ? jsonText(*question, "type") : QString();
    if (question && hasOptions() && (!question->contains("options") || !(*question)["options"].is_array())) {
        // Filled in quietly: the list needs a place for the options before the first one is added.
        const QSignalBlocker quiet(&state);
        state.setItemField(index, "options", Json::array());
    }
    m_optionErrors.assign(size_t(optionCount()), false);
}

int AssessmentQuestionEditorViewModel::optionCount() const
{
    const Json *question = m_state ? m_state->formItem(m_index) : nullptr;
    if (!hasOptions() || !question || !question->contains("options") || !(*question)["options"].is_array())
        return 0;
    return int((*question)["options"].size());
}

int AssessmentQuestionEditorViewModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : optionCount();
}

QVariant AssessmentQuestionEditorViewModel::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.row() >= optionCount())
        return {};
    const Json &option = (*m_state->formItem(m_index))["options"][size_t(index.row())];
    switch (role) {
    case LabelRole: return option.is_object() ? jsonText(option, "label") : QString();
    case HintRole: return Texts::instance().assessments()->editor()->optionHint() + QString::number(index.row() + 1);
    case ErrorRole:
        return size_t(index.row()) < m_optionErrors.size() && m_optionErrors[size_t(index.row())]
                   ? Texts::instance().assessments()->editor()->optionRequired()
                   : QString();
    case KeyRole: {
        const QString id = option.is_object() ? jsonText(option, "id") : QString();
        return id.isEmpty() ? QString::number(index.row()) : id;
    }
    default: return {};
    }
}

QHash<int, QByteArray> AssessmentQuestionEditorViewModel::roleNames() const
{
    return {{LabelRole, "label"}, {HintRole, "hint"}, {ErrorRole, "error"}, {KeyRole, "key"}};
}

QString AssessmentQuestionEditorViewModel::field(const char *key) const
{
    const Json *question = m_state ? m_state->formItem(m_index) : nullptr;
    return question ? jsonText(*question, key) : QString();
}

QString AssessmentQuestionEditorViewModel::header() const
{
    return Texts::instance().assessments()->editor()->editPrefix() + questionKind(m_type).label;
}

QString AssessmentQuestionEditorViewModel::icon() const { return questionKind(m_type).icon; }
QString AssessmentQuestionEditorViewModel::title() const { return field("title"); }
QString AssessmentQuestionEditorViewModel::explanation() const { return field("explanation"); }

bool AssessmentQuestionEditorViewModel::hasOtherOption() const
{
    const Json *question = m_state ? m_state->formItem(m_index) : nullptr;
    if (!question)
        return false;
    const auto found = question->find("hasOtherOption");
    return found != question->end() && found->is_boolean() && found->get<bool>();
}

QVariantMap AssessmentQuestionEditorViewModel::texts() const
{
    auto *t = Texts::instance().assessments()->editor();
    const bool equipment = m_type == QLatin1String("equipment");
    QString questionHint = t->textQuestionHint(), explanationHint = t->textExplanationHint();
    if (m_type == QLatin1String("radio")) {
        questionHint = t->radioQuestionHint();
        explanationHint = t->radioExplanationHint();
    } else if (m_type == QLatin1String("checkbox") || equipment) {
        questionHint = t->checkboxQuestionHint();
        explanationHint = t->checkboxExplanationHint();
    }
    return {{QStringLiteral("question"), t->questionLabel()},
            {QStringLiteral("questionSublabel"), equipment ? t->equipmentQuestionSublabel() : t->questionSublabel()},
            {QStringLiteral("questionHint"), questionHint},
            {QStringLiteral("explanation"), t->explanationLabel()},
            {QStringLiteral("explanationSublabel"), t->explanationSublabel()},
            {QStringLiteral("explanationHint"), explanationHint},
            {QStringLiteral("options"), t->optionsLabel()},
            {QStringLiteral("optionsSublabel"), t->optionsSublabel()},
            {QStringLiteral("addOption"), t->addOption()},
            {QStringLiteral("removeOption"), t->removeOption()},
            {QStringLiteral("other"), t->otherLabel()},
            {QStringLiteral("otherSublabel"), t->otherSublabel()},
            {QStringLiteral("done"), t->done()},
            {QStringLiteral("unknownType"), Texts::instance().assessments()->unknownType()}};
}

void AssessmentQuestionEditorViewModel::setTitle(const QString &text)
{
    if (!m_state)
        return;
    m_state->setItemField(m_index, "title", text.toStdString());
    emit titleChanged();
}

void AssessmentQuestionEditorViewModel::setExplanation(const QString &text)
{
    if (!m_state)
        return;
    m_state->setItemField(m_index, "explanation", text.toStdString());
    emit explanationChanged();
}

void AssessmentQuestionEditorViewModel::setHasOtherOption(bool on)
{
    if (!m_state || on == hasOtherOption())
        return;
    m_state->setItemField(m_index, "hasOtherOption", on);
    emit otherOptionChanged();
}

void AssessmentQuestionEditorViewModel::addOption()
{
    if (!m_state || !hasOptions())
        return;
    const int row = optionCount();
    beginInsertRows({}, row, row);
    m_state->addOptionToItem(m_index);
    m_optionErrors.push_back(false);
    endInsertRows();
}

void AssessmentQuestionEditorViewModel::removeOption(int row)
{
    if (!m_state || row < 0 || row >= optionCount())
        return;
    beginRemoveRows({}, row, row);
    m_state->removeOptionFromItem(m_index, row);
    m_optionErrors.erase(m_optionErrors.begin() + row);
    endRemoveRows();
    // The hints count by position.
    if (row < optionCount())
        emit dataChanged(index(row), index(optionCount() - 1), {HintRole});
}

void AssessmentQuestionEditorViewModel::moveOption(int row, int newRow)
{
    const int count = optionCount();
    if (!m_state || row < 0 || row >= count || newRow < 0 || newRow > count || newRow == row || newRow == row + 1)
        return;
    beginMoveRows({}, row, row, {}, newRow);
    m_state->reorderOptionsInItem(m_index, row, newRow);
    const bool error = m_optionErrors[size_t(row)];
    m_optionErrors.erase(m_optionErrors.begin() + row);
    m_optionErrors.insert(m_optionErrors.begin() + (row < newRow ? newRow - 1 : newRow), error);
    endMoveRows();
    emit dataChanged(index(0), index(count - 1), {HintRole});
}

int AssessmentQuestionEditorViewModel::dragOption(int row, qreal top, qreal step)
{
    const auto move = dragMoveOf(row, optionCount(), top, step);
    if (move)
        moveOption(row, move->target);
    return move ? move->slot : row;
}

void AssessmentQuestionEditorViewModel::setOptionLabel(int row, const QString &text)
{
    if (!m_state || row < 0 || row >= optionCount())
        return;
    // The field holds the text already: no row announcement, which would reset the caret.
    m_state->setOptionLabel(m_index, row, text.toStdString());
}

bool AssessmentQuestionEditorViewModel::done()
{
    m_questionError = isBlank(title()) ? Texts::instance().assessments()->editor()->questionRequired() : QString();
    bool valid = m_questionError.isEmpty();
    for (int row = 0; row < optionCount(); ++row) {
        m_optionErrors[size_t(row)] = isBlank(data(index(row), LabelRole).toString());
        valid = valid && !m_optionErrors[size_t(row)];
    }
    emit errorsChanged();
    if (optionCount() > 0)
        emit dataChanged(index(0), index(optionCount() - 1), {ErrorRole});
    return valid;
}

} // namespace movara::assessments
