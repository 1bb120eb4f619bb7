#include "assessment-form-edit-page.view-model.h"

#include "assessment-form-page.view-model.h"
#include "assessment-question-cards.list-model.h"
#include "assessment-question-editor.view-model.h"
#include "assessment-question-kinds.h"
#include "drag-reorder.h"
#include "blocs/assessment-form-edit.state.h"
#include "i18n/translations.generated.h"

#include <QQmlEngine>

namespace movara::assessments {

AssessmentFormEditPageViewModel::AssessmentFormEditPageViewModel(AssessmentFormTemplate formTemplate,
                                                                 std::function<void(const AssessmentFormTemplate &)> onSave,
                                                                 QObject *parent)
    : QObject(parent), m_state(new AssessmentFormEditState(std::move(formTemplate), this)),
      m_cards(new AssessmentQuestionCardsModel(*m_state, this)), m_onSave(std::move(onSave))
{
    connect(m_state, &AssessmentFormEditState::changed, this, [this] {
        renewPreview();
        emit changed();
    });
    renewPreview();
}

AssessmentFormEditPageViewModel::~AssessmentFormEditPageViewModel() = default;

const AssessmentFormTemplate &AssessmentFormEditPageViewModel::formTemplate() const { return m_state->formTemplate(); }

QString AssessmentFormEditPageViewModel::title() const
{
    return QString::fromStdString(formTemplate().title.value_or(std::string()));
}

QString AssessmentFormEditPageViewModel::questionCountText() const
{
    return QStringLiteral("(%1)").arg(formTemplate().form->size());
}

bool AssessmentFormEditPageViewModel::hasQuestions() const { return !formTemplate().form->empty(); }

QVariantList AssessmentFormEditPageViewModel::kinds() const { return addableQuestionKinds(); }

QVariantMap AssessmentFormEditPageViewModel::texts() const
{
    auto *t = Texts::instance().assessments()->editor();
    return {{QStringLiteral("pageTitle"), t->pageTitle()},       {QStringLiteral("preview"), t->preview()},
            {QStringLiteral("save"), t->save()},                 {QStringLiteral("titleLabel"), t->titleLabel()},
            {QStringLiteral("titleSublabel"), t->titleSublabel()}, {QStringLiteral("titleHint"), t->titleHint()},
            {QStringLiteral("questions"), t->questions()},       {QStringLiteral("noQuestions"), t->noQuestions()},
            {QStringLiteral("addQuestion"), t->addQuestion()},   {QStringLiteral("edit"), t->edit()},
            {QStringLiteral("delete"), t->delete_()},     {QStringLiteral("done"), t->done()}};
}

void AssessmentFormEditPageViewModel::setTitle(const QString &title)
{
    if (title == this->title())
        return;
    m_state->updateTitle(title.toStdString());
    if (!m_titleError.isEmpty() && !title.trimmed().isEmpty()) {
        m_titleError.clear();
        emit titleErrorChanged();
    }
}

int AssessmentFormEditPageViewModel::addQuestion(const QString &type)
{
    m_state->addFormItem(type.toStdString());
    return int(formTemplate().form->size()) - 1;
}

void AssessmentFormEditPageViewModel::removeQuestion(int index) { m_state->removeFormItem(index); }

void AssessmentFormEditPageViewModel::moveQuestion(int index, int newIndex) { m_state->reorderFormItems(index, newIndex); }

int AssessmentFormEditPageViewModel::dragQuestion(int index, qreal top, qreal step)
{
    const auto move = dragMoveOf(index, int(formTemplate().form->size()), top, step);
    if (move)
        moveQuestion(index, move->target);
    return move ? move->slot : index;
}

AssessmentQuestionEditorViewModel *AssessmentFormEditPageViewModel::editorFor(int index)
{
    if (!m_state->formItem(index))
        return nullptr;
    auto *editor = new AssessmentQuestionEditorViewModel(*m_state, index);
    QQmlEngine::setObjectOwnership(editor, QQmlEngine::JavaScriptOwnership);
    return editor;
}

AssessmentFormPageViewModel *AssessmentFormEditPageViewModel::makePreview()
{
    // Through JSON text, so that nothing of the template is shared with the copy.
    auto *preview = new AssessmentFormPageViewModel({}, Json::parse(formTemplate().toJson().dump()), std::nullopt, false);
    QQmlEngine::setObjectOwnership(preview, QQmlEngine::JavaScriptOwnership);
    return preview;
}

void AssessmentFormEditPageViewModel::renewPreview()
{
    AssessmentFormPageViewModel *previous = m_preview;
    m_preview = new AssessmentFormPageViewModel({}, Json::parse(formTemplate().toJson().dump()), std::nullopt, false, this);
    emit previewChanged();
    if (previous)
        previous->deleteLater();
}

bool AssessmentFormEditPageViewModel::save()
{
    if (title().trimmed().isEmpty()) {
        m_titleError = Texts::instance().assessments()->editor()->titleRequired();
        emit titleErrorChanged();
        return false;
    }
    if (m_onSave)
        m_onSave(formTemplate());
    return true;
}

} // namespace movara::assessments
