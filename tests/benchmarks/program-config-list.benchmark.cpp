// The program configuration list page over 60 abilities in 8 categories, opened to its first rendered frame
// in the software renderer and then filtered by a typed query, beside a bare ListView of the same rows' titles
// filtered by a plain loop over the titles. Reports the medians and their ratios.
//
//   build-release/bin/program_config_list_benchmark      (a Release build gives the meaningful numbers)
#include "blocs/presets.state.h"
#include "components/pages/ability-config-page/ability-config-fixture.h"
#include "components/pages/ability-config-page/ability-config-list.view-model.h"
#include "first-frame.h"
#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/schedule/program-config-models/program-config.model.h"
#include "models/schedule/sequential-schedule.model.h"
#include "quick-benchmark.h"

#include <QElapsedTimer>
#include <QStringListModel>

#include <cstdio>
#include <memory>
#include <vector>

using namespace movara;
using movara::benchmarks::median;

namespace {

constexpr int kOpenings = 15;
constexpr int kCategories = 8;
constexpr int kAbilities = 60;
const QString kQuery = QStringLiteral("pull 3");

ExercisePreset option(const std::string &id, const std::string &name)
{
    ExercisePreset preset;
    preset.id = id;
    preset.name = name;
    preset.equipment = std::vector<std::string>{"Pull Up Bar"};
    preset.tags = std::vector<std::string>{"Strength"};
    return preset;
}

/// Three phases, the first one current.
SequentialSchedule schedule()
{
    SequentialSchedule s;
    s.phases = std::vector<SchedulePhase>{};
    for (const char *id : {"phase-1", "phase-2", "phase-3"}) {
        SchedulePhase phase;
        phase.id = id;
        phase.title = std::string("Phase ") + id[6];
        phase.schedule.resize(7);
        s.phases->push_back(std::move(phase));
    }
    s.currentPhaseIndex = 0;
    return s;
}

/// Each ability with a volume for the current phase and the others, a prescription and three options, one
/// of them chosen: every section of its card shows.
ProgramConfig program()
{
    static const char *const kinds[kCategories] = {"Pull", "Push", "Legs", "Hinge", "Core", "Mobility", "Carry", "Skill"};
    ProgramConfig config;
    config.name = "Benchmark Program";
    config.categories = std::vector<ProgramAbilityCategory>{};
    for (int c = 0; c < kCategories; ++c) {
        ProgramAbilityCategory category;
        category.key = "category-" + std::to_string(c);
        category.name = kinds[c];
        category.abilities = std::vector<ProgramAbility>{};
        config.categories->push_back(std::move(category));
    }
    for (int a = 0; a < kAbilities; ++a) {
        ProgramAbility ability;
        const std::string key = "ability-" + std::to_string(a);
        ability.key = key;
        ability.name = std::string(kinds[a % kCategories]) + " " + std::to_string(a);
        ability.description = "A movement pattern of the benchmark.";
        // A muscle group the anatomy views know, so that each card draws its figure as in the App.
        ability.primaryMuscleGroups = std::vector<std::string>{"Lat"};
        ability.weeklyVolume = PhaseMap<double>{{"phase-1", 3}, {"default", 4}};
        ability.prescription = PhaseMap<ExercisePrescription>{{"default", abilityConfigFixture::galleryPrescription()}};
        ability.options = std::vector<ExercisePreset>{option(key + "-a", "Option A"), option(key + "-b", "Option B"),
                                                      option(key + "-c", "Option C")};
        ability.selectedOptions = PhaseMap<std::vector<std::string>>{{"default", {key + "-a"}}};
        (*config.categories)[static_cast<size_t>(a % kCategories)].abilities->push_back(std::move(ability));
    }
    return config;
}

/// The titles of the page's rows (category, then its abilities), as the bare list shows them.
QStringList rowTitles(const ProgramConfig &config)
{
    QStringList titles;
    for (const auto &category : *config.categories) {
        titles << QString::fromStdString(*category.name);
        for (const auto &ability : *category.abilities)
            titles << QString::fromStdString(*ability.name);
    }
    return titles;
}

const QByteArray kPage = R"(
    import QtQuick
    import Movara.AbilityConfigPage
    Item {
        id: root
        required property var model
        ProgramConfigListPage { anchors.fill: parent; model: root.model }
    })";

const QByteArray kBare = R"(
    import QtQuick
    Item {
        id: root
        required property var model
        ListView {
            anchors.fill: parent
            model: root.model
            delegate: Text { required property string display; width: ListView.view.width; height: 48; text: display }
        }
    })";

struct Times {
    std::vector<double> open, filter, model;
};

double since(const QElapsedTimer &timer) { return double(timer.nsecsElapsed()) / 1e6; }

/// The page made over a fresh working copy, to its first frame; then the query typed and drawn.
void runPage(QQmlEngine &engine, PresetState &presets, Times &times)
{
    ProgramConfig config = program();
    const SequentialSchedule plan = schedule();
    AbilityConfigListServices services;
    services.presets = &presets;
    QElapsedTimer timer;
    timer.start();
    AbilityConfigListViewModel page(
        config, plan, [](const ProgramConfig &, const std::vector<std::string> &) { return QtFuture::makeReadyFuture(); },
        {"Pull Up Bar"}, std::nullopt, services, Texts::instance());
    times.model.push_back(since(timer));
    benchmarks::ShownView view(engine, kPage, {{"model", QVariant::fromValue(static_cast<QObject *>(&page))}}, {1280, 800});
    view.window().grabWindow();
    times.open.push_back(since(timer));
    timer.restart();
    page.setQuery(kQuery);
    view.window().grabWindow();
    times.filter.push_back(since(timer));
}

/// The bare list over the same titles, to its first frame; then the same query as a plain loop.
void runBare(QQmlEngine &engine, Times &times)
{
    const QStringList titles = rowTitles(program());
    QElapsedTimer timer;
    timer.start();
    QStringListModel model(titles);
    benchmarks::ShownView view(engine, kBare, {{"model", QVariant::fromValue(static_cast<QObject *>(&model))}}, {1280, 800});
    view.window().grabWindow();
    times.open.push_back(since(timer));
    timer.restart();
    QStringList shown;
    for (const QString &title : titles)
        if (title.contains(kQuery, Qt::CaseInsensitive))
            shown << title;
    model.setStringList(shown);
    view.window().grabWindow();
    times.filter.push_back(since(timer));
}

void report(const char *what, const std::vector<double> &ours, const std::vector<double> &bare)
{
    std::printf("%-26s page median %8.3f ms, bare median %7.3f ms, ratio %.2f\n", what, median(ours), median(bare),
                median(ours) / median(bare));
}

} // namespace

int main(int argc, char **argv)
{
    benchmarks::QuickBenchmark quick(argc, argv);
    const std::unique_ptr<PresetState> presets = abilityConfigFixture::presetState();
    Times page, bare;
    for (int i = 0; i < kOpenings; ++i) {
        runPage(quick.engine, *presets, page);
        runBare(quick.engine, bare);
    }
    std::printf("%d abilities in %d categories, query \"%s\"\n", kAbilities, kCategories, qPrintable(kQuery));
    report("opening to first frame", page.open, bare.open);
    report("typed query to its frame", page.filter, bare.filter);
    std::printf("  of the page's opening, making its view model: %.3f ms\n", median(page.model));
    return 0;
}
