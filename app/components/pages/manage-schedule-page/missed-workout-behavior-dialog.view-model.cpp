#include "components/pages/manage-schedule-page/missed-workout-behavior-dialog.view-model.h"

#include "i18n/translations.generated.h"

namespace movara {

MissedWorkoutBehaviorDialogViewModel::MissedWorkoutBehaviorDialogViewModel(QObject *parent) : QObject(parent) {}

void MissedWorkoutBehaviorDialogViewModel::setInitialBehavior(const QVariant &behavior)
{
    m_initialBehavior = behavior;
    emit initialBehaviorChanged();
    int selected = kAutomaticRescheduling;
    if (behavior.isValid() && !behavior.isNull()) {
        bool isNumber = false;
        const int stored = behavior.toInt(&isNumber);
        if (isNumber)
            selected = stored == kAutomaticRescheduling || stored == kNoRescheduling ? stored : -1;
    }
    if (selected != m_selectedBehavior) {
        m_selectedBehavior = selected;
        emit selectedBehaviorChanged();
    }
}

QVariantList MissedWorkoutBehaviorDialogViewModel::choices() const
{
    auto *texts = Texts::instance().program()->missedWorkoutBehavior();
    return {QVariantMap{{QStringLiteral("value"), kAutomaticRescheduling},
                        {QStringLiteral("title"), texts->automaticRescheduling()},
                        {QStringLiteral("subtitle"), texts->automaticReschedulingSubtitle()}},
            QVariantMap{{QStringLiteral("value"), kNoRescheduling},
                        {QStringLiteral("title"), texts->noRescheduling()},
                        {QStringLiteral("subtitle"), texts->noReschedulingSubtitle()}}};
}

void MissedWorkoutBehaviorDialogViewModel::select(int behavior)
{
    if ((behavior != kAutomaticRescheduling && behavior != kNoRescheduling) || behavior == m_selectedBehavior)
        return;
    m_selectedBehavior = behavior;
    emit selectedBehaviorChanged();
}

} // namespace movara
