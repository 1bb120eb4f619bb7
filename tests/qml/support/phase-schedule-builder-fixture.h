#pragma once

#include "components/pages/coach-dashboard/dragged-exercise.h"
#include "components/pages/manage-schedule-page/phase-schedule-builder-page.view-model.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"

#include <QGuiApplication>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <map>

namespace movara::test_support {

/// Phase schedule builder pages for the view tests: a real page model over a store of routines "r1" to
/// "r9" (one exercise each); writes, closings and the questions asked are recorded.
class PhaseScheduleBuilderFixture : public QObject {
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

signals:
    void callsChanged();

private:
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
            auto routine = std::make_shared<Routine>();
            routine->id = id;
            routine->setName("Routine " + id);
            routine->availability = "private";
            BaseExerciseRoutine exercise;
            exercise.id = id + "-squat";
            exercise.name = "Squat of " + id;
            exercise.sets = 3;
            routine->storedExercises = ExerciseRoutineList{ValuePtr<ExerciseRoutine>(exercise)};
            return QtFuture::makeReadyFuture(routine);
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
        return s;
    }

    static int &madeRoutines()
    {
        static int count = 0;
        return count;
    }

    QStringList m_calls;
    QString m_unsavedAnswer = "dismiss";
};

} // namespace movara::test_support
