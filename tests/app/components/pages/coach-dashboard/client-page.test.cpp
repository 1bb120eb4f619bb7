// The client page: its layouts, the details and invitation actions, the body data, the review allowance,
// the analytics profile, the two ways to give the client a program, and the statistics after a workout.
#include "api/dataconnect/_base.h"
#include "api/firestore/_base.h"
#include "components/pages/ai-assistant-page/assistant-page-context.h"
#include "components/pages/coach-dashboard/coach-client-page.view-model.h"
#include "components/pages/statistics-page/exercise-entries.state.h"
#include "models/services/model-services.h"
#include "support/english-record-texts.h"
#include "support/event-loop.h"
#include "support/future-results.h"

#include <QPromise>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <map>

namespace movara::coaching {
namespace {

using movara::test_support::drainEvents;

User pageClient()
{
    User user;
    user.uid = "client-1";
    user.username = "Cleo";
    user.email = "cleo@example.com";
    return user;
}

/// A client page over a client the test hands out and actions it records.
class ClientPageTest : public testing::Test {
protected:
    std::optional<User> stored = pageClient();
    bool admin = false;
    bool lbs = false;
    bool inch = false;
    std::vector<std::string> calls;
    std::vector<QString> snackbars;
    std::vector<QString> errors;
    std::vector<QString> copied;
    std::vector<QUrl> launched;
    std::shared_ptr<QPromise<void>> pendingWrite;
    std::shared_ptr<QPromise<std::string>> pendingResend;
    std::shared_ptr<QPromise<std::string>> pendingLink;
    std::vector<SequentialSchedule> edited;
    std::vector<bool> editedForEditing;
    SchedulePtr picked;
    bool loadFails = false;
    std::vector<std::string> reported;

    CoachClientPageServices services()
    {
        CoachClientPageServices s;
        s.client.getUser = [this](const std::string &) { return QtFuture::makeReadyFuture(stored); };
        s.client.listenSchedules = [](const std::string &, ClientState::SchedulesListener) { return firestore::silentListener(); };
        s.client.updateUser = [this](const User &user) {
            calls.push_back("store allowance " + (user.allowedReviewSubmissions ? std::to_string(*user.allowedReviewSubmissions) : "none"));
            pendingWrite = std::make_shared<QPromise<void>>();
            pendingWrite->start();
            return pendingWrite->future();
        };
        s.signedInUid = [] { return std::optional<std::string>("coach-1"); };
        s.isAdmin = [this] { return admin; };
        s.useLbs = [this] { return lbs; };
        s.useInch = [this] { return inch; };
        s.resendInvitationEmail = [this](const std::string &uid) {
            calls.push_back("resend " + uid);
            pendingResend = std::make_shared<QPromise<std::string>>();
            pendingResend->start();
            return pendingResend->future();
        };
        s.getClientInviteLink = [this](const std::string &uid) {
            calls.push_back("link " + uid);
            pendingLink = std::make_shared<QPromise<std::string>>();
            pendingLink->start();
            return pendingLink->future();
        };
        s.copyText = [this](const QString &text) { copied.push_back(text); };
        s.showSuccessSnackbar = [this](const QString &message) { snackbars.push_back(message); };
        s.showErrorSnackbar = [this](const QString &message) { snackbars.push_back(message); };
        s.showErrorDialog = [this](const QString &error) { errors.push_back(error); };
        s.adminLoginAs = [this](const std::string &uid, const std::string &password) {
            calls.push_back("login as " + uid + " with " + password);
            return QtFuture::makeReadyFuture();
        };
        s.launchUrl = [this](const QUrl &url) { launched.push_back(url); };
        s.openScheduleEditor = [this](const SequentialSchedule &schedule, bool initialIsEditing) {
            edited.push_back(schedule);
            editedForEditing.push_back(initialIsEditing);
            return QtFuture::makeReadyFuture();
        };
        s.pickLibrarySchedule = [this] { return QtFuture::makeReadyFuture(picked); };
        s.loadSchedule = [this](const std::string &id) -> QFuture<SchedulePtr> {
            calls.push_back("load " + id);
            if (loadFails)
                return QtFuture::makeExceptionalFuture<SchedulePtr>(std::make_exception_ptr(std::runtime_error("not found")));
            return QtFuture::makeReadyFuture(picked);
        };
        s.reportFailure = [this](const std::string &message, const std::string &error) { reported.push_back(message + error); };
        s.activities.fetchByUser = [](const std::string &, int64_t) { return QtFuture::makeReadyFuture(ActivityPage{}); };
        return s;
    }
    std::unique_ptr<CoachClientPageViewModel> page(std::optional<User> given = std::nullopt)
    {
        auto made = std::make_unique<CoachClientPageViewModel>(given, std::string("client-1"), services());
        drainEvents();
        return made;
    }
};

struct LayoutCase {
    const char *name;
    double width;
    bool archived;
    bool loaded;
    CoachClientPageViewModel::Layout layout;
};
class ClientPageLayout : public ClientPageTest, public testing::WithParamInterface<LayoutCase> {};

TEST_P(ClientPageLayout, StacksBelow1200AndShowsOnlyTheNoticeForAnArchivedClient)
{
    const LayoutCase &c = GetParam();
    if (c.archived)
        stored->isArchived = true;
    if (!c.loaded)
        stored.reset();
    auto model = page();
    model->setWindowWidth(c.width);
    EXPECT_EQ(model->isLoading(), !c.loaded);
    EXPECT_EQ(model->layout(), c.layout);
}

INSTANTIATE_TEST_SUITE_P(
    , ClientPageLayout,
    testing::Values(LayoutCase{"narrowAt1199", 1199, false, true, CoachClientPageViewModel::Layout::Narrow},
                    LayoutCase{"wideAt1200", 1200, false, true, CoachClientPageViewModel::Layout::Wide},
                    LayoutCase{"archivedNarrow", 500, true, true, CoachClientPageViewModel::Layout::Archived},
                    LayoutCase{"archivedWide", 1600, true, true, CoachClientPageViewModel::Layout::Archived},
                    LayoutCase{"placeholderNeverArchived", 1600, true, false, CoachClientPageViewModel::Layout::Wide}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ClientPageTest, NamesTheArchivedClientByNameElseEmailElseId)
{
    stored->isArchived = true;
    EXPECT_EQ(page()->archivedName(), "Cleo");
    stored->username.reset();
    EXPECT_EQ(page()->archivedName(), "cleo@example.com");
    stored->email.reset();
    EXPECT_EQ(page()->archivedName(), "client-1");
    EXPECT_EQ(page()->username(), "No Username");
    EXPECT_EQ(page()->email(), "No Email");
}

struct ReviewCase {
    const char *typed;
    const char *stored;
};
class ReviewAllowance : public ClientPageTest, public testing::WithParamInterface<ReviewCase> {};

TEST_P(ReviewAllowance, StoresAWholeNumberElseNoAllowance)
{
    auto model = page();
    QFuture<void> saved = model->saveReviewAllowance(QString::fromLatin1(GetParam().typed));
    ASSERT_TRUE(pendingWrite);
    pendingWrite->finish();
    test_support::settled(saved);
    EXPECT_EQ(calls.back(), std::string("store allowance ") + GetParam().stored);
    EXPECT_TRUE(errors.empty());
}

INSTANTIATE_TEST_SUITE_P(, ReviewAllowance,
                         testing::Values(ReviewCase{"", "none"}, ReviewCase{"  ", "none"}, ReviewCase{"abc", "none"},
                                         ReviewCase{"0", "0"}, ReviewCase{" 12 ", "12"}));

TEST_F(ClientPageTest, AFailedAllowanceSavePutsTheOldValueBackAndSaysWhy)
{
    stored->allowedReviewSubmissions = 3;
    stored->usedReviewSubmissions = 2;
    auto model = page();
    EXPECT_EQ(model->usedReviewText(), "Used: 2");
    EXPECT_EQ(model->allowedReviewText(), "3");
    (void)model->saveReviewAllowance("12");
    EXPECT_EQ(model->allowedReviewText(), "12") << "shown while it is stored";
    pendingWrite->setException(std::make_exception_ptr(std::runtime_error("permission-denied")));
    pendingWrite->finish();
    drainEvents();
    EXPECT_EQ(model->allowedReviewText(), "3");
    EXPECT_EQ(errors, std::vector<QString>{"permission-denied"});
}

struct BodyCase {
    const char *name;
    std::function<void(User &)> set;
    bool lbs;
    bool inch;
    int item;
    const char *value;
};
class ClientBodyData : public ClientPageTest, public testing::WithParamInterface<BodyCase> {};

TEST_P(ClientBodyData, ShowsTheStoredNumbersInTheViewersUnits)
{
    GetParam().set(*stored);
    lbs = GetParam().lbs;
    inch = GetParam().inch;
    const auto items = clientMetaItems(*stored, lbs, inch);
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[size_t(GetParam().item)].value, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    , ClientBodyData,
    testing::Values(BodyCase{"ageAbsent", [](User &) {}, false, false, 0, "?"},
                    BodyCase{"genderTwo", [](User &u) { u.gender = 2; }, false, false, 1, "Female"},
                    BodyCase{"genderAbsent", [](User &) {}, false, false, 1, "Male"},
                    BodyCase{"weightPounds", [](User &u) { u.weight = 150; }, true, false, 2, "150 lb"},
                    BodyCase{"weightKilos", [](User &u) { u.weight = 70; }, false, false, 2, "70 kg"},
                    BodyCase{"feetWithoutInch", [](User &u) { u.height = 5; }, false, true, 3, "5'0\""},
                    BodyCase{"feetAndInch", [](User &u) { u.height = 5; u.heightInch = 11; }, false, true, 3, "5'11\""},
                    BodyCase{"centimetres", [](User &u) { u.height = 180; }, false, false, 3, "180 cm"},
                    BodyCase{"expert", [](User &u) { u.experienceLevel = 3; }, false, false, 4, "Expert"},
                    BodyCase{"levelOutside", [](User &u) { u.experienceLevel = 4; }, false, false, 4, "?"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ClientPageTest, PendingStandsBeforeYouAndTheTwoInvitationActionsRunApart)
{
    stored->uid = "coach-1";
    stored->firstLogin = true;
    auto model = std::make_unique<CoachClientPageViewModel>(std::nullopt, std::string("coach-1"), services());
    drainEvents();
    EXPECT_TRUE(model->isPending());
    EXPECT_TRUE(model->isMe());

    model->resendInvitation();
    model->resendInvitation();
    model->viewInviteLink();
    EXPECT_EQ(calls, (std::vector<std::string>{"resend coach-1", "link coach-1"})) << "a second resend waits for the first";
    EXPECT_TRUE(model->resending());
    EXPECT_TRUE(model->fetchingLink());

    QSignalSpy links(model.get(), &CoachClientPageViewModel::inviteLinkReady);
    pendingLink->setException(std::make_exception_ptr(std::runtime_error("unavailable")));
    pendingLink->finish();
    drainEvents();
    EXPECT_FALSE(model->fetchingLink());
    EXPECT_TRUE(model->resending()) << "the resend still runs";
    EXPECT_EQ(snackbars, std::vector<QString>{"Failed to get invite link"});
    pendingResend->addResult("https://movara.app/invite?c=1");
    pendingResend->finish();
    drainEvents();
    EXPECT_EQ(snackbars.back(), "Invitation email sent");
    ASSERT_EQ(links.size(), 1);
    EXPECT_EQ(links[0][0].toString(), "https://movara.app/invite?c=1");
}

TEST_F(ClientPageTest, CopiesTheEmailOnlyWhenThereIsOne)
{
    auto model = page();
    model->copyEmail();
    stored->email.reset();
    auto withoutEmail = page();
    withoutEmail->copyEmail();
    EXPECT_EQ(copied, std::vector<QString>{"cleo@example.com"});
}

TEST_F(ClientPageTest, SignsInAsTheClientOnlyForAnAdministratorWithAPassword)
{
    auto model = page();
    model->loginAsUser("secret");
    admin = true;
    model->loginAsUser("");
    model->loginAsUser("secret");
    EXPECT_EQ(calls, std::vector<std::string>{"login as client-1 with secret"});
}

struct AnalyticsCase {
    const char *dashboard;
    const char *uid;
    const char *expected;
};
class AnalyticsProfile : public testing::TestWithParam<AnalyticsCase> {};

TEST_P(AnalyticsProfile, OpensOnlyAnHttpsDashboardWithTheUidEncoded)
{
    const auto url = analyticsProfileUrl(GetParam().dashboard, GetParam().uid);
    if (!*GetParam().expected)
        EXPECT_FALSE(url);
    else
        EXPECT_EQ(url.value_or(QUrl()).toString(QUrl::FullyEncoded), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(, AnalyticsProfile,
                         testing::Values(AnalyticsCase{"", "u1", ""}, AnalyticsCase{"http://mixpanel.example/profile", "u1", ""},
                                         AnalyticsCase{"javascript:alert(1)", "u1", ""},
                                         AnalyticsCase{"https://mixpanel.example/project/1/view/profile", "u1",
                                                       "https://mixpanel.example/project/1/view/profile#distinct_id=u1"},
                                         AnalyticsCase{"https://mixpanel.example/p", "a&b#c", "https://mixpanel.example/p#distinct_id=a%26b%23c"}));

TEST_F(ClientPageTest, WithoutADashboardAddressTheProfileSaysSo)
{
    auto model = page();
    model->openAnalyticsProfile();
    EXPECT_TRUE(launched.empty());
    EXPECT_EQ(snackbars, std::vector<QString>{"No analytics dashboard address is set"});
}

TEST_F(ClientPageTest, ANewProgramAndACopyOfALibraryProgramOpenInTheEditorForTheClient)
{
    test::EnglishRecordTexts english;
    auto model = page();
    model->createNewSchedule();
    ASSERT_EQ(edited.size(), 1u);
    EXPECT_EQ(edited[0].uid, "client-1");
    EXPECT_EQ(edited[0].title, "My Custom Program");
    EXPECT_TRUE(editedForEditing[0]);

    // Leaving the picker without a choice changes nothing.
    test_support::settled(model->startExisting());
    EXPECT_EQ(edited.size(), 1u);

    auto library = std::make_shared<SequentialSchedule>(SequentialSchedule::createTemplate());
    library->id = "template-1";
    library->title = "Strength Base";
    picked = library;
    test_support::settled(model->startExisting());
    test_support::settled(model->startExisting());
    ASSERT_EQ(edited.size(), 3u);
    EXPECT_EQ(edited[1].uid, "client-1");
    EXPECT_EQ(edited[1].title, "Strength Base");
    EXPECT_FALSE(editedForEditing[1]);
    EXPECT_NE(edited[1].id, edited[2].id) << "two starts of one template are two programs";
    EXPECT_NE(edited[1].id, library->id);
    EXPECT_EQ(calls, (std::vector<std::string>{"load template-1", "load template-1"}));
}

TEST_F(ClientPageTest, AProgramThatDoesNotLoadIsReportedAndShown)
{
    auto model = page();
    picked = std::make_shared<SequentialSchedule>(SequentialSchedule::createTemplate());
    picked->id = "template-1";
    loadFails = true;
    (void)model->startExisting();
    drainEvents();
    EXPECT_TRUE(edited.empty());
    EXPECT_EQ(reported, std::vector<std::string>{"Error in start_existingnot found"});
    EXPECT_EQ(errors, std::vector<QString>{"not found"});
}

TEST_F(ClientPageTest, AFinishedWorkoutOfTheClientRenewsTheStatisticsOnce)
{
    auto s = services();
    std::optional<std::string> creator;
    bool running = false;
    std::vector<int> delays;
    s.activities.lastFinishedCreatorUid = [&] { return creator; };
    s.activities.workoutRunning = [&] { return running; };
    s.activities.later = [&](int ms, QObject *, std::function<void()>) { delays.push_back(ms); };
    CoachClientPageViewModel model(std::nullopt, std::string("client-1"), s);
    drainEvents();
    creator = "client-2";
    model.onWorkoutChanged();
    creator = "client-1";
    running = true;
    model.onWorkoutChanged();
    EXPECT_EQ(model.statisticsGeneration(), 0) << "another user's workout, or one still running";
    EXPECT_TRUE(delays.empty());
    running = false;
    model.onWorkoutChanged();
    EXPECT_EQ(model.statisticsGeneration(), 1);
    EXPECT_EQ(delays, std::vector<int>{5000}) << "the feed reloads five seconds later";
}

TEST_F(ClientPageTest, TheQuestionnaireButtonShowsOnlyOffTheCoachingPlatformWithoutAPersonalProgram)
{
    auto s = services();
    s.isCoachingPlatform = false;
    CoachClientPageViewModel model(std::nullopt, std::string("client-1"), s);
    drainEvents();
    EXPECT_TRUE(model.showsQuestionnaireButton()) << "also while the placeholders show";
    EXPECT_FALSE(page()->showsQuestionnaireButton()) << "never on the coaching platform";
}

TEST_F(ClientPageTest, AConversationThatFailedOrWasNotFoundIsAskedForAgainWhenTheThreadsChange)
{
    auto s = services();
    std::vector<std::string> answers = {"fails", "none", "chat"};
    int asked = 0;
    QObject chat;
    s.makeChat = [&](const std::string &uid, QObject *) -> QFuture<QObject *> {
        EXPECT_EQ(uid, "client-1");
        const std::string answer = answers.at(asked++);
        if (answer == "fails")
            return QtFuture::makeExceptionalFuture<QObject *>(std::make_exception_ptr(std::runtime_error("offline")));
        return QtFuture::makeReadyFuture<QObject *>(answer == "chat" ? &chat : nullptr);
    };
    // The record stays on its way, so that only the threads' changes ask again.
    auto record = std::make_shared<QPromise<std::optional<User>>>();
    record->start();
    s.client.getUser = [record](const std::string &) { return record->future(); };
    CoachClientPageViewModel model(std::nullopt, std::string("client-1"), s);
    drainEvents();
    EXPECT_EQ(asked, 1) << "asked for as the page is made";
    EXPECT_EQ(model.chat(), nullptr);
    EXPECT_FALSE(model.chatLoading());
    model.onThreadsChanged();
    drainEvents();
    EXPECT_EQ(model.chat(), nullptr) << "no thread yet";
    model.onThreadsChanged();
    drainEvents();
    EXPECT_EQ(model.chat(), &chat);
    model.onThreadsChanged();
    model.loadChat();
    drainEvents();
    EXPECT_EQ(asked, 3) << "a found conversation is not asked for again";
}

TEST_F(ClientPageTest, TheConversationAndTheStatisticsAreReadBeforeTheClientsRecordHasCome)
{
    // Both waited for the client's record, a round trip each page paid before its slowest reads began.
    auto s = services();
    auto record = std::make_shared<QPromise<std::optional<User>>>();
    record->start();
    s.client.getUser = [record](const std::string &) { return record->future(); };
    std::vector<std::string> chatAsked;
    s.makeChat = [&](const std::string &uid, QObject *) {
        chatAsked.push_back(uid);
        return QtFuture::makeReadyFuture<QObject *>(nullptr);
    };
    std::vector<std::string> readsStarted;
    std::vector<std::shared_ptr<statistics::ExerciseEntriesState>> reads;
    s.readStatistics = [&](const std::string &uid) {
        readsStarted.push_back(uid);
        reads.push_back(std::make_shared<statistics::ExerciseEntriesState>(statistics::ExerciseEntriesState::Services{}, uid));
        return reads.back();
    };
    std::vector<statistics::ExerciseEntriesState *> madeOver;
    std::vector<QObject *> made;
    s.makeStatistics = [&](const User &client, std::shared_ptr<statistics::ExerciseEntriesState> read, QObject *parent) {
        EXPECT_EQ(client.uid, "client-1");
        madeOver.push_back(read.get());
        made.push_back(new QObject(parent));
        return made.back();
    };
    s.activities.lastFinishedCreatorUid = [] { return std::optional<std::string>("client-1"); };
    s.activities.workoutRunning = [] { return false; };
    s.activities.later = [](int, QObject *, std::function<void()>) {};
    CoachClientPageViewModel model(std::nullopt, std::string("client-1"), s);
    EXPECT_EQ(chatAsked, std::vector<std::string>{"client-1"}) << "asked for as the page is made, before its view";
    drainEvents();
    ASSERT_TRUE(model.isLoading());
    EXPECT_EQ(model.uid(), QStringLiteral("client-1")) << "the workout actions and the assistant name the address's client";
    EXPECT_EQ(chatAsked, std::vector<std::string>{"client-1"}) << "the conversation is asked for by the address's uid";
    EXPECT_EQ(readsStarted, std::vector<std::string>{"client-1"});
    EXPECT_EQ(model.statistics(), nullptr) << "the views wait for the client's record";

    record->addResult(pageClient());
    record->finish();
    drainEvents();
    ASSERT_EQ(madeOver.size(), 1u);
    EXPECT_EQ(madeOver[0], reads[0].get()) << "the views take up the reads started with the page";
    EXPECT_EQ(model.statistics(), made[0]);

    model.onWorkoutChanged();
    ASSERT_EQ(madeOver.size(), 2u);
    EXPECT_EQ(madeOver[1], nullptr) << "after a workout the views read afresh";
    EXPECT_EQ(readsStarted.size(), 1u);
}

TEST_F(ClientPageTest, TheSignedInUserOpenedAsAClientGetsNoConversation)
{
    stored->uid = "coach-1";
    auto s = services();
    int asked = 0;
    s.makeChat = [&](const std::string &, QObject *) {
        ++asked;
        return QtFuture::makeReadyFuture<QObject *>(nullptr);
    };
    for (const bool loaded : {false, true}) {
        CoachClientPageViewModel model(std::nullopt, std::string("coach-1"), s);
        if (loaded)
            drainEvents();
        model.loadChat();
        drainEvents();
    }
    EXPECT_EQ(asked, 0);
}

TEST_F(ClientPageTest, TheAssistantIsToldWhichClientTheMessagesAreAbout)
{
    auto model = page();
    auto *context = qobject_cast<AssistantPageContext *>(model->assistantPageContext());
    ASSERT_NE(context, nullptr);
    ASSERT_TRUE(context->provider()) << "the label claims the client's profile, so the questions carry the client";
    EXPECT_EQ(test_support::settled(context->provider()()), "Messages are referring to the client with id: client-1");
    EXPECT_EQ(context->label(), "Context aware of client profile Cleo");
}

// The page makes the rows of its body data and of its programs anew for every announced list: they are
// announced when they change, not for every change of the page (a stored allowance, the same programs
// published again).
TEST_F(ClientPageTest, TheBodyDataAndTheProgramsAreAnnouncedOnlyWhenTheyChange)
{
    stored->weight = 70;
    CoachClientPageServices s = services();
    QPromise<std::optional<User>> record;
    record.start();
    s.client.getUser = [&record](const std::string &) { return record.future(); };
    ClientState::SchedulesListener publish;
    s.client.listenSchedules = [&publish](const std::string &, ClientState::SchedulesListener listener) {
        publish = std::move(listener);
        return firestore::silentListener();
    };
    CoachClientPageViewModel model(std::nullopt, std::string("client-1"), s);
    QSignalSpy bodyData(&model, &CoachClientPageViewModel::metaItemsChanged);
    QSignalSpy programs(&model, &CoachClientPageViewModel::schedulesChanged);
    drainEvents();
    EXPECT_EQ(bodyData.count(), 0);
    record.addResult(stored);
    record.finish();
    drainEvents();
    EXPECT_EQ(bodyData.count(), 1) << "the client's record replaced the placeholder";
    EXPECT_EQ(model.metaItems().at(2).toMap().value(QStringLiteral("value")).toString(), "70 kg");
    ASSERT_TRUE(publish);

    const auto first = std::make_shared<SequentialSchedule>(SequentialSchedule::create());
    publish({first});
    EXPECT_EQ(programs.count(), 1);
    ASSERT_EQ(model.schedules().size(), 1);
    publish({first});
    EXPECT_EQ(programs.count(), 1) << "the same programs again";

    (void)model.saveReviewAllowance("3");
    EXPECT_EQ(bodyData.count(), 1) << "the allowance is not body data";

    publish({first, std::make_shared<SequentialSchedule>(SequentialSchedule::create())});
    EXPECT_EQ(programs.count(), 2);
    EXPECT_EQ(model.schedules().size(), 2);
    publish({});
    EXPECT_EQ(programs.count(), 3);
    EXPECT_FALSE(model.hasSchedules());
    EXPECT_EQ(bodyData.count(), 1);
}

} // namespace
} // namespace movara::coaching
