#pragma once

// Benchmarks of walks in the real App: the App and its back end start once per process, so each run is this
// program started again with a flag, on a fresh install, printing "step milliseconds" lines that the first
// process gathers into medians.

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWidget>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include "e2e/road-driver.h"
#include "embedding/qt-message-route.h"
#include "support/event-loop.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace movara::benchmarks {

/// The flag that makes this program do one run instead of starting runs.
inline constexpr const char *kOneRunFlag = "--one-run";

/// Milliseconds of the steady clock, as the simulated devices stamp what they send.
inline int64_t steadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

inline double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

/// Starts this program once with kOneRunFlag and `arguments` and adds each step's figures to `steps`; false,
/// with the failing run's output on stderr, when the run failed.
inline bool gatherRun(const QStringList &arguments, std::map<std::string, std::vector<double>> &steps, int run)
{
    QProcess walk;
    walk.setProcessChannelMode(QProcess::SeparateChannels);
    walk.start(QCoreApplication::applicationFilePath(), QStringList{QString::fromLatin1(kOneRunFlag)} + arguments);
    if (!walk.waitForFinished(300'000) || walk.exitCode() != 0) {
        std::fprintf(stderr, "run %d %s failed:\n%s\n", run + 1, arguments.join(' ').toUtf8().constData(),
                     walk.readAllStandardError().right(2000).constData());
        return false;
    }
    for (const QByteArray &line : walk.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.trimmed().split(' ');
        if (parts.size() == 2)
            steps[parts[0].toStdString()].push_back(parts[1].toDouble());
    }
    return true;
}

/// Starts this program `runs` times with kOneRunFlag and gathers each step's figures; false, with the failing
/// run's output on stderr, when a run failed.
inline bool gatherRuns(int runs, std::map<std::string, std::vector<double>> &steps)
{
    for (int run = 0; run < runs; ++run)
        if (!gatherRun({}, steps, run))
            return false;
    return true;
}

/// The main road's start-up: the program's start (`sinceStart`, started first thing in main) until a fresh
/// install's landing page is shown, printed as the step "start-up"; false when it never showed.
inline bool reportStartUp(const movara::test_support::RoadDriver &app, const QElapsedTimer &sinceStart)
{
    if (!app.waitFor("movaraLandingPage", {}, 60000))
        return false;
    std::printf("start-up %lld\n", static_cast<long long>(sinceStart.elapsed()));
    return true;
}

/// Waits until the item has settled, then starts the clock and clicks it: the step's time starts with the
/// user's click, not with the page settling before it.
inline bool timedClick(const movara::test_support::RoadDriver &app, QQuickItem *item, QElapsedTimer &clock)
{
    if (!app.waitStill(item))
        return false;
    clock.restart();
    app.clickNow(item);
    return true;
}

/// Loads a plain page into a fresh view and waits until it is shown; the time it took.
inline qint64 plainQtQuickPage(const QString &folder)
{
    const QString page = QDir(folder).filePath("Page.qml");
    std::ofstream(page.toStdString()) << "import QtQuick\n"
                                         "Rectangle { objectName: \"page\"; color: \"#fafafa\"\n"
                                         "  Column { anchors.centerIn: parent; spacing: 8\n"
                                         "    Text { text: \"Upper Body Supersets\"; font.pixelSize: 22 }\n"
                                         "    Repeater { model: 4; Text { text: \"Exercise \" + index } } } }\n";
    QElapsedTimer clock;
    clock.start();
    QQuickWidget plain;
    plain.setResizeMode(QQuickWidget::SizeRootObjectToView);
    plain.resize(1280, 800);
    plain.setSource(QUrl::fromLocalFile(page));
    plain.show();
    movara::test_support::waitUntil([&] { return plain.rootObject() && plain.rootObject()->isVisible(); });
    movara::test_support::drainEvents();
    return clock.elapsed();
}

/// Prints the run's figure of the plain page ("plain milliseconds"), which the steps' ratios are taken to.
inline void reportPlainPage()
{
    const QTemporaryDir scratch;
    std::printf("plain %lld\n", static_cast<long long>(plainQtQuickPage(scratch.path())));
}

/// Reports a run's failed step with what the App showed and why, the step last (only the output's end is shown
/// when a run fails); gives the run's exit code.
inline int failedRunStep(const movara::test_support::RoadDriver &app, const char *step, const std::string &why = {})
{
    std::fprintf(stderr, "shown: %s\n%s failed %s\n", app.shownNames().toUtf8().constData(), step, why.c_str());
    return 1;
}

/// Prints each named step's median and its ratio to the median of `baseline`.
inline void printMedians(int runs, std::map<std::string, std::vector<double>> &steps, const char *baseline,
                         const char *baselineText, const std::vector<const char *> &names)
{
    const double plain = steps[baseline].empty() ? 0 : medianOf(steps[baseline]);
    std::printf("median over %d runs; ratio to %s (%.0f ms)\n", runs, baselineText, plain);
    for (const char *step : names) {
        if (steps[step].empty())
            continue;
        const double ms = medianOf(steps[step]);
        std::printf("%-28s %7.0f ms   ratio %.1f\n", step, ms, plain > 0 ? ms / plain : 0.0);
    }
}

/// The main of a walk's benchmark: with kOneRunFlag, one run of `oneRun` in this process; otherwise that many
/// runs (the first argument, 5 by default), whose gathered steps `print` reports.
inline int walkBenchmarkMain(int argc, char *argv[], int (*oneRun)(),
                             const std::function<void(int runs, std::map<std::string, std::vector<double>> &steps)> &print)
{
    if (argc > 1 && std::string(argv[1]) == kOneRunFlag) {
        const movara::ConsoleLogging logging("host", stderr);
        QApplication application(argc, argv);
        return oneRun();
    }
    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::map<std::string, std::vector<double>> steps;
    if (!gatherRuns(runs, steps))
        return 1;
    print(runs, steps);
    return 0;
}

/// The same for runs that print "plain" beside their steps: the steps' medians and their ratios to the plain page.
inline int walkBenchmarkMain(int argc, char *argv[], int (*oneRun)(), const std::vector<const char *> &names)
{
    return walkBenchmarkMain(argc, argv, oneRun, [&names](int runs, std::map<std::string, std::vector<double>> &steps) {
        printMedians(runs, steps, "plain", "a plain Qt Quick page shown in a fresh view", names);
    });
}

} // namespace movara::benchmarks
