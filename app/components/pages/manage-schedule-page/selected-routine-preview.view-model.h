#pragma once

#include "auto_router/client-routes.h"
#include "blocs/program-page.state.h"
#include "components/pages/routine-page/routine-page.view-model.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace movara {

class WorkoutLogViewModel;

/// Whether the adaptive sheet opens as a bottom sheet (below the medium width) or as the right-hand panel.
bool adaptiveSheetIsBottomSheet(double windowWidth);

/// The sheet of one tapped day of a schedule: the day's workout log, its planned routine (the compact
/// routine page on the page's own state) or the rest-day view, from which a routine can be put on the day.
/// Everything it changes is the page state's working copy.
class SelectedRoutinePreviewViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A schedule page opens the day preview.")
    Q_PROPERTY(Form form READ form CONSTANT)
    /// The compact routine page of the routine form; null otherwise.
    Q_PROPERTY(QObject *routinePage READ routinePage CONSTANT)
    /// The log of the workout form; null otherwise.
    Q_PROPERTY(QObject *workoutLog READ workoutLog CONSTANT)
    /// A coach's schedule lets a routine be put on a rest day; a personal program is generated.
    Q_PROPERTY(bool showScheduleRoutine READ showScheduleRoutine CONSTANT)
    Q_PROPERTY(QString dayNotFoundText READ dayNotFoundText CONSTANT)
    /// The sheet's layout constants, for the view.
    Q_PROPERTY(int panelWidth READ panelWidth CONSTANT)
public:
    enum Form { DayNotFound, WorkoutLog, Routine, RestDay };
    Q_ENUM(Form)

    static constexpr int kPanelWidth = 450;

    struct Services {
        /// The embedded pages; their own close closes the sheet (`closeSheet`), not the route below it.
        std::function<RoutinePageViewModel *(RoutinePageViewModel::Inputs inputs, std::function<void()> closeSheet,
                                             QObject *parent)>
            makeRoutinePage;
        std::function<WorkoutLogViewModel *(WorkoutLogRouteOptions inputs, std::function<void()> closeSheet,
                                            QObject *parent)>
            makeWorkoutLog;
        /// A routine with its exercises; null when there is none.
        std::function<QFuture<RoutinePtr>(const std::string &id)> getRoutine;
        /// The routine editor as a pushed page; settles with the saved routine, or null.
        std::function<QFuture<RoutinePtr>(const RoutinePtr &routine)> openRoutineEditor;
        std::function<void(const QString &message)> showSnackbar;
    };

    SelectedRoutinePreviewViewModel(Services services, ProgramPageState &state, bool showCompletedWorkouts,
                                    QObject *parent = nullptr);
    ~SelectedRoutinePreviewViewModel() override;

    Form form() const { return m_form; }
    QObject *routinePage() const;
    QObject *workoutLog() const;
    bool showScheduleRoutine() const;
    QString dayNotFoundText() const;
    int panelWidth() const { return kPanelWidth; }
    Q_INVOKABLE static bool isBottomSheet(double windowWidth) { return adaptiveSheetIsBottomSheet(windowWidth); }

    Q_INVOKABLE void close();
    /// Opens the routine picker; a chosen routine goes on the day and the sheet closes.
    Q_INVOKABLE void scheduleRoutine();
    /// The routine form's edit: the editor for the day's routine; a saved routine goes on the day.
    QFuture<RoutinePtr> edit();

signals:
    void closeRequested();

private:
    std::function<void()> closer();

    Services m_services;
    QPointer<ProgramPageState> m_state;
    Form m_form = DayNotFound;
    RoutinePageViewModel *m_routinePage = nullptr;
    WorkoutLogViewModel *m_workoutLog = nullptr;
};

} // namespace movara
