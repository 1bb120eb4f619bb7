#pragma once

#include "auto_router/client-routes.h"
#include "blocs/program-page.state.h"
#include "components/pages/manage-schedule-page/schedule-page.view-model.h"
#include "components/pages/manage-schedule-page/selected-routine-preview.view-model.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/dialogs/program-page-ui.h"
#include "i18n/translations.generated.h"
#include "models/services/model-services.h"
#include "quiet-program-page-services.h"
#include "support/fake-preferences.h"
#include "utils/app-settings.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>

#include <map>
#include <memory>

namespace movara::test_support {

/// Schedule pages for the view tests: a real page model and program page state over a program given by a
/// few options, on the test's dialog stack; stores, closings and snack bars are recorded.
class SchedulePageFixture : public QObject {
    Q_OBJECT
    /// What happened, in order: "store <id>", "closeProgram", "leave", "snackbar <text>".
    Q_PROPERTY(QStringList calls READ calls NOTIFY callsChanged)
    Q_PROPERTY(movara::DialogStack *stack MEMBER m_stack)
    /// Where the screenshot cases save their pictures; empty saves none.
    Q_PROPERTY(QString screenshotDir READ screenshotDir CONSTANT)
public:
    using QObject::QObject;
    ~SchedulePageFixture() override
    {
        qDeleteAll(findChildren<SchedulePageViewModel *>(Qt::FindDirectChildrenOnly));
        if (m_clock.installed)
            modelServices().clock = m_clock.previous;
    }

    QStringList calls() const { return m_calls; }
    /// The reminder's stored preferences: "ENABLE_WORKOUT_REMINDER" and "WORKOUT_REMINDER_TIME" as texts.
    Q_INVOKABLE QVariantMap reminderPreferences() const
    {
        QVariantMap stored;
        for (const auto &[key, value] : m_preferences.values)
            if (key == "ENABLE_WORKOUT_REMINDER" || key == "WORKOUT_REMINDER_TIME")
                stored.insert(QString::fromStdString(key), std::visit([](const auto &v) {
                    using V = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<V, std::string>)
                        return QString::fromStdString(v);
                    else if constexpr (std::is_same_v<V, bool>)
                        return QString(v ? "true" : "false");
                    else
                        return QString("?");
                }, value));
        return stored;
    }
    QString screenshotDir() const { return qEnvironmentVariable("MOVARA_SCREENSHOT_DIR"); }

    /// A page of the route: "editor" opens a coach's schedule "s1", else the personal program; "stored" keeps
    /// a program under the id; "isResult", "isAdjustment", "rounds" and "title" as the route and record say;
    /// "today" ("yyyy-MM-dd") fixes the clock at noon of that day for the records and the page from then on.
    Q_INVOKABLE QObject *open(const QVariantMap &options)
    {
        if (options.contains("today"))
            fixClock(QDate::fromString(options.value("today").toString(), Qt::ISODate));
        const std::string id = options.value("editor").toBool() ? "s1" : Schedule::kPersonalProgramId;
        Json schedule = {{"id", id},
                         {"title", options.value("title", "Strength Foundations").toString().toStdString()},
                         {"uid", "me"},
                         {"isStarted", true},
                         {"startedAt", m_clock.nowMs()},
                         {"scheduleRounds", options.value("rounds", 0).toInt()},
                         {"phases",
                          {{{"id", "a"},
                            {"title", "Base"},
                            {"schedule", {{{"routineId", "r1"}}, Json::object(), {{"routineId", "r2"}}}}}}}};
        if (options.value("unstarted").toBool()) {
            schedule.erase("startedAt");
            schedule.erase("isStarted");
        }
        if (options.contains("days")) {
            // One phase per list of routine ids, "" for a rest day.
            Json phases = Json::array();
            for (const QVariant &days : options.value("days").toList()) {
                Json entries = Json::array();
                for (const QString &routine : days.toStringList())
                    entries.push_back(routine.isEmpty() ? Json::object() : Json{{"routineId", routine.toStdString()}});
                phases.push_back({{"id", "p" + std::to_string(phases.size())}, {"schedule", entries}});
            }
            // The editor edits a coach's template phases, which run while there are no running ones.
            if (options.value("editing").toBool()) {
                schedule["templatePhases"] = phases;
                // A new program carries both, its running phases a copy of the template's until it is saved.
                if (options.value("withRunningPhases").toBool())
                    schedule["phases"] = phases;
                else
                    schedule.erase("phases");
            } else {
                schedule["phases"] = phases;
            }
        }
        // A schedule that says whether it is a template; one that does not shows no calendar in the editor.
        if (options.contains("isTemplate"))
            schedule["isTemplate"] = options.value("isTemplate").toBool();
        // A coach's own template with two clients, or a client's running copy of it.
        m_coaching = options.value("coachTemplate").toBool() || options.value("clientCopy").toBool();
        // The editor's entry to the schedule builder shows only where the page can open the builder.
        m_withBuilder = options.value("scheduleBuilder").toBool();
        if (options.value("coachTemplate").toBool()) {
            schedule["id"] = "tpl";
            schedule["isTemplate"] = true;
            schedule["creatorUid"] = "coach";
            schedule.erase("uid");
            schedule.erase("startedAt");
        }
        if (options.value("clientCopy").toBool()) {
            schedule["uid"] = "alice";
            schedule["isTemplate"] = false;
            schedule["templateId"] = "tpl";
            m_stored["tpl"] = SequentialSchedule::fromJson({{"id", "tpl"}, {"title", "Strength Foundations Template"},
                                                            {"isTemplate", true}, {"creatorUid", "coach"}});
        }
        // The user's own personal program with answers, which the quick settings bar edits.
        if (options.value("questionnaire").toBool()) {
            schedule["isAdjustable"] = true;
            schedule["questionnaire"] = {{"schedule", {{"selectedDays", {true, false, true, false, true, false, false}}}}};
        }
        // A program made by the current generator, whose days are checked against the chosen weekdays.
        if (options.contains("programVersion"))
            schedule["programVersion"] = options.value("programVersion").toInt();
        // Explanation panels: one per title, with a body.
        for (const QString &title : options.value("explanation").toStringList())
            schedule["scheduleExplanationItems"].push_back(
                {{"title", title.toStdString()}, {"body", "Why: " + title.toStdString()}});
        // The generator's notes: one hint per title.
        for (const QString &title : options.value("hints").toStringList())
            schedule["programImprovementHints"].push_back(
                {{"type", "hint"}, {"title", title.toStdString()}, {"solution", "Fix " + title.toStdString()}});
        if (options.value("stored").toBool())
            m_stored[id] = SequentialSchedule::fromJson(schedule);
        ScheduleRoute::Options route;
        route.schedule = SequentialSchedule::fromJson(schedule);
        route.isResult = options.value("isResult", true).toBool();
        route.isAdjustment = options.value("isAdjustment").toBool();
        route.initialIsEditing = options.value("editing").toBool();
        const ScheduleRoute opened(schedule["id"].get<std::string>(), std::move(route));
        return new SchedulePageViewModel(services(), *std::static_pointer_cast<const ScheduleRouteArgs>(opened.args), this);
    }

    /// An edit of the working copy that the page has not saved.
    Q_INVOKABLE void change(QObject *page)
    {
        auto *model = qobject_cast<SchedulePageViewModel *>(page);
        model->state().schedule()->title = "Edited title";
        model->state().notifyListeners();
    }

    /// A routine put on a day of the working copy, as the routine picker leaves it, unsaved.
    Q_INVOKABLE void scheduleRoutine(QObject *page, int phase, int dayIndex, const QString &routineId)
    {
        auto *model = qobject_cast<SchedulePageViewModel *>(page);
        (*model->state().displayedPhases())[static_cast<size_t>(phase)].schedule[static_cast<size_t>(dayIndex)].routineId =
            routineId.toStdString();
        model->state().notifyListeners();
    }

    /// The routine ids of a phase's days in the page's working copy, "" for a rest day.
    Q_INVOKABLE QStringList dayRoutines(QObject *page, int phase) const
    {
        QStringList routines;
        auto *model = qobject_cast<SchedulePageViewModel *>(page);
        for (const ScheduleEntry &day : (*model->state().displayedPhases())[static_cast<size_t>(phase)].schedule)
            routines.append(QString::fromStdString(day.routineId.value_or("")));
        return routines;
    }

    /// Selects the day of the first phase and opens its sheet.
    Q_INVOKABLE void openDay(QObject *page, int dayIndex)
    {
        auto *model = qobject_cast<SchedulePageViewModel *>(page);
        const auto &days = (*model->state().displayedPhases())[0].schedule;
        model->state().selectDay({.dayIndex = dayIndex, .phaseIndex = 0}, days[static_cast<size_t>(dayIndex)].routineId);
        model->showSelectedRoutinePreview(true);
    }

signals:
    void callsChanged();

private:
    /// The real time until a test fixes a day; installed as the records' clock once fixed.
    struct FixableClock : IClock {
        std::optional<int64_t> fixed;
        const IClock *previous = nullptr;
        bool installed = false;
        int64_t nowMs() const override { return fixed ? *fixed : QDateTime::currentMSecsSinceEpoch(); }
    };

    void fixClock(const QDate &day)
    {
        if (!day.isValid())
            qFatal("The fixture's \"today\" is not a yyyy-MM-dd date");
        m_clock.fixed = QDateTime(day, QTime(12, 0)).toMSecsSinceEpoch();
        if (!m_clock.installed) {
            m_clock.previous = modelServices().clock;
            modelServices().clock = &m_clock;
            m_clock.installed = true;
        }
    }

    void record(const QString &call)
    {
        m_calls.append(call);
        emit callsChanged();
    }

    std::unique_ptr<ProgramPageState> makeState(ProgramPageState::Options options)
    {
        if (!m_dialogs)
            m_dialogs = std::make_unique<CommonDialogs>(*m_stack, Texts::instance(), DialogRoutes{});
        ProgramPageUi::Routes routes;
        routes.page = {[](const std::string &) {}, [](const std::vector<std::string> &) {}, [] {}};
        routes.closePage = [this](const SchedulePtr &) { record(QStringLiteral("closeProgram")); };
        routes.pickRoutine = [](const std::string &) {
            return QtFuture::makeReadyFuture(std::optional<std::vector<std::string>>());
        };
        auto s = quietProgramPageServices(std::make_shared<ProgramPageUi>(*m_dialogs, nullptr, std::move(routes)),
                                          [this](const std::string &id) { record(QString::fromStdString("store " + id)); });
        s.getScheduleStatus = [this](const std::string &id) {
            const auto found = m_stored.find(id);
            return QtFuture::makeReadyFuture(found == m_stored.end() ? SchedulePtr() : found->second);
        };
        // A fake generator: the same program again, made for the answers it was given.
        s.createOrUpdatePersonalProgram = [this](const SchedulePtr &current, const Json &questionnaire, std::optional<int64_t>) {
            const Json &schedule = questionnaire.value("schedule", Json::object());
            record(QString::fromStdString("generate specifyDuration " + schedule.value("specifyDuration", Json()).dump() +
                                          " duration " + schedule.value("duration", Json()).dump()));
            return QtFuture::makeReadyFuture(ProgramCreation::Created{
                PersonalProgramResult::fromJson({{"schedule", current->toJson()}, {"questionnaire", questionnaire}}),
                questionnaire});
        };
        s.savePersonalProgram = [](const SchedulePtr &) { return QtFuture::makeReadyFuture(); };
        s.nowMs = [this] { return m_clock.nowMs(); };
        return std::make_unique<ProgramPageState>(std::move(s), std::move(options));
    }

    SchedulePageViewModel::Services services()
    {
        SchedulePageViewModel::Services s;
        s.makeState = [this](ProgramPageState::Options options) { return makeState(std::move(options)); };
        if (!m_dialogs)
            m_dialogs = std::make_unique<CommonDialogs>(*m_stack, Texts::instance(), DialogRoutes{});
        s.dialogs = m_dialogs.get();
        s.showSnackbar = [this](const QString &message) { record("snackbar " + message); };
        s.closePage = [this] { record(QStringLiteral("leave")); };
        s.runQuestionnaire = [](const std::optional<std::string> &, const std::optional<Json> &) {
            return QtFuture::makeReadyFuture(false);
        };
        s.goHome = [] {};
        s.isCoachingPlatform = [] { return false; };
        s.makePreview = [](ProgramPageState &state, bool showCompleted, QObject *parent) {
            return new SelectedRoutinePreviewViewModel({}, state, showCompleted, parent);
        };
        s.isCoach = [this] { return m_coaching; };
        s.isCoachingPlatform = [this] { return m_coaching; };
        s.editor = editorServices();
        if (m_withBuilder)
            s.openScheduleBuilder = [this](const SchedulePhase &phase, const std::optional<std::string> &) {
                record(QString::fromStdString("scheduleBuilder " + phase.id.value_or("")));
                return QtFuture::makeReadyFuture(std::optional<SchedulePhase>());
            };
        s.reminder.input.reminders = {.settings = &m_settings,
                                      .scheduleNextWorkoutReminders = [this] { record(QStringLiteral("scheduleReminder")); },
                                      .clearWorkoutReminderNotification =
                                          [this] {
                                              record(QStringLiteral("clearReminder"));
                                              return QtFuture::makeReadyFuture();
                                          }};
        // The time dialog answers five past seven at once.
        s.reminder.input.pickTime = [](QTime) { return QtFuture::makeReadyFuture(std::optional<QTime>(QTime(7, 5))); };
        s.reminder.input.requestPermission = [] { return QtFuture::makeReadyFuture(true); };
        s.reminder.input.now = [] { return QTime(18, 30); };
        s.reminder.input.locale = [] { return QLocale(QLocale::German); };
        return s;
    }

    EditScheduleViewModel::Services editorServices()
    {
        EditScheduleViewModel::Services e;
        e.signedInUid = [] { return std::optional<std::string>("coach"); };
        e.isCoach = [this] { return m_coaching; };
        e.isCoachingPlatform = [this] { return m_coaching; };
        e.getScheduleStatus = [this](const std::string &id) {
            const auto found = m_stored.find(id);
            return QtFuture::makeReadyFuture(found == m_stored.end() ? SchedulePtr() : found->second);
        };
        e.getUser = [](const std::string &uid) {
            static const std::map<std::string, Json> users = {
                {"alice", {{"username", "Alice Moreau"}, {"email", "alice@example.com"}}},
                {"ben", {{"email", "ben@example.com"}}}};
            const auto found = users.find(uid);
            return QtFuture::makeReadyFuture(found == users.end() ? std::optional<User>() : std::optional(User::fromJson(found->second)));
        };
        e.openClientPage = [this](const std::string &uid) { record(QString::fromStdString("client " + uid)); };
        e.openSchedule = [this](const SchedulePtr &schedule) { record(QString::fromStdString("open " + schedule->id.value_or(""))); };
        e.options.settings = nullptr;
        e.clients.fetchSchedulesByTemplate = [](const std::string &) {
            const Json phases = Json::parse(R"([{"id": "a", "title": "Base", "schedule": [{"routineId": "r1", "isCompleted": true}, {}, {"routineId": "r2"}]}])");
            return QtFuture::makeReadyFuture(std::vector<SchedulePtr>{
                SequentialSchedule::fromJson({{"id", "c1"}, {"uid", "alice"}, {"title", "Strength Foundations"}, {"phases", phases},
                                              {"isStarted", true}, {"startedAt", QDateTime::currentMSecsSinceEpoch()}}),
                SequentialSchedule::fromJson({{"id", "c2"}, {"uid", "ben"}, {"title", "Strength Foundations"}, {"phases", phases},
                                              {"isStarted", true}, {"startedAt", QDateTime::currentMSecsSinceEpoch()}})});
        };
        e.clients.getUser = e.getUser;
        e.clients.pickClients = [] { return QtFuture::makeReadyFuture(std::optional<std::vector<std::string>>()); };
        return e;
    }

    FixableClock m_clock;
    FakePreferences m_preferences;
    AppSettings m_settings{m_preferences};
    bool m_coaching = false;
    bool m_withBuilder = false;
    QPointer<DialogStack> m_stack;
    std::unique_ptr<CommonDialogs> m_dialogs;
    std::map<std::string, SchedulePtr> m_stored;
    QStringList m_calls;
};

} // namespace movara::test_support
