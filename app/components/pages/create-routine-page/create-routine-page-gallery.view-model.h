#pragma once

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
public:
    explicit CreateRoutinePageGalleryState(QObject *parent = nullptr);
    ~CreateRoutinePageGalleryState() override;

    DialogStack *dialogs() const { return m_stack; }
    int closed() const { return m_closed; }
    QString savedName() const { return m_savedName; }

    /// The editor of a new routine.
    Q_INVOKABLE movara::CreateRoutinePageViewModel *newRoutine();
    /// The editor of another user's routine: a copy is edited.
    Q_INVOKABLE movara::CreateRoutinePageViewModel *otherUsersRoutine();
    /// The editor over a running workout of three exercises.
    Q_INVOKABLE movara::EditWorkoutPageViewModel *runningWorkout();

signals:
    void closedChanged();

private:
    EditRoutineServices services();
    CreateRoutinePageViewModel *routineEditor(std::shared_ptr<const Routine> routine);

    DialogStack *m_stack = nullptr;
    std::unique_ptr<CommonDialogs> m_commonDialogs;
    std::map<std::string, Routine> m_store;
    bool m_signedIn = true;
    int m_closed = 0;
    QString m_savedName;
};

} // namespace movara
