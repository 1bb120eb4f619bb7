#pragma once

#include "blocs/edit-routine.state.h"
#include "components/pages/create-routine-page/exercise-editor.services.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace movara {

class AddExercisePopupButtonViewModel;
class EditExerciseDragListModel;

/// What the running-workout editor page needs beyond its editor state.
struct EditWorkoutPageServices {
    EditRoutineServices editor;
    AddExerciseMenuServices addMenu;
    /// Closes the page, with the edited workout on save.
    std::function<void(std::optional<Workout> edited)> close;
};

/// The page on which the exercises of the running workout are added, removed, reordered and changed; the
/// running workout stays as it is until the edited copy is handed back on save.
class EditWorkoutPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the workout overview.")
    Q_MOC_INCLUDE("components/pages/create-routine-page/add-exercise-popup-button.view-model.h")
    Q_MOC_INCLUDE("components/pages/create-routine-page/edit-exercise-drag-list.list-model.h")
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed)
    Q_PROPERTY(bool showExerciseError READ showExerciseError NOTIFY changed)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY changed)
    Q_PROPERTY(movara::EditExerciseDragListModel *exerciseList READ exerciseList CONSTANT)
    Q_PROPERTY(movara::AddExercisePopupButtonViewModel *addMenu READ addMenu CONSTANT)
public:
    EditWorkoutPageViewModel(EditWorkoutPageServices services, const Workout &workout, QObject *parent = nullptr);
    ~EditWorkoutPageViewModel() override;

    bool isEmpty() const;
    bool showExerciseError() const { return m_state->showExerciseError(); }
    QString emptyTitle() const;
    EditExerciseDragListModel *exerciseList() const { return m_list; }
    AddExercisePopupButtonViewModel *addMenu() const { return m_menu; }
    EditWorkoutState &state() const { return *m_state; }

    /// The done button.
    Q_INVOKABLE void save();
    /// A back navigation: closes the page when the editor allows it.
    Q_INVOKABLE void leave();

signals:
    void changed();

private:
    EditWorkoutPageServices m_services;
    EditWorkoutState *m_state = nullptr;
    EditExerciseDragListModel *m_list = nullptr;
    AddExercisePopupButtonViewModel *m_menu = nullptr;
};

} // namespace movara
