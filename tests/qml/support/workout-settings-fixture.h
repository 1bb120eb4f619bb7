#pragma once

#include "components/pages/workout-page/workout-settings-button.view-model.h"
#include "components/pages/workout-page/workout-settings-page.view-model.h"

#include "support/player-environment.h"

#include <QObject>
#include <QPromise>
#include <QVariant>

#include <memory>
#include <variant>

namespace movara::test_support {

/// The workout settings over preferences held in memory, without a running workout; the settings button
/// over a page that stays open until `leaveSettings`.
class WorkoutSettingsFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(int closes MEMBER m_closes CONSTANT)
    Q_PROPERTY(double spokenVolume MEMBER m_spokenVolume CONSTANT)
public:
    using QObject::QObject;

    Q_INVOKABLE movara::WorkoutSettingsPageViewModel *page()
    {
        waitFor(m_env.settings.loadPreferences());
        return new WorkoutSettingsPageViewModel(
            WorkoutSettingsPageViewModel::Services{
                .settings = &m_env.settings,
                .workoutPlayer = [] { return static_cast<WorkoutPlayer *>(nullptr); },
                .setSpeechVolume = [this](double volume) { m_spokenVolume = volume; },
                .close = [this] { ++m_closes; },
            },
            this);
    }
    Q_INVOKABLE movara::WorkoutSettingsButtonViewModel *button()
    {
        return new WorkoutSettingsButtonViewModel(
            [this] {
                m_left = std::make_unique<QPromise<void>>();
                m_left->start();
                return m_left->future();
            },
            this);
    }
    Q_INVOKABLE bool settingsOpen() const { return m_left && !m_left->future().isFinished(); }
    Q_INVOKABLE void leaveSettings()
    {
        if (m_left)
            m_left->finish();
    }
    /// The stored value of a preference, undefined when it was never written.
    Q_INVOKABLE QVariant stored(const QString &key) const
    {
        const auto found = m_env.preferences.values.find(key.toStdString());
        if (found == m_env.preferences.values.end())
            return {};
        if (const bool *flag = std::get_if<bool>(&found->second))
            return *flag;
        if (const double *number = std::get_if<double>(&found->second))
            return *number;
        return {};
    }

private:
    VirtualPlayerEnvironment m_env;
    std::unique_ptr<QPromise<void>> m_left;
    int m_closes = 0;
    double m_spokenVolume = -1;
};

} // namespace movara::test_support
