// The community feed of 1,000 posts paged to its end through the posts cache (the App's document routines
// over the platform channel to the embedded back end), beside the same cursor queries run directly on the
// back end's document store in the same run: the first page before "now", then each page right after the
// previous page's last document, 15 to a page, until an empty page.
// The figure comes with "direct_us" (the store's own time per feed) and "ratio" (ours / direct).
//
// Run build-release/bin/posts_feed_benchmark (a Release build gives the meaningful numbers).
#include "api/firestore/_base.h"
#include "blocs/posts.state.h"
#include "embedding/api-binary-messenger.h"
#include "embedding/messenger-hub.h"
#include "host/services/backend/backend-host.h"
#include "host/services/documents/documents.service.h"
#include "models/services/model-services.h"
#include "sdk/document-database.h"

#include "event-wait.h"
#include "side-by-side.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QTemporaryDir>

namespace {

using namespace movara;

constexpr int kPosts = 1000;
constexpr int64_t kNow = 10'000'000;

class Organisation : public ICurrentOrganization {
public:
    std::optional<std::string> organizationId() const override { return "org1"; }
    std::optional<std::string> loadedOrganizationId() const override { return "org1"; }
};

template <typename T> T await(QFuture<T> future)
{
    // The watcher's finished signal comes as an event, so the wait wakes however the future was finished.
    QFutureWatcher<T> watcher;
    bool finished = false;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, [&finished] { finished = true; });
    watcher.setFuture(future);
    bench::waitUntil([&] { return finished; });
    return future.result();
}

/// The App's side and the back end over one temporary folder, with 1,000 posts of org1, some of them
/// sharing a millisecond.
struct Feed {
    QTemporaryDir dir;
    embedding::MessengerHub hub;
    embedding::ApiBinaryMessenger appMessenger{hub.appApi()};
    host::BackendHost backend{dir.path(), dir.filePath("config")};
    std::shared_ptr<host::DocumentsService> service = host::DocumentsService::create(hub.hostMessenger(), backend);
    DocumentDatabase documents{appMessenger};
    Organisation organisation;
    std::unique_ptr<ModelServicesScope> scope;

    Feed()
    {
        firestore::setDefaultDatabase(&documents);
        ModelServices installed;
        installed.organization = &organisation;
        installed.isCoachingPlatform = true;
        scope = std::make_unique<ModelServicesScope>(installed);
        onWorker([](backend::DocumentStore &store) {
            store.commitAsServer({{backend::DocumentWrite::Kind::set, "Users/alice", {{"organizationId", "org1"}}}});
            std::vector<backend::DocumentWrite> writes;
            for (int i = 0; i < kPosts; ++i)
                writes.push_back({backend::DocumentWrite::Kind::set, "Posts/p" + std::to_string(i),
                                  {{"creatorUid", "alice"}, {"organizationId", "org1"}, {"postedAt", kNow - 1 - i / 3},
                                   {"title", "Post " + std::to_string(i)}}});
            store.commitAsServer(writes);
            return 0;
        });
        backend.setCurrentUid("alice");
    }
    ~Feed() { firestore::setDefaultDatabase(nullptr); }

    int onWorker(std::function<int(backend::DocumentStore &)> work)
    {
        bool done = false;
        int result = 0;
        backend.run<int>([this, work] { return work(backend.documents()); }, [&](int value) { done = true; result = value; },
                         [&](const backend::BackendError &) { done = true; result = -1; });
        bench::waitUntil([&done] { return done; });
        return result;
    }

    /// Pages the feed to its end through a fresh posts cache; the number of posts cached.
    size_t throughTheCache()
    {
        PostsState::Services s = PostsState::Services::live();
        s.blockedUserIds = [] { return std::vector<std::string>{}; };
        s.nowMs = [] { return kNow; };
        PostsState state(std::move(s));
        bench::waitUntil([&state] { return bool(state.postsSubject().value()); });
        while (!await(state.loadRecentPosts())) {
        }
        return state.availablePosts().size();
    }

    /// The same cursor queries straight on the store, in one task on its worker.
    int direct()
    {
        return onWorker([](backend::DocumentStore &store) {
            backend::DocumentQuery query{.collection = "Posts",
                                         .filters = {{"organizationId", "==", "org1"}},
                                         .orderBy = {{"postedAt", true}},
                                         .limit = 15,
                                         .start = backend::QueryCursor{{backend::Json(kNow)}}};
            int count = 0;
            for (;;) {
                const auto page = store.query("alice", query);
                if (page.empty())
                    return count;
                count += int(page.size());
                query.start = backend::QueryCursor{.values = {}, .documentPath = page.back().path};
            }
        });
    }
};

void PostsFeedPagedToTheEnd(benchmark::State &state)
{
    static Feed feed;
    bench::sideBySide(
        state, "direct_us", 1e6, [] { return int(feed.throughTheCache()); }, [] { return feed.direct(); },
        "a post was skipped or repeated");
}

BENCHMARK(PostsFeedPagedToTheEnd)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
