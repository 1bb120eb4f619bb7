#pragma once

#include "models/schedule/sequential-schedule.model.h"
#include "models/user.model.h"
#include "models/content/routine-workout/routine.model.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class NutritionResults;

/// The profile tab: who is signed in, the dashboards the account's roles open, the nutrition summary of the
/// personal program, the programs, the workouts and the favourites, in one column below 1200 pixels and two
/// from there. It edits nothing itself; every action opens a page or a dialog.
class ProfilePageViewModel : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("components/pages/nutrition-page/nutrition-results.view-model.h")
    QML_ELEMENT
    QML_UNCREATABLE("The profile route makes it.")
    Q_PROPERTY(bool isSignedIn READ isSignedIn NOTIFY changed)
    Q_PROPERTY(QString headerName READ headerName NOTIFY changed)
    /// The e-mail under the name; empty where it is the name or there is none.
    Q_PROPERTY(QString headerEmail READ headerEmail NOTIFY changed)
    Q_PROPERTY(QString userImageUrl READ userImageUrl NOTIFY changed)
    Q_PROPERTY(bool showsAffiliateDashboard READ showsAffiliateDashboard NOTIFY changed)
    Q_PROPERTY(bool showsModeratorDashboard READ showsModeratorDashboard NOTIFY changed)
    Q_PROPERTY(bool showsCoachingDashboard READ showsCoachingDashboard NOTIFY changed)
    Q_PROPERTY(QString organizationName READ organizationName NOTIFY changed)
    /// An athlete's way into the community feed, which has no tab of its own.
    Q_PROPERTY(bool showsCommunity READ showsCommunity NOTIFY changed)
    Q_PROPERTY(bool showsNutrition READ showsNutrition NOTIFY changed)
    Q_PROPERTY(QString calorieGoalText READ calorieGoalText NOTIFY changed)
    Q_PROPERTY(QString dailyCalorieGoalText READ dailyCalorieGoalText NOTIFY changed)
    /// The personal program's macronutrient figures, under the calorie line.
    Q_PROPERTY(movara::NutritionResults *nutritionResults READ nutritionResults CONSTANT)
    Q_PROPERTY(bool showsGoalJourneys READ showsGoalJourneys NOTIFY changed)
    /// The personal program's goal journeys in their stored order, as maps.
    Q_PROPERTY(QVariantList goalJourneys READ goalJourneys NOTIFY changed)
    Q_PROPERTY(bool showsWorkouts READ showsWorkouts NOTIFY changed)
    Q_PROPERTY(bool offersGenerateWorkout READ offersGenerateWorkout CONSTANT)
    Q_PROPERTY(WorkoutsState workoutsState READ workoutsState NOTIFY changed)
    /// routineRecord values of the workouts slider.
    Q_PROPERTY(QVariantList workouts READ workouts NOTIFY changed)
    Q_PROPERTY(bool showsFavorites READ showsFavorites NOTIFY changed)
    /// routineRecord values of the favourites slider; empty while loading or when none was found.
    Q_PROPERTY(QVariantList favorites READ favorites NOTIFY changed)
public:
    using SchedulePtr = std::shared_ptr<SequentialSchedule>;
    using RoutinePtr = std::shared_ptr<Routine>;

    enum class WorkoutsState { Hidden, Loading, Failed, Empty, Shown };
    Q_ENUM(WorkoutsState)

    struct Services {
        std::function<std::optional<std::string>()> uid;
        /// The loaded user document; null when none is loaded.
        std::function<const User *()> user;
        std::function<std::optional<std::string>()> organizationName;
        std::function<SchedulePtr()> personalProgram;
        bool isCoachingPlatform = false;
        /// Whether the back end is the relational database, whose personal routines are fetched per page.
        bool relationalBackend = false;
        /// The routine cache's personal routines, with placeholders while not every list is loaded.
        std::function<std::vector<RoutinePtr>()> personalRoutines;
        std::function<bool()> routinesLoaded;
        std::function<QFuture<std::vector<RoutinePtr>>()> fetchPersonalRoutines;
        std::function<QFuture<std::vector<RoutinePtr>>()> fetchFavoriteRoutines;

        std::function<void(const std::string &id)> openAffiliateDashboard;
        std::function<void()> openModeratorDashboard;
        std::function<void()> openCoachingDashboard;
        /// The community feed; unset, the page offers no way into it.
        std::function<void()> openCommunity;
        std::function<void()> openLanding;
        std::function<void()> showNotSignedIn;
        /// A new, unsaved program of the user.
        std::function<SchedulePtr(const std::string &uid)> createProgram;
        /// Asks for the new program's name; true once the user confirmed one.
        std::function<QFuture<bool>(const SchedulePtr &program)> editProgram;
        /// Opens the program's page for editing; settles once it is closed.
        std::function<QFuture<void>(const SchedulePtr &program)> openProgram;
        std::function<void()> openCreateRoutine;
        std::function<void()> openWorkoutGenerator;
        /// Opens the routine list filtered on the source; replace takes the place of this page.
        std::function<void(const std::string &source, bool replace)> openRoutineList;
        std::function<void()> openNutrition;
    };

    explicit ProfilePageViewModel(Services services, QObject *parent = nullptr);
    ~ProfilePageViewModel() override;

    bool isSignedIn() const;
    QString headerName() const;
    QString headerEmail() const;
    QString userImageUrl() const;
    bool showsAffiliateDashboard() const;
    bool showsModeratorDashboard() const;
    bool showsCoachingDashboard() const;
    QString organizationName() const;
    bool showsCommunity() const;
    bool showsNutrition() const { return m_calorieGoal.has_value(); }
    QString calorieGoalText() const;
    NutritionResults *nutritionResults() const { return m_nutritionResults.get(); }
    QString dailyCalorieGoalText() const { return m_dailyGoalText; }
    bool showsGoalJourneys() const;
    QVariantList goalJourneys() const;
    bool showsWorkouts() const;
    bool offersGenerateWorkout() const { return !m_services.isCoachingPlatform; }
    WorkoutsState workoutsState() const { return m_workoutsState; }
    QVariantList workouts() const { return m_workouts; }
    bool showsFavorites() const;
    QVariantList favorites() const { return m_favorites; }

    /// Two columns from 1200 pixels; the message previews show only there.
    Q_INVOKABLE static bool usesTwoColumns(double windowWidth);
    /// The goal journeys in the wide layout show only for a personal program made from a questionnaire.
    Q_INVOKABLE bool showsGoalJourneysIn(bool twoColumns) const;

    /// Reads the shared state again and starts the page's loads anew.
    Q_INVOKABLE void refresh();
    /// The routine cache published: the workouts slider follows it.
    Q_INVOKABLE void routinesPublished();

    Q_INVOKABLE void openAffiliateDashboard();
    Q_INVOKABLE void openModeratorDashboard();
    Q_INVOKABLE void openCoachingDashboard();
    Q_INVOKABLE void openCommunity();
    Q_INVOKABLE void signIn();
    Q_INVOKABLE void newProgram();
    /// "create" or "generate", as the workouts menu offers them.
    Q_INVOKABLE void newWorkout(const QString &choice);
    Q_INVOKABLE void viewAllWorkouts();
    Q_INVOKABLE void viewAllFavorites();
    Q_INVOKABLE void openNutrition();

signals:
    void changed();

private:
    const User *user() const;
    bool isCoachOnCoachingPlatform() const;
    void readNutrition();
    void loadWorkouts();
    void loadFavorites();
    void setWorkouts(WorkoutsState state, const std::vector<RoutinePtr> &routines);

    Services m_services;
    std::optional<double> m_calorieGoal;
    std::unique_ptr<NutritionResults> m_nutritionResults;
    QString m_dailyGoalText;
    bool m_routinesPublished = false;
    WorkoutsState m_workoutsState = WorkoutsState::Hidden;
    QVariantList m_workouts;
    QVariantList m_favorites;
    /// Counts the loads: an answer of an older one is dropped.
    int m_generation = 0;
};

} // namespace movara
