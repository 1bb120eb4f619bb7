// The questionnaire pager: which page shows, what the bar says, the events it raises, where the answers go
// and how program creation ends.
#include "../../../api/analytics-event-sink.h"
#include "blocs/questionnaire-answer-map.h"
#include "components/pages/questionnaire-page/program-questionnaire.page-rework.h"
#include "components/pages/questionnaire-page/questionnaire-page-actions.h"
#include "components/pages/questionnaire-page/questionnaire-program-creation.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "embedding/standard-method-codec.h"
#include "i18n/translations.generated.h"
#include "models/user.model.h"
#include "support/english-record-texts.h"
#include "support/event-loop.h"

#include <QPromise>

#include <gtest/gtest.h>

#include <memory>

using namespace movara;

namespace {

/// A program creation the test settles by hand: each call is kept with its promise.
class PagerFakeCreation : public IQuestionnaireProgramCreation {
public:
    struct Call {
        std::optional<Json> exercisePreferenceStatus;
        Json questionnaire;
        std::optional<std::string> uid;
        std::shared_ptr<QPromise<bool>> promise;
    };
    std::vector<Call> calls;
    std::function<void()> onCall;
    bool ownProgress = false;

    bool showsOwnProgress() const override { return ownProgress; }

    QFuture<bool> createPersonalProgram(const std::optional<Json> &status, const Json &questionnaire,
                                        const std::optional<std::string> &uid) override
    {
        auto promise = std::make_shared<QPromise<bool>>();
        promise->start();
        calls.push_back({status, questionnaire, uid, promise});
        if (onCall)
            onCall();
        return promise->future();
    }
    void finish(bool saved)
    {
        calls.back().promise->addResult(saved);
        calls.back().promise->finish();
    }
    void fail(const std::string &code)
    {
        calls.back().promise->setException(std::make_exception_ptr(embedding::PlatformException(code, std::string("boom"))));
        calls.back().promise->finish();
    }
};

QuestionnairePageEntry page(QuestionnairePageKind kind, std::optional<std::string> id)
{
    return QuestionnairePageEntry{.kind = kind, .id = std::move(id), .source = QUrl("qrc:/page.qml")};
}

class QuestionnairePagerTest : public testing::Test {
protected:
    test::EnglishRecordTexts english;
    test_support::AnalyticsEventSink sink;
    QuestionnaireAnswerMap answers{Json{{"meta", {{"age", 30}}}}};
    DialogStack stack;
    CommonDialogs dialogs{stack, Texts::instance(), {}};
    PagerFakeCreation creation;
    std::vector<std::string> steps;
    User user;
    bool userLoaded = true;
    std::optional<std::string> signedInUid = "me";
    bool failUserSave = false;
    /// The page list the flow builds: ids by position; a "bonus" answer inserts a page at the front.
    std::vector<QuestionnairePageEntry> flowPages{page(QuestionnairePageKind::InfoPage, "goals-info"),
                                                 page(QuestionnairePageKind::QuestionnaireInputPage, "goals"),
                                                 page(QuestionnairePageKind::SingleQuestionPage, "schedule-frequency")};
    std::unique_ptr<ProgramQuestionnairePageState> pager;
    /// Whether the router has a page below the questionnaire's to go back to.
    bool routerCloses = true;

    void TearDown() override
    {
        pager.reset();
        movara::test_support::drainEvents();
    }

    ProgramQuestionnaireServices services()
    {
        ProgramQuestionnaireServices s;
        s.setLocalQuestionnaire = [this](const Json &stored) { steps.push_back("stored " + stored.dump()); };
        s.signedInUid = [this] { return signedInUid; };
        s.signedInUser = [this]() -> User * { return userLoaded ? &user : nullptr; };
        s.saveUserChanges = [this] {
            steps.push_back("save user " + user.questionnaire.value_or(Json()).dump());
            return failUserSave ? QtFuture::makeExceptionalFuture<void>(std::make_exception_ptr(std::runtime_error("down")))
                                : QtFuture::makeReadyFuture();
        };
        s.creation = &creation;
        s.dialogs = &dialogs;
        s.closeQuestionnaire = [this] {
            steps.push_back("close");
            return routerCloses;
        };
        s.goHome = [this] { steps.push_back("home"); };
        s.saveError = [this](const std::string &error, const std::string &, const Json &data,
                             const std::optional<std::string> &userId) {
            steps.push_back("error record " + error + " data " + data.dump() + " user " + userId.value_or("-"));
            return QtFuture::makeReadyFuture(std::string("Errors/1"));
        };
        s.reportCaughtException = [this](const std::string &message, const std::string &, const std::string &, bool fatal) {
            steps.push_back("crash report " + message + (fatal ? " fatal" : ""));
        };
        return s;
    }

    void make(ProgramQuestionnairePageRework arguments = {})
    {
        arguments.questionnaire = &answers;
        arguments.buildPages = [this](QuestionnairePageActions &) {
            auto pages = flowPages;
            if (answers.get({"bonus"}))
                pages.insert(pages.begin(), page(QuestionnairePageKind::InfoPage, "bonus-info"));
            return pages;
        };
        pager = std::make_unique<ProgramQuestionnairePageState>(std::move(arguments), services());
    }

    std::vector<std::string> events() { return sink.names(); }

    std::vector<DialogStack::Kind> openDialogs() const
    {
        std::vector<DialogStack::Kind> kinds;
        for (int row = 0; row < stack.rowCount(); ++row)
            kinds.push_back(stack.data(stack.index(row), DialogStack::KindRole).value<DialogStack::Kind>());
        return kinds;
    }

    void goToLastPage()
    {
        while (pager->currentIndex() < pager->pageCount() - 1)
            pager->nextPage();
    }
};

struct PagerBarCase {
    int pages;
    int index;
    bool backArrowAndBar;
    double progress;
};

class QuestionnairePagerBar : public QuestionnairePagerTest, public testing::WithParamInterface<PagerBarCase> {};

TEST_P(QuestionnairePagerBar, ShowsTheBackArrowAndTheShareOfPagesBehind)
{
    const PagerBarCase c = GetParam();
    flowPages.assign(static_cast<size_t>(c.pages), page(QuestionnairePageKind::QuestionnaireInputPage, "q"));
    make();
    for (int i = 0; i < c.index; ++i)
        pager->nextPage();
    ASSERT_EQ(pager->currentIndex(), c.index);
    EXPECT_EQ(pager->showBackArrow(), c.backArrowAndBar);
    EXPECT_EQ(pager->showProgress(), c.backArrowAndBar);
    EXPECT_DOUBLE_EQ(pager->progress(), c.progress);
}

INSTANTIATE_TEST_SUITE_P(, QuestionnairePagerBar,
                         testing::Values(PagerBarCase{3, 0, false, 0.0}, PagerBarCase{3, 1, true, 0.5},
                                         PagerBarCase{3, 2, true, 1.0}, PagerBarCase{5, 1, true, 0.25},
                                         PagerBarCase{2, 1, true, 1.0}, PagerBarCase{1, 0, false, 0.0}));

TEST_F(QuestionnairePagerTest, RaisesTheStartAndEachShownPageOnceAndNamesOnlyPagesWithAnIdentifier)
{
    flowPages.push_back(page(QuestionnairePageKind::Other, "not-a-question"));
    make();
    EXPECT_EQ(pager->title(), "Creating Individual Program");
    pager->rebuild(); // a rebuild does not show the first page again
    pager->nextPage();
    pager->nextPage();
    pager->nextPage(); // onto the view without an identifier
    pager->previousQuestion();
    EXPECT_EQ(events(), (std::vector<std::string>{"Started Questionnaire", "goals-info shown", "goals shown",
                                                   "schedule-frequency shown", "schedule-frequency shown"}));

    sink.clear();
    make(ProgramQuestionnairePageRework{.title = QString("Workout"), .isWorkoutGeneration = true});
    EXPECT_EQ(pager->title(), "Workout");
    EXPECT_EQ(events(), (std::vector<std::string>{"Started Workout Generation", "goals-info shown"}));
}

TEST_F(QuestionnairePagerTest, PreviousOnTheFirstPageAsksTheRouterToCloseAndKeepsTheIndex)
{
    make();
    pager->previousQuestion();
    EXPECT_EQ(steps, std::vector<std::string>{"close"});
    EXPECT_EQ(pager->currentIndex(), 0);
    pager->nextPage();
    steps.clear();
    pager->previousQuestion();
    EXPECT_EQ(pager->currentIndex(), 0);
    EXPECT_TRUE(steps.empty()) << "going back from the second page is the pager's own";
}

struct FirstPageLeaveCase {
    bool leavable;
    bool routerCloses;
    std::vector<std::string> steps;
};

class QuestionnairePagerFirstPageLeave : public QuestionnairePagerTest,
                                         public testing::WithParamInterface<FirstPageLeaveCase> {};

// A flow that may be left from its first page shows the back arrow there; opened with nothing below it (the
// router declines to close), it goes home instead of keeping the user on a page with no way out.
TEST_P(QuestionnairePagerFirstPageLeave, LeavesToThePageBelowOrHome)
{
    const FirstPageLeaveCase c = GetParam();
    routerCloses = c.routerCloses;
    make(ProgramQuestionnairePageRework{.leavableFromFirstPage = c.leavable});
    EXPECT_EQ(pager->showBackArrow(), c.leavable);
    EXPECT_FALSE(pager->showProgress()) << "the first page has no progress bar either way";
    pager->previousQuestion();
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(pager->currentIndex(), 0);
}

INSTANTIATE_TEST_SUITE_P(, QuestionnairePagerFirstPageLeave,
                         testing::Values(FirstPageLeaveCase{true, true, {"close"}},
                                         FirstPageLeaveCase{true, false, {"close", "home"}},
                                         FirstPageLeaveCase{false, false, {"close"}}));

TEST_F(QuestionnairePagerTest, StoresTheAnswersOnEveryStepButTheLastThenFinishesStoresAndCreates)
{
    make();
    pager->nextPage();
    answers.set({"goals"}, Json::array({"strength"}));
    pager->nextPage();
    EXPECT_EQ(steps, (std::vector<std::string>{R"(stored {"meta":{"age":30}})",
                                               R"(stored {"meta":{"age":30},"goals":["strength"]})"}));
    steps.clear();
    ASSERT_FALSE(events().empty());
    sink.clear();

    pager->nextPage(); // the last page
    EXPECT_EQ(events(), std::vector<std::string>{"Finished Questionnaire"});
    EXPECT_EQ(nlohmann::json::parse(sink.parameters("Finished Questionnaire").dump()),
              nlohmann::json::parse(answers.toJsonText()));
    ASSERT_GE(steps.size(), 1u);
    EXPECT_EQ(steps[0], R"(stored {"meta":{"age":30},"goals":["strength"]})");
    ASSERT_EQ(creation.calls.size(), 1u);
    EXPECT_EQ(creation.calls[0].questionnaire, answers.answers());
    EXPECT_TRUE(pager->isCreatingSchedule());
    EXPECT_EQ(openDialogs(), std::vector<DialogStack::Kind>{DialogStack::Kind::Spinner});
    EXPECT_FALSE(stack.data(stack.index(0), DialogStack::DismissibleRole).toBool());
    EXPECT_EQ(stack.data(stack.index(0), DialogStack::MessageRole).toString(), "Creating your\nindividual program");

    creation.finish(true);
    movara::test_support::drainEvents();
    EXPECT_FALSE(pager->isCreatingSchedule());
    EXPECT_TRUE(openDialogs().empty());
    EXPECT_EQ(steps.back(), "home");
}

TEST_F(QuestionnairePagerTest, WithItsOwnFinishTheLastPageRunsItAndNeitherStoresNorCreates)
{
    int finished = 0;
    make(ProgramQuestionnairePageRework{.onFinish = [&finished] { ++finished; }});
    goToLastPage();
    steps.clear();
    sink.clear();
    pager->nextPage();
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(creation.calls.empty());
    EXPECT_EQ(events(), std::vector<std::string>{});
}

TEST_F(QuestionnairePagerTest, ASecondCreationWhileOneRunsReturnsAtOnce)
{
    make();
    goToLastPage();
    pager->nextPage();
    pager->nextPage();
    pager->createSchedule();
    EXPECT_EQ(creation.calls.size(), 1u);
    creation.finish(true);
    movara::test_support::drainEvents();
    pager->createSchedule();
    EXPECT_EQ(creation.calls.size(), 2u) << "once the first is over the user may create again";
}

TEST_F(QuestionnairePagerTest, ACreationWithItsOwnProgressRunsWithoutTheSpinnerAboveItsReview)
{
    creation.ownProgress = true;
    make();
    goToLastPage();
    pager->nextPage();
    ASSERT_EQ(creation.calls.size(), 1u);
    EXPECT_TRUE(pager->isCreatingSchedule());
    EXPECT_TRUE(openDialogs().empty());
    creation.finish(true);
    movara::test_support::drainEvents();
    EXPECT_FALSE(pager->isCreatingSchedule());
    EXPECT_EQ(steps.back(), "home");
}

TEST_F(QuestionnairePagerTest, LeavingTheProgramUnsavedReturnsToTheLastPageWithTheSpinnerClosed)
{
    make();
    goToLastPage();
    pager->nextPage();
    steps.clear();
    creation.finish(false);
    movara::test_support::drainEvents();
    EXPECT_EQ(pager->currentIndex(), 2);
    EXPECT_FALSE(pager->isCreatingSchedule());
    EXPECT_TRUE(openDialogs().empty());
    EXPECT_TRUE(steps.empty()) << "no route change";
}

struct PagerFailureCase {
    const char *code;
    bool errorRecord;
};

class QuestionnairePagerFailure : public QuestionnairePagerTest, public testing::WithParamInterface<PagerFailureCase> {};

TEST_P(QuestionnairePagerFailure, ShowsTheErrorReportsItAndKeepsARecordWithoutTheAnswersUnlessInternal)
{
    make();
    answers.set({"injuries"}, Json::array({"knee"}));
    goToLastPage();
    pager->nextPage();
    steps.clear();
    creation.fail(GetParam().code);
    movara::test_support::drainEvents();

    EXPECT_FALSE(pager->isCreatingSchedule());
    EXPECT_EQ(pager->currentIndex(), 2);
    ASSERT_EQ(openDialogs(), std::vector<DialogStack::Kind>{DialogStack::Kind::Message});
    EXPECT_EQ(stack.data(stack.index(0), DialogStack::MessageRole).toString(),
              "Something went wrong. Please try again or contact the support if the error remains.");
    std::vector<std::string> expected{"crash report Saving Program in Creating or Updating Program"};
    if (GetParam().errorRecord)
        expected.push_back(std::string("error record Error creating or updating program: ") + GetParam().code +
                           ": boom data null user me");
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(answers.get({"injuries"})->dump(), R"(["knee"])") << "the answers stay for the next try";

    // The dialog closed, Continue on the last page tries again.
    stack.close(stack.data(stack.index(0), DialogStack::DialogIdRole).toInt(), QVariant());
    pager->nextPage();
    EXPECT_EQ(creation.calls.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(, QuestionnairePagerFailure,
                         testing::Values(PagerFailureCase{"internal", false}, PagerFailureCase{"unavailable", true}));

TEST_F(QuestionnairePagerTest, WithoutAGeneratorTheCreationFailsAsUnavailable)
{
    make();
    ProgramQuestionnaireServices s = services();
    UnavailableQuestionnaireProgramCreation unavailable;
    s.creation = &unavailable;
    ProgramQuestionnairePageRework arguments{.questionnaire = &answers,
                                             .buildPages = [](QuestionnairePageActions &) {
                                                 return std::vector{page(QuestionnairePageKind::InfoPage, "only")};
                                             }};
    ProgramQuestionnairePageState single(std::move(arguments), std::move(s));
    steps.clear();
    single.nextPage();
    movara::test_support::drainEvents();
    EXPECT_FALSE(single.isCreatingSchedule());
    EXPECT_EQ(openDialogs(), std::vector<DialogStack::Kind>{DialogStack::Kind::Message});
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back(), "error record Error creating or updating program: unavailable: Personal programs cannot be "
                            "generated on this device yet data null user me");
}

TEST_F(QuestionnairePagerTest, KeepsTheAnswersOnTheSignedInUserOnlyWhenTheyHaveNoneAndTheProgramIsTheirs)
{
    make(ProgramQuestionnairePageRework{.uid = std::string("client")});
    goToLastPage();
    pager->nextPage();
    EXPECT_FALSE(user.questionnaire.has_value()) << "another user's program leaves the coach's document alone";
    EXPECT_EQ(creation.calls.back().uid, std::optional<std::string>("client"));
    creation.finish(false);
    movara::test_support::drainEvents();

    failUserSave = true;
    make(ProgramQuestionnairePageRework{.uid = std::string("me")});
    goToLastPage();
    steps.clear();
    pager->nextPage();
    EXPECT_EQ(user.questionnaire, answers.answers());
    EXPECT_EQ(creation.calls.size(), 2u) << "a failed save of the user document does not stop the creation";
    creation.finish(false);
    movara::test_support::drainEvents();

    user.questionnaire = Json{{"old", true}};
    make();
    goToLastPage();
    pager->nextPage();
    EXPECT_EQ(user.questionnaire, (Json{{"old", true}})) << "a questionnaire already kept stays";
}

TEST_F(QuestionnairePagerTest, APageInsertedBeforeTheIndexShiftsWhatItShows)
{
    make();
    pager->nextPage();
    ASSERT_EQ(pager->pages()[1].id, std::optional<std::string>("goals"));
    answers.set({"bonus"}, true);
    EXPECT_EQ(pager->currentIndex(), 1);
    EXPECT_EQ(pager->pageCount(), 4);
    EXPECT_EQ(pager->pages()[1].id, std::optional<std::string>("goals-info"));
    EXPECT_EQ(pager->pageKeyAt(1), "qrc:/page.qml#goals-info");
    const QVariantMap properties = pager->pagePropertiesAt(1);
    EXPECT_EQ(properties.value("pageId").toString(), "goals-info");
    EXPECT_EQ(properties.value("questionnaire").value<QObject *>(), &answers);
    EXPECT_EQ(properties.value("actions").value<QObject *>(), &pager->actions());
}

} // namespace
