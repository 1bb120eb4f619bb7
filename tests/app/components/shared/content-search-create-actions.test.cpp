#include "components/shared/search/content-search-create-actions.h"

#include "models/assessment-form-template.model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-behavior.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/alternatives-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/superset-exercise-routine.model.h"
#include "models/schedule/sequential-schedule.model.h"
#include "support/event-loop.h"
#include "support/text-switch.h"
#include "utils/content-search/taggable-content.h"

#include <QPromise>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace movara;
using movara::test_support::drainEvents;

namespace {

/// Every target of the create actions as a recorder; the editors that are waited on stay open until the
/// test closes them.
class CreateActionsTest : public ::testing::Test {
protected:
    using Template = ContentSearchCreateActions::ExerciseTemplate;

    ContentSearchCreateActions::Services services()
    {
        ContentSearchCreateActions::Services s;
        s.openRoutineEditor = [this] { opened.push_back("routine editor"); };
        s.openProgramEditor = [this] { opened.push_back("program editor"); };
        s.openScheduleEditor = [this](std::shared_ptr<const SequentialSchedule> made) {
            opened.push_back("schedule editor");
            schedule = std::move(made);
        };
        s.openPresetEditor = [this] { opened.push_back("preset editor"); };
        s.showCreateClientDialog = [this](CreateClientDialogViewModel *dialog) {
            opened.push_back("invite dialog");
            clientDialog.reset(dialog);
        };
        s.inviteClient = [this](const std::string &email, const std::string &name, CreateClientDialogViewModel *) {
            invited.push_back(email + "|" + name);
            return QtFuture::makeReadyFuture();
        };
        s.showCreateExerciseDialog = [this](CreateExerciseDialogViewModel *dialog) {
            opened.push_back("kind dialog");
            kindDialog.reset(dialog);
        };
        s.openExerciseTemplateEditor = [this](const Template &exercise, QObject *host, std::function<void(Template)> onSave) {
            opened.push_back("template editor");
            edited = exercise;
            editorHost = host;
            saveTemplate = std::move(onSave);
            return openFails ? QtFuture::makeExceptionalFuture<void>(std::make_exception_ptr(std::runtime_error("no editor")))
                             : QtFuture::makeReadyFuture();
        };
        s.saveExercise = [this](const Template &) { saved.push_back("exercise"); return saving(); };
        s.openPrescriptionEditor = [this](const ExerciseBehavior &prescription, QObject *host) {
            opened.push_back("prescription editor");
            prescriptionShown = prescription;
            editorHost = host;
            prescriptionClosed = std::make_shared<QPromise<std::optional<ExerciseBehavior>>>();
            prescriptionClosed->start();
            return prescriptionClosed->future();
        };
        s.savePrescription = [this](const ExerciseBehavior &) { saved.push_back("prescription"); return saving(); };
        s.openLectureEditor = [this](QObject *host) {
            opened.push_back("lecture editor");
            editorHost = host;
            return QtFuture::makeReadyFuture();
        };
        s.openAssessmentFormEditor = [this](const AssessmentFormTemplate &form) {
            opened.push_back("assessment form editor");
            return QtFuture::makeReadyFuture(formClosedWith ? std::optional<AssessmentFormTemplate>(form) : std::nullopt);
        };
        s.saveAssessmentForm = [this](const AssessmentFormTemplate &) { saved.push_back("assessment form"); return saving(); };
        s.showSpinnerWhile = [this](QFuture<void> work) {
            ++spinners;
            return work;
        };
        s.showSuccess = [this](const QString &message) { messages.push_back("success: " + message.toStdString()); };
        s.showErrorDialog = [this](const QString &message) { messages.push_back("error: " + message.toStdString()); };
        s.recordedHost = [this] { return recordedHost; };
        s.currentPage = [this] { return &currentPage; };
        return s;
    }

    QFuture<void> saving()
    {
        return saveFails ? QtFuture::makeExceptionalFuture<void>(std::make_exception_ptr(std::runtime_error("offline")))
                         : QtFuture::makeReadyFuture();
    }

    std::vector<std::string> opened, invited, saved, messages;
    std::shared_ptr<const SequentialSchedule> schedule;
    std::unique_ptr<CreateClientDialogViewModel> clientDialog;
    std::unique_ptr<CreateExerciseDialogViewModel> kindDialog;
    Template edited;
    std::function<void(Template)> saveTemplate;
    ExerciseBehavior prescriptionShown;
    std::shared_ptr<QPromise<std::optional<ExerciseBehavior>>> prescriptionClosed;
    QObject *editorHost = nullptr;
    QObject *recordedHost = nullptr;
    QObject currentPage;
    bool openFails = false;
    bool saveFails = false;
    bool formClosedWith = true;
    int spinners = 0;
};

struct CreateTypeCase {
    ContentType type;
    const char *target;
};

class CreateTypeTarget : public CreateActionsTest, public testing::WithParamInterface<CreateTypeCase> {};

} // namespace

TEST_P(CreateTypeTarget, OpensItsTarget)
{
    ContentSearchCreateActions actions(services());
    actions.run(GetParam().type);
    drainEvents();
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.front(), GetParam().target);
}

INSTANTIATE_TEST_SUITE_P(
    , CreateTypeTarget,
    testing::Values(CreateTypeCase{ContentType::createRoutine, "routine editor"},
                    CreateTypeCase{ContentType::createProgram, "program editor"},
                    CreateTypeCase{ContentType::createSchedule, "schedule editor"},
                    // "Create new exercise preset" is the template kind dialog, "Create new exercise" the preset editor.
                    CreateTypeCase{ContentType::createExercise, "kind dialog"},
                    CreateTypeCase{ContentType::createPreset, "preset editor"},
                    CreateTypeCase{ContentType::createClient, "invite dialog"},
                    CreateTypeCase{ContentType::createPrescription, "prescription editor"},
                    CreateTypeCase{ContentType::createTutor, "lecture editor"},
                    CreateTypeCase{ContentType::createAssessmentForm, "assessment form editor"}),
    [](const testing::TestParamInfo<CreateTypeCase> &info) { return "Type" + std::to_string(info.index); });

TEST_F(CreateActionsTest, FoundContentOpensNothingAndTheScheduleIsANewTemplate)
{
    ContentSearchCreateActions actions(services());
    actions.run(ContentType::routine);
    EXPECT_TRUE(opened.empty());
    actions.run(ContentType::createSchedule);
    ASSERT_TRUE(schedule);
    EXPECT_EQ(schedule->isTemplate, true);
}

TEST_F(CreateActionsTest, EachKindOpensItsTemplateEditorAndTheWarmupIsAOneSetWarmupSuperset)
{
    for (const char *kind : {"base", "superset", "alternatives", "warmup"}) {
        opened.clear();
        ContentSearchCreateActions actions(services());
        actions.run(ContentType::createExercise);
        ASSERT_TRUE(kindDialog) << kind;
        QSignalSpy closed(kindDialog.get(), &CreateExerciseDialogViewModel::closeRequested);
        kindDialog->select(QString::fromLatin1(kind));
        drainEvents();
        EXPECT_EQ(closed.count(), 1) << "the kind dialog closes first: " << kind;
        ASSERT_EQ(opened.back(), "template editor") << kind;
        const std::string k = kind;
        if (k == "base") {
            EXPECT_TRUE(edited.as<BaseExerciseRoutine>());
        }
        if (k == "alternatives") {
            EXPECT_TRUE(edited.as<AlternativesExerciseRoutine>());
        }
        if (k == "superset") {
            ASSERT_TRUE(edited.as<SupersetExerciseRoutine>());
            EXPECT_NE(edited.as<SupersetExerciseRoutine>()->isWarmup, std::optional<bool>(true));
        }
        if (k == "warmup") {
            const auto *warmup = edited.as<SupersetExerciseRoutine>();
            ASSERT_TRUE(warmup);
            EXPECT_EQ(warmup->isWarmup, std::optional<bool>(true));
            EXPECT_EQ(warmup->sets, std::optional<int64_t>(1));
        }
    }
}

TEST_F(CreateActionsTest, AnEditedTemplateIsSavedUnderASpinnerAndEachOutcomeIsTold)
{
    ContentSearchCreateActions actions(services());
    actions.run(ContentType::createExercise);
    kindDialog->select("base");
    drainEvents();
    saveTemplate(edited);
    drainEvents();
    saveFails = true;
    saveTemplate(edited);
    drainEvents();
    EXPECT_EQ(spinners, 2);
    EXPECT_EQ(messages, (std::vector<std::string>{"success: Exercise saved", "error: Failed to save exercise"}));

    messages.clear();
    openFails = true;
    actions.run(ContentType::createExercise);
    kindDialog->select("superset");
    drainEvents();
    EXPECT_EQ(messages, (std::vector<std::string>{"error: Failed to create exercise: no editor"}));
}

TEST_F(CreateActionsTest, ThePrescriptionIsSavedOnlyWhenTheEditorHandsOneBack)
{
    ContentSearchCreateActions actions(services());
    QFuture<void> done = actions.run(ContentType::createPrescription);
    EXPECT_EQ(prescriptionShown.repRangeMetric, std::optional<std::string>("Reps"));
    EXPECT_EQ(prescriptionShown.intensityMetric, std::optional<std::string>("RIR"));
    prescriptionClosed->addResult(std::nullopt);
    prescriptionClosed->finish();
    drainEvents();
    EXPECT_TRUE(done.isFinished());
    EXPECT_TRUE(saved.empty()) << "closed without a prescription";
    EXPECT_TRUE(messages.empty());

    for (bool fails : {false, true}) {
        saveFails = fails;
        actions.run(ContentType::createPrescription);
        prescriptionClosed->addResult(prescriptionShown);
        prescriptionClosed->finish();
        drainEvents();
    }
    EXPECT_EQ(saved, (std::vector<std::string>{"prescription", "prescription"}));
    EXPECT_EQ(messages, (std::vector<std::string>{"success: Prescription saved", "error: Failed to save prescription"}));
}

TEST_F(CreateActionsTest, ANewAssessmentFormIsSavedQuietlyAndAFailedSaveIsShown)
{
    ContentSearchCreateActions actions(services());
    actions.run(ContentType::createAssessmentForm);
    drainEvents();
    EXPECT_EQ(saved, (std::vector<std::string>{"assessment form"}));
    EXPECT_TRUE(messages.empty());

    saveFails = true;
    actions.run(ContentType::createAssessmentForm);
    drainEvents();
    EXPECT_EQ(messages, (std::vector<std::string>{"error: Failed to save assessment form"}));

    formClosedWith = false;
    saved.clear();
    actions.run(ContentType::createAssessmentForm);
    drainEvents();
    EXPECT_TRUE(saved.empty());
}

TEST_F(CreateActionsTest, TheWaitedOnEditorsOpenOverTheRecordedPageElseTheCurrentOne)
{
    ContentSearchCreateActions actions(services());
    actions.run(ContentType::createTutor);
    EXPECT_EQ(editorHost, &currentPage) << "no recorded page: the search was opened by its button";

    QObject shortcutPage;
    recordedHost = &shortcutPage;
    actions.run(ContentType::createTutor);
    EXPECT_EQ(editorHost, &shortcutPage);
    actions.run(ContentType::createPrescription);
    EXPECT_EQ(editorHost, &shortcutPage);
}

struct InviteRow {
    const char *email;
    const char *name;
    const char *emailError;
    const char *nameError;
    const char *sent;
};

class InviteClientForm : public CreateActionsTest, public testing::WithParamInterface<InviteRow> {};

TEST_P(InviteClientForm, ChecksOnSendAndSendsTrimmedValues)
{
    ContentSearchCreateActions actions(services());
    actions.run(ContentType::createClient);
    ASSERT_TRUE(clientDialog);
    clientDialog->setEmail(QString::fromUtf8(GetParam().email));
    clientDialog->setName(QString::fromUtf8(GetParam().name));
    EXPECT_TRUE(clientDialog->emailError().isEmpty()) << "nothing is checked while typing";

    const bool accepted = clientDialog->submit();
    drainEvents();
    EXPECT_EQ(clientDialog->emailError().toStdString(), GetParam().emailError);
    EXPECT_EQ(clientDialog->nameError().toStdString(), GetParam().nameError);
    EXPECT_EQ(accepted, std::string(GetParam().sent) != "");
    EXPECT_EQ(invited, std::string(GetParam().sent).empty() ? std::vector<std::string>{}
                                                            : std::vector<std::string>{GetParam().sent});
}

INSTANTIATE_TEST_SUITE_P(
    , InviteClientForm,
    testing::Values(InviteRow{"", "", "Email is required", "Name is required", ""},
                    InviteRow{"lea@", "Lea", "Please enter a valid email", "", ""},
                    InviteRow{"lea@example.com", "L", "", "Name must be at least 2 characters", ""},
                    InviteRow{"lea@example.com", "  ", "", "Name is required", ""},
                    InviteRow{"  lea@example.com ", " Lea Berg  ", "", "", "lea@example.com|Lea Berg"}),
    [](const testing::TestParamInfo<InviteRow> &info) { return "Row" + std::to_string(info.index); });

namespace {

TEST_F(CreateActionsTest, TheDialogsAndMessagesSpeakTheLanguageShown)
{
    test_support::TextsIn german(AppLocale::de);
    ContentSearchCreateActions actions(services());
    actions.run(ContentType::createClient);
    ASSERT_TRUE(clientDialog);
    EXPECT_EQ(clientDialog->title(), "Kunden einladen");
    EXPECT_EQ(clientDialog->texts().value("send").toString(), "Einladung senden");
    clientDialog->submit();
    EXPECT_EQ(clientDialog->emailError(), "E-Mail ist erforderlich");
    EXPECT_EQ(clientDialog->nameError(), "Name ist erforderlich");

    actions.run(ContentType::createExercise);
    ASSERT_TRUE(kindDialog);
    EXPECT_EQ(kindDialog->title(), "Neue Übung erstellen");
    QStringList kinds;
    for (const QVariant &option : kindDialog->options())
        kinds.append(option.toMap().value("title").toString());
    EXPECT_EQ(kinds, (QStringList{"Einzelübung", "Supersatz", "Alternativen", "Aufwärmen"}));

    openFails = true;
    kindDialog->select("base");
    drainEvents();
    EXPECT_EQ(messages, (std::vector<std::string>{"error: Übung konnte nicht erstellt werden: no editor"}));
}

} // namespace
