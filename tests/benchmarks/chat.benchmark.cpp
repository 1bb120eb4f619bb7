// The chat's two heavy views, each beside the same work done directly, in the same run, as a ratio:
//
// - The thread list of 500 conversations of 40 messages each, opened over the embedded back end through the
//   App's channels, until every row shown has its partner, latest message and unread count, and the badge
//   of all unread messages has its count; beside the same reads as plain queries on the document store.
// - The feed of one thread of 5,000 messages, from the snapshot to the first frame drawn; beside the same
//   rows (each message's text and send time in a bubble) in a plain ListView over a plain list model, growing
//   from its bottom edge too. Both must make as many rows, or the run stops.
//
//   build-release/bin/chat_benchmark [runs]     (a Release build gives the meaningful numbers; 5 runs by default)

#include "api/firestore/_base.h"
#include "blocs/chat-thread.state.h"
#include "blocs/message-thread.state.h"
#include "components/pages/chat-thread-list-page/chat-thread-list.view-model.h"
#include "components/shared/social/all-unread-messages.view-model.h"
#include "components/shared/social/message-thread-preview.view-model.h"
#include "components/shared/social/message-rules.h"
#include "components/shared/social/messaging.singleton.h"
#include "api/firestore/users.h"
#include "embedding/api-binary-messenger.h"
#include "embedding/messenger-hub.h"
#include "host/services/backend/backend-host.h"
#include "host/services/documents/documents.service.h"
#include "root/qml-registration.h"
#include "sdk/document-database.h"
#include "shown-view.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QAbstractListModel>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace movara;

namespace {

constexpr int kThreads = 500;
constexpr int kMessagesPerThread = 40;
constexpr int kUnreadPerThread = 10;
constexpr int kFeedMessages = 5'000;
constexpr QSize kWindow{1280, 800};
const std::string kMe = "me";
// Members see each other's names and pictures within their organisation, as athletes and their coach do.
const std::string kOrganization = "organization-1";

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

/// Runs work on the back end's worker and waits for it on this thread.
template <typename R> R onWorker(host::BackendHost &backend, std::function<R()> work)
{
    std::optional<R> result;
    backend.run<R>(std::move(work), [&result](R value) { result = std::move(value); },
                   [](const backend::BackendError &error) {
                       std::fprintf(stderr, "%s\n", error.what());
                       std::exit(1);
                   });
    while (!result)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return std::move(*result);
}

std::string partnerOf(int i)
{
    return "partner-" + std::to_string(i);
}

std::string threadOf(int i)
{
    return "thread-" + std::to_string(i);
}

void seed(host::BackendHost &backend)
{
    onWorker<int>(backend, [&backend] {
        std::vector<backend::DocumentWrite> writes;
        const auto flush = [&] {
            backend.documents().commitAsServer(writes);
            writes.clear();
        };
        writes.push_back({backend::DocumentWrite::Kind::set, "Users/" + kMe, {{"uid", kMe}, {"username", "Me"}, {"organizationId", kOrganization}}, false});
        for (int t = 0; t < kThreads; ++t) {
            const std::string partner = partnerOf(t);
            writes.push_back({backend::DocumentWrite::Kind::set, "Users/" + partner,
                              {{"uid", partner}, {"username", "Partner " + std::to_string(t)}, {"organizationId", kOrganization}}, false});
            writes.push_back({backend::DocumentWrite::Kind::set, "MessageThreads/" + threadOf(t),
                              {{"id", threadOf(t)}, {"creatorUid", kMe}, {"participantUids", {kMe, partner}},
                               {"lastUpdate", int64_t(1'700'000'000'000) + t * 1000}},
                              false});
            for (int m = 0; m < kMessagesPerThread; ++m) {
                const bool unread = m >= kMessagesPerThread - kUnreadPerThread;
                const std::string from = m % 2 == 0 || unread ? partner : kMe;
                backend::Json readers = backend::Json::array({from});
                if (!unread && from != kMe)
                    readers.push_back(kMe);
                const std::string id = "m" + std::to_string(m);
                writes.push_back({backend::DocumentWrite::Kind::set, "MessageThreads/" + threadOf(t) + "/Messages/" + id,
                                  {{"id", id}, {"sendByUid", from}, {"sendAt", int64_t(1'700'000'000'000) + t * 1000 + m},
                                   {"readByUids", readers}, {"body", "Message " + std::to_string(m) + " of thread " + std::to_string(t)}},
                                  false});
            }
            if (writes.size() > 2000)
                flush();
        }
        flush();
        return 0;
    });
}

/// The previews of the rows the list made: delegates hang in the item tree, not in the object tree.
void collectPreviews(QQuickItem *item, QList<MessageThreadPreviewModel *> &found)
{
    found.append(item->findChildren<MessageThreadPreviewModel *>(Qt::FindDirectChildrenOnly));
    for (QQuickItem *child : item->childItems())
        collectPreviews(child, found);
}

QList<MessageThreadPreviewModel *> previewsOf(QQuickItem *item)
{
    QList<MessageThreadPreviewModel *> found;
    collectPreviews(item, found);
    return found;
}

/// The thread list as the App opens it; the time until its shown rows and the badge are settled, and how
/// many rows it showed.
std::pair<double, int> openThreadList(QQmlEngine &engine, Messaging &messaging)
{
    QElapsedTimer timer;
    timer.start();
    MessageThreadState threads(MessageThreadState::Store::live(),
                               MessageThreadState::Account{.uid = [] { return std::optional<std::string>(kMe); },
                                                           .isCoach = [] { return false; },
                                                           .coachUid = [] { return std::optional<std::string>(); },
                                                           .organizationId = [] { return std::optional<std::string>(); }});
    messaging.setMessageThreads(&threads);
    ChatThreadListViewModel list(ChatThreadListViewModel::Services{.isCoach = [] { return false; }});
    benchmarks::ShownView view(engine, R"(
        import QtQuick
        import Movara.Shared
        import Movara.ChatThreadListPage
        Item {
            required property ChatThreadListViewModel model
            ChatThreadsListView { anchors.fill: parent; model: parent.model; windowWidth: 1100 }
            AllUnreadMessagesBadge { objectName: "badge" }
        })",
                               {{"model", QVariant::fromValue<QObject *>(&list)}}, kWindow);
    QQuickItem *item = view.item();
    auto *badge = item->findChild<QQuickItem *>("badge");
    const auto settled = [&] {
        const QList<MessageThreadPreviewModel *> rows = previewsOf(item);
        if (rows.isEmpty() || badge->property("count").toInt() != kThreads * kUnreadPerThread)
            return false;
        return std::all_of(rows.begin(), rows.end(), [](const MessageThreadPreviewModel *row) {
            return !row->isSkeleton() && row->hasLatest() && row->unreadCount() == kUnreadPerThread;
        });
    };
    QElapsedTimer waited;
    waited.start();
    while (!settled()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        if (waited.elapsed() > 30'000) {
            // A list that never settles is a fault to report, not a figure.
            const QList<MessageThreadPreviewModel *> rows = previewsOf(item);
            const auto unsettled = std::count_if(rows.begin(), rows.end(), [](const MessageThreadPreviewModel *row) {
                return row->isSkeleton() || !row->hasLatest() || row->unreadCount() != kUnreadPerThread;
            });
            std::fprintf(stderr, "the thread list did not settle: %lld rows, %lld unsettled, badge %d\n",
                         static_cast<long long>(rows.size()), static_cast<long long>(unsettled),
                         badge->property("count").toInt());
            std::exit(1);
        }
    }
    view.window().grabWindow();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    const int rows = int(previewsOf(item).size());
    messaging.setMessageThreads(nullptr);
    return {ms, rows};
}

/// The same reads on the store itself: the user's threads, each shown row's partner, latest message and
/// messages, and every thread's messages for the badge.
double plainReads(host::BackendHost &backend, int shownRows)
{
    return onWorker<double>(backend, [&backend, shownRows] {
        QElapsedTimer timer;
        timer.start();
        backend::DocumentStore &store = backend.documents();
        const auto threads = store.query(kMe, {.collection = "MessageThreads",
                                               .filters = {{"participantUids", "array-contains", kMe}}});
        size_t read = threads.size();
        for (int t = 0; t < kThreads; ++t) {
            const std::string messages = "MessageThreads/" + threadOf(kThreads - 1 - t) + "/Messages";
            if (t < shownRows) {
                read += store.get(kMe, "Users/" + partnerOf(kThreads - 1 - t)).has_value();
                read += store.query(kMe, {.collection = messages, .orderBy = {{"sendAt", true}}, .limit = 1}).size();
                read += store.query(kMe, {.collection = messages}).size();
            }
            read += store.query(kMe, {.collection = messages}).size();
        }
        if (read == 0)
            std::exit(1);
        return double(timer.nsecsElapsed()) / 1e6;
    });
}

/// A thread state of its own, as the feed's page holds it, over a snapshot of its own that the listener
/// hands over as the store's listener does: a list made for it, which it keeps.
std::unique_ptr<ChatThreadState> feedState(std::shared_ptr<std::vector<Message>> snapshot)
{
    ChatThreadState::Services services;
    services.signedInUid = [] { return std::optional<std::string>(kMe); };
    services.listenMessages = [snapshot](const std::string &, const firestore::MessageWindow &, ChatThreadState::MessagesListener onChange) {
        onChange(std::move(*snapshot));
        return firestore::silentListener();
    };
    MessageThread thread = MessageThread::create(kMe, "partner");
    return std::make_unique<ChatThreadState>(thread, ChatThreadState::Options{}, std::move(services));
}

/// What a plain Qt Quick chat keeps of each message: its text, its send time as shown and whether it is the
/// user's own, newest first.
class PlainChatRows : public QAbstractListModel {
public:
    struct Row {
        QString body;
        QString time;
        bool own = false;
    };
    enum Role { BodyRole = Qt::UserRole + 1, TimeRole, OwnRole };

    explicit PlainChatRows(std::vector<Row> rows) : m_rows(std::move(rows)) {}

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        const Row &row = m_rows[size_t(index.row())];
        switch (role) {
        case BodyRole:
            return row.body;
        case TimeRole:
            return row.time;
        case OwnRole:
            return row.own;
        default:
            return {};
        }
    }
    QHash<int, QByteArray> roleNames() const override { return {{BodyRole, "body"}, {TimeRole, "time"}, {OwnRole, "own"}}; }

private:
    std::vector<Row> m_rows;
};

/// The same rows in a plain Qt Quick chat: a bubble with the text and the send time below it, at the
/// right for the user's own messages; in the feed's sizes and fonts, so that both make as many rows.
const QByteArray kPlainChat = R"(
    import QtQuick
    import Movara.Shared
    Item {
        id: root
        required property var model
        readonly property font bodyFont: Theme.bodyMedium.font
        readonly property string timeFamily: Theme.bodySmall.font.family
        ListView {
            id: list
            anchors.fill: parent
            verticalLayoutDirection: ListView.BottomToTop
            model: root.model
            delegate: Item {
                id: row
                required property string body
                required property string time
                required property bool own
                objectName: "row"
                width: list.width
                height: bubble.height + 4
                Rectangle {
                    id: bubble
                    x: row.own ? row.width - width - 4 : 4
                    width: Math.min(row.width * 0.85, 600) - 8
                    height: text.height + time.height + 24
                    radius: 12
                    color: row.own ? "#e3e3e3" : "#f5f5f5"
                    Text {
                        id: text
                        x: 8
                        y: 8
                        width: bubble.width - 16
                        text: row.body
                        wrapMode: Text.Wrap
                        font.family: root.bodyFont.family
                        font.pixelSize: root.bodyFont.pixelSize
                        font.weight: Font.Medium
                    }
                    Text {
                        id: time
                        anchors { right: parent.right; bottom: parent.bottom; margins: 8 }
                        text: row.time
                        font.family: root.timeFamily
                        font.pixelSize: 11
                        color: "#80000000"
                    }
                }
            }
        }
    })";

const QByteArray kFeed = R"(
    import QtQuick
    import Movara.Blocs
    import Movara.Shared
    Item {
        required property ChatThreadState state
        MessagingThreadFeed { anchors.fill: parent; state: parent.state }
    })";

/// The rows a list made, named by objectName (a prefix): only a like number of rows compares like work.
int rowsMade(QQuickItem *item, const QString &prefix)
{
    int rows = 0;
    if (item->objectName().startsWith(prefix) && item->isVisible())
        ++rows;
    for (QQuickItem *child : item->childItems())
        rows += rowsMade(child, prefix);
    return rows;
}

struct FirstFrame {
    double ms = 0;
    int rows = 0;
};

/// The time from the snapshot to the first frame of the view made from the component over the given
/// property, and the rows it made.
FirstFrame firstFrame(QQmlComponent &component, const char *property, const std::function<QObject *()> &make,
                      const QString &rowPrefix)
{
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<QObject> model(make());
    benchmarks::ShownView view(component, {{property, QVariant::fromValue(model.get())}}, kWindow);
    view.window().grabWindow();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    return {ms, rowsMade(view.item(), rowPrefix)};
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QUICK_BACKEND", "software");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    // "list" or "feed" measures that view alone.
    const std::string only = argc > 2 ? argv[2] : "";
    registerQmlTypes();
    QQmlEngine engine;
    configureEngine(engine);

    QTemporaryDir dir;
    embedding::MessengerHub hub;
    embedding::ApiBinaryMessenger appMessenger(hub.appApi());
    host::BackendHost backend(dir.path(), dir.filePath("config"), backend::PasswordHashing::minimum());
    const auto documentsService = host::DocumentsService::create(hub.hostMessenger(), backend);
    DocumentDatabase documents(appMessenger);
    firestore::setDefaultDatabase(&documents);
    backend.setCurrentUid(kMe);
    if (only != "feed")
        seed(backend);

    Messaging messaging(nullptr);
    Messaging::Services services;
    services.signedInUid = [] { return std::optional<std::string>(kMe); };
    services.isAdmin = [] { return false; };
    services.isCoach = [] { return false; };
    services.getUser = [](const std::string &uid) { return firestore::fetchUser(uid); };
    messaging.setServices(std::move(services));
    Messaging::install(&messaging);

    std::vector<double> listTimes;
    std::vector<double> readTimes;
    int shownRows = 0;
    for (int run = 0; run < runs && only != "feed"; ++run) {
        const auto [ms, rows] = openThreadList(engine, messaging);
        listTimes.push_back(ms);
        shownRows = rows;
        readTimes.push_back(plainReads(backend, rows));
    }
    if (only != "feed") {
    std::printf("thread list, %d threads of %d messages, %d rows shown\n", kThreads, kMessagesPerThread, shownRows);
    std::printf("  App (channels, records, views)  median %8.1f ms\n", median(listTimes));
    std::printf("  plain store queries              median %8.1f ms\n", median(readTimes));
    std::printf("  ratio (App / plain)                     %8.2f\n", median(listTimes) / median(readTimes));
    }

    std::vector<Message> messages;
    std::vector<PlainChatRows::Row> plainRows;
    for (int m = 0; m < kFeedMessages; ++m) {
        Message message(m % 3 == 0 ? kMe : "partner", {.body = "Message number " + std::to_string(m) + ", as typed in the chat"},
                        {kMe});
        message.id = "m" + std::to_string(m);
        message.sendAt = int64_t(1'700'000'000'000) + m * 1000;
        plainRows.insert(plainRows.begin(), {QString::fromStdString(*message.body), social::chatTime(message.sendAt),
                                             message.sendByUid == kMe});
        messages.push_back(std::move(message));
    }
    QQmlComponent feedView(&engine);
    // Each made once, as an App's views are compiled once: the runs time the openings, not the compiler.
    feedView.setData(kFeed, QUrl("feed.qml"));
    QQmlComponent plainView(&engine);
    plainView.setData(kPlainChat, QUrl("plain-chat.qml"));
    std::vector<double> feedTimes;
    std::vector<double> bareTimes;
    int feedRows = 0;
    for (int run = 0; run < runs && only != "list"; ++run) {
        // The listener's list is made before the clock starts: the store makes it from the documents.
        auto snapshot = std::make_shared<std::vector<Message>>(messages);
        const FirstFrame feed = firstFrame(feedView, "state", [&] { return feedState(snapshot).release(); },
                                           QStringLiteral("messageItem_"));
        const FirstFrame bare = firstFrame(plainView, "model", [&] { return new PlainChatRows(plainRows); },
                                           QStringLiteral("row"));
        if (feed.rows != bare.rows) {
            std::fprintf(stderr, "the feed made %d rows and the plain chat %d: their times would compare different work\n",
                         feed.rows, bare.rows);
            return 1;
        }
        feedRows = feed.rows;
        feedTimes.push_back(feed.ms);
        bareTimes.push_back(bare.ms);
    }
    if (only != "list") {
    std::printf("feed of one thread, %d messages, %d rows made, to the first frame\n", kFeedMessages, feedRows);
    std::printf("  MessagingThreadFeed              median %8.1f ms\n", median(feedTimes));
    std::printf("  plain ListView chat              median %8.1f ms\n", median(bareTimes));
    std::printf("  ratio (feed / plain)                    %8.2f\n", median(feedTimes) / median(bareTimes));
    }
    Messaging::install(nullptr);
    firestore::setDefaultDatabase(nullptr);
    return 0;
}
