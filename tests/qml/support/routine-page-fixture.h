#pragma once

#include "../../support/fake-ftms-connection.h"
#include "../../support/quiet-routine-page-services.h"
#include "../../support/schedule-fixture.h"
#include "blocs/program-page.state.h"
#include "components/pages/routine-page/routine-page.view-model.h"
#include "components/pages/routine-page/swap-exercise/swap-route-hint-page.view-model.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/dialogs/program-page-ui.h"
#include "i18n/translations.generated.h"
#include "quiet-program-page-services.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>

#include <memory>
#include <vector>

namespace movara::test_support {

/// Routine pages for the view tests: a real page model over a routine given as JSON, with the state's
/// services answered at once and every way out of the page recorded.
class RoutinePageFixture : public QObject {
    Q_OBJECT
    /// What the page asked for, in order: "start R1", "routineList", "close", "delete G", "save G", "log w1",
    /// "adjust" (with "day 1 phase 0 once" when it regenerates one day), "swapAbility push default",
    /// "programSettings s1", "statistics P".
    Q_PROPERTY(QStringList calls READ calls NOTIFY callsChanged)
    /// The answer of the program page when the start asks it to settle its changes.
    Q_PROPERTY(bool confirmStart MEMBER m_confirmStart)
    /// Where the screenshot cases save their pictures; empty saves none.
    Q_PROPERTY(QString screenshotDir READ screenshotDir CONSTANT)
    /// The dialogs of a real program page ("programState" below) go to this stack.
    Q_PROPERTY(movara::DialogStack *stack MEMBER m_stack)
    /// The scans the pages' machine panels started and stopped on the fixture's machine.
    Q_PROPERTY(int scanStarts READ scanStarts NOTIFY machineChanged)
    Q_PROPERTY(int scanStops READ scanStops NOTIFY machineChanged)
    /// The button every dialog of the pages' states closes with; -1 dismisses them.
    Q_PROPERTY(int dialogAnswer READ dialogAnswer WRITE setDialogAnswer)
public:
    explicit RoutinePageFixture(QObject *parent = nullptr) : QObject(parent)
    {
        // The pages' machine panels use the fixture's machine.
        IFtmsConnectionState::install(&m_machine);
        connect(&m_machine.scan, &IFtmsBluetoothState::changed, this, &RoutinePageFixture::machineChanged);
    }
    // The pages go first: their states hold the fixture's program page and dialogs.
    ~RoutinePageFixture() override
    {
        qDeleteAll(findChildren<RoutinePageViewModel *>(Qt::FindDirectChildrenOnly));
        IFtmsConnectionState::install(nullptr);
    }

    int dialogAnswer() const { return m_ui.answer.value_or(-1); }
    void setDialogAnswer(int answer) { m_ui.answer = answer < 0 ? std::nullopt : std::optional<int>(answer); }
    int scanStarts() const { return m_machine.scan.starts; }
    int scanStops() const { return m_machine.scan.stops; }
    /// No machine, no scan, counts at zero.
    Q_INVOKABLE void resetMachine()
    {
        m_machine.connectedId.reset();
        m_machine.scan.scanning = false;
        m_machine.scan.starts = 0;
        m_machine.scan.stops = 0;
        emit m_machine.changed();
        emit machineChanged();
    }
    /// Connects a machine with the name ("" for none) and the capabilities named ("providesPower",
    /// "providesCadence", "providesHeartRate", "providesDistance").
    Q_INVOKABLE void connectMachine(const QString &name, const QStringList &capabilities)
    {
        m_machine.name = name.isEmpty() ? std::nullopt : std::optional<std::string>(name.toStdString());
        FtmsDeviceCapabilities caps;
        caps.providesPower = capabilities.contains("providesPower");
        caps.providesCadence = capabilities.contains("providesCadence");
        caps.providesHeartRate = capabilities.contains("providesHeartRate");
        caps.providesDistance = capabilities.contains("providesDistance");
        m_machine.caps = caps;
        m_machine.connectDevice({"aa:01", name.toStdString()});
    }

    QStringList calls() const { return m_calls; }
    QString screenshotDir() const { return qEnvironmentVariable("MOVARA_SCREENSHOT_DIR"); }

    /// A page for the routine; `options`: "routineId" (opened by an id that no back end knows), "compact", "programPage" (opened from a program page),
    /// "day" ("open", "missed" or "finished": the routine is the first day of a two-day program),
    /// "programState" (with "day": opened from the program page of that program, whose state is the real
    /// one, its dialogs on `stack` and its stores recorded as "store S"), "program" (with "day": the
    /// program's "evolutions" and "evolutionCategories" as JSON), "programConfig" (with "day": the program's
    /// volume configuration as JSON), "questionnaire" (with "day": the program's answers as JSON),
    /// "rebuiltRoutine" (with "day": the regenerated program plans this routine, given as JSON, on the day).
    Q_INVOKABLE movara::RoutinePageViewModel *open(const QVariantMap &routineJson, const QVariantMap &options = {})
    {
        const auto routine = routineOf(routineJson);
        // A regenerating program needs the routine's status group, which a generated routine has.
        if (options.contains("rebuiltRoutine"))
            routine->exerciseStatusGroupId = "g";
        else
            routine->exerciseStatusGroupId.reset();
        RoutinePageViewModel::Inputs inputs;
        // By id, the page looks the routine up, and the look-up finds none.
        if (options.contains("routineId"))
            inputs.routineId = options.value("routineId").toString().toStdString();
        else
            inputs.routine = routine;
        inputs.isCompact = options.value("compact").toBool();
        if (options.contains("day")) {
            auto schedule = std::make_shared<SequentialSchedule>(
                test::startedSchedule({test::phaseOf("WW")}, QDateTime::currentMSecsSinceEpoch(), 1));
            schedule->id = "s1";
            schedule->title = "Strength Basics";
            if (options.contains("program"))
                addEvolutions(*schedule, options.value("program").toMap());
            if (options.contains("programConfig"))
                schedule->programConfig = ProgramConfig::fromJson(jsonOf(options.value("programConfig").toMap()));
            if (options.contains("questionnaire"))
                schedule->questionnaire = jsonOf(options.value("questionnaire").toMap());
            m_rebuiltRoutine.reset();
            if (options.contains("rebuiltRoutine")) {
                m_rebuiltRoutine = std::make_shared<Routine>(Routine::fromJson(jsonOf(options.value("rebuiltRoutine").toMap())));
                m_rebuiltRoutine->exerciseStatusGroupId = "g";
                ScheduleEntry &first = (*schedule->workingPhases())[0].schedule[0];
                first.routineId = routine->id;
                first.dayIndex = 1;
            }
            schedule->init();
            ScheduleEntry &day = (*schedule->workingPhases())[0].schedule[0];
            const QString kind = options.value("day").toString();
            if (kind == QLatin1String("missed"))
                day.isMissed = true;
            if (kind == QLatin1String("finished")) {
                day.workoutId = "w1";
                day.finishedAt = QDateTime(QDate(2024, 3, 5), QTime(18, 0)).toMSecsSinceEpoch();
            }
            m_schedule = schedule;
            inputs.selectedScheduleEntry = day;
        }
        if (options.value("programState").toBool() && m_schedule) {
            m_schedule->uid = "me";
            // Earlier pages keep theirs: the fixture's pages live as long as the fixture.
            ProgramPageState &state = *m_programStates.emplace_back(makeProgramState());
            inputs.programPageState = &state;
            // The day as the program page hands it: the one of its working copy.
            inputs.selectedScheduleEntry = (*state.schedule()->workingPhases())[0].schedule[0];
        }
        if (options.value("programPage").toBool()) {
            m_programPage = std::make_unique<ProgramPage>(*this);
            inputs.programPageState = m_programPage.get();
        }
        auto *page = new RoutinePageViewModel(services(), std::move(inputs), this);
        return page;
    }

    /// A page over a state of its own made from the calling one, as an older-scheme evolution preview shows
    /// its rows with.
    RoutinePageViewModel *rowPage(RoutinePageState &calling)
    {
        RoutinePageViewModel::Inputs inputs;
        inputs.routinePageState = &calling;
        return new RoutinePageViewModel(services(), std::move(inputs));
    }

    /// Hands the page's exercise list another version of the routine, as a save in the editor does.
    Q_INVOKABLE void showExercises(movara::RoutinePageViewModel *page, const QVariantMap &routineJson)
    {
        auto routine = routineOf(routineJson);
        routine->exerciseStatusGroupId.reset();
        page->exercises()->setRoutine(routine);
    }

    /// The page of a swap route opened without its exercise: 0 the library's replace, 1 the phases' movement
    /// pattern, 2 the program's; its ways out record "routineList" and "close".
    Q_INVOKABLE movara::SwapRouteHintPageViewModel *openSwapHint(int kind)
    {
        SwapRouteHintPageViewModel::Actions actions;
        actions.openRoutines = [this] { record(QStringLiteral("routineList")); };
        actions.leave = [this] { record(QStringLiteral("close")); };
        return new SwapRouteHintPageViewModel(static_cast<RoutineSwapKind>(kind), std::move(actions), this);
    }

signals:
    void callsChanged();
    void machineChanged();

private:
    static Json jsonOf(const QVariantMap &map)
    {
        return Json::parse(QJsonDocument(QJsonObject::fromVariantMap(map)).toJson(QJsonDocument::Compact).toStdString());
    }
    static RoutinePtr routineOf(const QVariantMap &routineJson)
    {
        return std::make_shared<Routine>(Routine::fromJson(jsonOf(routineJson)));
    }

    /// The regenerated program: the same days, the first one planning the rebuilt routine.
    QFuture<Json> regenerate(const ScheduleAdjustment &adjustment)
    {
        QString call = QStringLiteral("adjust");
        if (adjustment.modifyCurrentWorkoutOnly)
            call += QStringLiteral(" day %1 phase %2 once").arg(adjustment.adjustedDayIndex.value_or(-1)).arg(adjustment.adjustedPhaseIndex.value_or(-1));
        record(call);
        if (!m_rebuiltRoutine || !m_schedule)
            return QtFuture::makeReadyFuture(Json::object());
        SequentialSchedule rebuilt = *m_schedule;
        (*rebuilt.workingPhases())[0].schedule[0].routineId = m_rebuiltRoutine->id;
        return QtFuture::makeReadyFuture(Json{{"schedule", rebuilt.toJson()}});
    }

    /// The program's "evolutions" and "evolutionCategories", given as JSON.
    static void addEvolutions(SequentialSchedule &schedule, const QVariantMap &program)
    {
        const Json json = Json::parse(QJsonDocument(QJsonObject::fromVariantMap(program)).toJson(QJsonDocument::Compact).toStdString());
        if (json.contains("evolutions")) {
            auto &evolutions = schedule.evolutions.emplace();
            for (const Json &e : json.at("evolutions"))
                evolutions.push_back(ExerciseEvolutionNew::fromJson(e));
        }
        if (json.contains("evolutionCategories")) {
            auto &categories = schedule.evolutionCategories.emplace();
            for (const Json &c : json.at("evolutionCategories"))
                categories.push_back(EvolutionCategory::fromJson(c));
        }
    }

private:
    class ProgramPage : public IRoutinePageProgramPage {
    public:
        explicit ProgramPage(RoutinePageFixture &fixture) : m_fixture(fixture) {}
        SchedulePtr schedule() const override { return m_fixture.m_schedule; }
        bool isProvisional() const override { return false; }
        QFuture<SchedulePtr> updateSchedule() override { return QtFuture::makeReadyFuture(m_fixture.m_schedule); }
        void initSchedule(const SchedulePtr &) override {}
        void notifyListeners() override {}
        QFuture<bool> confirmUnsavedChangesBeforeStartWorkout() override
        {
            m_fixture.record("confirm");
            return QtFuture::makeReadyFuture(m_fixture.m_confirmStart);
        }
        bool isReorderMode() const override { return true; }
        QFuture<void> onScheduleRoutine() override { return QtFuture::makeReadyFuture(); }
        std::optional<ScheduleEntry> selectedScheduleEntry() const override { return std::nullopt; }

    private:
        RoutinePageFixture &m_fixture;
    };

    /// The program page's state of the fixture's program, on the kit's dialogs.
    std::unique_ptr<ProgramPageState> makeProgramState()
    {
        if (!m_dialogs)
            m_dialogs = std::make_unique<CommonDialogs>(*m_stack, Texts::instance(), DialogRoutes{});
        ProgramPageUi::Routes routes;
        routes.page = {[this](const std::string &name) { record(QString::fromStdString("push " + name)); },
                       [this](const std::vector<std::string> &) { record(QStringLiteral("replaceStack")); },
                       [this] { record(QStringLiteral("closeTop")); }};
        routes.closePage = [this](const SchedulePtr &) { record(QStringLiteral("closeProgram")); };
        auto s = quietProgramPageServices(std::make_shared<ProgramPageUi>(*m_dialogs, nullptr, std::move(routes)),
                                          [this](const std::string &id) { record(QString::fromStdString("store " + id)); });
        ProgramPageState::Options options;
        options.originalSchedule = m_schedule;
        return std::make_unique<ProgramPageState>(std::move(s), std::move(options));
    }

    /// Answers every question with the same button (none by default) and shows nothing.
    class SilentUi : public IRoutinePageUi {
    public:
        std::optional<int> answer;
        QFuture<std::optional<int>> showDialog(const PageDialog &) override
        {
            return QtFuture::makeReadyFuture(answer);
        }
        void showErrorDialog(const std::string &, const std::string &) override {}
        void showNoConnectionMessage() override {}
        int showSpinner(const std::string &) override { return 0; }
        void closeSpinner(int) override {}
        void push(const std::string &) override {}
        void replaceStack(const std::vector<std::string> &) override {}
        void closeTop() override {}
    };

    void record(const QString &call)
    {
        m_calls.append(call);
        emit callsChanged();
    }

    RoutinePageViewModel::Services services()
    {
        RoutinePageViewModel::Services s;
        s.dialogs = m_stack;
        RoutinePageState::Services &st = s.state;
        st.ui = &m_ui;
        st.getRoutine = [this](const std::string &id, bool, bool) {
            return QtFuture::makeReadyFuture(m_rebuiltRoutine && m_rebuiltRoutine->id == id ? m_rebuiltRoutine : RoutinePtr());
        };
        test::setQuietRoutinePageServices(st);
        st.adjustSchedule = [this](ScheduleAdjustment adjustment) { return regenerate(adjustment); };
        st.resetToPreviousRoutineIds = [this](const SchedulePtr &schedule) {
            record(QStringLiteral("reset"));
            return QtFuture::makeReadyFuture(schedule);
        };
        st.getScheduleStatus = [this](const std::string &) { return QtFuture::makeReadyFuture(m_schedule); };
        st.startWorkout = [this](Routine routine, const std::optional<std::string> &, const std::optional<SelectedScheduleEntry> &,
                                 bool) {
            record(QStringLiteral("start ") + QString::fromStdString(routine.id));
            return QtFuture::makeReadyFuture(true);
        };
        st.startFollowAlong = [this](const std::optional<std::string> &, Routine routine,
                                                           const std::optional<SelectedScheduleEntry> &, bool) {
            record(QStringLiteral("start ") + QString::fromStdString(routine.id));
            return QtFuture::makeReadyFuture(true);
        };
        st.reportCaughtException = [](const std::string &, const std::string &, bool) {};
        st.nowMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
        s.getRoutine = [](const std::string &, bool) { return QtFuture::makeReadyFuture(RoutinePtr()); };
        s.deleteRoutine = [this](const std::string &id) {
            record(QStringLiteral("delete ") + QString::fromStdString(id));
            return QtFuture::makeReadyFuture();
        };
        s.saveRoutine = [this](const RoutinePtr &routine) {
            record(QStringLiteral("save ") + QString::fromStdString(routine->id));
            return QtFuture::makeReadyFuture(routine);
        };
        s.getUser = [](const std::optional<std::string> &uid) {
            User user;
            user.uid = uid.value_or("");
            user.username = "Coach Kim";
            return QtFuture::makeReadyFuture(std::optional<User>(user));
        };
        s.openRoutineList = [this] { record(QStringLiteral("routineList")); };
        s.openRoutineEditor = [this](const RoutinePtr &) {
            record(QStringLiteral("editor"));
            return QtFuture::makeReadyFuture(RoutinePtr());
        };
        s.openWorkoutLog = [this](const std::string &id) { record(QStringLiteral("log ") + QString::fromStdString(id)); };
        s.openFullPage = [this](RoutinePageState &) { record(QStringLiteral("fullPage")); };
        s.closePage = [this] { record(QStringLiteral("close")); };
        s.openStatistics = [this](const std::string &presetId, const ExercisePreset &) {
            record(QString::fromStdString("statistics " + presetId));
        };
        s.openProgramSettings = [this](const SchedulePtr &program) {
            record(QStringLiteral("programSettings ") + QString::fromStdString(program ? program->id.value_or("") : ""));
        };
        // The ability's swap page saves its first option under the other phase key.
        s.openSwapProgramExercise = [this](const ProgramAbility &ability, std::vector<std::string> equipment,
                                           const std::string &variantKey, const SchedulePtr &) {
            record(QString::fromStdString("swapAbility " + ability.key.value_or("") + " " + variantKey));
            RoutinePageViewModel::Services::SwappedProgramAbility saved{ability, std::move(equipment)};
            saved.ability.name = "Chosen " + ability.name.value_or("");
            return QtFuture::makeReadyFuture(std::optional<RoutinePageViewModel::Services::SwappedProgramAbility>(saved));
        };
        // The swap page's library holds two presets; the push ability has one more.
        s.swap.fetchPresetsForAbility = [](const std::string &) {
            return QtFuture::makeReadyFuture(std::optional<std::vector<ExercisePreset>>(
                std::vector{ExercisePreset::fromJson({{"id", "dips"}, {"name", "Dips"}})}));
        };
        s.swap.makeLibrary = [](std::function<void(const ExercisePreset &)> onPick) {
            ExercisePresetListServices library;
            library.fetchPage = [](int64_t, int64_t, const PresetFilters &, bool, const std::optional<std::string> &) {
                ExercisePresetListServices::Page page;
                page.items = {ExercisePreset::fromJson({{"id", "goblet"}, {"name", "Goblet Squat"}}),
                              ExercisePreset::fromJson({{"id", "lunge"}, {"name", "Walking Lunge"}})};
                return QtFuture::makeReadyFuture(page);
            };
            library.searchPage = [fetch = library.fetchPage](const std::string &, int64_t limit, int64_t offset,
                                                             const PresetFilters &filters, bool ascending,
                                                             const std::optional<std::string> &key) {
                return fetch(limit, offset, filters, ascending, key);
            };
            library.singleShot = [](std::chrono::milliseconds delay, std::function<void()> callback) {
                QTimer::singleShot(delay, std::move(callback));
            };
            ExercisePresetListOptions options;
            options.hideAppBar = true;
            options.onPreset = [onPick = std::move(onPick)](const ExercisePreset &preset, const std::string &) { onPick(preset); };
            return new ExercisePresetListPageViewModel(std::move(library), std::move(options));
        };
        s.swap.applyPreset = [](BaseExerciseRoutine blank, const ExercisePreset &preset) {
            blank.presetId = preset.id;
            blank.name = preset.name;
            return QtFuture::makeReadyFuture(blank);
        };
        return s;
    }

    SilentUi m_ui;
    SchedulePtr m_schedule;
    RoutinePtr m_rebuiltRoutine;
    std::unique_ptr<ProgramPage> m_programPage;
    QPointer<DialogStack> m_stack;
    std::unique_ptr<CommonDialogs> m_dialogs;
    std::vector<std::unique_ptr<ProgramPageState>> m_programStates;
    QStringList m_calls;
    test::FakeFtmsConnection m_machine;
    bool m_confirmStart = true;
};

} // namespace movara::test_support
