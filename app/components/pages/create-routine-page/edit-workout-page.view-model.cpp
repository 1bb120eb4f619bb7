#include "components/pages/create-routine-page/edit-workout-page.view-model.h"

#include "components/pages/create-routine-page/add-exercise-popup-button.view-model.h"
#include "components/pages/create-routine-page/edit-exercise-drag-list.list-model.h"
#include "i18n/translations.generated.h"
#include "utils/logging.h"
#include "utils/when-done.h"

namespace movara {

EditWorkoutPageViewModel::EditWorkoutPageViewModel(EditWorkoutPageServices services, const Workout &workout,
                                                   QObject *parent)
    : QObject(parent), m_services(std::move(services))
{
    m_state = new EditWorkoutState(m_services.editor, workout, this);
    m_state->onClose = [this](std::optional<Workout> edited) {
        if (m_services.close)
            m_services.close(std::move(edited));
    };
    // The page shows its own empty state, with the error line when a save found no exercises.
    m_list = new EditExerciseDragListModel(m_state->exerciseDragListState(), false, false, this);
    AddExercisePopupButtonViewModel::Options menu;
    menu.routine = m_state->workout();
    menu.options = {QStringLiteral("base"), QStringLiteral("superset"), QStringLiteral("warmup"),
                    QStringLiteral("select_template")};
    m_menu = new AddExercisePopupButtonViewModel(std::move(menu), m_services.addMenu,
                                                 [this](const DragListExercise &exercise) { m_state->addExercise(exercise); },
                                                 this);
    connect(m_state, &EditWorkoutRoutineState::changed, this, &EditWorkoutPageViewModel::changed);
    connect(m_state->exerciseDragListState(), &ExerciseDragListState::changed, this, &EditWorkoutPageViewModel::changed);
}

EditWorkoutPageViewModel::~EditWorkoutPageViewModel()
{
    delete std::exchange(m_list, nullptr);
    delete std::exchange(m_menu, nullptr);
}

bool EditWorkoutPageViewModel::isEmpty() const
{
    return m_state->exercises().empty();
}

QString EditWorkoutPageViewModel::emptyTitle() const
{
    auto *texts = Texts::instance().editRoutine()->exerciseDragList();
    return m_state->showExerciseError() ? texts->workoutMustHaveAtLeastOneExercise() : texts->noExerciseYet();
}

void EditWorkoutPageViewModel::save()
{
    whenDone(this, m_state->onSave(), [](EditorSaveResult) {},
             [](const std::exception &error) { log().severe(std::string("Saving the workout failed: ") + error.what()); });
}

void EditWorkoutPageViewModel::leave()
{
    whenDone(this, m_state->canPopScope(),
        [this](bool leave) {
            if (leave && m_services.close)
                m_services.close(std::nullopt);
        },
        [](const std::exception &error) { log().warning(std::string("Leaving the workout editor failed: ") + error.what()); });
}

} // namespace movara
