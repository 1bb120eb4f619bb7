#include "blocs/chat-thread.state.h"
#include "blocs/message-thread.state.h"
#include "components/shared/social/message-feed.list-model.h"
#include "components/shared/social/message-form.view-model.h"
#include "components/shared/social/message-references.h"
#include "components/shared/social/message-rules.h"
#include "components/shared/social/message-thread-preview.view-model.h"
#include "components/shared/social/messaging.singleton.h"
#include "components/shared/social/shared-content-route.h"
#include "auto_router/client-routes.h"
#include "models/assessment-form-template.model.h"
#include "api/firestore/_base.h"
#include "sdk/document-database.h"

#include "components/shared/social/community-texts.singleton.h"
#include "components/shared/social/social-texts.h"
#include "support/event-loop.h"
#include "support/message-thread-fakes.h"
#include "support/future-results.h"
#include "support/text-switch.h"

#include <QColor>
#include <QDateTime>
#include <QFile>
#include <QPromise>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

using namespace movara;
using namespace movara::test_support;

namespace {

/// The chat views over a message-thread holder whose store the test fills, signed in as "me".
class SocialViewsTest : public ::testing::Test {
protected:
    Messaging messaging{nullptr};
    MessageThreadState::ThreadsListener deliverThreads;
    std::map<std::string, Message> latest;
    /// When set, the latest message is read through it, answered when the test says.
    std::shared_ptr<QPromise<Message>> heldLatest;
    std::map<std::string, User> users;
    std::vector<Message> pushedMessages;
    bool pushFails = false;
    bool admin = false;
    std::vector<std::string> errors;
    std::unique_ptr<MessageThreadState> threads;

    void SetUp() override
    {
        MessageThreadState::Store store;
        store.listenMessageThreads = [this](MessageThreadState::ThreadsListener onChange, const std::string &) {
            deliverThreads = onChange;
            return firestore::silentListener();
        };
        store.getLatestMessage = [this](const std::string &id) {
            if (heldLatest)
                return heldLatest->future();
            const auto found = latest.find(id);
            if (found == latest.end())
                return QtFuture::makeExceptionalFuture<Message>(std::make_exception_ptr(std::runtime_error("Bad state: No element")));
            return QtFuture::makeReadyFuture(found->second);
        };
        store.countUnreadMessages = [](const std::string &, const std::string &) { return QtFuture::makeReadyFuture(int64_t(0)); };
        store.pushMessageThread = [](const MessageThread &) { return QtFuture::makeReadyFuture(); };
        store.pushMessage = [this](const Message &message, const std::string &) {
            if (pushFails)
                return QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::runtime_error("permission-denied")));
            pushedMessages.push_back(message);
            return QtFuture::makeReadyFuture();
        };
        threads = std::make_unique<MessageThreadState>(
            store, messageThreadsAccountOf("me"));
        Messaging::Services s;
        s.signedInUid = [] { return std::optional<std::string>("me"); };
        s.isAdmin = [this] { return admin; };
        s.isCoach = [] { return false; };
        s.getUser = [this](const std::string &uid) {
            const auto found = users.find(uid);
            return QtFuture::makeReadyFuture(found == users.end() ? std::optional<User>() : std::optional<User>(found->second));
        };
        s.showError = [this](const QString &title, const QString &message, const QString &) {
            errors.push_back((title + "|" + message).toStdString());
        };
        messaging.setServices(std::move(s));
        messaging.setMessageThreads(threads.get());
        Messaging::install(&messaging);
    }
    void TearDown() override { Messaging::install(nullptr); }

    MessageThread thread(const std::string &id, std::optional<int64_t> lastUpdate)
    {
        MessageThread t = MessageThread::create("me", "kim");
        t.id = id;
        t.lastUpdate = lastUpdate;
        return t;
    }
};

struct PreviewCase {
    const char *name;
    std::optional<Message> latest;
    bool admin;
    std::optional<User> partner;
    std::optional<int64_t> lastUpdate;
    const char *latestText;
    const char *partnerName;
    const char *receipt; // "" when no receipt shows
};

User socialPartner(std::optional<std::string> name, std::optional<std::string> email = {})
{
    User user;
    user.uid = "kim";
    user.username = std::move(name);
    user.email = std::move(email);
    return user;
}

Message socialMessage(const std::string &from, MessageContent content, std::vector<std::string> readers = {})
{
    return Message(from, std::move(content), readers);
}

class ThreadPreviewRow : public SocialViewsTest, public ::testing::WithParamInterface<PreviewCase> {};

TEST_P(ThreadPreviewRow, ShowsThePartnerTheLatestMessageAndTheReceipt)
{
    const PreviewCase &c = GetParam();
    admin = c.admin;
    if (c.partner)
        users.emplace("kim", *c.partner);
    if (c.latest)
        latest.emplace("t1", *c.latest);
    deliverThreads({thread("t1", c.lastUpdate)});
    MessageThreadPreviewModel preview;
    preview.setThreadId("t1");
    preview.setPartnerUid("kim");
    preview.componentComplete();
    drainEvents();

    EXPECT_EQ(preview.latestText(), c.latestText);
    EXPECT_EQ(preview.hasLatest(), c.latest.has_value());
    EXPECT_EQ(preview.partnerName(), c.partnerName);
    EXPECT_EQ(preview.showsReceipt(), std::string(c.receipt) != "");
    if (preview.showsReceipt()) {
        EXPECT_EQ(preview.receiptTooltip(), c.receipt);
    }
    EXPECT_EQ(preview.isSkeleton(), !c.partner);
    if (c.lastUpdate) {
        EXPECT_EQ(preview.timeText(), QDateTime::fromMSecsSinceEpoch(*c.lastUpdate).toString("dd.MM.yyyy HH:mm"));
    } else {
        EXPECT_TRUE(preview.timeText().isEmpty()) << "no time without an update";
    }
}

INSTANTIATE_TEST_SUITE_P(
    , ThreadPreviewRow,
    testing::Values(
        PreviewCase{"own", socialMessage("me", {.body = "See you"}), false, socialPartner("Kim"), 1'700'000'000'000,
                    "You: See you", "Kim", ""},
        PreviewCase{"partners", socialMessage("kim", {.body = "Nice set"}), false, socialPartner("Kim"), {}, "Nice set", "Kim", ""},
        PreviewCase{"workout", socialMessage("kim", {.referenceWorkoutId = "w1"}), false, socialPartner(std::nullopt, "kim@example.org"),
                    1, "Completed Workout Submission", "kim@example.org", ""},
        PreviewCase{"attachment",
                    socialMessage("kim", {.attachments = std::vector{FileAttachment::fromUploadedFile("form.mp4", "video",
                                                                                                      "https://cdn/x", "a1")}}),
                    false, socialPartner(std::nullopt), 1, "Attachment: form.mp4", "No Username", ""},
        PreviewCase{"nothing yet", std::nullopt, true, socialPartner("Kim"), 1, "No messages yet", "Kim", ""},
        PreviewCase{"unread receipt", socialMessage("me", {.body = "hi"}), true, socialPartner("Kim"), 1, "You: hi", "Kim", "Sent, unread"},
        PreviewCase{"one reader", socialMessage("me", {.body = "hi"}, {"kim"}), true, socialPartner("Kim"), 1, "You: hi", "Kim", "Read"},
        PreviewCase{"two readers", socialMessage("me", {.body = "hi"}, {"kim", "coach"}), true, socialPartner("Kim"), 1, "You: hi",
                    "Kim", "Read by 2"},
        PreviewCase{"a partner not found", socialMessage("kim", {.body = "hi"}), false, std::nullopt, 1, "hi", "No Username", ""}),
    [](const testing::TestParamInfo<PreviewCase> &info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

struct LatestReadCase {
    const char *name;
    std::optional<Message> answer; // none: the read fails, as it does for a thread without messages
    const char *shownAfter;
};

class ThreadPreviewWhileReading : public SocialViewsTest, public ::testing::WithParamInterface<LatestReadCase> {};

TEST_P(ThreadPreviewWhileReading, SaysNothingOfTheLatestMessageUntilItsReadAnswers)
{
    const LatestReadCase &c = GetParam();
    users.emplace("kim", socialPartner("Kim"));
    heldLatest = std::make_shared<QPromise<Message>>();
    heldLatest->start();
    deliverThreads({thread("t1", 1)});
    MessageThreadPreviewModel preview;
    EXPECT_EQ(preview.latestText(), "") << "before the row is complete";
    preview.setThreadId("t1");
    preview.setPartnerUid("kim");
    preview.componentComplete();
    drainEvents();
    EXPECT_EQ(preview.latestText(), "") << "a thread with messages flickered \"No messages yet\" while they were read";
    EXPECT_FALSE(preview.hasLatest());

    if (c.answer) {
        heldLatest->addResult(*c.answer);
    } else {
        heldLatest->setException(std::make_exception_ptr(std::runtime_error("Bad state: No element")));
    }
    heldLatest->finish();
    drainEvents();
    EXPECT_EQ(preview.latestText(), c.shownAfter);

    // Read again on a change of the threads, the row keeps what it shows until the new answer.
    heldLatest = std::make_shared<QPromise<Message>>();
    heldLatest->start();
    deliverThreads({thread("t1", 2)});
    drainEvents();
    EXPECT_EQ(preview.latestText(), c.shownAfter);
    heldLatest->addResult(socialMessage("kim", {.body = "Later"}));
    heldLatest->finish();
    drainEvents();
    EXPECT_EQ(preview.latestText(), "Later");
}

INSTANTIATE_TEST_SUITE_P(, ThreadPreviewWhileReading,
                         testing::Values(LatestReadCase{"a_message", socialMessage("me", {.body = "hi"}), "You: hi"},
                                         LatestReadCase{"no_message", std::nullopt, "No messages yet"}),
                         [](const testing::TestParamInfo<LatestReadCase> &info) { return std::string(info.param.name); });

TEST(SharedContentCards, OpenThePageOfTheirKindWithTheSharedId)
{
    const std::vector<std::pair<const char *, const char *>> opened = {
        {"routine", "RoutineRoute"}, {"program", "ProgramRoute"}, {"schedule", "ScheduleRoute"},
        {"preset", "PresetRoute"},   {"tutor", "LectureRoute"},   {"user", "CoachClientRoute"}};
    for (const auto &[type, routeName] : opened) {
        const auto route = sharedContentRoute(type, "shared-7");
        ASSERT_TRUE(route) << type;
        EXPECT_EQ(route->routeName, routeName) << type;
        EXPECT_NE(route->toString().find("shared-7"), std::string::npos) << route->toString();
    }
    EXPECT_NE(sharedContentRoute("tutor", "")->toString().find("missing"), std::string::npos);
    for (const char *type : {"exercise", "prescription", "assessmentForm", "somethingNew"})
        EXPECT_FALSE(sharedContentRoute(type, "shared-7")) << type;
}

TEST(SharedContentCards, AnAssessmentFormOpensItsTemplateToBeFilledIn)
{
    // A shared form once opened a "Work in Progress" box: the client now fills it in and submits it.
    AssessmentFormTemplate form;
    form.id = "intake";
    form.title = "Intake";
    form.form = std::vector<Json>{Json{{"type", "text"}, {"question", "Any injuries?"}}};
    const PageRouteInfo route = sharedAssessmentFormRoute(form);
    EXPECT_EQ(route.routeName, "AssessmentFormRoute");
    const auto args = std::dynamic_pointer_cast<const AssessmentFormRouteArgs>(route.args);
    ASSERT_TRUE(args && args->submission);
    EXPECT_EQ(*args->submission, form.toJson());
    EXPECT_TRUE(args->allowSubmit);
    EXPECT_FALSE(args->submissionId);
}

TEST(MessageRules, LinksBecomeAnchorsAndTheRestStaysText)
{
    const QString html = social::bodyWithLinks("See https://example.org/a, www.movara.app or mail me@example.org <b>",
                                               QColor("#112233"));
    EXPECT_TRUE(html.contains(R"(<a href="https://example.org/a")")) << html.toStdString();
    EXPECT_TRUE(html.contains(R"(<a href="https://www.movara.app")")) << html.toStdString();
    EXPECT_TRUE(html.contains(R"(<a href="mailto:me@example.org")")) << html.toStdString();
    EXPECT_TRUE(html.contains("a</a>, ")) << "the comma after an address is the sentence's";
    EXPECT_TRUE(html.contains("&lt;b&gt;")) << "the text is escaped";
    EXPECT_EQ(social::messageCardWidth(1000), 600);
    EXPECT_EQ(social::messageCardWidth(400), 340);
}

/// A chat over the holder above, whose messages the test delivers.
class MessageComposer : public SocialViewsTest {
protected:
    ChatThreadState::MessagesListener deliverMessages;
    std::unique_ptr<ChatThreadState> state;
    std::vector<std::string> uploads;
    std::string failingUpload;
    QTemporaryDir files;

    void SetUp() override
    {
        SocialViewsTest::SetUp();
        ChatThreadState::Services s;
        s.signedInUid = [] { return std::optional<std::string>("me"); };
        s.listenMessages = [this](const std::string &, const firestore::MessageWindow &, ChatThreadState::MessagesListener onChange) {
            deliverMessages = onChange;
            return firestore::silentListener();
        };
        s.messageThreads = [this] { return threads.get(); };
        state = std::make_unique<ChatThreadState>(thread("t1", 1), ChatThreadState::Options{}, s);
        Messaging::Services withUploads = messaging.services();
        withUploads.upload = [this](std::shared_ptr<FileAttachment> file, std::function<void(double)> onProgress) {
            uploads.push_back(*file->fileName);
            if (*file->fileName == failingUpload)
                return QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::runtime_error("unavailable")));
            onProgress(1.0);
            file->fileUrl = "https://cdn.example/" + *file->fileName;
            file->isUploaded = true;
            file->isUploading = false;
            file->forgetLocalFile();
            return QtFuture::makeReadyFuture();
        };
        withUploads.showUploadProgress = [this](const QString &) {
            return UploadProgress{.setValue = [](double) {}, .close = [this] { errors.push_back("progress closed"); }};
        };
        messaging.setServices(std::move(withUploads));
    }

    QString localFile(const QString &name)
    {
        QFile file(files.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("bytes");
        return file.fileName();
    }
};

TEST_F(MessageComposer, EnterSendsShiftEnterBreaksTheLineAndASpaceIsContent)
{
    MessageFormViewModel form;
    form.setState(state.get());
    EXPECT_FALSE(form.canSend());
    EXPECT_TRUE(form.keyPressed(Qt::Key_Return, Qt::NoModifier, false)) << "taken, so no line break goes in";
    drainEvents();
    EXPECT_TRUE(pushedMessages.empty()) << "an empty form sends nothing";

    form.textEdited(" ");
    EXPECT_TRUE(form.canSend());
    EXPECT_FALSE(form.keyPressed(Qt::Key_Return, Qt::ShiftModifier, false)) << "Shift+Enter goes to the field";
    EXPECT_FALSE(form.keyPressed(Qt::Key_Return, Qt::NoModifier, true)) << "a held key goes to the field";
    const std::string firstId = form.message().id;
    EXPECT_TRUE(form.keyPressed(Qt::Key_Enter, Qt::NoModifier, false));
    drainEvents();
    ASSERT_EQ(pushedMessages.size(), 1u);
    EXPECT_EQ(pushedMessages[0].body, " ");
    EXPECT_EQ(pushedMessages[0].id, firstId);
    EXPECT_FALSE(form.canSend()) << "a fresh message";
    EXPECT_NE(form.message().id, firstId);
    EXPECT_TRUE(form.text().isEmpty());
}

TEST_F(MessageComposer, AFailedUploadSendsNothingAndTheUploadedFilesAreNotUploadedAgain)
{
    MessageFormViewModel form;
    form.setState(state.get());
    form.textEdited("My squats");
    for (const char *name : {"one.jpg", "two.jpg", "three.jpg"})
        form.addAttachment(localFile(name), "image");
    failingUpload = "two.jpg";
    settled(form.submitMessage());
    EXPECT_TRUE(pushedMessages.empty());
    EXPECT_EQ(uploads, (std::vector<std::string>{"one.jpg", "two.jpg"})) << "one after another, up to the failure";
    EXPECT_EQ(errors, (std::vector<std::string>{"progress closed", "Upload Failed|Failed to upload files"}));
    ASSERT_EQ(form.message().attachments->size(), 3u) << "everything stays in the composer";
    for (const FileAttachment &file : *form.message().attachments)
        EXPECT_FALSE(file.isUploading) << "no spinner is left on " << *file.fileName;
    EXPECT_TRUE((*form.message().attachments)[0].isUploaded);
    EXPECT_EQ(form.text(), "My squats");

    failingUpload.clear();
    uploads.clear();
    settled(form.submitMessage());
    EXPECT_EQ(uploads, (std::vector<std::string>{"two.jpg", "three.jpg"}));
    ASSERT_EQ(pushedMessages.size(), 1u);
    ASSERT_EQ(pushedMessages[0].attachments->size(), 3u);
    EXPECT_EQ((*pushedMessages[0].attachments)[0].fileUrl, "https://cdn.example/one.jpg");
}

TEST_F(MessageComposer, AFailedSendKeepsTheMessageAndSendingAgainSendsTheSameOne)
{
    MessageFormViewModel form;
    form.setState(state.get());
    form.textEdited("Form check please");
    form.addContentAttachment(ContentAttachment{"r1", "routine", "Push Day", std::nullopt});
    const std::string id = form.message().id;
    pushFails = true;
    settled(form.submitMessage());
    EXPECT_EQ(errors.size(), 1u) << "the error dialog";
    EXPECT_EQ(form.text(), "Form check please");
    EXPECT_EQ(form.contentAttachments().size(), 1);
    EXPECT_TRUE(form.canSend());

    pushFails = false;
    settled(form.submitMessage());
    ASSERT_EQ(pushedMessages.size(), 1u);
    EXPECT_EQ(pushedMessages[0].id, id) << "the same message, so a half-done write is not doubled";
}

TEST_F(MessageComposer, AddContentAttachesThePickOfTheSearchOnTheCoachingPlatformOnly)
{
    Messaging::Services s = messaging.services();
    std::optional<ContentAttachment> pick = ContentAttachment{"s1", "schedule", "Strength Block", std::string("12 weeks")};
    s.pickContent = [&pick] { return QtFuture::makeReadyFuture(pick); };
    s.isCoachingPlatform = false;
    messaging.setServices(s);
    EXPECT_FALSE(MessageFormViewModel::showsAddContent());
    s.isCoachingPlatform = true;
    messaging.setServices(s);
    EXPECT_TRUE(MessageFormViewModel::showsAddContent());

    MessageFormViewModel form;
    form.setState(state.get());
    form.addContent();
    drainEvents();
    ASSERT_EQ(form.contentAttachments().size(), 1);
    EXPECT_EQ(form.message().contentAttachments->front().contentType, "schedule");
    pick.reset();
    form.addContent();
    drainEvents();
    EXPECT_EQ(form.contentAttachments().size(), 1) << "closing the search attaches nothing";
}

TEST_F(MessageComposer, TheFeedShowsTheThreadAReplyThreadOrAPresetsSubmissionsNewestFirst)
{
    const auto message = [](const std::string &id, int64_t at, std::optional<std::string> replyTo = {},
                            std::optional<std::string> preset = {}) {
        Message m("kim", {.referencingPresetId = std::move(preset), .replyToMessageId = std::move(replyTo), .body = id});
        m.id = id;
        m.sendAt = at;
        return m;
    };
    deliverMessages({message("a", 1, {}, "squat"), message("b", 2, "a"), message("c", 3), message("d", 4, "a")});
    MessageFeedModel feed;
    feed.setState(state.get());
    feed.componentComplete();
    const auto ids = [&feed] {
        std::string shown;
        for (int row = 0; row < feed.count(); ++row)
            shown += feed.messageAt(row)->id;
        return shown;
    };
    EXPECT_EQ(ids(), "ca") << "top-level messages, the newest in the first row";
    feed.setRootMessageId("a");
    EXPECT_EQ(ids(), "dba") << "the root, then its replies";
    feed.setSelectedPresetId("squat");
    EXPECT_EQ(ids(), "a") << "the preset's submissions while the switch is on";
    feed.setShowAllPresetSubmissions(false);
    EXPECT_EQ(ids(), "dba");

    QSignalSpy inserted(&feed, &QAbstractItemModel::rowsInserted);
    deliverMessages({message("a", 1, {}, "squat"), message("b", 2, "a"), message("c", 3), message("d", 4, "a"),
                     message("e", 5, "a")});
    EXPECT_EQ(ids(), "edba");
    EXPECT_EQ(inserted.count(), 1) << "a new reply is one inserted row, not a new list";
    EXPECT_EQ(feed.data(feed.index(1), MessageFeedModel::UnreadByMeRole), true);
}

/// A card makes its parts only for a message that shows more than its plain body and its time.
struct CardPartsCase {
    const char *name;
    MessageContent content;
    bool notSent;
    bool replied;
    bool admin;
    bool showsParts;
};

class CardParts : public MessageComposer, public ::testing::WithParamInterface<CardPartsCase> {};

TEST_P(CardParts, OnlyForAMessageWithMoreThanItsPlainBody)
{
    const CardPartsCase &c = GetParam();
    admin = c.admin;
    const auto message = [](const std::string &id, int64_t at, MessageContent content) {
        Message m("kim", std::move(content));
        m.id = id;
        m.sendAt = at;
        return m;
    };
    Message shown = message("shown", 2, c.content);
    shown.notSent = c.notSent;
    std::vector<Message> delivered{message("plain", 1, {.body = "Plain words"}), shown};
    if (c.replied)
        delivered.push_back(message("reply", 3, {.replyToMessageId = "shown", .body = "Answer"}));
    deliverMessages(delivered);
    MessageFeedModel feed;
    feed.setState(state.get());
    feed.componentComplete();
    ASSERT_EQ(feed.count(), 2);
    ASSERT_EQ(feed.messageAt(0)->id, "shown");
    EXPECT_EQ(feed.data(feed.index(0), MessageFeedModel::ShowsPartsRole).toBool(), c.showsParts);
    EXPECT_EQ(feed.data(feed.index(1), MessageFeedModel::ShowsPartsRole).toBool(), c.admin)
        << "a plain message shows only an administrator's receipt";
}

FileAttachment pictureFile()
{
    FileAttachment file;
    file.fileName = "form.jpg";
    file.fileUrl = "https://cdn.example/form.jpg";
    return file;
}

INSTANTIATE_TEST_SUITE_P(
    , CardParts,
    ::testing::Values(
        CardPartsCase{"plainText", {.body = "See you at six."}, false, false, false, false},
        CardPartsCase{"webLink", {.body = "Watch www.example.org/squat first"}, false, false, false, true},
        CardPartsCase{"mailAddress", {.body = "Write to coach@example.org"}, false, false, false, true},
        CardPartsCase{"files", {.body = "Form check", .attachments = std::vector{pictureFile()}}, false, false, false, true},
        CardPartsCase{"aSetSubmissionsFilesBelongToItsSet",
                      {.referencingSetId = "set-1", .body = "My set", .attachments = std::vector{pictureFile()}}, false, false,
                      false, false},
        CardPartsCase{"content", {.contentAttachments = std::vector{ContentAttachment{"r1", "routine", "Legs", {}}}}, false,
                      false, false, true},
        CardPartsCase{"setReference",
                      {.referencingExerciseId = "entry-1", .referencingSetId = "set-1", .isOriginalReferenceMessage = true},
                      false, false, false, true},
        CardPartsCase{"workoutReference", {.referenceWorkoutId = "w1", .isOriginalReferenceMessage = true}, false, false,
                      false, true},
        CardPartsCase{"aRepliedWorkoutIsNoReference", {.referenceWorkoutId = "w1", .body = "About it"}, false, false, false,
                      false},
        CardPartsCase{"notSent", {.body = "Saved later"}, true, false, false, true},
        CardPartsCase{"replies", {.body = "How was it?"}, false, true, false, true},
        CardPartsCase{"receipt", {.body = "See you at six."}, false, false, true, true}),
    [](const ::testing::TestParamInfo<CardPartsCase> &info) { return std::string(info.param.name); });

} // namespace

namespace {

/// The set and workout cards of a chat whose logged exercise and workout the test hands out.
class MessageReferenceCards : public SocialViewsTest {
protected:
    ChatThreadState::MessagesListener deliverMessages;
    std::unique_ptr<ChatThreadState> state;
    std::shared_ptr<QPromise<std::optional<BaseExerciseWorkout>>> entryLoad;
    std::optional<WorkoutThread> workout;
    std::vector<std::string> opened;

    void SetUp() override
    {
        SocialViewsTest::SetUp();
        ChatThreadState::Services s;
        s.signedInUid = [] { return std::optional<std::string>("me"); };
        s.listenMessages = [this](const std::string &, const firestore::MessageWindow &, ChatThreadState::MessagesListener onChange) {
            deliverMessages = onChange;
            return firestore::silentListener();
        };
        s.fetchExerciseEntry = [this](const std::string &, const std::string &) {
            entryLoad = std::make_shared<QPromise<std::optional<BaseExerciseWorkout>>>();
            entryLoad->start();
            return entryLoad->future();
        };
        s.getWorkout = [this](const std::string &) { return QtFuture::makeReadyFuture(workout); };
        s.messageThreads = [this] { return threads.get(); };
        s.openWorkoutPreview = [this](ChatThreadState &, const Message &message, const std::optional<WorkoutThread> &) {
            opened.push_back("discussion:" + message.id);
        };
        state = std::make_unique<ChatThreadState>(thread("t1", 1), ChatThreadState::Options{}, s);
        Messaging::Services withPages = messaging.services();
        withPages.openExerciseSetNotePage = [this](const SetNoteOpening &opening) {
            opened.push_back(std::string(opening.isPeek ? "peek:" : "page:") + *opening.exerciseSet->id);
            return QtFuture::makeReadyFuture();
        };
        withPages.openWorkoutLog = [this](const WorkoutThread &thread) { opened.push_back("log:" + thread.id); };
        messaging.setServices(std::move(withPages));
    }

    static Message setMessage()
    {
        Message message("kai", {.referenceWorkoutId = "w1", .referencingExerciseId = "e1", .referencingSetId = "s3",
                                .isOriginalReferenceMessage = true});
        message.id = "set-message";
        return message;
    }

    static BaseExerciseWorkout entryWith(ExerciseSet third)
    {
        BaseExerciseWorkout entry;
        entry.name = "Back Squat";
        entry.isWeighted = true;
        ExerciseSet first;
        first.id = "s1";
        ExerciseSet second;
        second.id = "s2";
        third.id = "s3";
        third.reps = 5;
        third.weight = 80;
        entry.sets = {first, second, third};
        return entry;
    }

    void loadEntry(std::optional<BaseExerciseWorkout> entry)
    {
        ASSERT_TRUE(entryLoad);
        entryLoad->addResult(std::move(entry));
        entryLoad->finish();
        drainEvents();
    }
};

struct ChipCase {
    const char *name;
    bool video;
    std::optional<bool> closed;
    int mistakes;
    std::vector<std::string> chips;
};

class SetReferenceChips : public MessageReferenceCards, public ::testing::WithParamInterface<ChipCase> {};

TEST_P(SetReferenceChips, SayTheVideoAndTheReview)
{
    MessageFeedModel feed;
    feed.setState(state.get());
    feed.componentComplete();
    deliverMessages({setMessage()});
    SetReferenceModel card;
    card.setFeed(&feed);
    card.setMessageId("set-message");
    EXPECT_TRUE(card.shown());
    EXPECT_TRUE(card.isSkeleton()) << "the placeholder while the entry is fetched";
    EXPECT_EQ(card.title(), "Loading exercise");
    {
        TextsIn german(AppLocale::de);
        EXPECT_EQ(card.title(), "Übung wird geladen");
    }

    ExerciseSet third;
    if (GetParam().video)
        third.attachment = FileAttachment::fromUploadedFile("set.mp4", "video", "https://cdn.example/set.mp4", "v1");
    third.submissionClosed = GetParam().closed;
    if (GetParam().mistakes > 0)
        third.classifiedMistakes = std::vector<CommonMistake>(static_cast<size_t>(GetParam().mistakes));
    loadEntry(entryWith(third));
    EXPECT_FALSE(card.isSkeleton());
    EXPECT_EQ(card.title(), "Back Squat");
    EXPECT_TRUE(card.line().startsWith("3. Set - ")) << card.line().toStdString();
    EXPECT_TRUE(card.line().contains("5")) << card.line().toStdString();
    std::vector<std::string> chips;
    for (const QVariant &chip : card.chips())
        chips.push_back(chip.toMap().value("text").toString().toStdString());
    EXPECT_EQ(chips, GetParam().chips);
}

INSTANTIATE_TEST_SUITE_P(, SetReferenceChips,
                         testing::Values(ChipCase{"open", true, std::nullopt, 0, {"Video", "Open"}},
                                         ChipCase{"closed", true, true, 0, {"Video", "Closed"}},
                                         ChipCase{"mistakes", true, false, 2, {"Video", "2 Mistakes"}},
                                         ChipCase{"no video", false, false, 0, {"Open"}}),
                         [](const testing::TestParamInfo<ChipCase> &info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST_F(MessageReferenceCards, ASetCardDisappearsWhenItsEntryIsNotFoundAndNeedsAState)
{
    MessageFeedModel feed;
    feed.setState(state.get());
    feed.componentComplete();
    deliverMessages({setMessage()});
    SetReferenceModel card;
    card.setFeed(&feed);
    card.setMessageId("set-message");
    loadEntry(std::nullopt);
    EXPECT_FALSE(card.shown()) << "nothing once the fetch ends empty";

    MessageFeedModel stateless;
    SetReferenceModel alone;
    alone.setFeed(&stateless);
    alone.setMessageId("set-message");
    EXPECT_FALSE(alone.shown()) << "without a thread state nothing is fetched and nothing shows";
}

TEST_F(MessageReferenceCards, TapsOpenThePageInTheFeedAndThePeekOrTheLogInsideAReplyThread)
{
    Message workoutMessage("kai", {.referenceWorkoutId = "w1", .isOriginalReferenceMessage = true});
    workoutMessage.id = "workout-message";
    WorkoutThread performed;
    performed.id = "w1";
    workout = performed;
    deliverMessages({workoutMessage, setMessage()});
    loadEntry(entryWith(ExerciseSet()));

    for (const char *root : {"", "workout-message"}) {
        SCOPED_TRACE(root);
        MessageFeedModel feed;
        feed.setState(state.get());
        feed.setRootMessageId(root);
        feed.componentComplete();
        SetReferenceModel setCard;
        setCard.setFeed(&feed);
        setCard.setMessageId("set-message");
        WorkoutReferenceModel workoutCard;
        workoutCard.setFeed(&feed);
        workoutCard.setMessageId("workout-message");
        EXPECT_TRUE(workoutCard.found());
        setCard.open();
        workoutCard.open();
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"page:s3", "discussion:workout-message", "peek:s3", "log:w1"}));
}

TEST_F(MessageReferenceCards, AWorkoutThatIsNotLoadedIsNotFoundAndStillOpensItsDiscussion)
{
    Message workoutMessage("kai", {.referenceWorkoutId = "gone", .isOriginalReferenceMessage = true});
    workoutMessage.id = "workout-message";
    deliverMessages({workoutMessage});
    drainEvents();
    MessageFeedModel feed;
    feed.setState(state.get());
    feed.componentComplete();
    WorkoutReferenceModel card;
    card.setFeed(&feed);
    card.setMessageId("workout-message");
    EXPECT_FALSE(card.found());
    EXPECT_EQ(card.notFoundText(), "Workout not found");
    card.open();
    EXPECT_EQ(opened, std::vector<std::string>{"discussion:workout-message"});
}

} // namespace

TEST(SocialTexts, TheCommunityAndTheChatSpeakTheLanguageShown)
{
    struct Row {
        AppLocale locale;
        std::function<QString()> text;
        const char *expected;
    };
    const std::vector<Row> rows{
        {AppLocale::de, [] { return CommunityTexts::previewTab(); }, "Vorschau"},
        {AppLocale::de, [] { return CommunityTexts::addImage(); }, "Bild hinzufügen"},
        {AppLocale::de, [] { return CommunityTexts::edit(); }, "Bearbeiten"},
        {AppLocale::de, [] { return CommunityTexts::blockedTitle("Mia"); }, "Nutzer Mia wurde blockiert!"},
        {AppLocale::de, [] { return CommunityTexts::blockedTitle({}); }, "Nutzer wurde blockiert!"},
        {AppLocale::de, [] { return CommunityTexts::reportReasons().first(); }, "Sexuelle Inhalte"},
        {AppLocale::de, [] { return SocialText::addImages(); }, "Bilder hinzufügen"},
        {AppLocale::de, [] { return SocialText::selectExercise(); }, "Übung auswählen"},
        {AppLocale::fr, [] { return CommunityTexts::addVideo(); }, "Ajouter une vidéo"},
        {AppLocale::fr, [] { return CommunityTexts::writeFirstComment() + "+" + CommunityTexts::buttonSuffix(); },
         "Écris le premier commentaire\nen cliquant sur le bouton + "},
        {AppLocale::fr, [] { return SocialText::you(); }, "Toi : "},
        {AppLocale::en, [] { return CommunityTexts::blockedTitle("Mia"); }, "User Mia has been blocked!"},
        {AppLocale::en, [] { return SocialText::notSent(); }, "Not send"},
    };
    for (const Row &row : rows) {
        TextsIn shown(row.locale);
        EXPECT_EQ(row.text().toStdString(), row.expected);
    }
    EXPECT_EQ(CommunityTexts::addImage(), "Add Image") << "back in English after the switch";
}

