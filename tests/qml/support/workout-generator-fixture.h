#pragma once

#include "support/done-recorder.h"

#include "components/pages/personal-program-questionnaire-page/ravelin-workout-questionnaire/ravelin-workout-questionnaire.flow.h"
#include "components/pages/workout-generator-page/workout-generator-page.view-model.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "i18n/translations.generated.h"
#include "models/content/routine-workout/routine.model.h"
#include "models/user.model.h"

#include <QObject>
#include <QString>

#include <optional>
#include <string>

namespace movara::test_support {

/// The workout generator's page over answers kept here in place of the device preferences and the user
/// document, with a generator that answers at once with one routine and a library that keeps it. What the
/// flow asks for is listed in `done` ("generate", "save r1", "snackbar ...", "open routine r1").
class WorkoutGeneratorFixture : public DoneRecorder {
    Q_OBJECT
    Q_PROPERTY(QString screenshotDir READ screenshotDir CONSTANT)
public:
    using DoneRecorder::DoneRecorder;

    QString screenshotDir() const { return qEnvironmentVariable("MOVARA_SCREENSHOT_DIR"); }

    Q_INVOKABLE QObject *page()
    {
        WorkoutGeneratorPageViewModel::Services s;
        s.localQuestionnaire = [this]() -> const Json * { return m_local ? &*m_local : nullptr; };
        s.userQuestionnaire = [this]() -> const Json * { return m_user ? &*m_user : nullptr; };
        s.signedInUid = [this] { return m_uid; };
        s.makeFlow = [this](const WorkoutQuestionnaireStart &start) -> QObject * {
            return new RavelinWorkoutQuestionnaire(start.userId, start.answers, services());
        };
        return new WorkoutGeneratorPageViewModel(std::move(s), this);
    }

    /// Signs in without answers of the user's own.
    Q_INVOKABLE void signIn(const QString &uid) { m_uid = uid.toStdString(); }
    /// Answers kept on the device, as JSON text.
    Q_INVOKABLE void storeOnDevice(const QString &answers) { m_local = Json::parse(answers.toStdString()); }

private:
    RavelinWorkoutServices services()
    {
        RavelinWorkoutServices s;
        s.pager.signedInUid = [this] { return m_uid; };
        s.pager.signedInUser = [this]() -> User * { return m_uid ? &m_userDocument : nullptr; };
        s.pager.saveUserChanges = [] { return QtFuture::makeReadyFuture(); };
        s.pager.dialogs = &m_dialogs;
        s.generateWorkout = [this](const Json &) {
            record(QStringLiteral("generate"));
            Routine routine;
            routine.id = "r1";
            routine.name = "Full Body Workout";
            return QtFuture::makeReadyFuture(routine);
        };
        s.saveRoutine = [this](const Routine &routine) {
            record(QStringLiteral("save %1").arg(QString::fromStdString(routine.id)));
            return QtFuture::makeReadyFuture();
        };
        s.showSuccess = [this](const QString &message) { record(QStringLiteral("snackbar ") + message); };
        s.openRoutine = [this](const std::string &id) { record(QStringLiteral("open routine %1").arg(QString::fromStdString(id))); };
        return s;
    }

    std::optional<Json> m_local;
    std::optional<Json> m_user;
    std::optional<std::string> m_uid;
    User m_userDocument;
    DialogStack m_stack;
    CommonDialogs m_dialogs{m_stack, Texts::instance(), {}};
};

} // namespace movara::test_support
