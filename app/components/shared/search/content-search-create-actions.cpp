#include "components/shared/search/content-search-create-actions.h"

#include "components/shared/inputs/email-address.h"
#include "i18n/translations.generated.h"
#include "models/assessment-form-template.model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-behavior.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/alternatives-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/superset-exercise-routine.model.h"
#include "models/schedule/sequential-schedule.model.h"
#include "utils/content-search/taggable-content.h"
#include "utils/then-for.h"
#include "utils/when-done.h"

#include <QVariantMap>

namespace movara {

namespace {

auto *createTexts() { return Texts::instance().app()->contentSearchCreate(); }

QString cancelText()
{
    return Texts::instance().app()->general()->cancel();
}

QVariantMap exerciseKind(const char *key, const QString &title, const QString &description, const char *icon, const char *color)
{
    return {{QStringLiteral("key"), QString::fromLatin1(key)},
            {QStringLiteral("title"), title},
            {QStringLiteral("description"), description},
            {QStringLiteral("icon"), QString::fromLatin1(icon)},
            {QStringLiteral("color"), QString::fromLatin1(color)}};
}

QFuture<void> ready()
{
    return QtFuture::makeReadyFuture();
}

} // namespace

// ---- CreateClientDialogViewModel ----

CreateClientDialogViewModel::CreateClientDialogViewModel(OnSubmit onSubmit, QObject *parent)
    : QObject(parent), m_onSubmit(std::move(onSubmit))
{
}

QString CreateClientDialogViewModel::title() const
{
    return createTexts()->inviteClient();
}

void CreateClientDialogViewModel::setEmail(const QString &email)
{
    if (email == m_email)
        return;
    m_email = email;
    Q_EMIT changed();
}

void CreateClientDialogViewModel::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    Q_EMIT changed();
}

QVariantMap CreateClientDialogViewModel::texts() const
{
    return {{QStringLiteral("email"), createTexts()->email()},
            {QStringLiteral("emailHint"), createTexts()->emailHint()},
            {QStringLiteral("name"), createTexts()->name()},
            {QStringLiteral("nameHint"), createTexts()->nameHint()},
            {QStringLiteral("cancel"), cancelText()},
            {QStringLiteral("send"), createTexts()->sendInvitation()}};
}

bool CreateClientDialogViewModel::submit()
{
    const QString email = m_email.trimmed();
    const QString name = m_name.trimmed();
    m_emailError = email.isEmpty() ? createTexts()->emailRequired()
                   : !isValidEmailAddress(email) ? createTexts()->emailInvalid()
                                                 : QString();
    m_nameError = name.isEmpty() ? createTexts()->nameRequired() : name.size() < 2 ? createTexts()->nameTooShort() : QString();
    Q_EMIT changed();
    if (!m_emailError.isEmpty() || !m_nameError.isEmpty())
        return false;
    if (m_onSubmit)
        m_onSubmit(email.toStdString(), name.toStdString());
    return true;
}

// ---- CreateExerciseDialogViewModel ----

CreateExerciseDialogViewModel::CreateExerciseDialogViewModel(OnTypeSelected onTypeSelected, QObject *parent)
    : QObject(parent), m_onTypeSelected(std::move(onTypeSelected))
{
}

QString CreateExerciseDialogViewModel::title() const
{
    return createTexts()->createNewExercise();
}

QString CreateExerciseDialogViewModel::prompt() const
{
    return createTexts()->chooseType();
}

QString CreateExerciseDialogViewModel::cancelText() const
{
    return movara::cancelText();
}

QVariantList CreateExerciseDialogViewModel::options() const
{
    // Material palette colours, shade 500.
    auto *t = createTexts();
    return {exerciseKind("base", t->baseExercise(), t->baseExerciseDescription(), "fitness_center", "#2196F3"),
            exerciseKind("superset", t->superset(), t->supersetDescription(), "flash_on", "#FF9800"),
            exerciseKind("alternatives", t->alternatives(), t->alternativesDescription(), "swap_horiz", "#4CAF50"),
            exerciseKind("warmup", t->warmup(), t->warmupDescription(), "accessibility_new", "#9C27B0")};
}

void CreateExerciseDialogViewModel::select(const QString &kind)
{
    if (m_onTypeSelected)
        m_onTypeSelected(kind.toStdString());
}

// ---- ContentSearchCreateActions ----

ContentSearchCreateActions::ContentSearchCreateActions(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services))
{
}

ContentSearchCreateActions::~ContentSearchCreateActions() = default;

ContentSearchCreateActions::Host ContentSearchCreateActions::host() const
{
    Host recorded = m_services.recordedHost ? m_services.recordedHost() : nullptr;
    if (recorded)
        return recorded;
    return m_services.currentPage ? m_services.currentPage() : nullptr;
}

std::optional<ContentSearchCreateActions::ExerciseTemplate> ContentSearchCreateActions::newExerciseTemplate(const std::string &kind)
{
    if (kind == "base")
        return ExerciseTemplate(BaseExerciseRoutine());
    if (kind == "superset")
        return ExerciseTemplate(SupersetExerciseRoutine());
    if (kind == "alternatives")
        return ExerciseTemplate(AlternativesExerciseRoutine());
    if (kind == "warmup") {
        SupersetExerciseRoutine warmup;
        warmup.isWarmup = true;
        warmup.sets = 1;
        return ExerciseTemplate(std::move(warmup));
    }
    return std::nullopt;
}

QFuture<void> ContentSearchCreateActions::run(ContentType type)
{
    const auto call = [](const std::function<void()> &action) {
        if (action)
            action();
        return ready();
    };
    switch (type) {
    case ContentType::createRoutine: return call(m_services.openRoutineEditor);
    case ContentType::createProgram: return call(m_services.openProgramEditor);
    case ContentType::createSchedule:
        if (m_services.openScheduleEditor)
            m_services.openScheduleEditor(std::make_shared<const SequentialSchedule>(SequentialSchedule::createTemplate()));
        return ready();
    // The suggestion named "Create new exercise preset" makes an exercise template; "Create new exercise" a preset.
    case ContentType::createExercise: return showCreateExerciseDialog();
    case ContentType::createPreset: return call(m_services.openPresetEditor);
    case ContentType::createClient: return showCreateClientDialog();
    case ContentType::createPrescription: return createNewPrescription();
    case ContentType::createTutor:
        return m_services.openLectureEditor ? failedOnThrow([&] { return m_services.openLectureEditor(host()); }) : ready();
    case ContentType::createAssessmentForm: return createNewAssessmentForm();
    default: return ready();
    }
}

QFuture<void> ContentSearchCreateActions::showCreateClientDialog()
{
    if (!m_services.showCreateClientDialog)
        return ready();
    QPointer<ContentSearchCreateActions> self(this);
    auto shown = std::make_shared<QPointer<CreateClientDialogViewModel>>();
    auto *dialog = new CreateClientDialogViewModel([self, shown](const std::string &email, const std::string &name) {
        if (self && self->m_services.inviteClient)
            leaveRunning(self, self->m_services.inviteClient(email, name, *shown), "Inviting a client");
    });
    *shown = dialog;
    m_services.showCreateClientDialog(dialog);
    return ready();
}

QFuture<void> ContentSearchCreateActions::showCreateExerciseDialog()
{
    if (!m_services.showCreateExerciseDialog)
        return ready();
    QPointer<ContentSearchCreateActions> self(this);
    auto shown = std::make_shared<QPointer<CreateExerciseDialogViewModel>>();
    auto *dialog = new CreateExerciseDialogViewModel([self, shown](const std::string &kind) {
        // The kind dialog closes before the editor opens.
        if (*shown)
            Q_EMIT (*shown)->closeRequested();
        if (self)
            leaveRunning(self, self->createNewExercise(kind), "Creating an exercise");
    });
    *shown = dialog;
    m_services.showCreateExerciseDialog(dialog);
    return ready();
}

QFuture<void> ContentSearchCreateActions::createNewExercise(const std::string &kind)
{
    const auto exercise = newExerciseTemplate(kind);
    if (!exercise || !m_services.openExerciseTemplateEditor)
        return ready();
    QPointer<ContentSearchCreateActions> self(this);
    const auto onSave = [self](ExerciseTemplate edited) {
        if (!self || !self->m_services.saveExercise)
            return;
        QFuture<void> saving = failedOnThrow([&] { return self->m_services.saveExercise(edited); });
        if (self->m_services.showSpinnerWhile)
            saving = self->m_services.showSpinnerWhile(saving);
        whenDone(self, saving,
                 [self] {
                     if (self->m_services.showSuccess)
                         self->m_services.showSuccess(createTexts()->exerciseSaved());
                 },
                 [self](const std::exception &) {
                     if (self->m_services.showErrorDialog)
                         self->m_services.showErrorDialog(createTexts()->exerciseSaveFailed());
                 });
    };
    QFuture<void> opened = failedOnThrow([&] { return m_services.openExerciseTemplateEditor(*exercise, host(), onSave); });
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    whenDone(this, opened, [promise] { promise->finish(); },
             [this, promise](const std::exception &e) {
                 if (m_services.showErrorDialog)
                     m_services.showErrorDialog(createTexts()->exerciseFailed(QString::fromStdString(e.what())));
                 promise->finish();
             });
    return promise->future();
}

QFuture<void> ContentSearchCreateActions::createNewPrescription()
{
    if (!m_services.openPrescriptionEditor)
        return ready();
    ExerciseBehavior prescription;
    prescription.repRangeMetric = "Reps";
    prescription.intensityMetric = "RIR";
    auto closed = failedOnThrow([&] { return m_services.openPrescriptionEditor(prescription, host()); });
    return chainFor<void>(this, closed, [this](const std::optional<ExerciseBehavior> &edited) -> QFuture<void> {
        if (!edited || !m_services.savePrescription)
            return ready();
        QFuture<void> saving = failedOnThrow([&] { return m_services.savePrescription(*edited); });
        if (m_services.showSpinnerWhile)
            saving = m_services.showSpinnerWhile(saving);
        auto promise = std::make_shared<QPromise<void>>();
        promise->start();
        whenDone(this, saving,
                 [this, promise] {
                     if (m_services.showSuccess)
                         m_services.showSuccess(createTexts()->prescriptionSaved());
                     promise->finish();
                 },
                 [this, promise](const std::exception &) {
                     if (m_services.showErrorDialog)
                         m_services.showErrorDialog(createTexts()->prescriptionSaveFailed());
                     promise->finish();
                 });
        return promise->future();
    });
}

QFuture<void> ContentSearchCreateActions::createNewAssessmentForm()
{
    if (!m_services.openAssessmentFormEditor)
        return ready();
    auto closed = failedOnThrow([&] { return m_services.openAssessmentFormEditor(AssessmentFormTemplate::empty()); });
    return chainFor<void>(this, closed, [this](const std::optional<AssessmentFormTemplate> &form) -> QFuture<void> {
        if (!form || !m_services.saveAssessmentForm)
            return ready();
        auto promise = std::make_shared<QPromise<void>>();
        promise->start();
        // A form that was not saved would otherwise be lost without a word.
        whenDone(this, failedOnThrow([&] { return m_services.saveAssessmentForm(*form); }), [promise] { promise->finish(); },
                 [this, promise](const std::exception &) {
                     if (m_services.showErrorDialog)
                         m_services.showErrorDialog(createTexts()->assessmentFormSaveFailed());
                     promise->finish();
                 });
        return promise->future();
    });
}

} // namespace movara
