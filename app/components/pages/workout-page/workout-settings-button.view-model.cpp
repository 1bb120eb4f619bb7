#include "components/pages/workout-page/workout-settings-button.view-model.h"

#include "utils/when-done.h"

namespace movara {

WorkoutSettingsButtonViewModel::WorkoutSettingsButtonViewModel(std::function<QFuture<void>()> openSettings,
                                                               QObject *parent)
    : QObject(parent), m_openSettings(std::move(openSettings))
{
}

void WorkoutSettingsButtonViewModel::open()
{
    if (!m_openSettings)
        return;
    whenDone(this, m_openSettings(), [this]() { emit closed(); }, [this](const std::exception &) { emit closed(); });
}

} // namespace movara
