#include "components/pages/program-config-page/rest-time-dialog-opener.h"

#include "components/pages/program-config-page/rest-time-dialog.h"
#include "i18n/translations.generated.h"

namespace movara {

void RestTimeDialogOpener::setStack(DialogStack *stack)
{
    if (stack == m_stack)
        return;
    m_stack = stack;
    emit stackChanged();
}

void RestTimeDialogOpener::open(qint64 initialRest, bool showSaveOption, const QVariant &abilityName)
{
    if (!m_stack)
        return;
    RestTimeDialogArgs args{initialRest, showSaveOption, {}};
    if (abilityName.isValid() && !abilityName.isNull())
        args.abilityName = abilityName.toString();
    // Answers settle on the interface thread, where this opener lives; one that is gone is told nothing.
    showRestTimeDialog(*m_stack, Texts::instance(), args)
        .then([self = QPointer<RestTimeDialogOpener>(this)](const std::optional<RestTimeResult> &result) {
            if (!self)
                return;
            if (result)
                emit self->saved(result->rest, result->saveForFutureWorkouts);
            else
                emit self->cancelled();
        });
}

} // namespace movara
