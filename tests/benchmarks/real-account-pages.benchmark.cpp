// Every main page of the athlete and the coach opened over a real account's data: the seed at its realistic size
// (three years of an athlete's training, a coach's organisation of 200 clients) and at a tenth of it (a tenth of the
// years, 20 clients). Each run is
// one process per seed and role, interleaved, on a fresh copy of the seed; it opens each page as a link into the
// App would and takes the time until the page stands (nothing turns, it shows nothing new; the page it replaced
// may still be fading or sliding out, which is the tab shell's and the stack's animation), and beside
// them, in the same process, a plain Qt Quick page of a few texts loaded into a fresh view until it is shown.
// Prints per page the medians on each seed, their ratios to the plain page and the growth from the small seed to
// the large one, against the bounds: within 3x the plain page on the large seed, growing at most 1.5x. Then the
// peak memory of each walk, and the longest frame while the clients list scrolls through its rows.
//
//   xvfb-run -a build-release/bin/real_account_benchmark [runs] [seed folder]   (default 3 runs; the seeds are
//   written once into the folder, build-release/real-account-seeds by default, and kept for later runs)

#include "process-runs.h"

#include "audit-plan.h"
#include "audit-session.h"
#include "page-inspector.h"
#include "text-catalogue.h"
#include "backend/sqlite-database.h"
#include "tools/seed/app-field-indexes.h"
#include "tools/seed/seed.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QMetaObject>
#include <QProcess>
#include <QQuickItem>
#include <QQuickView>
#include <QtTest/QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

using movara::test_support::AuditSession;
using movara::test_support::PageInspector;

namespace {

/// A page as the walk opens it: the location, steps done before the clock starts (a page reached by a click from
/// another), and the timed step, or none when the opening itself is timed.
struct PageStep {
    const char *name;
    const char *location;
    QStringList untimed;
    QString timed;
};

const std::vector<PageStep> &athletePages()
{
    static const std::vector<PageStep> pages = {
        {"statistics", "/statistics", {}, {}},
        {"statistics-week", "/statistics", {"settle"}, "choose:heatMapTimeFrame:0"},
        {"statistics-3-months", "/statistics", {"settle"}, "choose:heatMapTimeFrame:2"},
        {"statistics-6-months", "/statistics", {"settle"}, "choose:heatMapTimeFrame:3"},
        {"statistics-year", "/statistics", {"settle"}, "choose:heatMapTimeFrame:4"},
        {"statistics-all", "/statistics", {"settle"}, "choose:heatMapTimeFrame:5"},
        {"exercise-statistics", "/statistics/exercises/{exercisePreset}", {}, {}},
        {"logged-exercises", "/statistics/logged-exercises", {}, {}},
        {"recordings", "/statistics/recordings", {}, {}},
        {"workout-log", "/workout-log/{workout}", {}, {}},
        {"program", "/content/programs/{program}", {}, {}},
        {"schedule", "/schedule/{schedule}", {}, {}},
        {"profile", "/profile", {}, {}},
        {"chat-list", "/messages", {}, {}},
        {"chat", "/messages/{thread}", {}, {}},
        {"community", "/posts", {}, {}},
        {"knowledge", "/content/lectures", {}, {}},
        // The App starts on the home page: opened again here, it comes from another page as every page does.
        {"home", "/home", {}, {}},
        {"search", "/home", {"settle"}, "search"},
    };
    return pages;
}

const std::vector<PageStep> &coachPages()
{
    static const std::vector<PageStep> pages = {
        {"clients", "/coaching/members", {}, {}},
        {"client", "/coaching/client/{athlete}", {}, {}},
        {"routines", "/coaching/routines", {}, {}},
        {"programs", "/coaching/programs", {}, {}},
        {"exercises", "/coaching/exercises", {}, {}},
        {"assessments", "/coaching/assessments", {}, {}},
        {"lectures", "/coaching/knowledge", {}, {}},
        {"coach-chat", "/coaching/messages", {}, {}},
        {"coach-community", "/coaching/community", {}, {}},
        {"automation", "/coaching/automation", {}, {}},
        // The coach's App starts on the dashboard: opened again here, from another page.
        {"dashboard", "/coaching/home", {}, {}},
        {"coach-search", "/coaching/home", {"settle"}, "search"},
    };
    return pages;
}

constexpr int kQuietMs = 600;
constexpr int kLookEveryMs = 8;

/// The time from now until the page stands: it last showed something new, and nothing has turned since, for
/// kQuietMs; -1 when it never stood. What the page it replaced takes away while it fades or slides out is not
/// counted, nor the stack's move itself: the plain page has no such animation.
qint64 msUntilSettled(AuditSession &session, const PageInspector &inspector, const QElapsedTimer &clock)
{
    // MOVARA_BENCH_WHY=N prints each change after N ms, with the named items that came (3000 when it names no
    // number).
    const int why = !qEnvironmentVariableIsSet("MOVARA_BENCH_WHY") ? -1
                    : qEnvironmentVariable("MOVARA_BENCH_WHY").toInt() > 0 ? qEnvironmentVariable("MOVARA_BENCH_WHY").toInt()
                                                                         : 3000;
    qint64 lastChange = clock.elapsed();
    qint64 lastLook = -kLookEveryMs;
    QStringList last;
    QHash<QString, int> lastCounts;
    bool stood = false;
    const bool settled = session.app().waitUntil(
        [&] {
            const qint64 now = clock.elapsed();
            if (stood || now - lastLook < kLookEveryMs)
                return stood;
            lastLook = now;
            // The texts and the named items shown: a field's blinking cursor, which has no name, changes nothing.
            QStringList shown = inspector.shownTexts();
            for (const QQuickItem *item : movara::test_support::shownItems(session.app().view().contentItem()))
                if (!item->objectName().isEmpty())
                    shown << item->objectName();
            // The page stands once it shows all it will: the page it replaces fading or sliding out (the tab
            // shell's cross-fade, the stack's push) takes things away and adds none, which is the animation's
            // time and not the page's.
            const bool busy = inspector.busy(false);
            QHash<QString, int> counts;
            QStringList added;
            for (const QString &text : std::as_const(shown))
                if (++counts[text] > lastCounts.value(text))
                    added << text;
            if (busy || !added.isEmpty()) {
                lastChange = clock.elapsed();
                if (why >= 0 && lastChange > why) {
                    QStringList gone = last;
                    for (const QString &text : shown)
                        gone.removeOne(text);
                    std::fprintf(stderr, "still changing at %lld ms: busy %d, new %s, gone %s\n",
                                 static_cast<long long>(lastChange), busy, qPrintable(added.join('|').left(300)),
                                 qPrintable(gone.join('|').left(300)));
                }
            }
            last = std::move(shown);
            lastCounts = std::move(counts);
            return stood = clock.elapsed() - lastChange >= kQuietMs;
        },
        30000);
    return settled ? lastChange : -1;
}

/// Opens the App's content search with its keyboard shortcut, Shift+Space.
void openSearch(AuditSession &session)
{
    // The shortcut answers in the active window only, which a window of its own on a virtual screen need not be.
    QQuickView &view = session.app().view();
    view.requestActivate();
    QTest::qWaitForWindowActive(&view, 2000);
    QTest::keyClick(&view, Qt::Key_Space, Qt::ShiftModifier);
}

bool chooseFrom(AuditSession &session, const QString &step)
{
    QQuickItem *dropdown = session.app().waitFor(step.section(':', 1, 1), {}, 8000);
    return dropdown && QMetaObject::invokeMethod(dropdown, "chosen", Q_ARG(int, step.section(':', 2, 2).toInt()));
}

/// The process's peak resident memory in MiB.
double peakMemoryMib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024;
    return 0;
}

/// The longest frame while the list scrolls a row a frame through `rows` rows (fewer when it holds fewer), in
/// milliseconds, from the scroll to the frame shown; prints how many rows it scrolled. -1 without a list.
double longestScrollFrame(AuditSession &session, const QString &listName, int rows)
{
    QQuickItem *list = session.app().waitFor(listName, {}, 8000);
    const int count = list ? list->property("count").toInt() : 0;
    if (count == 0)
        return -1;
    QQuickView &view = session.app().view();
    int frames = 0;
    const auto connection = QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&frames] { ++frames; });
    const double rowHeight = list->property("contentHeight").toDouble() / count;
    double longest = 0;
    int scrolled = 0;
    for (; scrolled < rows; ++scrolled) {
        const double before = list->property("contentY").toDouble();
        list->setProperty("contentY", before + rowHeight);
        if (list->property("contentY").toDouble() <= before)
            break;
        QElapsedTimer frame;
        frame.start();
        const int seen = frames;
        session.app().waitUntil([&] { return frames > seen; }, 1000);
        longest = std::max(longest, frame.nsecsElapsed() / 1e6);
    }
    QObject::disconnect(connection);
    std::printf("scroll-rows %d\n", scrolled);
    return longest;
}

/// The field indexes that the walk's queries made beyond those the seed was given: each on stderr, their number
/// on stdout. A page's first query then paid for filling its index, which a real account's store never does.
void reportUnlistedFieldIndexes(const AuditSession &session)
{
    movara::backend::SqliteDatabase store(session.installPath(QStringLiteral("data/Movara/Movara/documents.sqlite")).toStdString());
    movara::backend::SqliteStatement read(store, "SELECT collection_group, collection_id, fields FROM field_indexes");
    const auto &listed = movara::seed::appFieldIndexes();
    int unlisted = 0;
    while (read.step()) {
        movara::seed::FieldIndexShape shape{read.integer(0) != 0, read.text(1), {}};
        for (const auto &field : movara::backend::Json::parse(read.text(2)))
            shape.fields.push_back(field.get<std::string>());
        if (std::find(listed.begin(), listed.end(), shape) != listed.end())
            continue;
        ++unlisted;
        std::fprintf(stderr, "a field index the seed lacks: {%s, \"%s\", %s}\n", shape.group ? "true" : "false",
                     shape.collectionId.c_str(), read.text(2).c_str());
    }
    std::printf("unlisted-field-indexes %d\n", unlisted);
}

/// One walk in this process over the seed in `folder` as `role`: prints "page milliseconds" lines, "plain", the
/// peak memory, and for the coach the longest frame of the scrolled clients list; 1 when a page failed.
int oneWalk(const QString &folder, const QString &role)
{
    movara::benchmarks::reportPlainPage();
    AuditSession session(folder, role, {}, QStringLiteral("en"));
    std::string failure;
    if (!session.started(failure)) {
        std::fprintf(stderr, "%s\n", failure.c_str());
        return 1;
    }
    if (!session.app().resize(1280, 800))
        return 1;
    const auto texts = movara::test_support::TextCatalogue::load(QStringLiteral(MOVARA_SOURCE_DIR), {});
    PageInspector inspector(session.app(), texts);
    inspector.settle();
    // MOVARA_BENCH_PAGES names the pages of a shorter walk, a profile's say: "statistics,statistics-all".
    const QStringList only = qEnvironmentVariable("MOVARA_BENCH_PAGES").split(',', Qt::SkipEmptyParts);
    // MOVARA_BENCH_REPEAT=N walks them N times, so that a profiler's samples fall mostly on the pages.
    const int rounds = std::max(1, qEnvironmentVariableIntValue("MOVARA_BENCH_REPEAT"));
    std::vector<PageStep> walk;
    for (int round = 0; round < rounds; ++round)
        for (const PageStep &page : role == QLatin1String("coach") ? coachPages() : athletePages())
            if (only.isEmpty() || only.contains(QLatin1String(page.name)))
                walk.push_back(page);
    for (const PageStep &page : walk) {
        QString missing;
        const QString location = movara::test_support::fillLocation(page.location, session.manifest(), missing);
        QElapsedTimer clock;
        clock.start();
        if (!missing.isEmpty() || !session.open(location, {}, failure)) {
            std::fprintf(stderr, "%s: %s %s\n", page.name, failure.c_str(), qPrintable(missing));
            return 1;
        }
        if (!page.untimed.isEmpty() || !page.timed.isEmpty()) {
            inspector.settle(kQuietMs, 30000);
            clock.restart();
            if (page.timed == QLatin1String("search"))
                openSearch(session);
            else if (!chooseFrom(session, page.timed)) {
                std::fprintf(stderr, "%s: nothing to choose in\n", page.name);
                return 1;
            }
        }
        const qint64 ms = msUntilSettled(session, inspector, clock);
        if (ms < 0) {
            std::fprintf(stderr, "%s never stood still; shown: %s\n", page.name, qPrintable(session.app().shownNames()));
            return 1;
        }
        std::printf("%s %lld\n", page.name, static_cast<long long>(ms));
        if (page.timed == QLatin1String("search"))
            session.app().pressKey(Qt::Key_Escape);
    }
    if (role == QLatin1String("coach")) {
        session.open(QStringLiteral("/coaching/members"), {}, failure);
        inspector.settle(kQuietMs, 30000);
        std::printf("scroll-frame %.1f\n", longestScrollFrame(session, QStringLiteral("listRows"), 200));
    }
    std::printf("peak-memory-%s %.0f\n", qPrintable(role), peakMemoryMib());
    reportUnlistedFieldIndexes(session);
    return 0;
}

struct Seeds {
    QString small;
    QString large;
};

/// Writes each seed into the folder once: a later run takes the one written before.
bool seedsIn(const QString &folder, Seeds &seeds)
{
    seeds = {QDir(folder).filePath(QStringLiteral("tenth")), QDir(folder).filePath(QStringLiteral("realistic"))};
    for (const auto &[path, name] : {std::pair{seeds.small, "tenth"}, std::pair{seeds.large, "realistic"}}) {
        // A seed written before the list of the App's field indexes changed is written again.
        if (QFile::exists(QDir(path).filePath(QStringLiteral("manifest.json")))
            && movara::seed::readManifest(path).value("fieldIndexes", std::string()) == movara::seed::appFieldIndexesKey())
            continue;
        QDir(path).removeRecursively();
        movara::seed::Scale scale;
        movara::seed::Scale::named(name, scale);
        QElapsedTimer clock;
        clock.start();
        std::fprintf(stderr, "writing the %s seed into %s\n", name, qPrintable(path));
        if (const QString failure = movara::seed::writeSeedFolder(path, scale, QDateTime::currentMSecsSinceEpoch());
            !failure.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(failure));
            return false;
        }
        std::fprintf(stderr, "written in %lld ms\n", static_cast<long long>(clock.elapsed()));
    }
    return true;
}

using Figures = std::map<std::string, std::vector<double>>;

double median(const Figures &figures, const std::string &name)
{
    const auto found = figures.find(name);
    return found == figures.end() || found->second.empty() ? 0 : movara::benchmarks::medianOf(found->second);
}

void printTable(int runs, const Figures &small, const Figures &large)
{
    const double plainSmall = median(small, "plain"), plainLarge = median(large, "plain");
    std::printf("median over %d runs; plain Qt Quick page %.0f ms (small seed), %.0f ms (large seed)\n", runs, plainSmall,
                plainLarge);
    std::printf("bounds: within 3.0x the plain page on the large seed, growth at most 1.5x\n");
    std::printf("%-22s %9s %7s %9s %7s %7s  %s\n", "page", "tenth ms", "ratio", "large ms", "ratio", "growth", "bound");
    int misses = 0;
    for (const auto *pages : {&athletePages(), &coachPages()}) {
        for (const PageStep &page : *pages) {
            const double a = median(small, page.name), b = median(large, page.name);
            const double ratioSmall = plainSmall > 0 ? a / plainSmall : 0, ratio = plainLarge > 0 ? b / plainLarge : 0;
            // A page that stands in under a frame's time on both seeds has not grown, whatever the quotient says.
            const double growth = a > 0 ? b / a : 0;
            const bool grows = growth > 1.5 && b - a > 16;
            const bool slow = ratio > 3.0;
            misses += grows || slow;
            std::printf("%-22s %9.0f %7.1f %9.0f %7.1f %7.2f  %s\n", page.name, a, ratioSmall, b, ratio, growth,
                        !grows && !slow ? "ok" : grows && slow ? "MISS (slow, grows)" : slow ? "MISS (slow)" : "MISS (grows)");
        }
    }
    const double frame = median(large, "scroll-frame");
    std::printf("%-22s %9.1f ms longest frame scrolling %.0f rows of the clients list (bound 32 ms)  %s\n", "scroll-clients",
                frame, median(large, "scroll-rows"), frame >= 0 && frame <= 32 ? "ok" : "MISS");
    for (const char *role : {"athlete", "coach"})
        std::printf("peak-memory-%-10s %9.0f MiB (tenth) %6.0f MiB (large) after the walk\n", role,
                    median(small, std::string("peak-memory-") + role), median(large, std::string("peak-memory-") + role));
    if (const double unlisted = std::max(median(small, "unlisted-field-indexes"), median(large, "unlisted-field-indexes")); unlisted > 0)
        std::printf("the walks made %.0f field indexes that the seeds lack (their first pages filled them): "
                    "`--one-run FOLDER ROLE` names them\n", unlisted);
    std::printf("%d rows miss their bound\n", misses + (frame < 0 || frame > 32));
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 3 && std::string(argv[1]) == movara::benchmarks::kOneRunFlag) {
        const movara::ConsoleLogging logging("host", stderr);
        QApplication application(argc, argv);
        return oneWalk(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    QApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2])
                                    : QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../real-account-seeds"));
    Seeds seeds;
    if (!seedsIn(folder, seeds))
        return 1;
    Figures small, large;
    // Interleaved, so that a busier minute of the machine falls on both seeds alike.
    for (int run = 0; run < runs; ++run) {
        for (const char *role : {"athlete", "coach"}) {
            Figures smallWalk, largeWalk;
            if (!movara::benchmarks::gatherRun({seeds.small, role}, smallWalk, run)
                || !movara::benchmarks::gatherRun({seeds.large, role}, largeWalk, run))
                return 1;
            for (auto [into, from] : {std::pair{&small, &smallWalk}, std::pair{&large, &largeWalk}})
                for (auto &[name, values] : *from)
                    (*into)[name].insert((*into)[name].end(), values.begin(), values.end());
        }
    }
    printTable(runs, small, large);
    return 0;
}
