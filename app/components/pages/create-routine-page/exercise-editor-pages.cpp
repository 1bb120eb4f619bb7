#include "components/pages/create-routine-page/exercise-editor-pages.h"

#include "components/pages/create-routine-page/edit-alternative-exercise-page.view-model.h"
#include "components/pages/create-routine-page/edit-base-exercise-main-page.view-model.h"
#include "components/pages/create-routine-page/edit-superset-exercise-page.view-model.h"
#include "blocs/content-helpers.h"
#include "blocs/preset-cache.interface.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/dialogs/dialog-stack.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/content/routine-workout/routine.model.h"

#include <QJSEngine>
#include <QPointer>
#include <QUrl>

namespace movara {

namespace {

/// The nested reorderable list opens its editors through the same environment.
class EnvironmentEditorLauncher : public IExerciseEditorLauncher {
public:
    explicit EnvironmentEditorLauncher(std::weak_ptr<ExerciseEditorEnvironment> environment) : m_environment(std::move(environment)) {}

    QFuture<std::optional<ExerciseHandle>> openExerciseEditor(const ExerciseEditorRequest &request) override
    {
        auto environment = m_environment.lock();
        if (!environment)
            return QtFuture::makeReadyFuture(std::optional<ExerciseHandle>());
        DragListEditorRequest opened;
        opened.page = request.page == ExerciseEditorRequest::Page::baseExercise ? DragListEditorRequest::Page::baseExercise
                      : request.page == ExerciseEditorRequest::Page::superset  ? DragListEditorRequest::Page::superset
                                                                                 : DragListEditorRequest::Page::alternatives;
        opened.exercise = {request.exercise.planCopy(), request.exercise.logCopy()};
        opened.routine = std::const_pointer_cast<Routine>(request.routine);
        opened.isInSuperset = request.inSuperset;
        opened.isCircuit = request.isCircuit;
        opened.setCount = request.rounds;
        opened.allowSupersets = request.allowSupersets;
        opened.isDuplicating = request.isDuplicate;
        return openExerciseEditorPage(*environment, opened).then([](const std::optional<DragListExercise> &saved) {
            if (!saved)
                return std::optional<ExerciseHandle>();
            return std::optional<ExerciseHandle>(saved->plan ? ExerciseHandle::plan(saved->plan) : ExerciseHandle::log(saved->log));
        });
    }

private:
    std::weak_ptr<ExerciseEditorEnvironment> m_environment;
};

QFuture<DragListExercise> editorsApplyPreset(const ExerciseEditorBasics &basics, const DragListExercise &exercise,
                                             std::shared_ptr<const ExercisePreset> preset)
{
    PresetCache &presets = basics.presets();
    QFuture<DragListExercise> applied;
    if (const auto *plan = exercise.plan.as<BaseExerciseRoutine>()) {
        applied = content::applyPreset(presets, std::make_shared<BaseExerciseRoutine>(*plan), preset, std::string())
                      .then([](const std::shared_ptr<BaseExerciseRoutine> &filled) { return DragListExercise{*filled, {}}; });
    } else if (const auto *log = exercise.log.as<BaseExerciseWorkout>()) {
        applied = content::applyPreset(presets, std::make_shared<BaseExerciseWorkout>(*log), preset, std::string())
                      .then([](const std::shared_ptr<BaseExerciseWorkout> &filled) { return DragListExercise{{}, *filled}; });
    } else {
        return QtFuture::makeExceptionalFuture<DragListExercise>(std::make_exception_ptr(std::runtime_error("Unknown exercise type")));
    }
    return basics.dialogs ? basics.dialogs->showSpinnerWhile(applied) : applied;
}

} // namespace

std::shared_ptr<ExerciseEditorEnvironment> makeExerciseEditorEnvironment(DialogStack &stack, std::function<qreal()> windowWidth,
                                                                         ExerciseEditorBasics basics)
{
    auto environment = std::make_shared<ExerciseEditorEnvironment>();
    environment->stack = &stack;
    environment->windowWidth = std::move(windowWidth);
    auto launcher = std::make_shared<EnvironmentEditorLauncher>(environment);
    environment->keep = launcher;
    std::weak_ptr<ExerciseEditorEnvironment> weak = environment;
    environment->services = [weak, basics, launcher = launcher.get()]() {
        ExerciseEditorServices s;
        const auto open = [weak](const DragListEditorRequest &request) {
            auto environment = weak.lock();
            return environment ? openExerciseEditorPage(*environment, request)
                               : QtFuture::makeReadyFuture(std::optional<DragListExercise>());
        };
        const auto apply = [basics](DragListExercise exercise, std::shared_ptr<const ExercisePreset> preset) {
            return editorsApplyPreset(basics, exercise, std::move(preset));
        };
        CommonDialogs *dialogs = basics.dialogs;
        s.userId = basics.userId;
        if (dialogs) {
            s.askUnsavedChanges = [dialogs] { return dialogs->showUnsavedChangesDialog(); };
            s.confirm = [dialogs](const QString &title) { return dialogs->showConfirmDialog(QString(), title); };
        }
        s.pickPreset = basics.pickPreset;
        s.applyPreset = apply;
        s.fetchPrescriptions = basics.fetchPrescriptions;
        if (basics.presets) {
            s.getPreset = [basics](const std::string &id) { return basics.presets().getPreset(id); };
        }
        s.followPresets = basics.followPresets;
        s.editProgression = basics.editProgression;
        s.prescription = basics.prescription;
        s.isCoachingPlatform = basics.isCoachingPlatform;
        s.isDevUser = basics.isDevUser;

        s.memberList.openExercisePage = open;
        s.memberList.applyPreset = apply;
        if (dialogs) {
            s.memberList.confirm = [dialogs](const QString &title, const QString &text) {
                return dialogs->showConfirmDialog(text, title).then([](const std::optional<bool> &answer) { return answer.value_or(false); });
            };
        }
        s.memberList.showSnackBar = basics.showSnackBar;

        s.nestedList.editors = launcher;
        if (dialogs) {
            s.nestedList.confirmDelete = [dialogs](const DeleteExerciseQuestion &question) {
                return dialogs->showConfirmDialog(QString::fromStdString(question.description.value_or(std::string())),
                                                  QString::fromStdString(question.title))
                    .then([](const std::optional<bool> &answer) { return answer.value_or(false); });
            };
            s.nestedList.showError = [dialogs](const std::string &message) { (void)dialogs->showErrorDialog(QString::fromStdString(message)); };
            s.addMenu.showHelp = [dialogs](const QString &title, const QString &text) { (void)dialogs->showHelpItemDialog(text, title); };
            s.addMenu.showError = [dialogs](const QString &message) { (void)dialogs->showErrorDialog(message); };
        }
        s.nestedList.showSnackBar = basics.showSnackBar;

        s.addMenu.selectExercise = basics.selectExercise;
        s.addMenu.selectSavedExercise = basics.selectSavedExercise;
        s.addMenu.selectTemplate = basics.selectTemplate;
        s.addMenu.applyPreset = apply;
        // The menu always pushes its editors as pages.
        s.addMenu.openEditor = [weak](const DragListEditorRequest &request) {
            auto environment = weak.lock();
            return environment ? openExerciseEditorPage(*environment, request, true)
                               : QtFuture::makeReadyFuture(std::optional<DragListExercise>());
        };
        s.addMenu.isCoachingPlatform = basics.isCoachingPlatform;
        s.addMenu.exerciseTemplatesEnabled = static_cast<bool>(basics.selectTemplate);
        return s;
    };
    return environment;
}

bool exerciseEditorOpensInDialog(qreal windowWidth) { return windowWidth >= 1200; }

QFuture<std::optional<DragListExercise>> openExerciseEditorPage(const ExerciseEditorEnvironment &environment,
                                                                const DragListEditorRequest &request, bool alwaysFullPage)
{
    if (!environment.stack || !environment.services)
        return QtFuture::makeReadyFuture(std::optional<DragListExercise>());
    DialogStack &stack = *environment.stack;
    auto result = std::make_shared<std::optional<DragListExercise>>();
    auto shownId = std::make_shared<int>(0);
    auto close = [stack = QPointer<DialogStack>(&stack), shownId, result](std::optional<DragListExercise> edited) {
        *result = std::move(edited);
        if (stack && stack->isOpen(*shownId))
            stack->close(*shownId, {});
    };
    ExerciseEditorServices services = environment.services();
    QObject *page = nullptr;
    QString file;
    switch (request.page) {
    case DragListEditorRequest::Page::baseExercise:
        page = new EditBaseExerciseMainPageViewModel(request.exercise,
                                                     {.isEditing = request.isEditing,
                                                      .isInSuperset = request.isInSuperset,
                                                      .isCircuit = request.isCircuit,
                                                      .rounds = request.setCount,
                                                      .showInternalTemplateTitle = request.showInternalTemplateTitle,
                                                      .isDuplicating = request.isDuplicating},
                                                     std::move(services), close);
        file = QStringLiteral("EditBaseExerciseMainPage.qml");
        break;
    case DragListEditorRequest::Page::superset:
        page = new EditSupersetExercisePageViewModel(request.exercise,
                                                     {.routine = request.routine,
                                                      .showInternalTemplateTitle = request.showInternalTemplateTitle,
                                                      .isDuplicating = request.isDuplicating},
                                                     std::move(services), close);
        file = QStringLiteral("EditSupersetExercisePage.qml");
        break;
    case DragListEditorRequest::Page::alternatives:
        page = new EditAlternativeExercisePageViewModel(
            request.exercise,
            {.routine = request.routine, .allowSupersets = request.allowSupersets, .isDuplicating = request.isDuplicating},
            std::move(services), close);
        file = QStringLiteral("EditAlternativeExercisePage.qml");
        break;
    }
    QJSEngine::setObjectOwnership(page, QJSEngine::CppOwnership);
    DialogStack::Request dialog;
    const qreal width = environment.windowWidth ? environment.windowWidth() : 0;
    dialog.kind = !alwaysFullPage && exerciseEditorOpensInDialog(width) ? DialogStack::Kind::Inset : DialogStack::Kind::FullScreen;
    dialog.body = QUrl(QStringLiteral("qrc:/qt/qml/Movara/CreateRoutinePage/") + file);
    dialog.bodyModel = page;
    // Leaving goes through the editor's own question.
    dialog.dismissible = false;
    DialogStack::Shown shown = stack.show(std::move(dialog));
    *shownId = shown.id;
    return shown.outcome.then([page, result](const DialogOutcome &) {
        page->deleteLater();
        return *result;
    });
}

} // namespace movara
