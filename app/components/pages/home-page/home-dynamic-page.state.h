#pragma once

#include "components/pages/home-page/assessment-form-button.view-model.h"
#include "components/pages/home-page/current-workout.view-model.h"
#include "components/pages/home-page/upcoming-workouts.view-model.h"
#include "models/schedule/sequential-schedule.model.h"

#include <QFuture>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class FulfilledExerciseEvolutionsListNewModel;

/// The home tab: waits for the schedules, runs the dialogs that wait for the user (the welcome after a
/// client's first login, a completed phase or program, the rating after a finished workout) and lays out
/// the running workout, the coming training days and the programs in one or two columns.
class HomeDynamicPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The home route makes it.")
    Q_MOC_INCLUDE("components/shared/exercises/fulfilled-exercise-evolutions-list-new.component.h")
    Q_PROPERTY(bool showsSkeleton READ showsSkeleton NOTIFY changed)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY changed)
    Q_PROPERTY(bool isCoach READ isCoach NOTIFY changed)
    Q_PROPERTY(bool isCoachingPlatform READ isCoachingPlatform CONSTANT)
    /// The two-column layout's left column: the user has programs, or a running one has days to come.
    Q_PROPERTY(bool showsLeftColumn READ showsLeftColumn NOTIFY changed)
    /// Whether the user has a program, which puts the "Your Programs" header above the cards.
    Q_PROPERTY(bool hasPrograms READ hasPrograms NOTIFY changed)
    /// The card that starts the program questionnaire: shown to a signed-in user once the schedules are loaded
    /// and the look-up of the personal program found none.
    Q_PROPERTY(bool showsStartQuestionnaire READ showsStartQuestionnaire NOTIFY changed)
    /// One map per program of the user: "title", "progress" (a whole percentage).
    Q_PROPERTY(QVariantList programs READ programs NOTIFY changed)
    /// The program updates of every cached schedule, one FulfilledExerciseEvolutionsListNewModel each, in
    /// cache order.
    Q_PROPERTY(QVariantList evolutionLists READ evolutionLists NOTIFY changed)
    Q_PROPERTY(movara::HomePageUpcomingWorkoutsComponent *upcoming READ upcoming CONSTANT)
    Q_PROPERTY(movara::CurrentWorkoutViewModel *currentWorkout READ currentWorkout CONSTANT)
    /// The assigned assessment form's card; none where forms are not followed.
    Q_PROPERTY(movara::AssessmentFormButtonViewModel *assessmentForm READ assessmentForm NOTIFY assessmentFormChanged)
    /// Whether the user sees the page: false while another tab or a page over the tabs (a running workout, its
    /// log) covers it. The dialogs that wait for the user wait for the page to be seen; until then a finished
    /// workout's own flow may show them, after its log.
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
public:

    struct Services {
        std::function<std::optional<std::string>()> uid;
        std::function<bool()> isCoach;
        bool isCoachingPlatform = false;
        std::function<bool()> firstLoginPending;
        std::function<void()> clearFirstLoginPending;
        std::function<bool()> schedulesLoaded;
        /// The started, not paused schedules of a user, in cache order.
        std::function<std::vector<SchedulePtr>(const std::string &uid)> schedulesForUid;
        /// Every cached schedule, in cache order.
        std::function<std::vector<SchedulePtr>()> cachedSchedules;
        /// Applies an evolution of the schedule's program; true when it was applied.
        std::function<QFuture<bool>(const SchedulePtr &schedule, const std::string &evolutionId)> executeEvolution;
        /// Takes the schedule whose completed phase waits for its acknowledgement, clearing it.
        std::function<SchedulePtr()> takePendingPhaseCompletion;
        /// Takes the mark of a workout finished since the last look, clearing it; whether there was one.
        std::function<bool()> takeLastFinishedWorkout;

        std::function<void()> showFirstLoginDialog;
        std::function<QFuture<void>()> askRatingOnWorkoutFinished;
        std::function<QFuture<void>(const SchedulePtr &schedule)> showPhaseCompletedDialog;
        std::function<QFuture<void>(const SchedulePtr &schedule)> showProgramCompletedDialog;
        /// Replaces the route with the coach workspace.
        std::function<void()> openDashboard;
        /// Looks up whether the signed-in user has a personal program, where reads by id go: the relational
        /// store holds programs that the documents' cache never lists.
        std::function<QFuture<bool>()> hasPersonalProgram;
        /// Opens the program questionnaire; none shows no card for it.
        std::function<void()> startQuestionnaire;
        /// Runs after the next frame is drawn.
        std::function<void(std::function<void()>)> afterFrame;
    };

    HomeDynamicPageState(Services services, std::unique_ptr<HomePageUpcomingWorkoutsComponent> upcoming,
                         std::unique_ptr<CurrentWorkoutViewModel> currentWorkout, QObject *parent = nullptr);
    ~HomeDynamicPageState() override;

    /// Whether some home page of this process has scheduled the start-up dialogs; they run once per process.
    static bool startupDialogsScheduled();
    /// Lets the next home page schedule them again; for tests, which run many pages in one process.
    static void resetStartupDialogsScheduled();

    bool showsSkeleton() const;
    bool signedIn() const;
    bool isCoach() const;
    bool isCoachingPlatform() const { return m_services.isCoachingPlatform; }
    bool showsLeftColumn() const;
    bool hasPrograms() const;
    bool showsStartQuestionnaire() const;
    QVariantList programs() const;
    QVariantList evolutionLists() const;
    HomePageUpcomingWorkoutsComponent *upcoming() const { return m_upcoming.get(); }
    CurrentWorkoutViewModel *currentWorkout() const { return m_currentWorkout.get(); }
    AssessmentFormButtonViewModel *assessmentForm() const { return m_assessmentForm.get(); }
    bool shown() const { return m_shown; }
    void setShown(bool shown);
    void setAssessmentForm(std::unique_ptr<AssessmentFormButtonViewModel> form);

    /// The page is shown for the first time: the start-up dialogs are scheduled by the first home page of
    /// the process, and the page renders.
    Q_INVOKABLE void start();
    /// Whether a window of this width takes the two-column layout.
    Q_INVOKABLE static bool usesTwoColumns(qreal windowWidth);
    Q_INVOKABLE void openDashboard();
    Q_INVOKABLE void startQuestionnaire();

public slots:
    /// The user or the schedules changed: the page renders again.
    void refresh();
    /// The page leaves: nothing it scheduled runs any more.
    void dispose();

signals:
    void changed();
    void assessmentFormChanged();
    void shownChanged();

private:
    void runWhenSchedulesLoaded(std::function<void()> action);
    void runStartupDialogs();
    void showPendingPhaseCompletedDialog();
    /// Looks for the dialogs that arrived while the app was running.
    void render();
    void followEvolutionLists();
    std::vector<SchedulePtr> userSchedules() const;
    /// Asks again whether the user has a personal program; the answer of the latest look-up stands.
    void lookUpPersonalProgram();

    Services m_services;
    std::unique_ptr<HomePageUpcomingWorkoutsComponent> m_upcoming;
    std::unique_ptr<CurrentWorkoutViewModel> m_currentWorkout;
    std::unique_ptr<AssessmentFormButtonViewModel> m_assessmentForm;
    /// Kept per schedule across refreshes, so that a list on view is not made anew.
    std::vector<FulfilledExerciseEvolutionsListNewModel *> m_evolutionLists;
    std::function<void()> m_waitingForSchedules;
    /// The last look-up's answer and the user it was for; the card waits for an answer for the current user.
    struct PersonalProgramAnswer {
        std::string uid;
        bool hasProgram = false;
    };
    std::optional<PersonalProgramAnswer> m_personalProgram;
    quint64 m_personalProgramLookups = 0;
    bool m_started = false;
    bool m_disposed = false;
    bool m_shown = true;
};

} // namespace movara
