#pragma once

#include "components/pages/coach-dashboard/dragged-exercise.h"
#include "components/pages/coach-dashboard/exercises-template-tab.h"
#include "components/pages/coach-dashboard/presets-tab-lazy.h"
#include "components/pages/coach-dashboard/routines-list-lazy-page.h"
#include "components/pages/manage-schedule-page/phase-schedule-builder-page.view-model.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/feedback/snackbar-host.h"
#include "components/shared/lists/list-row.h"
#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"

#include <QGuiApplication>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <map>

namespace movara::test_support {

/// Phase schedule builder pages for the view tests: a real page model over a store of routines "r1" to
/// "r9" (one exercise each) with the App's three libraries in its sidebar, fed from fixed pages; writes,
/// closings and the questions asked are recorded.
class PhaseScheduleBuilderFixture : public QObject, public IListFeedback {
    Q_OBJECT
    /// What happened, in order: "store <name>", "close <with phase|without>", "ask".
    Q_PROPERTY(QStringList calls READ calls NOTIFY callsChanged)
    /// The unsaved-changes question's answer: "save", "discard" or "dismiss".
    Q_PROPERTY(QString unsavedAnswer MEMBER m_unsavedAnswer)
    Q_PROPERTY(QString screenshotDir READ screenshotDir CONSTANT)
public:
    using QObject::QObject;
    ~PhaseScheduleBuilderFixture() override
    {
        qDeleteAll(findChildren<PhaseScheduleBuilderPageViewModel *>(Qt::FindDirectChildrenOnly));
    }

    QStringList calls() const { return m_calls; }
    QString screenshotDir() const { return qEnvironmentVariable("MOVARA_SCREENSHOT_DIR"); }

    /// "days": routine ids, "" for a rest day; "title": the phase's title; "userId": the schedule's user.
    Q_INVOKABLE QObject *open(const QVariantMap &options)
    {
        SchedulePhase phase;
        phase.id = "phase-1";
        if (options.contains("title"))
            phase.title = options.value("title").toString().toStdString();
        for (const QString &routine : options.value("days").toStringList()) {
            ScheduleEntry day;
            if (!routine.isEmpty())
                day.routineId = routine.toStdString();
            phase.schedule.push_back(day);
        }
        std::optional<std::string> userId;
        if (options.contains("userId"))
            userId = options.value("userId").toString().toStdString();
        return new PhaseScheduleBuilderPageViewModel(phase, userId, services(), this);
    }

    Q_INVOKABLE QStringList dayRoutines(QObject *page) const
    {
        QStringList routines;
        if (auto *model = qobject_cast<PhaseScheduleBuilderPageViewModel *>(page))
            for (const ScheduleEntry &day : model->builder().phase().schedule)
                routines.append(QString::fromStdString(day.routineId.value_or("")));
        return routines;
    }

    /// What a routine row of the library carries.
    Q_INVOKABLE QVariant libraryRoutine(const QString &id) const
    {
        coaching::DraggedScheduleEntry entry;
        entry.workoutId = id;
        entry.name = "Routine " + id;
        return QVariant::fromValue(entry);
    }

    /// What an exercise template row of the library carries.
    Q_INVOKABLE QVariant templateExercise(const QString &name) const
    {
        BaseExerciseRoutine exercise;
        exercise.id = "template-" + name.toStdString();
        exercise.name = name.toStdString();
        return QVariant::fromValue(coaching::DraggedExercise::ofExercise(ValuePtr<ExerciseRoutine>(exercise)));
    }

    QFuture<bool> confirm(const QString &, const QString &) override { return QtFuture::makeReadyFuture(false); }
    QFuture<void> whileBusy(QFuture<void> work) override { return work; }
    void showError(const QString &error) override { record("error " + error); }
    void showMessage(const QString &) override {}

signals:
    void callsChanged();

private:
    static Routine storedRoutine(const std::string &id)
    {
        Routine routine;
        routine.id = id;
        routine.setName("Routine " + id);
        routine.availability = "private";
        BaseExerciseRoutine exercise;
        exercise.id = id + "-squat";
        exercise.name = "Squat of " + id;
        exercise.sets = 3;
        routine.storedExercises = ExerciseRoutineList{ValuePtr<ExerciseRoutine>(exercise)};
        return routine;
    }

    /// The sidebar's libraries as the App makes them, over one page each: the store's first routines, a few
    /// catalogue presets and the organisation's exercise templates.
    coaching::ContentLibraryServices libraryServices()
    {
        coaching::ContentLibraryServices s;
        s.routinePages.fetch = [](int64_t, int64_t, bool, const std::optional<std::string> &) {
            coaching::RoutinePage page;
            for (const char *id : {"r1", "r2", "r3", "r4", "r5"})
                page.items.push_back(storedRoutine(id));
            page.totalCount = int64_t(page.items.size());
            return QtFuture::makeReadyFuture(page);
        };
        s.routinePages.search = [](auto &&...) { return QtFuture::makeReadyFuture(coaching::RoutinePage{}); };
        s.fetchPresets = [](int64_t, int64_t, const PresetFilters &, bool, const std::optional<std::string> &) {
            coaching::PresetPage page;
            for (const char *name : {"Bench Press", "Deadlift", "Pull Up", "Plank"}) {
                ExercisePreset preset = ExercisePreset::skeleton();
                preset.id = std::string("preset-") + name;
                preset.name = name;
                preset.isSkeleton = false;
                page.items.push_back(preset);
            }
            page.totalCount = int64_t(page.items.size());
            return QtFuture::makeReadyFuture(page);
        };
        s.searchPresets = [](auto &&...) { return QtFuture::makeReadyFuture(coaching::PresetPage{}); };
        s.templatePages.fetch = [](int64_t, int64_t, bool, const std::optional<std::string> &) {
            coaching::TemplatePage page;
            for (const char *name : {"Lunge", "Goblet Squat"}) {
                BaseExerciseRoutine exercise;
                exercise.id = std::string("template-") + name;
                exercise.name = name;
                page.items.push_back(ValuePtr<ExerciseRoutine>(exercise));
            }
            page.totalCount = int64_t(page.items.size());
            return QtFuture::makeReadyFuture(page);
        };
        s.templatePages.search = [](auto &&...) { return QtFuture::makeReadyFuture(coaching::TemplatePage{}); };
        s.dialogs = &m_dialogs;
        s.snackbars = &m_snackbars;
        s.listFeedback = this;
        return s;
    }

    PhaseScheduleBuilderPageViewModel::Libraries libraries(QObject *parent)
    {
        PhaseScheduleBuilderPageViewModel::Libraries made;
        made.routines = {QUrl(QStringLiteral("qrc:/qt/qml/Movara/CoachDashboard/RoutinesListLazyPage.qml")),
                         new coaching::RoutinesListLazyPageViewModel(
                             libraryServices(), {.showAppBar = false, .allowMultiSelection = false, .allowDragging = true},
                             parent)};
        coaching::PresetsTabLazyViewModel::Options presets;
        presets.allowMultiSelection = false;
        presets.showActions = false;
        presets.allowDragging = true;
        made.presets = {QUrl(QStringLiteral("qrc:/qt/qml/Movara/CoachDashboard/PresetsTabLazy.qml")),
                        new coaching::PresetsTabLazyViewModel(libraryServices(), presets, parent)};
        coaching::ExercisesTemplateTabLazyViewModel::Options templates;
        templates.allowMultiSelection = false;
        templates.showActions = false;
        templates.allowDragging = true;
        made.templates = {QUrl(QStringLiteral("qrc:/qt/qml/Movara/CoachDashboard/ExercisesTemplateTabLazy.qml")),
                          new coaching::ExercisesTemplateTabLazyViewModel(libraryServices(), templates, parent)};
        return made;
    }

    void record(const QString &call)
    {
        m_calls.append(call);
        emit callsChanged();
    }

    PhaseScheduleBuilderPageViewModel::Services services()
    {
        PhaseScheduleBuilderPageViewModel::Services s;
        auto &b = s.builder;
        b.getRoutine = [](const std::string &id) {
            if (id.size() != 2 || id[0] != 'r')
                return QtFuture::makeReadyFuture(std::shared_ptr<Routine>());
            return QtFuture::makeReadyFuture(std::make_shared<Routine>(storedRoutine(id)));
        };
        b.editRoutine = [this](const std::shared_ptr<Routine> &routine) {
            record("store " + QString::fromStdString(routine->name));
            return QtFuture::makeReadyFuture(routine);
        };
        b.newRoutine = [] {
            Routine routine;
            routine.id = "made-" + std::to_string(++madeRoutines());
            routine.storedExercises.emplace();
            return routine;
        };
        b.choose = [](const QString &, const QString &, const QString &, const QString &) {
            return QtFuture::makeReadyFuture(std::optional<bool>(false));
        };
        b.dragList.openExercisePage = [](const DragListEditorRequest &request) {
            return QtFuture::makeReadyFuture(std::optional<DragListExercise>(request.exercise));
        };
        s.day.isShiftHeld = [] { return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier); };
        s.askUnsavedChanges = [this] {
            record("ask");
            std::optional<bool> answer;
            if (m_unsavedAnswer != "dismiss")
                answer = m_unsavedAnswer == "save";
            return QtFuture::makeReadyFuture(answer);
        };
        s.closePage = [this](std::optional<SchedulePhase> phase) { record(phase ? "close with phase" : "close without"); };
        s.makeLibraries = [this](QObject *parent) { return libraries(parent); };
        return s;
    }

    static int &madeRoutines()
    {
        static int count = 0;
        return count;
    }

    QStringList m_calls;
    QString m_unsavedAnswer = "dismiss";
    DialogStack m_stack;
    CommonDialogs m_dialogs{m_stack, Texts::instance(), {}};
    SnackbarHost m_snackbars;
};

} // namespace movara::test_support
