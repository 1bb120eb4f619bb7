// Start-up, memory and a logged set, each sample a program run of its own, beside the smallest Qt Quick
// program of the App's kind (minimal_quick_app: one window holding one pane) started the same way in the
// same run. The samples are interleaved, so that whatever else loads the machine weighs on both alike:
//   first frame         from the start of the process until the window has shown the App's first page
//                       (the landing page, after the splash), on an install that has started before
//   first frame, fresh  the same on a fresh install, whose back end makes its stores and installs the
//                       catalogue
//   peak memory         the peak resident memory at that first frame
//   log-set             the tick on a typed set until the stored unfinished workout holds it (one walk of
//                       road_benchmark, which signs up and starts a workout first)
//   seeded              with a seed folder given (real_account_benchmark writes them), the first frame and peak
//                       memory of the App started on a copy of it with the athlete signed in: three years of
//                       training on the first screen's doorstep
// Prints the medians, the ratios to the minimal program, and the App's start-up trace as medians per phase.
//
//   xvfb-run -a -s "-screen 0 1280x1000x24" build-release/bin/start_up_benchmark [samples] [seed folder]   (default 7)

#include "logging/start-up-trace.h"
#include "support/copy-folder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Phase {
    std::string name;
    double ms = 0;
    double mib = 0;
};

/// How long a run goes on after its first frame before it is ended.
constexpr int kAfterFirstFrameMs = 500;

/// What one traced program printed until its first frame; empty when it never showed one.
using Trace = std::vector<Phase>;

QString program(const char *name)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(name));
}

/// Starts the program with its start traced, in the given configuration and data folders, reads its
/// trace until its first frame and ends it.
Trace traced(const QString &path, const QString &home)
{
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", QDir(home).filePath("data"));
    environment.insert("XDG_CONFIG_HOME", QDir(home).filePath("config"));
    environment.insert("XDG_CACHE_HOME", QDir(home).filePath("cache"));
    run.setStandardOutputFile(QProcess::nullDevice());
    // The clock is read last, right before the process is made: the trace counts from here.
    environment.insert("MOVARA_START_UP_TRACE", QString::number(movara::monotonicNanoseconds()));
    run.setProcessEnvironment(environment);
    run.setReadChannel(QProcess::StandardError);
    run.start(path, {});
    static const QRegularExpression line(QStringLiteral(R"(^start-up trace:\s+([\d.]+) ms\s+([\d.]+) MiB  (.*)$)"));
    Trace trace;
    QByteArray pending;
    bool shown = false;
    while (!shown && run.waitForReadyRead(60'000)) {
        pending += run.readAllStandardError();
        qsizetype end = 0;
        while (!shown && (end = pending.indexOf('\n')) >= 0) {
            const QString text = QString::fromUtf8(pending.left(end));
            pending.remove(0, end + 1);
            const auto match = line.match(text);
            if (!match.hasMatch())
                continue;
            trace.push_back({match.captured(3).toStdString(), match.captured(1).toDouble(), match.captured(2).toDouble()});
            shown = trace.back().name == "first frame";
        }
    }
    // A user's program goes on after its first frame, and the caches it writes in the background then
    // (the GL driver's compiled shaders above all) are there for its next start. Ended at once, a run would
    // leave them half written and the next start would compile again: every run is left the same short
    // while, reading what it prints meanwhile so that it never waits on a full pipe.
    if (shown) {
        const QDeadlineTimer settled(kAfterFirstFrameMs);
        while (!settled.hasExpired() && run.state() == QProcess::Running) {
            run.waitForReadyRead(int(std::max<qint64>(1, settled.remainingTime())));
            run.readAllStandardError();
        }
    }
    run.terminate();
    if (!run.waitForFinished(10'000)) {
        run.kill();
        run.waitForFinished(5'000);
    }
    if (!shown)
        trace.clear();
    return trace;
}

/// A copy of the seed in `seed` in `home`, the athlete signed in as the seed command leaves it; false when the
/// copy or the sign-in failed.
bool seededHome(const QString &seed, const QString &home)
{
    return movara::test_support::copyFolder(seed, home)
           && QProcess::execute(program("seed"), {home, QStringLiteral("--sign-in"), QStringLiteral("athlete")}) == 0;
}

/// One walk of road_benchmark to the logged set; its time, none when the walk failed.
std::optional<double> loggedSet()
{
    QProcess walk;
    walk.start(program("road_benchmark"), {QStringLiteral("--one-run")});
    if (!walk.waitForFinished(180'000) || walk.exitCode() != 0) {
        std::fprintf(stderr, "a walk to a logged set failed:\n%s\n", walk.readAllStandardError().right(2000).constData());
        return std::nullopt;
    }
    for (const QByteArray &text : walk.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = text.trimmed().split(' ');
        if (parts.size() == 2 && parts[0] == "log-set")
            return parts[1].toDouble();
    }
    return std::nullopt;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double firstFrame(const Trace &trace)
{
    return trace.back().ms;
}

double peak(const Trace &trace)
{
    return trace.back().mib;
}

/// The trace's phases in the order of the first sample, each with its median time and memory.
void printTrace(const char *title, const std::vector<Trace> &traces)
{
    std::printf("\n%s (medians over %zu runs)\n", title, traces.size());
    std::vector<std::string> order;
    std::map<std::string, std::pair<std::vector<double>, std::vector<double>>> phases;
    for (const Trace &trace : traces) {
        for (const Phase &phase : trace) {
            auto &[ms, mib] = phases[phase.name];
            if (ms.empty() && std::find(order.begin(), order.end(), phase.name) == order.end())
                order.push_back(phase.name);
            ms.push_back(phase.ms);
            mib.push_back(phase.mib);
        }
    }
    std::stable_sort(order.begin(), order.end(),
                     [&](const std::string &a, const std::string &b) { return median(phases[a].first) < median(phases[b].first); });
    for (const std::string &name : order)
        std::printf("  %8.1f ms %7.1f MiB  %s\n", median(phases[name].first), median(phases[name].second), name.c_str());
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const int samples = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;

    // An install that has started once: its stores exist and hold the catalogue, as on every later start.
    const QTemporaryDir installed;
    if (traced(program("host"), installed.path()).empty()) {
        std::fprintf(stderr, "the App never showed its first page\n");
        return 1;
    }
    // An install holding a real account's data, started once as well.
    const QString seed = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    const QTemporaryDir seeded;
    if (!seed.isEmpty() && (!seededHome(seed, seeded.path()) || traced(program("host"), seeded.path()).empty())) {
        std::fprintf(stderr, "the App never showed its first page on the seed in %s\n", qPrintable(seed));
        return 1;
    }
    std::vector<Trace> app, fresh, minimal, withSeed;
    std::vector<double> sets;
    for (int sample = 0; sample < samples; ++sample) {
        const QTemporaryDir freshHome;
        const QTemporaryDir minimalHome;
        Trace warm = traced(program("host"), installed.path());
        Trace plain = traced(program("minimal_quick_app"), minimalHome.path());
        Trace first = traced(program("host"), freshHome.path());
        const std::optional<double> set = loggedSet();
        if (warm.empty() || plain.empty() || first.empty() || !set) {
            std::fprintf(stderr, "sample %d failed: %s\n", sample + 1,
                         warm.empty() || first.empty() ? "the App never showed its first page"
                         : plain.empty()               ? "the minimal program never showed its window"
                                                       : "no set was logged");
            return 1;
        }
        if (!seed.isEmpty()) {
            withSeed.push_back(traced(program("host"), seeded.path()));
            if (withSeed.back().empty()) {
                std::fprintf(stderr, "sample %d failed: the App never showed its first page on the seed\n", sample + 1);
                return 1;
            }
        }
        app.push_back(std::move(warm));
        minimal.push_back(std::move(plain));
        fresh.push_back(std::move(first));
        sets.push_back(*set);
        std::fprintf(stderr, "sample %d: first frame %.0f ms (minimal %.0f ms), fresh %.0f ms, set %.0f ms\n",
                     sample + 1, firstFrame(app.back()), firstFrame(minimal.back()), firstFrame(fresh.back()), *set);
    }
    const auto medianOf = [](const std::vector<Trace> &traces, double (*of)(const Trace &)) {
        std::vector<double> values;
        for (const Trace &trace : traces)
            values.push_back(of(trace));
        return median(values);
    };
    const double plainFrame = medianOf(minimal, firstFrame);
    const double plainPeak = medianOf(minimal, peak);
    std::printf("medians over %d interleaved samples, each a process of its own\n", samples);
    std::printf("first frame of the first page     %7.1f ms   minimal Qt Quick app %7.1f ms   ratio %.2f\n",
                medianOf(app, firstFrame), plainFrame, medianOf(app, firstFrame) / plainFrame);
    std::printf("  the same on a fresh install     %7.1f ms                                  ratio %.2f\n",
                medianOf(fresh, firstFrame), medianOf(fresh, firstFrame) / plainFrame);
    std::printf("peak memory at that frame         %7.1f MiB  minimal Qt Quick app %7.1f MiB  ratio %.2f\n",
                medianOf(app, peak), plainPeak, medianOf(app, peak) / plainPeak);
    std::printf("  the same on a fresh install     %7.1f MiB                                 ratio %.2f\n",
                medianOf(fresh, peak), medianOf(fresh, peak) / plainPeak);
    if (!withSeed.empty()) {
        std::printf("first frame on the seed           %7.1f ms                                  ratio %.2f\n",
                    medianOf(withSeed, firstFrame), medianOf(withSeed, firstFrame) / plainFrame);
        std::printf("peak memory on the seed           %7.1f MiB                                 ratio %.2f\n",
                    medianOf(withSeed, peak), medianOf(withSeed, peak) / plainPeak);
    }
    std::printf("a logged set, tick to stored      %7.1f ms\n", median(sets));
    printTrace("the App's start-up trace", app);
    printTrace("on a fresh install", fresh);
    if (!withSeed.empty())
        printTrace("on the seed", withSeed);
    printTrace("the minimal Qt Quick app", minimal);
    return 0;
}
