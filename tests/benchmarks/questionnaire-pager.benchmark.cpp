// One step forward in a questionnaire of 20 pages, as every Continue takes it: the page list built again
// from the answers, the answers written to the device's preferences as JSON text and the page-shown event
// sent on the analytics channel. Beside it, in the same run, the same JSON text written into the same
// preferences alone ("prefs_us"); "ratio" is the step over the bare write. The preferences are the App's
// own client, speaking to a host service on its channel as in the App; the flow names its pages' views by
// addresses it makes once, as the flows do.
//
//   build-release/bin/questionnaire_pager_benchmark      (a Release build gives the meaningful numbers)

#include "app/api/analytics-event-sink.h"
#include "support/event-loop.h"

#include "blocs/questionnaire-answer-map.h"
#include "components/pages/questionnaire-page/program-questionnaire.page-rework.h"
#include "sdk/preferences.client.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

using namespace movara;

namespace {

constexpr const char *kLocalQuestionnaire = "LOCAL_QUESTIONNAIRE";

/// Answers as a finished main questionnaire holds them: body data, goals, equipment, schedule, injuries.
Json fullAnswers()
{
    Json answers = {{"meta", {{"age", 34}, {"weight", 82}, {"height", 181}, {"gender", 0}, {"useLBs", false}}},
                    {"experience", {{"level", 2}, {"recentTraining", 1}}},
                    {"priorities", {{"goals", {"strength", "physique", "mobility"}}}},
                    {"schedule", {{"selectedDays", {true, false, true, false, true, false, false}}, {"duration", 3}}},
                    {"injuries", {{"hasInjuries", true}, {"locations", {"knee", "shoulder"}}}}};
    Json equipment = Json::array();
    for (int i = 0; i < 40; ++i)
        equipment.push_back("equipment-" + std::to_string(i));
    answers["equipment"] = {{"presets", {"gym"}}, {"items", equipment}};
    return answers;
}

/// The views of the 20 pages, made once.
const std::vector<QUrl> &pageViews()
{
    static const std::vector<QUrl> views = [] {
        std::vector<QUrl> made;
        for (int i = 0; i < 20; ++i)
            made.emplace_back(QStringLiteral("qrc:/qt/qml/Movara/PersonalProgramQuestionnairePage/Page%1.qml").arg(i));
        return made;
    }();
    return views;
}

std::vector<QuestionnairePageEntry> twentyPages(QuestionnairePageActions &)
{
    std::vector<QuestionnairePageEntry> pages;
    pages.reserve(20);
    for (int i = 0; i < 20; ++i)
        pages.push_back(QuestionnairePageEntry{.kind = QuestionnairePageKind::QuestionnaireInputPage,
                                              .id = "page-" + std::to_string(i),
                                              .source = pageViews()[static_cast<size_t>(i)],
                                              .properties = {{QStringLiteral("questionIndex"), i}}});
    return pages;
}

void stepForward(benchmark::State &state)
{
    test_support::AnalyticsEventSink sink;
    std::string stored;
    test_support::FakeServices host{{PreferencesClient::kChannel}, [&stored](const std::string &, const std::string &, const Json &arguments) {
        stored = arguments.at("value").get<std::string>();
        return Json();
    }};
    PreferencesClient preferences(host.app);
    QuestionnaireAnswerMap answers(fullAnswers());

    ProgramQuestionnaireServices services;
    services.setLocalQuestionnaire = [&preferences](const Json &current) {
        (void)preferences.set(kLocalQuestionnaire, current.dump());
    };
    const auto newPager = [&] {
        return std::make_unique<ProgramQuestionnairePageState>(
            ProgramQuestionnairePageRework{.questionnaire = &answers, .buildPages = twentyPages}, services);
    };
    auto pager = newPager();

    using Clock = std::chrono::steady_clock;
    const auto seconds = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
    double ourTime = 0, directTime = 0;
    for (auto _ : state) {
        // The last page creates the program: a pager that got there starts again, outside the timing.
        if (pager->currentIndex() == pager->pageCount() - 1) {
            pager = newPager();
            sink.clear();
            host.calls.clear();
        }
        const auto t0 = Clock::now();
        pager->nextPage();
        const auto t1 = Clock::now();
        (void)preferences.set(kLocalQuestionnaire, answers.toJsonText());
        const auto t2 = Clock::now();
        state.SetIterationTime(seconds(t1 - t0));
        ourTime += seconds(t1 - t0);
        directTime += seconds(t2 - t1);
        // The events sent are delivered between steps, as the event loop does between two presses.
        state.PauseTiming();
        test_support::drainEvents();
        state.ResumeTiming();
    }
    if (stored != answers.toJsonText())
        state.SkipWithError("the step stored other answers than the bare write");
    state.counters["prefs_us"] = directTime / double(state.iterations()) * 1e6;
    state.counters["ratio"] = ourTime / directTime;
}
BENCHMARK(stepForward)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
