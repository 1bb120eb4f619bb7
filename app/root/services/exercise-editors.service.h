#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/exercise-routine.h"
#include "models/value-ptr.h"

#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

namespace movara {

class RootContext;
struct ExerciseEditorEnvironment;

/// The editors of one exercise over the root's dialogs, made on first use, and the add-exercise menu of a
/// library's create button.
class ExerciseEditors {
public:
    explicit ExerciseEditors(RootContext &root);

    /// Where the editors of one exercise open, over the root's dialogs, and what they are served with.
    ExerciseEditorEnvironment &environment();
    /// The add-exercise menu of a library's create button; onAdd gets the exercise it made.
    void openAddExerciseMenu(const QStringList &options, bool isTemplate,
                             std::function<void(ValuePtr<ExerciseRoutine>)> onAdd);

private:
    RootContext &m_root;
    std::shared_ptr<ExerciseEditorEnvironment> m_exerciseEditors;
    /// The menu of the last create button, kept while its flow runs.
    QPointer<QObject> m_addExerciseMenu;
};

} // namespace movara
