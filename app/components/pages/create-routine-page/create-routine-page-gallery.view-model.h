#pragma once

#include "components/pages/coach-dashboard/content-library-services.h"
#include "models/content/routine-workout/routine.model.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <map>
#include <memory>
#include <string>

namespace movara {

class CommonDialogs;
class CreateRoutinePageViewModel;
class DialogStack;
class EditWorkoutPageViewModel;
class KitListFeedback;
class SnackbarHost;
struct EditRoutineServices;

/// The routine editor and the running-workout editor over a small store of routines in memory, with their
/// dialogs in the gallery's own layer: for looking at the pages and for their view tests.
class CreateRoutinePageGalleryState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("components/pages/create-routine-page/create-routine-page.view-model.h")
    Q_MOC_INCLUDE("components/pages/create-routine-page/edit-workout-page.view-model.h")
    Q_MOC_INCLUDE("components/shared/dialogs/dialog-stack.h")
    Q_PROPERTY(movara::DialogStack *dialogs READ dialogs CONSTANT)
    /// Nobody is signed in while false.
    Q_PROPERTY(bool signedIn MEMBER m_signedIn)
    /// How often a page closed, and the name of the routine it saved last.
    Q_PROPERTY(int closed READ closed NOTIFY closedChanged)
    Q_PROPERTY(QString savedName READ savedName NOTIFY closedChanged)
    /// The name of the routine "Open Preview" showed last.
    Q_PROPERTY(QString previewedName READ previewedName NOTIFY previewedChanged)
public:
    explicit CreateRoutinePageGalleryState(QObject *parent = nullptr);
    ~CreateRoutinePageGalleryState() override;

    DialogStack *dialogs() const { return m_stack; }
    int closed() const { return m_closed; }
    QString savedName() const { return m_savedName; }
    QString previewedName() const { return m_previewedName; }

    /// The editor of a new routine.
    Q_INVOKABLE movara::CreateRoutinePageViewModel *newRoutine();
    /// The editor of another user's routine: a copy is edited.
    Q_INVOKABLE movara::CreateRoutinePageViewModel *otherUsersRoutine();
    /// The editor of the user's own routine of a personal program.
    Q_INVOKABLE movara::CreateRoutinePageViewModel *personalProgramRoutine();
    /// The editor over a running workout of three exercises.
    Q_INVOKABLE movara::EditWorkoutPageViewModel *runningWorkout();

signals:
    void closedChanged();
    void previewedChanged();

private:
    EditRoutineServices services();
    CreateRoutinePageViewModel *routineEditor(std::shared_ptr<const Routine> routine);

    DialogStack *m_stack = nullptr;
    std::unique_ptr<CommonDialogs> m_commonDialogs;
    std::unique_ptr<SnackbarHost> m_snackbars;
    std::unique_ptr<KitListFeedback> m_feedback;
    /// The library beside the exercises of a wide editor.
    coaching::ContentLibraryServices m_libraries;
    std::map<std::string, Routine> m_store;
    bool m_signedIn = true;
    int m_closed = 0;
    QString m_savedName;
    QString m_previewedName;
};

} // namespace movara
