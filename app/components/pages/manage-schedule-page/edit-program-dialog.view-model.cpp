#include "components/pages/manage-schedule-page/edit-program-dialog.view-model.h"

#include "i18n/translations.generated.h"

namespace movara {

EditProgramDialogViewModel::EditProgramDialogViewModel(std::shared_ptr<SequentialSchedule> schedule, QObject *parent)
    : QObject(parent), m_schedule(std::move(schedule)),
      m_name(m_schedule && m_schedule->title ? QString::fromStdString(*m_schedule->title) : QString())
{
}

void EditProgramDialogViewModel::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    emit nameChanged();
}

bool EditProgramDialogViewModel::done()
{
    if (m_name.isEmpty()) {
        m_errorText = Texts::instance().program()->editProgramDialog()->programName()->error();
        emit errorTextChanged();
        return false;
    }
    if (m_schedule)
        m_schedule->title = m_name.toStdString();
    emit finished(true);
    return true;
}

void EditProgramDialogViewModel::cancel()
{
    emit finished(false);
}

} // namespace movara
