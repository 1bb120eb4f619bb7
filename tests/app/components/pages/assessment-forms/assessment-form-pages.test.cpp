// The assessment pages over fakes: the editor and its question editor, the three uses of the form page,
// the client's page, and the automation page's templates and results with their failures.
#include "blocs/users.state.h"
#include "components/pages/assessment-forms/assessment-form-edit-page.view-model.h"
#include "components/pages/assessment-forms/assessment-form-page.view-model.h"
#include "components/pages/assessment-forms/assessment-form.list-model.h"
#include "components/pages/assessment-forms/assessment-question-cards.list-model.h"
#include "components/pages/assessment-forms/assessment-question-editor.view-model.h"
#include "components/pages/assessment-forms/coaching-automation-page.view-model.h"
#include "components/pages/assessment-forms/user-assessment-form-page.view-model.h"
#include "components/shared/lists/lazy-list.view-model.h"

#include "support/event-loop.h"

#include <QPromise>

#include <QPromise>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace movara::assessments {
namespace {

using movara::test_support::drainEvents;
using movara::test_support::waitUntil;

template <typename T> QFuture<T> assessmentFailure()
{
    return QtFuture::makeExceptionalFuture<T>(std::make_exception_ptr(std::runtime_error("store down")));
}

/// Records what the pages ask of the dialogs and the router.
struct AssessmentPagesFake {
    int errors = 0;
    int closes = 0;
    QStringList successes;
    std::vector<std::string> severe;
    std::vector<Json> saved;
    bool failSave = false;
    std::vector<std::pair<QString, QString>> invites;
    std::optional<User> foundUser;
    int lookups = 0;

    AssessmentFormsServices services()
    {
        AssessmentFormsServices s;
        s.showError = [this] { ++errors; };
        s.close = [this] { ++closes; };
        s.showSuccess = [this](const QString &text) { successes << text; };
        s.logSevere = [this](const std::string &text) { severe.push_back(text); };
        s.saveAssessmentForm = [this](const Json &form) {
            if (failSave)
                return assessmentFailure<Json>();
            saved.push_back(form);
            return QtFuture::makeReadyFuture(form);
        };
        s.getUser = [this](const std::optional<std::string> &, const std::optional<std::string> &) {
            ++lookups;
            return QtFuture::makeReadyFuture(foundUser);
        };
        s.viewerIsCoach = [] { return true; };
        s.inviteClient = [this](const QString &email, const QString &name) { invites.emplace_back(email, name); };
        s.confirm = [](const QString &, const QString &) { return QtFuture::makeReadyFuture(true); };
        s.nowMs = [] { return int64_t(1000); };
        return s;
    }
};

AssessmentFormTemplate assessmentTemplate(std::vector<Json> form = {})
{
    AssessmentFormTemplate t;
    t.id = "tpl";
    t.organizationId = "org";
    t.title = "Intake";
    t.form = std::move(form);
    return t;
}

QString cardTitle(AssessmentFormEditPageViewModel &page, int row)
{
    return page.questions()->data(page.questions()->index(row), AssessmentQuestionCardsModel::TitleRole).toString();
}

TEST(AssessmentFormEditor, EmptyTemplateAddsQuestionsOfEachKind)
{
    AssessmentFormEditPageViewModel page(assessmentTemplate(), {});
    EXPECT_EQ(page.questionCountText(), "(0)");
    EXPECT_FALSE(page.hasQuestions());
    EXPECT_EQ(page.kinds().size(), 4);
    for (const char *type : {"text", "radio", "checkbox", "equipment"}) {
        // Added first and counted after: in one comparison the two sides may be evaluated in either order.
        const int row = page.addQuestion(type);
        EXPECT_EQ(row, int(page.formTemplate().form->size()) - 1) << type;
    }
    const auto &form = *page.formTemplate().form;
    EXPECT_EQ(form[0].size(), 3u) << "text: id, type and title only";
    EXPECT_EQ(form[3].size(), 3u) << "equipment: id, type and title only";
    EXPECT_EQ(form[1]["options"], Json::array());
    EXPECT_EQ(form[2]["explanation"], "");
    EXPECT_NE(form[1]["id"], form[2]["id"]);
    EXPECT_EQ(page.questionCountText(), "(4)");
    EXPECT_EQ(page.questions()->rowCount(), 4);
    EXPECT_EQ(cardTitle(page, 0), "Untitled question");
}

TEST(AssessmentFormEditor, MovesDeletesAndNamesUnknownKinds)
{
    AssessmentFormEditPageViewModel page(assessmentTemplate({Json{{"id", "a"}, {"type", "text"}, {"title", "A"}},
                                                             Json{{"id", "b"}, {"type", "poll"}, {"title", "  "}},
                                                             Json{{"id", "c"}, {"type", "text"}, {"title", "C"}}}),
                                         {});
    EXPECT_EQ(page.questions()->data(page.questions()->index(1), AssessmentQuestionCardsModel::TypeLabelRole), "Unknown Type");
    EXPECT_EQ(cardTitle(page, 1), "Untitled question");
    page.moveQuestion(0, 3);
    EXPECT_EQ((*page.formTemplate().form)[2]["id"], "a") << "the first of three dragged to the end is third";
    EXPECT_EQ(cardTitle(page, 2), "A");
    page.removeQuestion(0);
    page.removeQuestion(0);
    page.removeQuestion(0);
    EXPECT_FALSE(page.hasQuestions()) << "deleting the last question brings the empty state back at once";
    EXPECT_EQ(page.questions()->rowCount(), 0);
}

std::vector<std::string> questionIds(const AssessmentFormEditPageViewModel &page)
{
    std::vector<std::string> ids;
    for (const Json &question : *page.formTemplate().form)
        ids.push_back(question.value("id", ""));
    return ids;
}

TEST(AssessmentFormEditor, ADraggedCardTakesTheSlotItIsOverAndTheOthersMoveRatherThanReappear)
{
    AssessmentFormEditPageViewModel page(assessmentTemplate({Json{{"id", "a"}, {"type", "text"}, {"title", "A"}},
                                                             Json{{"id", "b"}, {"type", "text"}, {"title", "B"}},
                                                             Json{{"id", "c"}, {"type", "text"}, {"title", "C"}}}),
                                         {});
    QSignalSpy moves(page.questions(), &QAbstractItemModel::rowsMoved);
    QSignalSpy resets(page.questions(), &QAbstractItemModel::modelReset);
    constexpr double step = 72;
    // The upper edge of the first card as the pointer takes it down past both others, beyond the end, and
    // back up above the top.
    struct DragStep {
        double top;
        int index;
        std::vector<std::string> order;
    };
    const std::vector<DragStep> path{{0.4 * step, 0, {"a", "b", "c"}}, {0.6 * step, 1, {"b", "a", "c"}},
                                     {1.2 * step, 1, {"b", "a", "c"}}, {1.7 * step, 2, {"b", "c", "a"}},
                                     {9 * step, 2, {"b", "c", "a"}},   {-3 * step, 0, {"a", "b", "c"}}};
    int index = 0;
    for (const DragStep &at : path) {
        SCOPED_TRACE(at.top);
        index = page.dragQuestion(index, at.top, step);
        EXPECT_EQ(index, at.index);
        EXPECT_EQ(questionIds(page), at.order);
    }
    EXPECT_EQ(moves.count(), 3) << "down one, down one, up two";
    EXPECT_EQ(resets.count(), 0) << "the dragged card is never made anew";
    ASSERT_EQ(moves.count(), 3);
    EXPECT_EQ(moves[2][1].toInt(), 2) << "the last move takes row 2";
    EXPECT_EQ(moves[2][4].toInt(), 0) << "to the top";
    EXPECT_EQ(cardTitle(page, 0), "A");

    index = page.dragQuestion(0, 2 * step, step);
    EXPECT_EQ(questionIds(page), (std::vector<std::string>{"b", "c", "a"})) << "the first of three dropped at the end";
    EXPECT_EQ(page.dragQuestion(7, 0, step), 7) << "no card there, nothing moves";
    EXPECT_EQ(questionIds(page), (std::vector<std::string>{"b", "c", "a"}));
}

TEST(AssessmentFormEditor, SaveNeedsAVisibleTitle)
{
    std::optional<AssessmentFormTemplate> returned;
    AssessmentFormEditPageViewModel page(assessmentTemplate(), [&](const AssessmentFormTemplate &t) { returned = t; });
    page.setTitle("   ");
    EXPECT_EQ(page.formTemplate().title, "   ") << "held while typing";
    EXPECT_FALSE(page.save());
    EXPECT_EQ(page.titleError(), "Please enter an assessment title");
    EXPECT_FALSE(returned);
    page.setTitle(" Onboarding");
    EXPECT_EQ(page.titleError(), "");
    EXPECT_TRUE(page.save());
    ASSERT_TRUE(returned);
    EXPECT_EQ(returned->title, " Onboarding") << "stored as typed";
}

TEST(AssessmentFormEditor, QuestionEditsReachTheCardAndAFreshPreview)
{
    AssessmentFormEditPageViewModel page(assessmentTemplate(), {});
    const int index = page.addQuestion("text");
    AssessmentFormPageViewModel *before = page.preview();
    ASSERT_NE(before, nullptr);
    std::unique_ptr<AssessmentQuestionEditorViewModel> editor(page.editorFor(index));
    EXPECT_EQ(editor->header(), "Edit Text Question");
    editor->setTitle("G");
    editor->setTitle("Goals");
    EXPECT_EQ(cardTitle(page, 0), "Goals");
    AssessmentFormPageViewModel *preview = page.preview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->form()->data(preview->form()->index(0), AssessmentFormModel::HeadingRole), "1. Goals");
    EXPECT_FALSE(preview->headerVisible());
    EXPECT_FALSE(preview->showSubmit());
    EXPECT_FALSE(preview->form()->readOnly());
    preview->form()->setText(0, "typed in the preview");
    EXPECT_FALSE((*page.formTemplate().form)[0].contains("value")) << "the preview works on a copy";
}

TEST(AssessmentQuestionEditor, OptionsKeepTheirLabelsAndRenumberTheirHints)
{
    AssessmentFormEditPageViewModel page(assessmentTemplate({Json{{"id", "q"}, {"type", "radio"}, {"title", "Time"}}}), {});
    std::unique_ptr<AssessmentQuestionEditorViewModel> editor(page.editorFor(0));
    EXPECT_EQ((*page.formTemplate().form)[0]["options"], Json::array()) << "a question without options gets a list";
    for (int i = 0; i < 3; ++i)
        editor->addOption();
    const auto hint = [&](int row) { return editor->data(editor->index(row), AssessmentQuestionEditorViewModel::HintRole); };
    const auto label = [&](int row) { return editor->data(editor->index(row), AssessmentQuestionEditorViewModel::LabelRole); };
    EXPECT_EQ(hint(2), "Option 3");
    editor->setOptionLabel(0, "Morning");
    editor->setOptionLabel(1, "Noon");
    editor->setOptionLabel(2, "Evening");
    editor->moveOption(0, 3);
    EXPECT_EQ(label(2), "Morning");
    EXPECT_EQ(hint(2), "Option 3");
    editor->removeOption(1);
    EXPECT_EQ(editor->rowCount(), 2);
    EXPECT_EQ(label(0), "Noon");
    EXPECT_EQ(label(1), "Morning");
    EXPECT_EQ(hint(1), "Option 2");
    EXPECT_EQ(editor->dragOption(1, 0.2 * 56, 56), 0) << "dragged up by its handle";
    EXPECT_EQ(label(0), "Morning");
    EXPECT_EQ(label(1), "Noon");
    EXPECT_EQ(hint(0), "Option 1");
    editor->setHasOtherOption(true);
    editor->setHasOtherOption(false);
    EXPECT_EQ((*page.formTemplate().form)[0]["hasOtherOption"], false) << "switched off, the key stays";
    editor->setExplanation("");
    EXPECT_EQ((*page.formTemplate().form)[0]["explanation"], "");
}

TEST(AssessmentQuestionEditor, DoneRefusesBlankQuestionsAndOptions)
{
    AssessmentFormEditPageViewModel page(assessmentTemplate({Json{{"id", "q"}, {"type", "checkbox"}, {"title", " "}}}), {});
    std::unique_ptr<AssessmentQuestionEditorViewModel> editor(page.editorFor(0));
    editor->addOption();
    editor->addOption();
    editor->setOptionLabel(1, "Bands");
    EXPECT_FALSE(editor->done());
    EXPECT_EQ(editor->questionError(), "Question cannot be empty");
    EXPECT_EQ(editor->data(editor->index(0), AssessmentQuestionEditorViewModel::ErrorRole), "Option cannot be empty");
    EXPECT_EQ(editor->data(editor->index(1), AssessmentQuestionEditorViewModel::ErrorRole), "");
    editor->setTitle("Gear");
    editor->setOptionLabel(0, "Rings");
    EXPECT_TRUE(editor->done());
    editor->removeOption(0);
    editor->removeOption(0);
    EXPECT_TRUE(editor->done()) << "a choice question without options is accepted";
}

Json assessmentSubmission()
{
    return Json{{"id", "s1"},
                {"title", "Intake"},
                {"submittedBy", "u1"},
                {"submittedAt", 0},
                {"form", Json::array({Json{{"type", "text"}, {"title", "Goals"}, {"value", "Strength"}},
                                      Json{{"type", "radio"}, {"options", Json::array({Json{{"label", "A"}}})}, {"value", 0}},
                                      Json{{"type", "equipment"}, {"title", "Gear"}}})}};
}

TEST(AssessmentFormPageUse, ViewingASubmissionIsReadOnlyUnderItsHeader)
{
    AssessmentPagesFake fake;
    User ann;
    ann.uid = "u1";
    ann.username = "ann";
    fake.foundUser = ann;
    AssessmentFormPageViewModel page(fake.services(), assessmentSubmission(), std::nullopt, false);
    drainEvents();
    EXPECT_EQ(page.title(), "Intake");
    EXPECT_FALSE(page.showSubmit());
    ASSERT_TRUE(page.form());
    EXPECT_TRUE(page.form()->readOnly());
    page.form()->setText(0, "changed");
    page.form()->chooseRadio(1, -1);
    EXPECT_EQ(page.form()->form()["form"][0]["value"], "Strength");
    EXPECT_EQ(page.form()->form()["form"][1]["value"], 0);
    page.form()->toggleEquipment(2, "Bands");
    EXPECT_EQ(page.form()->form()["form"][2]["equipment"], Json::array({"Bands"})) << "equipment toggles in every use";
    EXPECT_TRUE(page.headerVisible());
    EXPECT_EQ(page.headerName(), "ann");
    EXPECT_EQ(page.headerLetter(), "A");
    EXPECT_TRUE(page.headerTappable());
}

TEST(AssessmentFormPageUse, ACoachCanInviteAnUnknownSubmitterUntilFound)
{
    AssessmentPagesFake fake;
    const Json contact{{"name", "Bo"}, {"email", "bo@x.io"}, {"form", Json::array({Json{{"type", "text"}}})}};
    AssessmentFormPageViewModel page(fake.services(), contact, std::nullopt, false);
    drainEvents();
    EXPECT_FALSE(page.form()->readOnly()) << "contact data alone does not lock the answers";
    EXPECT_TRUE(page.showInvite());
    page.invite();
    ASSERT_EQ(fake.invites.size(), 1u);
    EXPECT_EQ(fake.invites[0], std::make_pair(QString("bo@x.io"), QString("Bo")));

    AssessmentPagesFake client;
    auto services = client.services();
    services.viewerIsCoach = [] { return false; };
    AssessmentFormPageViewModel seenByClient(services, contact, std::nullopt, false);
    drainEvents();
    EXPECT_TRUE(seenByClient.headerVisible());
    EXPECT_FALSE(seenByClient.showInvite());
    EXPECT_EQ(client.lookups, 0) << "nobody but a coach looks a person up by e-mail";
}

TEST(AssessmentFormPageUse, LoadsBySubmissionIdOrSaysNotFound)
{
    AssessmentPagesFake fake;
    auto services = fake.services();
    auto promise = std::make_shared<QPromise<std::optional<Json>>>();
    promise->start();
    services.fetchSubmission = [promise](const std::string &) { return promise->future(); };
    AssessmentFormPageViewModel page(services, std::nullopt, std::string("s1"), false);
    EXPECT_TRUE(page.isLoading());
    EXPECT_FALSE(page.notFound());
    EXPECT_EQ(page.title(), "");
    promise->addResult(std::optional<Json>());
    promise->finish();
    drainEvents();
    EXPECT_FALSE(page.isLoading());
    EXPECT_TRUE(page.notFound()) << "no organisation or no such submission";
}

TEST(AssessmentFormPageUse, SubmitClosesOnSuccessAndKeepsTheAnswersOnFailure)
{
    AssessmentPagesFake fake;
    fake.failSave = true;
    const Json form{{"id", "tpl"}, {"form", Json::array({Json{{"type", "text"}}})}};
    AssessmentFormPageViewModel page(fake.services(), form, std::nullopt, true);
    page.form()->setText(0, "Hi");
    page.submit();
    drainEvents();
    EXPECT_EQ(fake.errors, 1);
    EXPECT_EQ(fake.closes, 0);
    fake.failSave = false;
    page.submit();
    drainEvents();
    ASSERT_EQ(fake.saved.size(), 1u);
    EXPECT_EQ(fake.saved[0]["form"][0]["value"], "Hi");
    EXPECT_EQ(fake.successes, QStringList{"Assessment form submitted"});
    EXPECT_EQ(fake.closes, 1);
}

TEST(UserAssessmentFormPage, DoneStoresTheCopyAndLogsFailures)
{
    AssessmentPagesFake fake;
    UserAssessmentFormPageViewModel empty(fake.services(), std::nullopt);
    empty.done();
    drainEvents();
    EXPECT_TRUE(fake.saved.empty()) << "without a form Done does nothing";
    EXPECT_EQ(fake.errors, 0);

    const Json assigned{{"id", "a1"}, {"assignedTo", "u1"}, {"form", Json::array({Json{{"type", "checkbox"}}})}};
    UserAssessmentFormPageViewModel page(fake.services(), assigned);
    fake.failSave = true;
    page.done();
    drainEvents();
    EXPECT_EQ(fake.errors, 1);
    ASSERT_EQ(fake.severe.size(), 1u);
    EXPECT_EQ(fake.severe[0].rfind("Error saving assessment form", 0), 0u);
    fake.failSave = false;
    page.done();
    drainEvents();
    EXPECT_EQ(fake.successes, QStringList{"Assessment form completed"});
    EXPECT_EQ(fake.saved[0]["form"][0]["values"], Json::array()) << "the copy carries the prepared answers";
}

TEST(UserAssessmentFormPage, DoneMarksTheAssignmentCompletedOnlyOnceTheSubmissionIsStored)
{
    AssessmentPagesFake fake;
    std::vector<std::string> marked;
    bool failMark = false;
    auto services = fake.services();
    services.markAssignmentCompleted = [&](const std::string &id) {
        if (failMark)
            return assessmentFailure<void>();
        marked.push_back(id);
        return QtFuture::makeReadyFuture();
    };
    // The assignment's id, though the stored submission gets one of its own.
    services.saveAssessmentForm = [&fake](const Json &form) {
        Json stored = form;
        stored["id"] = "submission-1";
        fake.saved.push_back(stored);
        return QtFuture::makeReadyFuture(stored);
    };
    UserAssessmentFormPageViewModel page(services, Json{{"id", "intake"}, {"form", Json::array()}});

    failMark = true;
    page.done();
    drainEvents();
    EXPECT_EQ(fake.errors, 1) << "a stored form whose assignment stays open is no success";
    EXPECT_EQ(fake.closes, 0);
    EXPECT_TRUE(fake.successes.isEmpty());

    failMark = false;
    page.done();
    drainEvents();
    EXPECT_EQ(marked, std::vector<std::string>{"intake"});
    EXPECT_EQ(fake.successes, QStringList{"Assessment form completed"});
    EXPECT_EQ(fake.closes, 1);

    services.saveAssessmentForm = [](const Json &) { return assessmentFailure<Json>(); };
    UserAssessmentFormPageViewModel unsaved(services, Json{{"id", "intake"}, {"form", Json::array()}});
    unsaved.done();
    drainEvents();
    EXPECT_EQ(marked.size(), 1u) << "nothing is marked while the answers are not stored";
}

struct AssessmentSubmissionCase {
    const char *name;
    Json form;
    const char *id;
    Json templateId;
};

class AssessmentNewSubmission : public ::testing::TestWithParam<AssessmentSubmissionCase> {};

TEST_P(AssessmentNewSubmission, ATemplateBecomesASubmissionOfItsOwn)
{
    const Json made = UsersState::asNewSubmission(GetParam().form, "new");
    EXPECT_EQ(made["id"], GetParam().id);
    EXPECT_EQ(made.value("templateId", Json()), GetParam().templateId);
}

INSTANTIATE_TEST_SUITE_P(
    , AssessmentNewSubmission,
    ::testing::Values(AssessmentSubmissionCase{"template", Json{{"id", "tpl"}, {"createdBy", "coach"}}, "new", "tpl"},
                      AssessmentSubmissionCase{"assigned", Json{{"id", "a1"}, {"assignedTo", "u"}}, "a1", Json()},
                      AssessmentSubmissionCase{"resubmitted", Json{{"id", "s1"}, {"templateId", "tpl"}}, "s1", "tpl"},
                      AssessmentSubmissionCase{"completed", Json{{"id", "s2"}, {"status", "user_completed"}}, "s2", Json()}),
    [](const auto &info) { return std::string(info.param.name); });

class SilentAssessmentFeedback : public IListFeedback {
public:
    QFuture<bool> confirm(const QString &, const QString &) override { return QtFuture::makeReadyFuture(true); }
    QFuture<void> whileBusy(QFuture<void> work) override { return work; }
    void showError(const QString &) override {}
    void showMessage(const QString &) override {}
};

struct AutomationFake : AssessmentPagesFake {
    SilentAssessmentFeedback feedback;
    std::vector<AssessmentFormTemplate> cache{assessmentTemplate()};
    std::optional<AssessmentFormTemplate> editorResult;
    std::vector<AssessmentFormTemplate> stored;
    bool failStore = false;
    bool failDelete = false;
    std::vector<std::string> deleted;
    struct Request {
        std::string query;
        int64_t offset;
        bool ascending;
    };
    std::vector<Request> requests;

    AssessmentFormsServices automation()
    {
        AssessmentFormsServices s = services();
        s.listFeedback = &feedback;
        s.templates = [this] { return cache; };
        s.emptyTemplate = [] { return AssessmentFormTemplate{}; };
        s.openEditor = [this](const AssessmentFormTemplate &) { return QtFuture::makeReadyFuture(editorResult); };
        s.saveTemplate = [this](const AssessmentFormTemplate &t) {
            if (failStore)
                return assessmentFailure<void>();
            stored.push_back(t);
            return QtFuture::makeReadyFuture();
        };
        const auto page = [this](std::string query, int64_t offset, bool ascending) {
            requests.push_back({std::move(query), offset, ascending});
            SubmissionPage answer;
            answer.items = {Json{{"id", "s1"}, {"title", "First"}}};
            answer.totalCount = 1;
            return QtFuture::makeReadyFuture(answer);
        };
        s.fetchSubmissions = [page](int64_t, int64_t offset, bool ascending) { return page("", offset, ascending); };
        s.searchSubmissions = [page](const std::string &query, int64_t, int64_t offset, bool ascending) {
            return page(query, offset, ascending);
        };
        s.deleteSubmission = [this](const std::string &id) {
            if (failDelete)
                return assessmentFailure<void>();
            deleted.push_back(id);
            return QtFuture::makeReadyFuture();
        };
        return s;
    }
};

TEST(AssessmentAutomationTemplates, StoresOnlyWhatTheEditorGivesBack)
{
    AutomationFake fake;
    CoachingAutomationPageViewModel page(fake.automation());
    EXPECT_EQ(page.templates()[0].toMap()["title"], "Intake");
    page.createAssessment();
    drainEvents();
    EXPECT_TRUE(fake.stored.empty()) << "leaving the editor without Save stores nothing";

    AssessmentFormTemplate edited = assessmentTemplate();
    edited.id = "other";
    edited.organizationId = "elsewhere";
    edited.title = "Renamed";
    fake.editorResult = edited;
    page.editAssessment(0);
    drainEvents();
    ASSERT_EQ(fake.stored.size(), 1u);
    EXPECT_EQ(fake.stored[0].id, "tpl");
    EXPECT_EQ(fake.stored[0].organizationId, "org");
    EXPECT_EQ(fake.stored[0].updatedAt, 1000);

    fake.failStore = true;
    page.editAssessment(0);
    drainEvents();
    EXPECT_EQ(fake.errors, 1) << "a failed store shows the error dialog";
    EXPECT_EQ(page.templates()[0].toMap()["title"], "Intake") << "the list stays as it was";
}

TEST(AssessmentAutomationTemplates, APageMadeBeforeTheLoadShowsTheTemplatesOnceLoaded)
{
    AutomationFake fake;
    fake.cache.clear();
    QPromise<void> loaded;
    AssessmentFormsServices services = fake.automation();
    services.fetchTemplates = [&loaded] { return loaded.future(); };
    CoachingAutomationPageViewModel page(std::move(services));
    EXPECT_TRUE(page.templates().isEmpty()) << "nothing is loaded yet";
    fake.cache = {assessmentTemplate()};
    loaded.start();
    loaded.finish();
    drainEvents();
    ASSERT_EQ(page.templates().size(), 1);
    EXPECT_EQ(page.templates()[0].toMap()["title"], "Intake");
}

TEST(AssessmentAutomationTemplates, AssigningGivesEachPickedClientAnAssignmentOfTheirOwn)
{
    AutomationFake fake;
    fake.cache[0].form = std::vector<Json>{Json{{"type", "text"}, {"title", "Goals"}}};
    std::optional<std::vector<std::string>> picked;
    std::vector<std::pair<std::string, Json>> written;
    bool failWrite = false;
    int ids = 0;
    AssessmentFormsServices services = fake.automation();
    services.pickClients = [&picked] { return QtFuture::makeReadyFuture(picked); };
    services.assignForm = [&](const std::string &uid, const Json &assignment) {
        if (failWrite)
            return assessmentFailure<void>();
        written.emplace_back(uid, assignment);
        return QtFuture::makeReadyFuture();
    };
    services.signedInUid = [] { return std::optional<std::string>("coach"); };
    services.newId = [&ids] { return "assignment-" + std::to_string(++ids); };
    CoachingAutomationPageViewModel page(std::move(services));

    page.assignAssessment(0);
    drainEvents();
    EXPECT_TRUE(written.empty()) << "a cancelled pick assigns nothing";
    EXPECT_TRUE(fake.successes.isEmpty());

    picked = std::vector<std::string>{"cleo", "nina"};
    page.assignAssessment(0);
    drainEvents();
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0].first, "cleo");
    EXPECT_EQ(written[1].first, "nina");
    const Json &cleo = written[0].second;
    EXPECT_EQ(cleo["id"], "assignment-1");
    EXPECT_EQ(written[1].second["id"], "assignment-2") << "one assignment, and later one submission, per client";
    EXPECT_EQ(cleo["templateId"], "tpl");
    EXPECT_EQ(cleo["title"], "Intake");
    EXPECT_EQ(cleo["organizationId"], "org");
    EXPECT_EQ(cleo["assignedTo"], "cleo");
    EXPECT_EQ(written[1].second["assignedTo"], "nina");
    EXPECT_EQ(cleo["assignedBy"], "coach");
    EXPECT_EQ(cleo["form"][0]["title"], "Goals");
    EXPECT_FALSE(cleo.contains("status")) << "nobody has filled it yet";
    EXPECT_EQ(UsersState::asNewSubmission(cleo, "other")["id"], "assignment-1") << "submitted under the assignment's id";
    EXPECT_EQ(fake.successes, QStringList{"Assigned to 2 clients"});

    failWrite = true;
    page.assignAssessment(0);
    drainEvents();
    EXPECT_EQ(fake.errors, 1) << "a refused assignment shows the error dialog";
    EXPECT_EQ(fake.successes.size(), 1);
    page.assignAssessment(7);
    drainEvents();
    EXPECT_EQ(fake.errors, 1) << "no template there, nothing is asked";
}

TEST(AssessmentAutomationTemplates, UntitledAndUndatedTemplates)
{
    AutomationFake fake;
    fake.cache = {AssessmentFormTemplate{}};
    CoachingAutomationPageViewModel page(fake.automation());
    EXPECT_EQ(page.templates()[0].toMap()["title"], "Untitled");
    EXPECT_EQ(page.templates()[0].toMap()["date"], "");
}

TEST(AssessmentAutomationResults, ASubmitterLabelNotifiesOnlyAfterTheReadThatAskedForIt)
{
    AutomationFake fake;
    User user;
    user.uid = "u1";
    user.username = "ann";
    fake.foundUser = user;
    CoachingAutomationPageViewModel page(fake.automation());
    int notified = 0;
    QObject::connect(&page, &CoachingAutomationPageViewModel::submittersChanged, [&] { ++notified; });
    // The fake answers at once: a notification inside this call would be a binding loop in the cell.
    page.submitter("u1");
    EXPECT_EQ(notified, 0);
    drainEvents();
    EXPECT_EQ(notified, 1);
    const QVariantMap label = page.submitter("u1");
    EXPECT_EQ(label["name"], "ann");
    EXPECT_EQ(label["letter"], "A");
    EXPECT_TRUE(label["found"].toBool());
    EXPECT_EQ(fake.lookups, 1) << "a known submitter is not looked up again";
    fake.foundUser.reset();
    const QVariantMap unknown = page.submitter("u2");
    drainEvents();
    EXPECT_EQ(page.submitter("u2")["name"], "u2") << "an unknown user shows the stored id";
    EXPECT_FALSE(page.submitter("u2")["found"].toBool());
    EXPECT_EQ(unknown["found"], false);
}

TEST(AssessmentAutomationResults, OldestFirstThenOneTapForNewestFirst)
{
    AutomationFake fake;
    CoachingAutomationPageViewModel page(fake.automation());
    page.results()->refresh();
    drainEvents();
    ASSERT_FALSE(fake.requests.empty());
    EXPECT_TRUE(fake.requests.back().ascending) << "opens oldest first";
    page.results()->sortBy("title");
    drainEvents();
    EXPECT_FALSE(fake.requests.back().ascending) << "one tap on the active Title header: newest first";
    page.results()->sortBy("submittedAt");
    drainEvents();
    EXPECT_TRUE(fake.requests.back().ascending) << "another column starts ascending again";
}

TEST(AssessmentAutomationResults, OnlyTheTitleColumnBelow576)
{
    AutomationFake fake;
    CoachingAutomationPageViewModel page(fake.automation());
    const auto shown = [&] {
        int visible = 0;
        for (const QVariant &column : page.results()->columns())
            visible += column.toMap()["visible"].toBool() ? 1 : 0;
        return visible;
    };
    page.results()->setAvailableWidth(575);
    const auto narrow = shown();
    page.results()->setAvailableWidth(576);
    EXPECT_EQ(narrow, 1);
    EXPECT_EQ(shown(), 3);
}

TEST(AssessmentAutomationResults, SearchesHalfASecondAfterTyping)
{
    AutomationFake fake;
    CoachingAutomationPageViewModel page(fake.automation());
    page.results()->refresh();
    drainEvents();
    const size_t before = fake.requests.size();
    page.results()->searchChanged("  Ann ");
    waitUntil([] { return false; }, 300);
    EXPECT_EQ(fake.requests.size(), before) << "nothing before the pause";
    ASSERT_TRUE(waitUntil([&] { return fake.requests.size() > before; }));
    EXPECT_EQ(fake.requests.back().query, "ann");
}

TEST(AssessmentAutomationResults, DeleteReloadsAfterwardsAndShowsAFailure)
{
    AutomationFake fake;
    CoachingAutomationPageViewModel page(fake.automation());
    page.results()->refresh();
    drainEvents();
    const size_t before = fake.requests.size();
    fake.failDelete = true;
    page.results()->triggerAction(0, 1);
    drainEvents();
    EXPECT_EQ(fake.errors, 1);
    EXPECT_EQ(fake.requests.size(), before) << "a failed delete does not reload";
    fake.failDelete = false;
    page.results()->triggerAction(0, 1);
    drainEvents();
    EXPECT_EQ(fake.deleted, std::vector<std::string>{"s1"});
    EXPECT_GT(fake.requests.size(), before);
}

/// The results' first page of four rows, two of them by the same user and one by nobody; each lookup is held
/// until the test answers it.
struct SubmittersFake : AutomationFake {
    std::map<std::string, std::shared_ptr<QPromise<std::optional<User>>>> held;
    std::map<std::string, int> asked;
    bool answerAtOnce = false;

    AssessmentFormsServices withSubmitters()
    {
        AssessmentFormsServices s = automation();
        s.fetchSubmissions = [](int64_t, int64_t, bool) {
            SubmissionPage answer;
            answer.items = {Json{{"id", "s1"}, {"submittedBy", "u1"}}, Json{{"id", "s2"}, {"completedBy", "u2"}},
                            Json{{"id", "s3"}, {"submittedBy", "u1"}}, Json{{"id", "s4"}}};
            answer.totalCount = 4;
            return QtFuture::makeReadyFuture(answer);
        };
        s.getUser = [this](const std::optional<std::string> &uid, const std::optional<std::string> &) {
            ++asked[uid.value_or("")];
            if (answerAtOnce)
                return QtFuture::makeReadyFuture(std::optional<User>(named(uid.value_or(""), "Ann")));
            auto promise = std::make_shared<QPromise<std::optional<User>>>();
            promise->start();
            held[uid.value_or("")] = promise;
            return promise->future();
        };
        return s;
    }
    static User named(const std::string &uid, const std::string &name)
    {
        User user;
        user.uid = uid;
        user.username = name;
        return user;
    }
    void answer(const std::string &uid, std::optional<User> user)
    {
        held.at(uid)->addResult(std::move(user));
        held.at(uid)->finish();
    }
};

QVariantMap submitterCell(CoachingAutomationPageViewModel &page, int row)
{
    return page.results()->data(page.results()->index(row), DataConnectLazyListViewModel::CellsRole).toList()[1].toMap();
}

TEST(AssessmentAutomationResults, TheRowsShowTheirSubmittersOnceAndTogetherWhenTheLookupsAnswer)
{
    SubmittersFake fake;
    CoachingAutomationPageViewModel page(fake.withSubmitters());
    drainEvents();
    ASSERT_EQ(page.results()->items().size(), 4u);
    EXPECT_EQ(fake.asked, (std::map<std::string, int>{{"u1", 1}, {"u2", 1}})) << "each submitter looked up once";
    EXPECT_EQ(submitterCell(page, 0)["name"], "u1") << "the stored id while the lookup runs";
    EXPECT_EQ(submitterCell(page, 0)["found"], false);

    struct Change {
        int first, last;
        QList<int> roles;
        bool operator==(const Change &) const = default;
    };
    std::vector<Change> changes;
    QObject::connect(page.results(), &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex &from, const QModelIndex &to, const QList<int> &roles) {
                         changes.push_back({from.row(), to.row(), roles});
                     });
    int notified = 0;
    QObject::connect(&page, &CoachingAutomationPageViewModel::submittersChanged, [&] { ++notified; });
    fake.answer("u1", SubmittersFake::named("u1", "ann"));
    fake.answer("u2", std::nullopt);
    drainEvents();
    const QList<int> cells{DataConnectLazyListViewModel::CellsRole};
    EXPECT_EQ(changes, (std::vector<Change>{{0, 0, cells}, {2, 2, cells}}))
        << "only the rows whose label changed, each once, as their cells";
    EXPECT_EQ(notified, 1) << "the answers that came together are told together";
    EXPECT_EQ(submitterCell(page, 0)["name"], "ann");
    EXPECT_EQ(submitterCell(page, 0)["letter"], "A");
    EXPECT_EQ(submitterCell(page, 0)["found"], true);
    EXPECT_EQ(submitterCell(page, 2)["name"], "ann");
    EXPECT_EQ(submitterCell(page, 1)["name"], "u2") << "nobody found: the stored id stays";
    EXPECT_EQ(submitterCell(page, 1)["found"], false);
    EXPECT_EQ(page.results()->data(page.results()->index(3), DataConnectLazyListViewModel::CellsRole).toList()[1], "")
        << "no submitter, no label";

    page.results()->refresh();
    drainEvents();
    EXPECT_EQ(submitterCell(page, 2)["name"], "ann") << "a reload shows the known names at once";
    EXPECT_EQ(fake.asked["u1"], 1) << "and asks nobody again";
}

TEST(AssessmentAutomationResults, SubmittersKnownAlreadyAreInTheFirstRowsWithoutAnUpdate)
{
    SubmittersFake fake;
    fake.answerAtOnce = true;
    CoachingAutomationPageViewModel page(fake.withSubmitters());
    int changes = 0;
    QObject::connect(page.results(), &QAbstractItemModel::dataChanged, [&] { ++changes; });
    EXPECT_EQ(submitterCell(page, 0)["name"], "Ann");
    EXPECT_EQ(submitterCell(page, 1)["found"], true);
    drainEvents();
    EXPECT_EQ(changes, 0);
}

} // namespace
} // namespace movara::assessments
