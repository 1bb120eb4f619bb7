#include "components/pages/create-routine-page/exercise-library-picker.view-model.h"

#include "components/pages/coach-dashboard/exercises-tab.h"
#include "components/pages/coach-dashboard/exercises-template-tab.h"
#include "components/shared/dialogs/dialog-stack.h"
#include "i18n/translations.generated.h"
#include "utils/when-done.h"

#include <QPointer>
#include <QPromise>

namespace movara {

ExerciseLibraryPickerViewModel::ExerciseLibraryPickerViewModel(Library library, coaching::ContentLibraryServices services,
                                                               Close close, QObject *parent)
    : QObject(parent), m_close(std::move(close))
{
    auto *texts = Texts::instance().editRoutine()->exerciseEditors();
    const auto chosen = [this](const ValuePtr<ExerciseRoutine> &exercise) { choose(exercise); };
    if (library == Library::templates) {
        m_title = texts->selectTemplateTitle();
        coaching::ExercisesTemplateTabLazyViewModel::Options options;
        options.showActions = false;
        options.allowDragging = false;
        options.allowMultiSelection = false;
        options.onExerciseSelected = chosen;
        m_templates = new coaching::ExercisesTemplateTabLazyViewModel(std::move(services), std::move(options), this);
    } else {
        m_title = texts->selectFromLibrary();
        m_saved = new coaching::ExercisesTabViewModel(std::move(services), chosen, this);
    }
}

ExerciseLibraryPickerViewModel::~ExerciseLibraryPickerViewModel() = default;

void ExerciseLibraryPickerViewModel::close()
{
    if (auto close = std::exchange(m_close, nullptr))
        close(std::nullopt);
}

void ExerciseLibraryPickerViewModel::choose(const ValuePtr<ExerciseRoutine> &exercise)
{
    if (!exercise)
        return;
    if (auto close = std::exchange(m_close, nullptr))
        close(DragListExercise{exercise, {}});
}

QFuture<std::optional<DragListExercise>> pickFromExerciseLibrary(DialogStack &stack, ExerciseLibraryPickerViewModel::Library library,
                                                                 coaching::ContentLibraryServices services)
{
    auto result = std::make_shared<QPromise<std::optional<DragListExercise>>>();
    result->start();
    auto shownId = std::make_shared<int>(0);
    auto close = [result, shownId, stack = QPointer<DialogStack>(&stack)](std::optional<DragListExercise> chosen) {
        if (result->future().isFinished())
            return;
        result->addResult(std::move(chosen));
        result->finish();
        if (stack && stack->isOpen(*shownId))
            stack->close(*shownId, {});
    };
    auto *model = new ExerciseLibraryPickerViewModel(library, std::move(services), close);
    DialogStack::Request request;
    // The templates cover the window; the saved exercises sit in an inset window.
    request.kind = library == ExerciseLibraryPickerViewModel::Library::templates ? DialogStack::Kind::FullScreen
                                                                                 : DialogStack::Kind::Inset;
    request.body = QUrl(QStringLiteral("qrc:/qt/qml/Movara/CreateRoutinePage/ExerciseLibraryPicker.qml"));
    request.bodyModel = model;
    const auto shown = stack.show(std::move(request));
    *shownId = shown.id;
    whenDone(
        continuationAnchor(), shown.outcome,
        [model, result](const DialogOutcome &) {
            model->deleteLater();
            if (!result->future().isFinished()) {
                result->addResult(std::nullopt);
                result->finish();
            }
        },
        [model](const std::exception &) { model->deleteLater(); });
    return result->future();
}

} // namespace movara
