#include "components/pages/routine-page/missed-workout-behavior.page.h"

#include "models/services/model-services.h"

#include <QVariantMap>

namespace movara {

MissedWorkoutBehaviorPageViewModel::MissedWorkoutBehaviorPageViewModel(bool hasWeekdays,
                                                                       std::optional<int64_t> initialBehavior,
                                                                       std::function<void(int behavior)> onChanged,
                                                                       QObject *parent)
    : QObject(parent), m_hasWeekdays(hasWeekdays), m_onChanged(std::move(onChanged)),
      m_selectedBehavior(static_cast<int>(initialBehavior.value_or(kAutomaticRescheduling)))
{
    // Without weekdays the weekday choice is not offered; the stored value stays until the user picks.
    if (!m_hasWeekdays && m_selectedBehavior == kReschedulingOnlyToSelectedWeekdays)
        m_selectedBehavior = kAutomaticRescheduling;
}

QVariantList MissedWorkoutBehaviorPageViewModel::options() const
{
    static const char *const kKeys[] = {"automaticRescheduling", "noRescheduling", "reschedulingOnlyToSelectedWeekdays"};
    QVariantList options;
    const int count = m_hasWeekdays ? 3 : 2;
    for (int value = 0; value < count; ++value) {
        const std::string key = std::string("program.missedWorkoutBehavior.") + kKeys[value];
        options.append(QVariantMap{{"value", value},
                                   {"title", QString::fromStdString(services::text(key))},
                                   {"subtitle", QString::fromStdString(services::text(key + "Subtitle"))},
                                   {"selected", value == m_selectedBehavior}});
    }
    return options;
}

void MissedWorkoutBehaviorPageViewModel::select(int behavior)
{
    const bool offered = behavior >= 0 && behavior < (m_hasWeekdays ? 3 : 2);
    if (!offered || behavior == m_selectedBehavior)
        return;
    m_selectedBehavior = behavior;
    emit selectedChanged();
    if (m_onChanged)
        m_onChanged(behavior);
}

} // namespace movara
