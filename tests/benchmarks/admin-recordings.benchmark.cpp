// The console's recordings tab over 10,000 exercise entries of 100 athletes (2,000 with videos), paged to its
// end 50 entries at a time through the tab's list (the App's document routines over the platform channel to
// the embedded back end), beside the same collection-group cursor queries run directly on the back end's
// document store in the same run: the entries with recordings, the latest workout first, each page right
// after the previous page's last document.
// The figure comes with "direct_us" (the store's own time for all pages) and "ratio" (ours / direct); both
// cover the 40 pages, so the ratio is also the one of each page.
//
// Run build-release/bin/admin_recordings_benchmark (a Release build gives the meaningful numbers).
#include "api/firestore/_base.h"
#include "components/pages/admin-dashboard-page/admin-exercise-entries-list.list-model.h"
#include "api/firestore/content.h"
#include "embedding/api-binary-messenger.h"
#include "embedding/messenger-hub.h"
#include "host/services/backend/backend-host.h"
#include "host/services/documents/documents.service.h"
#include "sdk/document-database.h"
#include "utils/then-taking.h"

#include "event-wait.h"
#include "side-by-side.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>

namespace {

using namespace movara;

constexpr int kEntries = 10'000;
constexpr int kAthletes = 100;
constexpr int kWithVideo = 2'000;

/// The App's side and the back end over one temporary folder; erin administers, and every fifth entry
/// carries a recorded set.
struct Recordings {
    QTemporaryDir dir;
    embedding::MessengerHub hub;
    embedding::ApiBinaryMessenger appMessenger{hub.appApi()};
    host::BackendHost backend{dir.path(), dir.filePath("config")};
    std::shared_ptr<host::DocumentsService> service = host::DocumentsService::create(hub.hostMessenger(), backend);
    DocumentDatabase documents{appMessenger};

    Recordings()
    {
        firestore::setDefaultDatabase(&documents);
        onWorker([](backend::DocumentStore &store) {
            std::vector<backend::DocumentWrite> writes{{backend::DocumentWrite::Kind::set, "Users/erin", {{"isAdmin", true}}}};
            for (int i = 0; i < kEntries; ++i) {
                const bool video = i % (kEntries / kWithVideo) == 0;
                backend::Json set = {{"id", "s" + std::to_string(i)}, {"reps", 8}};
                if (video)
                    set["attachment"] = {{"id", "a" + std::to_string(i)}, {"fileName", "v.mp4"}, {"fileType", "video"},
                                         {"fileUrl", "http://media/cdn/v" + std::to_string(i) + ".mp4"}};
                writes.push_back({backend::DocumentWrite::Kind::set,
                                  "Users/u" + std::to_string(i % kAthletes) + "/ExerciseEntries/e" + std::to_string(i),
                                  {{"id", "x" + std::to_string(i)}, {"name", "Squat"}, {"hasRecordings", video},
                                   // Ten entries share each finish time, so that the cursor must be the document.
                                   {"workoutFinishedAt", 1'700'000'000'000 - i / 10}, {"sets", {set}}}});
            }
            store.commitAsServer(writes);
            return 0;
        });
        backend.setCurrentUid("erin");
    }
    ~Recordings() { firestore::setDefaultDatabase(nullptr); }

    int onWorker(std::function<int(backend::DocumentStore &)> work)
    {
        bool done = false;
        int result = 0;
        backend.run<int>([this, work] { return work(backend.documents()); }, [&](int value) { done = true; result = value; },
                         [&](const backend::BackendError &) { done = true; result = -1; });
        bench::waitUntil([&done] { return done; });
        return result;
    }

    /// Pages the tab to its end through a fresh list; the number of recordings listed.
    int throughTheTab()
    {
        admin::AdminExerciseEntriesListModel::Services s;
        s.fetchEntries = [](const std::optional<DocumentSnapshot> &after) {
            return thenTaking(firestore::fetchAllExerciseEntriesWithVideo(after), [](firestore::ExerciseEntriesQueryResult page) {
                return admin::AdminExerciseEntriesListModel::EntryPage{std::move(page.entries), std::move(page.lastDocument)};
            });
        };
        s.now = [] { return QDateTime::currentDateTime(); };
        admin::AdminExerciseEntriesListModel list(std::move(s));
        for (;;) {
            bench::waitUntil([&list] { return !list.isLoading(); });
            if (!list.hasMore() || !list.error().isEmpty())
                break;
            list.loadMore();
        }
        return list.rowCount();
    }

    /// The same cursor queries straight on the store, in one task on its worker.
    int direct()
    {
        return onWorker([](backend::DocumentStore &store) {
            backend::DocumentQuery query{.collection = "ExerciseEntries",
                                         .collectionGroup = true,
                                         .filters = {{"hasRecordings", "==", true}},
                                         .orderBy = {{"workoutFinishedAt", true}},
                                         .limit = 50};
            int count = 0;
            for (;;) {
                const auto page = store.query("erin", query);
                count += int(page.size());
                if (page.size() < 50)
                    return count;
                query.start = backend::QueryCursor{.values = {}, .documentPath = page.back().path};
            }
        });
    }
};

void RecordingsTabPagedToTheEnd(benchmark::State &state)
{
    static Recordings recordings;
    bench::sideBySide(
        state, "direct_us", 1e6, [] { return recordings.throughTheTab(); }, [] { return recordings.direct(); },
        "a recording was skipped or repeated");
}

BENCHMARK(RecordingsTabPagedToTheEnd)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
