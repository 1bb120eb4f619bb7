#include "components/pages/create-routine-page/edit-base-exercise-page/common-mistake-edit-dialog.view-model.h"

#include "i18n/translations.generated.h"

namespace movara {

CommonMistakeEditDialogViewModel::CommonMistakeEditDialogViewModel(CommonMistake *mistake,
                                                                   std::optional<QString> saveTargetName, Done done,
                                                                   QObject *parent)
    : QObject(parent), m_mistake(mistake), m_saveTargetName(std::move(saveTargetName)), m_done(std::move(done))
{
    if (m_mistake) {
        m_title = QString::fromStdString(m_mistake->title.value_or(""));
        m_description = QString::fromStdString(m_mistake->description.value_or(""));
        m_solution = QString::fromStdString(m_mistake->solution.value_or(""));
    }
}

QString CommonMistakeEditDialogViewModel::dialogTitle() const
{
    auto *texts = Texts::instance().editRoutine()->editBaseExercise()->commonMistakes();
    return m_mistake ? texts->editTitle() : texts->addTitle();
}

void CommonMistakeEditDialogViewModel::setTitle(const QString &text)
{
    if (text == m_title)
        return;
    m_title = text;
    emit fieldsChanged();
}

void CommonMistakeEditDialogViewModel::setDescription(const QString &text)
{
    if (text == m_description)
        return;
    m_description = text;
    emit fieldsChanged();
}

void CommonMistakeEditDialogViewModel::setSolution(const QString &text)
{
    if (text == m_solution)
        return;
    m_solution = text;
    emit fieldsChanged();
}

QString CommonMistakeEditDialogViewModel::saveOptionLabel() const
{
    return m_saveTargetName ? Texts::instance().editRoutine()->presetConfig()->saveMistakeTo(*m_saveTargetName) : QString();
}

void CommonMistakeEditDialogViewModel::setSaveToPreset(bool save)
{
    if (save == m_saveToPreset)
        return;
    m_saveToPreset = save;
    emit fieldsChanged();
}

void CommonMistakeEditDialogViewModel::save()
{
    if (m_title.isEmpty())
        return;
    CommonMistake saved;
    if (m_mistake) {
        m_mistake->title = m_title.toStdString();
        m_mistake->description = m_description.toStdString();
        m_mistake->solution = m_solution.toStdString();
        saved = *m_mistake;
    } else {
        saved = CommonMistake::create(m_title.toStdString(), m_description.toStdString(), m_solution.toStdString());
    }
    finish(CommonMistakeEditResult{std::move(saved), m_saveToPreset});
}

void CommonMistakeEditDialogViewModel::cancel()
{
    finish(std::nullopt);
}

void CommonMistakeEditDialogViewModel::finish(std::optional<CommonMistakeEditResult> result)
{
    // Done once: the dialog's owner lets it go in the callback.
    Done done = std::move(m_done);
    m_done = nullptr;
    if (done)
        done(std::move(result));
}

} // namespace movara
