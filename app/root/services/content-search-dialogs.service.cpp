// The content search dialog and its create actions over this root: its editors, dialogs and holders.
#include "content-search-dialogs.service.h"

#include "root/root-context.h"
#include "root/services/assessment-form-editor.service.h"
#include "root/services/content-libraries.service.h"
#include "root/services/members.service.h"
#include "root/services/root-services.h"

#include "root/services/app-services.h"
#include "auto_router/app-routes.h"
#include "auto_router/client-routes.h"
#include "auto_router/coach-routes.h"
#include "blocs/assessment-form.state.h"
#include "blocs/exercises.state.h"
#include "blocs/global-keyboard-shortcuts.service.h"
#include "blocs/prescription.state.h"
#include "blocs/users.state.h"
#include "components/pages/coach-dashboard/content-library-services.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/dialogs/dialog-stack.h"
#include "components/shared/search/content-search-create-actions.h"
#include "components/shared/search/global-content-search-dialog.view-model.h"
#include "models/content/program/program.model.h"
#include "models/content/routine-workout/routine.model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/tutor.model.h"
#include "models/user.model.h"
#include "i18n/translations.generated.h"
#include "models/assessment-form-template.model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-behavior.model.h"
#include "models/schedule/sequential-schedule.model.h"
#include "utils/content-search/content-search.service.h"
#include "utils/then-for.h"
#include "utils/when-done.h"
#include "auto_router/stack-router.h"
#include "components/shared/feedback/snackbar-host.h"

#include <QDebug>
#include <QPromise>

#include <variant>

namespace movara {

namespace {

/// The parts of the App that bring the editors the actions open while they are stand-ins here.
const QString kTemplateEditors = QStringLiteral(
    "The editable exercise list, the add-exercise menu and the editors of one exercise");

/// Shows the body as a modal dialog that a tap beside it closes, closes it when the model asks, and lets
/// the model go once it is closed.
template <typename Model> void showSearchDialog(DialogStack &stack, const char *body, Model *model, bool titled = true)
{
    DialogStack::Request request;
    request.kind = DialogStack::Kind::Custom;
    if (titled)
        request.title = model->title();
    request.dismissible = true;
    request.body = QUrl(QStringLiteral("qrc:/qt/qml/Movara/Shared/search/") + QLatin1String(body));
    request.bodyModel = model;
    const auto shown = stack.show(std::move(request));
    QPointer<DialogStack> guard(&stack);
    const int id = shown.id;
    QObject::connect(model, &Model::closeRequested, &stack, [guard, id] {
        if (guard && guard->isOpen(id))
            guard->close(id, {});
    });
    whenDone(model, shown.outcome, [model](const DialogOutcome &) { model->deleteLater(); },
             [model](const std::exception &) { model->deleteLater(); });
}

} // namespace

ContentSearchDialogs::ContentSearchDialogs(RootContext &root) : m_root(root) {}

ContentSearchDialogs::~ContentSearchDialogs() = default;

ContentSearchCreateActions::Services ContentSearchDialogs::createServices()
{
    ContentSearchCreateActions::Services s;
    s.openRoutineEditor = [this] {
        leaveRunning(&m_root.router(), libraries().openRoutineEditor(std::nullopt, false), "Opening the routine editor");
    };
    s.openProgramEditor = [this] { m_root.navigator()->push(EditProgramRoute("new", false)); };
    s.openScheduleEditor = [this](std::shared_ptr<const SequentialSchedule> schedule) {
        const std::string id = schedule->id.value_or("");
        leaveRunning(&m_root.router(), libraries().openScheduleEditPage(id, std::move(schedule), false, true),
                     "Opening the schedule editor");
    };
    s.openPresetEditor = [this] {
        leaveRunning(&m_root.router(), libraries().openPresetEditor(nullptr, "", false), "Opening the preset editor");
    };
    s.showCreateClientDialog = [this](CreateClientDialogViewModel *dialog) {
        showSearchDialog(m_root.dialogs(), "CreateClientDialog.qml", dialog);
    };
    s.inviteClient = [this](const std::string &email, const std::string &name, CreateClientDialogViewModel *dialog) {
        QPointer<CreateClientDialogViewModel> shown(dialog);
        // A failure shows its message, as on the clients tab; the dialog closes either way.
        return thenFor<void>(&m_root.router(), inviteMemberBehindSpinner(m_root.commonDialogs(), email, name),
                             [shown](const std::optional<Json> &) {
                                 if (shown)
                                     shown->cancel();
                             });
    };
    s.showCreateExerciseDialog = [this](CreateExerciseDialogViewModel *dialog) {
        showSearchDialog(m_root.dialogs(), "CreateExerciseDialog.qml", dialog);
    };
    s.openExerciseTemplateEditor = [this](const ContentSearchCreateActions::ExerciseTemplate &exercise, QObject *,
                                          std::function<void(ContentSearchCreateActions::ExerciseTemplate)> onSave) {
        const auto services = libraries();
        if (!services.openTemplateEditor) {
            (void)m_root.commonDialogs().showAlertDialog(
                Texts::instance().coaching()->libraries()->comingWith(kTemplateEditors),
                Texts::instance().coaching()->templates()->newTemplate());
            return QtFuture::makeReadyFuture();
        }
        services.openTemplateEditor(exercise, {}, std::move(onSave));
        return QtFuture::makeReadyFuture();
    };
    s.saveExercise = [](const ContentSearchCreateActions::ExerciseTemplate &exercise) {
        return ExercisesState::instance().saveExercise(exercise);
    };
    s.openPrescriptionEditor = [this](const ExerciseBehavior &prescription, QObject *) {
        return libraries().openPrescriptionEditor(prescription, false);
    };
    s.savePrescription = [](const ExerciseBehavior &prescription) {
        return PrescriptionState::instance().savePrescription(prescription).then([](const ExerciseBehavior &) {});
    };
    s.openLectureEditor = [this](QObject *) { return m_root.pushUntilClosed(EditLectureRoute()); };
    s.openAssessmentFormEditor = [this](const AssessmentFormTemplate &formTemplate) {
        return m_root.services().assessmentFormEditor().open(formTemplate);
    };
    s.saveAssessmentForm = [](const AssessmentFormTemplate &form) { return AssessmentFormState::instance().save(form); };
    s.showSpinnerWhile = [this](QFuture<void> work) { return m_root.commonDialogs().showSpinnerWhile(std::move(work)); };
    s.showSuccess = [this](const QString &message) { m_root.snackbars().showSuccess(message); };
    s.showErrorDialog = [this](const QString &message) { (void)m_root.commonDialogs().showErrorDialog(message); };
    s.recordedHost = [] { return GlobalKeyboardShortcutsService::instance().context(); };
    s.currentPage = [this]() -> QObject * { return m_root.navigator(); };
    return s;
}

void ContentSearchDialogs::openSearchResult(const TaggableContent &content)
{
    StackRouter *navigator = m_root.navigator();
    const auto &data = content.data;
    if (const auto *routine = std::get_if<std::shared_ptr<const Routine>>(&data)) {
        navigator->push(CreateRoutineRoute(content.id, *routine, false));
    } else if (const auto *program = std::get_if<std::shared_ptr<const Program>>(&data)) {
        navigator->push(ProgramRoute(*program, content.id));
    } else if (const auto *schedule = std::get_if<std::shared_ptr<const SequentialSchedule>>(&data)) {
        ScheduleRoute::Options options;
        options.schedule = *schedule;
        navigator->push(ScheduleRoute(content.id, std::move(options)));
    } else if (std::holds_alternative<std::shared_ptr<const User>>(data)) {
        navigator->push(CoachClientRoute(content.id));
    } else if (const auto *preset = std::get_if<std::shared_ptr<const ExercisePreset>>(&data)) {
        navigator->push(EditExercisePresetRoute(*preset, content.id, false));
    } else if (const auto *lecture = std::get_if<std::shared_ptr<const Tutor>>(&data)) {
        navigator->push(EditLectureRoute(*lecture, content.id));
    } else if (const auto *form = std::get_if<std::shared_ptr<const AssessmentFormTemplate>>(&data); form && *form) {
        auto services = createServices();
        auto save = services.saveAssessmentForm;
        leaveRunning(&m_root.router(),
                     chainFor<void>(&m_root.router(), services.openAssessmentFormEditor(**form),
                                    [save](const std::optional<AssessmentFormTemplate> &edited) {
                                        return edited ? save(*edited) : QtFuture::makeReadyFuture();
                                    }),
                     "Editing an assessment form from the search");
    } else {
        qDebug() << "Navigation not implemented for" << QString::fromStdString(contentTypeText(content.type));
    }
}

void ContentSearchDialogs::showGlobalSearch()
{
    GlobalContentSearchDialogViewModel::Services services;
    services.search = ContentSearchService::instance();
    services.openContent = [this](const TaggableContent &content) { openSearchResult(content); };
    services.runCreateAction = [this](ContentType type) {
        leaveRunning(&m_root.router(), createActions().run(type), "A create action of the content search");
    };
    showSearchDialog(m_root.dialogs(), "GlobalContentSearchDialog.qml", new GlobalContentSearchDialogViewModel(services, false),
                     false);
}

QFuture<std::optional<TaggableContent>> ContentSearchDialogs::showSelection()
{
    auto promise = std::make_shared<QPromise<std::optional<TaggableContent>>>();
    promise->start();
    GlobalContentSearchDialogViewModel::Services services;
    services.search = ContentSearchService::instance();
    services.onResult = [promise](std::optional<TaggableContent> picked) {
        promise->addResult(std::move(picked));
        promise->finish();
    };
    showSearchDialog(m_root.dialogs(), "GlobalContentSearchDialog.qml", new GlobalContentSearchDialogViewModel(services, true),
                     false);
    return promise->future();
}

coaching::ContentLibraryServices ContentSearchDialogs::libraries()
{
    return m_root.services().contentLibraries().services();
}

ContentSearchCreateActions &ContentSearchDialogs::createActions()
{
    if (!m_createActions)
        m_createActions = std::make_unique<ContentSearchCreateActions>(createServices());
    return *m_createActions;
}

} // namespace movara
