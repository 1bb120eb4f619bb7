#pragma once

#include "blocs/exercise-drag-list.state.h"
#include "components/pages/coach-dashboard/content-library-services.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace movara {

namespace coaching {
class ExercisesTabViewModel;
class ExercisesTemplateTabLazyViewModel;
} // namespace coaching

class DialogStack;

/// The body of the add-exercise menu's two pickers: the template library ("Select Exercise Template")
/// or the saved exercises ("Select Exercise from Library"), each closed by a choice or by its close button.
class ExerciseLibraryPickerViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the add-exercise menu.")
    Q_MOC_INCLUDE("components/pages/coach-dashboard/exercises-tab.h")
    Q_MOC_INCLUDE("components/pages/coach-dashboard/exercises-template-tab.h")
    Q_PROPERTY(QString title READ title CONSTANT)
    /// Exactly one of the two is set.
    Q_PROPERTY(movara::coaching::ExercisesTemplateTabLazyViewModel *templates READ templates CONSTANT)
    Q_PROPERTY(movara::coaching::ExercisesTabViewModel *saved READ saved CONSTANT)
public:
    enum class Library { templates, saved };
    using Close = std::function<void(std::optional<DragListExercise> chosen)>;

    ExerciseLibraryPickerViewModel(Library library, coaching::ContentLibraryServices services, Close close,
                                   QObject *parent = nullptr);
    ~ExerciseLibraryPickerViewModel() override;

    QString title() const { return m_title; }
    coaching::ExercisesTemplateTabLazyViewModel *templates() const { return m_templates; }
    coaching::ExercisesTabViewModel *saved() const { return m_saved; }

    /// The close button: no choice.
    Q_INVOKABLE void close();
    void choose(const ValuePtr<ExerciseRoutine> &exercise);

private:
    QString m_title;
    Close m_close;
    coaching::ExercisesTemplateTabLazyViewModel *m_templates = nullptr;
    coaching::ExercisesTabViewModel *m_saved = nullptr;
};

/// Shows the picker over the window; settles with the chosen exercise itself (it keeps its id), or none.
QFuture<std::optional<DragListExercise>> pickFromExerciseLibrary(DialogStack &stack, ExerciseLibraryPickerViewModel::Library library,
                                                                 coaching::ContentLibraryServices services);

} // namespace movara
