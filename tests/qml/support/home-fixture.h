#pragma once

#include "support/done-recorder.h"

#include "auto_router/page-catalog.h"
#include "auto_router/root-router.h"
#include "auto_router/route-table.h"
#include "auto_router/stack-router.h"
#include "blocs/global-keyboard-shortcuts.service.h"
#include "blocs/workout-thread.state.h"
#include "models/services/model-services.h"
#include "sdk/document-database.h"
#include "components/pages/home-page/assessment-form-button.view-model.h"
#include "components/pages/home-page/home-dynamic-page.state.h"
#include "components/pages/home-page/movara-start-page.view-model.h"
#include "components/pages/tabbar-page/focused-object.h"
#include "components/pages/tabbar-page/tabbar-auto-page.view-model.h"

#include <QDateTime>
#include <QPromise>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <stdexcept>

namespace movara::test_support {

/// A home page and a tab shell over fake holders that a view test sets: the signed-in user, the schedules
/// with today's routine, the running workout on a clock the test moves, and the dialogs, whose showing is
/// listed in `done`.
class HomeFixture : public DoneRecorder {
    Q_OBJECT
    Q_PROPERTY(bool needsOrganization MEMBER m_needsOrganization NOTIFY organizationChanged)
public:
    explicit HomeFixture(QObject *parent = nullptr) : DoneRecorder(parent)
    {
        HomeDynamicPageState::resetStartupDialogsScheduled();
        GlobalKeyboardShortcutsService::instance().setServices({
            .openGlobalSearch = [this](QObject *) { record("search"); },
            .focusedObject = &quickFocusedObject,
        });
    }
    ~HomeFixture() override
    {
        GlobalKeyboardShortcutsService::instance().setServices({});
        HomeDynamicPageState::resetStartupDialogsScheduled();
        delete m_router;
    }

    // The holders.
    Q_INVOKABLE void signIn(bool signedIn) { m_uid = signedIn ? std::optional<std::string>("me") : std::nullopt; }
    Q_INVOKABLE void setFirstLogin(bool pending) { m_firstLogin = pending; }
    /// A workout finished now enters the workout history, as the finish adds its thread.
    Q_INVOKABLE void finishWorkoutNow()
    {
        WorkoutThread thread;
        thread.id = "finished-" + std::to_string(++m_finishedWorkouts);
        thread.creatorUid = m_uid;
        thread.createdAt = services::nowMs();
        m_threads.instance().addFinishedWorkoutThread(thread);
    }
    /// The schedules arrive: every page renders again.
    Q_INVOKABLE void loadSchedules()
    {
        m_loaded = true;
        refreshPages();
    }
    /// A program whose today's day holds the routine, open or done.
    Q_INVOKABLE void addTodaysRoutine(const QString &name, bool done)
    {
        auto schedule = std::make_shared<SequentialSchedule>();
        schedule->id = "s" + std::to_string(m_schedules.size() + 1);
        schedule->title = name.toStdString() + " Program";
        schedule->uid = "me";
        schedule->isStarted = true;
        schedule->startedAt = QDateTime::currentMSecsSinceEpoch();
        SchedulePhase phase;
        for (int i = 0; i < 3; ++i) {
            ScheduleEntry day;
            day.routineId = name.toStdString() + "-" + std::to_string(i);
            day.scheduleId = schedule->id;
            day.phaseIndex = 0;
            day.entryIndex = i;
            if (i == 0 && done)
                day.workoutId = "thread-1";
            phase.schedule.push_back(day);
        }
        schedule->phases = std::vector<SchedulePhase>{phase};
        m_schedules.push_back(schedule);
        m_routineNames[schedule->phases->front().schedule[0].routineId.value_or("")] = name.toStdString();
        refreshPages();
    }
    /// A program one of whose evolutions has its condition met and is not applied yet.
    Q_INVOKABLE void addProgramWithADueEvolution()
    {
        m_schedules.push_back(SequentialSchedule::fromJson(Json::parse(R"({"id": "evolving", "uid": "me",
            "fulfilledExerciseEvolutionsLiteralIds": ["c1"],
            "currentExercises": {"row": {"type": "BASE_EXERCISE", "id": "row", "name": "Ring Row"}},
            "evolutions": [{"id": "due", "when": [{"id": "c1", "whenExplanation": "3 x 12 Ring Rows"}],
                            "actions": [{"removeId": "row", "add": {"id": "pull", "name": "Pull-Up"}}]}]})")));
        refreshPages();
    }
    /// A workout that started the given seconds ago; none when negative.
    Q_INVOKABLE void runWorkout(const QString &name, int secondsAgo)
    {
        if (secondsAgo < 0) {
            m_workout.reset();
        } else {
            m_workout = Workout::fromJson(
                Json{{"id", "w1"}, {"name", name.toStdString()}, {"startedAt", m_now - secondsAgo * int64_t(1000)}});
            m_storedWorkout = true;
        }
        for (const auto &page : m_pages)
            if (page)
                page->currentWorkout()->refresh();
    }
    /// Moves the clock on, firing the seconds on the way.
    Q_INVOKABLE void advanceSeconds(int seconds)
    {
        for (int i = 0; i < seconds; ++i) {
            m_now += 1000;
            for (const auto &page : m_pages)
                if (page)
                    emit page->currentWorkout()->elapsedChanged();
        }
    }
    /// Answers the open discard question: true for "Cancel Now", false for "Cancel", none for a dismissal.
    Q_INVOKABLE void answerDiscard(const QVariant &answer)
    {
        if (!m_discard)
            return;
        m_discard->addResult(answer.isNull() || !answer.isValid() ? std::optional<bool>() : std::optional<bool>(answer.toBool()));
        m_discard->finish();
        m_discard.reset();
    }
    /// Whether the app would offer the unfinished workout at its next start.
    Q_INVOKABLE bool hasStoredWorkout() const { return m_storedWorkout; }
    Q_INVOKABLE bool discardAsked() const { return m_discard != nullptr; }

    Q_INVOKABLE movara::HomeDynamicPageState *homePage()
    {
        auto *page = new HomeDynamicPageState(homeServices(), std::make_unique<HomePageUpcomingWorkoutsComponent>(upcomingServices()),
                                              std::make_unique<CurrentWorkoutViewModel>(workoutServices(), nullptr), this);
        m_pages.push_back(page);
        return page;
    }

    /// A home page whose user has one assigned form, titled as given; starting it is listed as "form".
    Q_INVOKABLE movara::HomeDynamicPageState *homePageWithAssignedForm(const QString &title)
    {
        struct Registration : ListenerRegistration {
            void cancel() override {}
        };
        HomeDynamicPageState *page = homePage();
        const std::string formTitle = title.toStdString();
        page->setAssessmentForm(std::make_unique<AssessmentFormButtonViewModel>(AssessmentFormButtonViewModel::Services{
            .uid = [] { return std::optional<std::string>("me"); },
            .listenAssignedAssessmentForms =
                [formTitle](const std::string &, std::function<void(const std::vector<Json> &)> onChange) {
                    onChange({Json{{"id", "form-1"}, {"title", formTitle}}});
                    return std::make_unique<Registration>();
                },
            .openForm = [this](const Json &) { record("form"); },
        }));
        return page;
    }

    /// A start page whose sign-out settles on the next turn of the event loop.
    Q_INVOKABLE movara::MovaraStartPageViewModel *startPage()
    {
        return new MovaraStartPageViewModel(
            {.openCreateOrganization = [this] { record("create organization"); },
             .showJoinHint = [this](const QString &, const QString &message) { record("join: " + message); },
             .logout =
                 [this] {
                     record("logout");
                     auto done = std::make_shared<QPromise<void>>();
                     done->start();
                     QTimer::singleShot(0, this, [done] { done->finish(); });
                     return done->future();
                 },
             .openLanding = [this] { record("landing"); }},
            this);
    }

    /// A start page with one invitation waiting, from "Kim" into "Gym"; answering records the answer and the
    /// invitation's id, and accepting fails when asked to.
    Q_INVOKABLE movara::MovaraStartPageViewModel *startPageWithInvitation(bool acceptFails)
    {
        OrganizationInvitation invitation;
        invitation.invitationId = "gym_lea";
        invitation.organizationName = "Gym";
        invitation.coachName = "Kim";
        const auto answered = [this](const char *answer, bool fails) {
            return [this, answer, fails](const std::string &id) {
                record(QString("%1 %2").arg(answer, QString::fromStdString(id)));
                return fails ? QtFuture::makeExceptionalFuture<void>(std::make_exception_ptr(std::runtime_error("offline")))
                             : QtFuture::makeReadyFuture();
            };
        };
        return new MovaraStartPageViewModel(
            {.showJoinHint = [this](const QString &, const QString &message) { record("join: " + message); },
             .signedInUid = [] { return std::optional<std::string>("lea"); },
             .listenInvitations =
                 [invitation](const std::string &, std::function<void(MovaraStartPageViewModel::Invitations)> onInvitations) {
                     onInvitations({invitation});
                     return std::function<void()>([] {});
                 },
             .acceptInvitation = answered("accept", acceptFails),
             .declineInvitation = answered("decline", false)},
            this);
    }

    /// The client shell on a router of its own: the four tabs and "/posts" within it, and "/content/item" over
    /// it; every page shows the given one, which gets the route's name as `routeName`.
    Q_INVOKABLE movara::StackRouter *shell(const QUrl &tabPage)
    {
        delete m_router;
        m_catalog = std::make_unique<PageCatalog>(
            [tabPage](const RouteData &data) {
                return PageSpec{tabPage, {{QStringLiteral("routeName"), QString::fromStdString(data.route.routeName)}}};
            },
            [tabPage](const RouteData &, const std::string &) { return PageSpec{tabPage, {}}; });
        m_catalog->add({"TabbarAutoRoute", [this](const RouteData &) {
                            auto *model = new TabbarAutoPageViewModel({.needsOrganization = [this] { return m_needsOrganization; },
                                                                         .startPage = startPage()});
                            connect(this, &HomeFixture::organizationChanged, model, &TabbarAutoPageViewModel::refresh);
                            return PageSpec{QUrl(QStringLiteral("qrc:/qt/qml/Movara/TabbarPage/TabbarAutoPage.qml")),
                                            {{QStringLiteral("model"), QVariant::fromValue<QObject *>(model)}}};
                        }});
        RouteTable table;
        RouteEntry shellEntry;
        shellEntry.path = "/";
        shellEntry.routeName = "TabbarAutoRoute";
        shellEntry.children = std::make_shared<RouteTable>();
        for (const auto &[path, name] : std::vector<std::pair<std::string, std::string>>{
                 {"home", "HomeRoute"}, {"statistics", "StatisticsRoute"}, {"content", "ContentRoute"},
                 {"profile", "ProfileRoute"}, {"posts", "CommunityRoute"}}) {
            RouteEntry child;
            child.path = path;
            child.routeName = name;
            shellEntry.children->routes.push_back(child);
        }
        table.routes.push_back(shellEntry);
        // A page of its own over the content tab, as a link to one program opens it.
        RouteEntry item;
        item.path = "/content/item";
        item.routeName = "ContentItemRoute";
        table.routes.push_back(item);
        m_router = new RootRouter(std::move(table), *m_catalog);
        m_router->navigate(std::string("/home"));
        return m_router->navigator();
    }
    Q_INVOKABLE void navigate(const QString &location) { m_router->navigate(location); }

signals:
    void organizationChanged();

private:
    WorkoutThreadState::Instance::Scope m_threads{std::make_unique<WorkoutThreadState>()};
    int m_finishedWorkouts = 0;

    void refreshPages()
    {
        for (const auto &page : m_pages)
            if (page)
                page->refresh();
    }

    class FakeCardSource : public IUpcomingCardSource {
    public:
        FakeCardSource(HomeFixture &fixture, ScheduleEntry day) : m_fixture(fixture), m_day(std::move(day)) {}
        std::shared_ptr<Routine> routine() const override
        {
            auto routine = std::make_shared<Routine>(Routine::empty());
            routine->id = m_day.routineId.value_or("");
            routine->isSkeleton = false;
            const auto name = m_fixture.m_routineNames.find(routine->id);
            routine->setName(name != m_fixture.m_routineNames.end() ? name->second : routine->id);
            return routine;
        }
        std::optional<ScheduleEntry> day() const override { return m_day; }
        void setDay(const ScheduleEntry &day) override { m_day = day; }
        void openRoutinePage() override { m_fixture.record("routine " + QString::fromStdString(m_day.routineId.value_or(""))); }
        void startWorkout() override { m_fixture.record("start " + QString::fromStdString(m_day.routineId.value_or(""))); }
        void openWorkoutLog(const std::string &workoutId) override { m_fixture.record("log " + QString::fromStdString(workoutId)); }

    private:
        HomeFixture &m_fixture;
        ScheduleEntry m_day;
    };

    HomeDynamicPageState::Services homeServices()
    {
        HomeDynamicPageState::Services s;
        s.uid = [this] { return m_uid; };
        s.isCoach = [] { return false; };
        s.isCoachingPlatform = true;
        s.firstLoginPending = [this] { return m_firstLogin; };
        s.clearFirstLoginPending = [this] { m_firstLogin = false; };
        s.schedulesLoaded = [this] { return m_loaded; };
        s.schedulesForUid = [this](const std::string &) { return m_schedules; };
        s.cachedSchedules = [this] { return m_schedules; };
        s.takePendingPhaseCompletion = [] { return SchedulePtr(); };
        s.takeLastFinishedWorkout = [] { return false; };
        s.showFirstLoginDialog = [this] { record("welcome"); };
        s.afterFrame = [this](std::function<void()> action) { QTimer::singleShot(0, this, std::move(action)); };
        return s;
    }

    HomePageUpcomingWorkoutsComponent::Services upcomingServices()
    {
        HomePageUpcomingWorkoutsComponent::Services s;
        s.schedules = [this] { return m_uid ? m_schedules : std::vector<SchedulePtr>{}; };
        s.nowMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
        s.locale = [] { return QLocale(QStringLiteral("en")); };
        s.makeCardSource = [this](const ScheduleEntry &day, std::function<void()>) {
            return std::make_unique<FakeCardSource>(*this, day);
        };
        return s;
    }

    CurrentWorkoutViewModel::Services workoutServices()
    {
        CurrentWorkoutViewModel::Services s;
        s.activeWorkout = [this]() -> Workout * { return m_workout ? &*m_workout : nullptr; };
        s.runner = [this] { return m_workout ? CurrentWorkoutViewModel::Runner::player : CurrentWorkoutViewModel::Runner::none; };
        s.openWorkoutPage = [this] { record("workout page"); };
        s.confirmDiscard = [this] {
            m_discard = std::make_shared<QPromise<std::optional<bool>>>();
            m_discard->start();
            return m_discard->future();
        };
        s.cancelWorkout = [this] {
            m_storedWorkout = false;
            runWorkout({}, -1);
            return QtFuture::makeReadyFuture(true);
        };
        s.nowMs = [this] { return m_now; };
        return s;
    }

    std::optional<std::string> m_uid = "me";
    bool m_firstLogin = false;
    bool m_loaded = false;
    bool m_needsOrganization = false;
    std::vector<SchedulePtr> m_schedules;
    std::map<std::string, std::string> m_routineNames;
    std::optional<Workout> m_workout;
    bool m_storedWorkout = false;
    int64_t m_now = 1'700'000'000'000;
    std::shared_ptr<QPromise<std::optional<bool>>> m_discard;
    std::vector<QPointer<HomeDynamicPageState>> m_pages;
    std::unique_ptr<PageCatalog> m_catalog;
    RootRouter *m_router = nullptr;
};

} // namespace movara::test_support
