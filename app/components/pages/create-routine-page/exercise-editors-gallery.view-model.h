#pragma once

#include "models/content/routine-workout/exercises/exercise-routine/exercise-routine-list.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace movara {

class AddExercisePopupButtonViewModel;
class CommonDialogs;
class DialogStack;
class EditExerciseDragListModel;
class ExerciseLibraryPanelViewModel;
class KitListFeedback;
class SnackbarHost;
class ExerciseDragListState;
class Routine;
struct ExerciseEditorEnvironment;

/// The gallery of the exercise list and the editors of one exercise over a sample routine: every editor
/// opens in the gallery's own dialog layer, as it does in the App.
class ExerciseEditorsGalleryState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("components/pages/create-routine-page/add-exercise-popup-button.view-model.h")
    Q_MOC_INCLUDE("components/pages/create-routine-page/edit-exercise-drag-list.list-model.h")
    Q_MOC_INCLUDE("components/shared/dialogs/dialog-stack.h")
    Q_MOC_INCLUDE("components/pages/create-routine-page/exercise-library-panel.view-model.h")
    Q_PROPERTY(movara::EditExerciseDragListModel *list READ list CONSTANT)
    Q_PROPERTY(movara::AddExercisePopupButtonViewModel *menu READ menu CONSTANT)
    Q_PROPERTY(movara::DialogStack *dialogs READ dialogs CONSTANT)
    Q_PROPERTY(movara::ExerciseLibraryPanelViewModel *library READ library CONSTANT)
    Q_PROPERTY(qreal windowWidth MEMBER m_windowWidth)
    /// The sample routine as names, groups with their members in brackets.
    Q_PROPERTY(QString listText READ listText NOTIFY listChanged)
public:
    explicit ExerciseEditorsGalleryState(QObject *parent = nullptr);
    ~ExerciseEditorsGalleryState() override;

    EditExerciseDragListModel *list() const { return m_list; }
    AddExercisePopupButtonViewModel *menu() const { return m_menu; }
    DialogStack *dialogs() const { return m_stack; }
    ExerciseLibraryPanelViewModel *library() const { return m_library; }
    QString listText() const;

    Q_INVOKABLE void openBaseEditor();
    Q_INVOKABLE void openSupersetEditor();
    Q_INVOKABLE void openAlternativesEditor();
    Q_INVOKABLE void expandGroups();

signals:
    void listChanged();

private:
    ExerciseRoutineList m_exercises;
    std::shared_ptr<Routine> m_routine;
    DialogStack *m_stack = nullptr;
    std::unique_ptr<CommonDialogs> m_commonDialogs;
    std::unique_ptr<SnackbarHost> m_snackbars;
    std::unique_ptr<KitListFeedback> m_feedback;
    std::shared_ptr<ExerciseEditorEnvironment> m_environment;
    ExerciseDragListState *m_state = nullptr;
    EditExerciseDragListModel *m_list = nullptr;
    ExerciseLibraryPanelViewModel *m_library = nullptr;
    AddExercisePopupButtonViewModel *m_menu = nullptr;
    qreal m_windowWidth = 1280;
};

} // namespace movara
