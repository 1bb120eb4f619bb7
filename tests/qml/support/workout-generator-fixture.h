#pragma once

#include "components/pages/workout-generator-page/workout-generator-page.view-model.h"

#include <QObject>
#include <QString>

#include <optional>
#include <string>

namespace movara::test_support {

/// The workout generator's page over answers kept here in place of the device preferences and the user
/// document, which a test sets and signs in or out.
class WorkoutGeneratorFixture : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    Q_INVOKABLE QObject *page()
    {
        WorkoutGeneratorPageViewModel::Services s;
        s.localQuestionnaire = [this]() -> const Json * { return m_local ? &*m_local : nullptr; };
        s.userQuestionnaire = [this]() -> const Json * { return m_user ? &*m_user : nullptr; };
        s.signedInUid = [this] { return m_uid; };
        s.title = "Create Individual Workout";
        s.subtitle = "Get a personalized standalone workout that is not part of a comprehensive program.";
        return new WorkoutGeneratorPageViewModel(std::move(s), this);
    }

    /// Signs in with answers of the user's own.
    Q_INVOKABLE void signIn(const QString &uid, int duration)
    {
        m_uid = uid.toStdString();
        m_user = Json{{"schedule", {{"duration", duration}}}};
    }
    Q_INVOKABLE void storeOnDevice(int duration) { m_local = Json{{"schedule", {{"duration", duration}}}}; }

private:
    std::optional<Json> m_local;
    std::optional<Json> m_user;
    std::optional<std::string> m_uid;
};

} // namespace movara::test_support
