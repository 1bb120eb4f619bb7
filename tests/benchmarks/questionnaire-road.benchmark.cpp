// The two questionnaire walks as a user feels them, each step the median over several runs of the program (the
// App and its back end start once per process, so each run is a process of its own, on a fresh install):
//   opening the questionnaire   a click on the home tab's card until its first page is shown
//   one step forward            a Continue until the next page is shown (median over every step of the walk)
//   opening the split builder   a click on the split question's builder until the builder shows its days
//   creation to the program     the last page's Continue until the generated program shows its title
//   generating a workout        the generator's last Continue until the generated routine's page names it
// Beside them, in the same runs, the write of the same answers into the preferences file alone (as the device
// keeps them at every step): each step's median and its ratio to that write.
//
// Each walk of each run is a program of its own on a fresh install.
//
//   xvfb-run -a build/bin/questionnaire_road_benchmark [runs]   (or QT_QPA_PLATFORM=offscreen; default 5 runs)

#include "e2e/questionnaire-steps.h"
#include "e2e/road-steps.h"
#include "host/services/preferences/preferences-file.h"
#include "support/event-loop.h"

#include <QGuiApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QQuickItem>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

using movara::test_support::RoadDriver;

namespace {

constexpr const char *kQuestionnaireRunFlag = "--one-run";

double questionnaireMedian(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void report(const char *step, double ms)
{
    std::printf("%s %.3f\n", step, ms);
}

/// The preferences write of these answers, as the device keeps them, into a file of its own: the median of a few.
double preferencesWriteMs(const movara::test_support::RoadAnswers &answers)
{
    const QTemporaryDir scratch;
    const movara::host::PreferencesFile file(scratch.filePath("preferences.json"));
    const movara::host::PreferencesFile::Json values{{"LOCAL_QUESTIONNAIRE", answers.dump()}};
    std::vector<double> times;
    for (int write = 0; write < 9; ++write) {
        QElapsedTimer clock;
        clock.start();
        file.save(values);
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    return questionnaireMedian(times);
}

/// The generator walk: from the home tab to the generated routine's page.
bool generateAWorkout(RoadDriver &app)
{
    std::string failure;
    if (!movara::test_support::openWorkoutGenerator(app, failure) || !movara::test_support::answerWorkoutGenerator(app, failure)) {
        std::fprintf(stderr, "%s\n", failure.c_str());
        return false;
    }
    QQuickItem *generate = app.waitFor("continueButton");
    if (!app.waitStill(generate))
        return false;
    QElapsedTimer clock;
    clock.start();
    app.clickNow(generate);
    if (!app.waitFor("routinePage", {}, 30000) || !app.waitForText("Full Body Workout", 30000))
        return false;
    report("generation", double(clock.elapsed()));
    return true;
}

/// The program questionnaire from the home tab's card to the generated program.
bool answerTheQuestionnaire(RoadDriver &app)
{
    using namespace movara::test_support;
    QQuickItem *card = app.waitFor("startQuestionnaireCard", {}, 30000);
    if (!app.waitStill(card))
        return false;
    QElapsedTimer clock;
    clock.start();
    app.clickNow(card);
    if (!app.waitFor("questionnaireExplanationInfoPage") || !shownQuestionnairePage(app))
        return false;
    report("open", double(clock.elapsed()));

    const QuestionnaireRoadProgress progress = answerQuestionnaire(app, athleteQuestionnairePlan());
    if (!progress.ok()) {
        std::fprintf(stderr, "%s\n", progress.failure.c_str());
        return false;
    }
    for (const qint64 step : progress.stepMs)
        report("step", double(step));
    report("split-builder", double(lastSplitBuilderOpeningMs()));
    report("preferences-write", preferencesWriteMs(questionnaireAnswers(app)));

    QQuickItem *last = shownQuestionnairePage(app);
    QQuickItem *create = enabledContinue(app, last);
    if (!app.waitStill(create))
        return false;
    clock.restart();
    app.clickNow(create);
    if (!app.waitFor("personalProgramPage", {}, 60000) || !app.waitFor("programTitle", {}, 30000))
        return false;
    report("creation", double(clock.elapsed()));
    return true;
}

/// One run of one walk in this process, on a fresh install (the walks share the answers kept on the device, so
/// each starts as a new user would); prints "step milliseconds" lines, or fails with 1.
int oneQuestionnaireRun(const std::string &walk)
{
    const movara::test_support::FreshInstall install;
    RoadDriver app;
    std::string failure;
    if (!movara::test_support::signUpAndJoin(app, QStringLiteral("bench@example.com"), failure)) {
        std::fprintf(stderr, "%s\n", failure.c_str());
        return 1;
    }
    return (walk == "generator" ? generateAWorkout(app) : answerTheQuestionnaire(app)) ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 2 && std::string(argv[1]) == kQuestionnaireRunFlag) {
        QGuiApplication application(argc, argv);
        return oneQuestionnaireRun(argv[2]);
    }
    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::map<std::string, std::vector<double>> samples;
    for (int run = 0; run < runs; ++run) {
        for (const char *walkName : {"questionnaire", "generator"}) {
            QProcess walk;
            walk.setProcessChannelMode(QProcess::SeparateChannels);
            walk.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kQuestionnaireRunFlag), QString::fromLatin1(walkName)});
            if (!walk.waitForFinished(300'000) || walk.exitCode() != 0) {
                std::fprintf(stderr, "run %d of the %s failed:\n%s\n", run + 1, walkName,
                             walk.readAllStandardError().right(3000).constData());
                return 1;
            }
            // A step's samples are gathered per run, so that each run gives one median of its steps.
            std::map<std::string, std::vector<double>> thisRun;
            for (const QByteArray &line : walk.readAllStandardOutput().split('\n')) {
                const QList<QByteArray> parts = line.trimmed().split(' ');
                if (parts.size() == 2)
                    thisRun[parts[0].toStdString()].push_back(parts[1].toDouble());
            }
            for (const auto &[step, values] : thisRun)
                samples[step].push_back(questionnaireMedian(values));
        }
    }
    const double write = questionnaireMedian(samples["preferences-write"]);
    std::printf("median over %d runs; ratio to writing the same answers into the preferences file (%.2f ms)\n", runs, write);
    const std::pair<const char *, const char *> steps[] = {{"open", "opening the questionnaire"},
                                                           {"step", "one step forward"},
                                                           {"split-builder", "opening the split builder"},
                                                           {"creation", "creation to the program page"},
                                                           {"generation", "generating a workout"}};
    for (const auto &[step, label] : steps) {
        if (samples[step].empty())
            continue;
        const double ms = questionnaireMedian(samples[step]);
        std::printf("%-32s %8.1f ms   ratio %.0f\n", label, ms, write > 0 ? ms / write : 0.0);
    }
    return 0;
}
