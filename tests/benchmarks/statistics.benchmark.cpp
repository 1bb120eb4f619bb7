// The statistics count, chart and draw on every change of their state. Each figure beside the same work
// done directly with the standard library or bare QPainter in the same run:
// - CalculateData: the counts of 3,000 entries of 4 sets each (per muscle group in four kinds with their
//   specific names, per preset, in total), beside the same sums over plain structs in std::map and
//   std::unordered_map, taking the same steps per entry (time frame, completed sets, preset by id).
// - HeatMapFilterChange: a change of the heat map's filter over the same history (the four maps counted
//   again, the card rebuilt, both figures built and drawn), beside the same sums of the filter's kinds and a
//   bare QPainter filling the two figures' paths, built from the same commands.
// - ChartPoints/<aggregation>: the chart points of 1,000 entries of 5 sets, beside a hand-written loop over
//   plain arrays that makes the same points (level index and name by id, display unit) and sorts them
//   newest first.
// - ChartPaint: the progress chart of 1,000 points drawn into an image (two lines, the fill, the dots, the
//   grid and the labels), beside a bare QPainter polyline through the primary line's points.
// Only the work itself is timed; the set-up of each figure is not. Each figure comes with "direct_us" (the
// bare time per iteration) and "ratio" (ours / bare).
//
// Run build-release/bin/statistics_benchmark (a Release build gives the meaningful numbers).
#include "components/pages/base-exercise-statisitcs-page/base-exercise-chart.item.h"
#include "components/pages/base-exercise-statisitcs-page/base-exercise-chart.model.h"
#include "components/pages/base-exercise-statisitcs-page/base-exercise-statistics.state.h"
#include "components/pages/statistics-page/anatomy-painter.h"
#include "components/pages/statistics-page/muscle-group-heat-map.view-model.h"
#include "components/shared/interactive-anatomy-view/anatomy-figures.h"
#include "support/statistics-fixture.h"
#include "utils/utils.h"

#include "gui-benchmarks-main.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

namespace {

using namespace movara;
using namespace movara::test_support;
using BenchClock = std::chrono::steady_clock;

template <typename Ours, typename Bare> void sideBySide(benchmark::State &state, Ours &&ours, Bare &&bare)
{
    double ourTime = 0, bareTime = 0;
    for (auto _ : state) {
        const auto t0 = BenchClock::now();
        ours();
        const auto t1 = BenchClock::now();
        bare();
        const auto t2 = BenchClock::now();
        const double ourSeconds = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(ourSeconds);
        ourTime += ourSeconds;
        bareTime += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["direct_us"] = bareTime / double(state.iterations()) * 1e6;
    state.counters["ratio"] = ourTime / bareTime;
}

const std::vector<std::vector<std::string>> kGroups{{"Chest", "Triceps"}, {"Lats", "Biceps"}, {"Quadriceps"},
                                                    {"Calf", "Hamstrings"}, {"Shoulders"}};

/// 3,000 entries of 4 sets each over 20 presets, loaded into the statistics state.
struct StatisticsHistory {
    StatisticsStateFixture fixture;
    std::unique_ptr<statistics::ExerciseEntriesState> entries;

    StatisticsHistory()
    {
        for (int p = 0; p < 20; ++p) {
            const std::string id = "p" + std::to_string(p);
            fixture.presets.cached[id] = StatisticsStateFixture::preset(id, kGroups[std::size_t(p) % kGroups.size()],
                                                                        kGroups[std::size_t(p + 2) % kGroups.size()]);
        }
        for (int i = 0; i < 3000; ++i)
            fixture.addWorkout("w" + std::to_string(i), kStatisticsNow - int64_t(i) * 600'000,
                               {statisticsEntry("e" + std::to_string(i), "p" + std::to_string(i % 20), 4)});
        entries = fixture.makeState();
        entries->init();
        drainEvents();
    }
};

/// The same history as plain structs: each entry with its preset id, finish time and sets, each preset with
/// its four lists. The sums take the same steps per entry as the state: the time frame, the completed sets,
/// the preset by its id, the four lists with the specific names of a general one.
class PlainStatisticsSums {
public:
    explicit PlainStatisticsSums(const StatisticsHistory &history)
    {
        for (const auto &entry : *history.entries->entries()) {
            PlainEntry made{*entry->presetId, entry->workoutFinishedAt, {}};
            for (const ExerciseSet &set : entry->sets)
                made.sets.push_back({set.reps, set.timestamp.has_value(), set.isAutoFilled.value_or(false)});
            m_entries.push_back(std::move(made));
        }
        for (const auto &[id, preset] : history.fixture.presets.cached)
            m_presets[id] = {{preset->muscleGroups.value_or(std::vector<std::string>()),
                              preset->secondaryMuscleGroups.value_or(std::vector<std::string>()),
                              preset->primaryStretchedMuscleGroups.value_or(std::vector<std::string>()),
                              preset->secondaryStretchedMuscleGroups.value_or(std::vector<std::string>())}};
    }

    /// The counts of the last 30 days; the kinds from firstKind to lastKind (0 to 3) go into the maps.
    void sum(int firstKind = 0, int lastKind = 3) const
    {
        const int64_t after = kStatisticsNow - 30 * kStatisticsDayMs;
        int64_t total = 0, exercises = 0;
        std::map<std::string, double> groups[4];
        std::unordered_map<std::string, int64_t> entryCounts, setCounts;
        for (const PlainEntry &entry : m_entries) {
            if (!entry.finishedAt || *entry.finishedAt <= after)
                continue;
            int64_t n = 0;
            for (const PlainSet &set : entry.sets)
                n += (set.reps.value_or(0) > 0 || set.hasTimestamp) && !set.autoFilled;
            if (n == 0)
                continue;
            const PlainPreset &preset = m_presets.at(entry.presetId);
            total += n;
            exercises += 1;
            entryCounts[entry.presetId] += 1;
            setCounts[entry.presetId] += n;
            for (int kind = firstKind; kind <= lastKind; ++kind) {
                const std::vector<std::string> &list = preset.lists[kind];
                for (const std::string &group : list) {
                    if (const auto found = m_synonyms.find(group); found != m_synonyms.end()) {
                        for (const std::string &synonym : found->second) {
                            // A trained list that names the specific group itself counts it on its own turn.
                            if (kind >= 2 || std::find(list.begin(), list.end(), synonym) == list.end())
                                groups[kind][synonym] += double(n);
                        }
                    }
                    groups[kind][group] += double(n);
                }
            }
        }
        benchmark::DoNotOptimize(total);
        benchmark::DoNotOptimize(exercises);
        benchmark::DoNotOptimize(groups);
        benchmark::DoNotOptimize(entryCounts);
        benchmark::DoNotOptimize(setCounts);
    }

private:
    struct PlainSet {
        std::optional<double> reps;
        bool hasTimestamp;
        bool autoFilled;
    };
    struct PlainEntry {
        std::string presetId;
        std::optional<int64_t> finishedAt;
        std::vector<PlainSet> sets;
    };
    struct PlainPreset {
        std::vector<std::string> lists[4];
    };
    std::vector<PlainEntry> m_entries;
    std::unordered_map<std::string, PlainPreset> m_presets;
    const std::unordered_map<std::string, std::vector<std::string>> m_synonyms{
        {"Chest", {"Upper Chest", "Lower Chest"}},
        {"Calf", {"Calf (Gastrocnemius)", "Calf (Soleus)"}},
        {"Shoulder External Rotators", {"External Rotators"}}};
};

void BM_CalculateData(benchmark::State &state)
{
    StatisticsHistory history;
    const PlainStatisticsSums plain(history);
    sideBySide(state, [&] { history.entries->calculateData(); }, [&] { plain.sum(); });
}
BENCHMARK(BM_CalculateData)->UseManualTime();

/// A state over 1,000 entries of 5 sets on three levels, loaded.
struct ChartData {
    test::EnglishRecordTexts texts;
    StatisticsPresetCache presets;
    std::vector<BaseExerciseWorkout> stored;
    std::unique_ptr<statistics::BaseExerciseStatisticsState> state;

    ChartData()
    {
        auto preset = StatisticsStateFixture::preset("p");
        std::vector<ValuePtr<Progression>> levels;
        for (const char *id : {"l0", "l1", "l2"})
            levels.push_back(ValuePtr<Progression>(Progression::fromJson({{"id", id}, {"name", id}})));
        preset->progressions = levels;
        for (int i = 0; i < 1000; ++i) {
            BaseExerciseWorkout entry = statisticsEntry("e" + std::to_string(i), "p", 5, 8 + i % 5, 40 + i % 7);
            entry.progressions = levels;
            entry.selectedProgressionId = "l" + std::to_string(i % 3);
            entry.workoutFinishedAt = kStatisticsNow - int64_t(i) * 3600'000;
            for (std::size_t s = 0; s < entry.sets.size(); ++s) {
                entry.sets[s].timestamp = *entry.workoutFinishedAt + int64_t(s);
                entry.sets[s].selectedProgressionId = entry.selectedProgressionId;
            }
            stored.push_back(std::move(entry));
        }
        statistics::BaseExerciseStatisticsState::Services s;
        s.signedInUid = [] { return std::optional<std::string>("me"); };
        s.nowMs = [] { return kStatisticsNow; };
        s.presets = &presets;
        s.fetchExerciseEntriesForPresetIdFinishedIn =
            [this](const std::string &, const std::string &, const statistics::BaseExerciseStatisticsState::FinishedSpan &span) {
                return QtFuture::makeReadyFuture(entriesFinishedIn(stored, span.after, span.until));
            };
        s.getPresetStatus = [](const std::string &, const std::string &) {
            return QtFuture::makeReadyFuture(std::optional<PresetStatusGroup>());
        };
        state = std::make_unique<statistics::BaseExerciseStatisticsState>(std::move(s), preset, "p", std::nullopt);
        drainEvents();
        state->setSelectedTimeFrameIndex(5);
        drainEvents();
    }
};

void BM_ChartPoints(benchmark::State &benchState, statistics::SetFilterOptions option)
{
    ChartData data;
    data.state->setSelectedFilterOption(option);
    // The same entries as plain arrays: each set with its reps, weight, unit, time and level id; the preset's
    // levels as two arrays of ids and names. The direct loop takes the same steps as the state: the sets with
    // a time and a value of the primary metric, the level's index and name by its id, the weight in the
    // display unit for means and sums, and a point that knows its set and entry.
    struct PlainSet {
        std::optional<double> reps;
        double weight;
        double rir;
        std::string unit;
        std::optional<int64_t> timestamp;
        std::string levelId;
    };
    struct PlainPoint {
        double reps;
        double weight;
        double oneRm;
        int64_t timestamp;
        std::optional<int> level;
        std::string levelName;
        const PlainSet *set;
        std::size_t entry;
    };
    std::vector<std::vector<PlainSet>> plain;
    for (const auto &entry : data.state->filteredEntries()) {
        std::vector<PlainSet> sets;
        for (const ExerciseSet &set : entry->sets)
            sets.push_back({set.reps, set.weight.value_or(0), double(set.rir()), set.weightUnit.value_or(""),
                            set.timestamp, set.selectedProgressionId.value_or("")});
        plain.push_back(std::move(sets));
    }
    const std::vector<std::string> levelIds{"l0", "l1", "l2"}, levelNames{"l0", "l1", "l2"};
    const std::string displayUnit = weightMetric();
    sideBySide(
        benchState, [&] { benchmark::DoNotOptimize(data.state->getChartDataPoints()); },
        [&] {
            std::vector<PlainPoint> points;
            std::vector<const PlainSet *> eligible;
            const auto levelOf = [&](const PlainSet &s) -> std::optional<int> {
                for (std::size_t i = 0; i < levelIds.size(); ++i)
                    if (levelIds[i] == s.levelId)
                        return int(i);
                return std::nullopt;
            };
            const auto oneRmOf = [](const PlainSet &s) {
                const double reps = s.reps.value_or(0) + s.rir;
                return s.weight > 0 && reps > 0 ? std::round(s.weight * (reps / 30 + 1) * 100) / 100 : 0.0;
            };
            const auto inDisplayUnit = [&](const PlainSet &s, double value) {
                return s.unit.empty() || s.unit == displayUnit ? value : value * 2.20462;
            };
            for (std::size_t e = 0; e < plain.size(); ++e) {
                const auto pointOf = [&](const PlainSet &s) {
                    const std::optional<int> level = levelOf(s);
                    return PlainPoint{s.reps.value_or(0), s.weight, oneRmOf(s), *s.timestamp, level,
                                      level ? levelNames[std::size_t(*level)] : std::string(), &s, e};
                };
                eligible.clear();
                for (const PlainSet &s : plain[e])
                    if (s.timestamp && s.reps)
                        eligible.push_back(&s);
                if (eligible.empty())
                    continue;
                switch (option) {
                case statistics::SetFilterOptions::ALL_SETS:
                    for (const PlainSet *s : eligible)
                        points.push_back(pointOf(*s));
                    break;
                case statistics::SetFilterOptions::FIRST_SET:
                    points.push_back(pointOf(*eligible.front()));
                    break;
                case statistics::SetFilterOptions::BEST_SETS: {
                    std::size_t best = 0;
                    for (std::size_t i = 1; i < eligible.size(); ++i)
                        if (*eligible[i]->reps > *eligible[best]->reps)
                            best = i;
                    points.push_back(pointOf(*eligible[best]));
                    break;
                }
                case statistics::SetFilterOptions::AVRG:
                case statistics::SetFilterOptions::TOTAL: {
                    PlainPoint sum = pointOf(*eligible.front());
                    sum.reps = sum.weight = sum.oneRm = 0;
                    sum.set = nullptr;
                    int levels = 0;
                    for (const PlainSet *s : eligible) {
                        sum.reps += s->reps.value_or(0);
                        sum.weight += inDisplayUnit(*s, s->weight);
                        sum.oneRm += inDisplayUnit(*s, oneRmOf(*s));
                        levels += levelOf(*s).value_or(0);
                    }
                    const double n = double(eligible.size());
                    if (option == statistics::SetFilterOptions::AVRG) {
                        sum.reps /= n;
                        sum.weight /= n;
                        sum.oneRm /= n;
                    }
                    sum.level = int(levels / n);
                    points.push_back(std::move(sum));
                    break;
                }
                }
            }
            std::stable_sort(points.begin(), points.end(),
                             [](const PlainPoint &a, const PlainPoint &b) { return a.timestamp > b.timestamp; });
            benchmark::DoNotOptimize(points);
        });
}
BENCHMARK_CAPTURE(BM_ChartPoints, AllSets, statistics::SetFilterOptions::ALL_SETS)->UseManualTime();
BENCHMARK_CAPTURE(BM_ChartPoints, FirstSet, statistics::SetFilterOptions::FIRST_SET)->UseManualTime();
BENCHMARK_CAPTURE(BM_ChartPoints, BestSet, statistics::SetFilterOptions::BEST_SETS)->UseManualTime();
BENCHMARK_CAPTURE(BM_ChartPoints, Average, statistics::SetFilterOptions::AVRG)->UseManualTime();
BENCHMARK_CAPTURE(BM_ChartPoints, Total, statistics::SetFilterOptions::TOTAL)->UseManualTime();

void BM_ChartPaint(benchmark::State &state)
{
    ChartData data;
    data.state->setSelectedFilterOption(statistics::SetFilterOptions::FIRST_SET);
    statistics::BaseExerciseChartModel model;
    model.setPoints(data.state->getChartDataPoints(), statistics::AxisMetric::REPS, statistics::AxisMetric::WEIGHT,
                    kStatisticsNow);
    statistics::BaseExerciseChart chart;
    chart.setSize({1000, 400});
    chart.setModel(&model);
    // The change has eased in: the line is drawn where it stays.
    QImage image(1000, 400, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter settle(&image);
        chart.paint(&settle);
    }
    const QRectF area = statistics::BaseExerciseChartModel::plotArea(1000, 400);
    QPolygonF line;
    for (const auto &spot : model.primarySpots())
        line << statistics::BaseExerciseChartModel::place(spot, *model.primaryScale(), area);
    sideBySide(
        state,
        [&] {
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            chart.paint(&painter);
        },
        [&] {
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(Qt::blue, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPolyline(line);
        });
}
BENCHMARK(BM_ChartPaint)->UseManualTime();

void BM_HeatMapFilterChange(benchmark::State &state)
{
    // The heat map over the same history: a filter change counts again, the card rebuilds and both figures
    // build their frames, which are then drawn into an image.
    StatisticsHistory history;
    const PlainStatisticsSums plain(history);
    std::shared_ptr<statistics::ExerciseEntriesState> entries(history.entries.get(),
                                                              [](statistics::ExerciseEntriesState *) {});
    statistics::MuscleGroupHeatMapViewModel card(entries, &history.fixture.presets, {});
    QObject::connect(entries.get(), &statistics::ExerciseEntriesState::changed, &card,
                     &statistics::MuscleGroupHeatMapViewModel::rebuild);
    const QVariantMap row = statistics::MuscleGroupHeatMapViewModel::figureLayout(400, false);
    const QSizeF front(row.value("slotWidth").toDouble(), row.value("frontHeight").toDouble());
    const QSizeF back(row.value("slotWidth").toDouble(), row.value("backHeight").toDouble());
    statistics::AnatomyPainter frontFigure, backFigure;
    frontFigure.setFigure(anatomy::AnatomyFigure::MaleFront);
    frontFigure.setSize(front);
    backFigure.setFigure(anatomy::AnatomyFigure::MaleBack);
    backFigure.setSize(back);
    card.attach(&frontFigure);
    card.attach(&backFigure);
    QImage image(int(front.width()), int(std::max(front.height(), back.height())), QImage::Format_ARGB32_Premultiplied);
    const std::pair<anatomy::AnatomyFigure::Value, QSizeF> figures[] = {{anatomy::AnatomyFigure::MaleFront, front},
                                                                        {anatomy::AnatomyFigure::MaleBack, back}};
    int turn = 0;
    sideBySide(
        state,
        [&] {
            card.chooseFilter(++turn % 3);
            for (statistics::AnatomyPainter *figure : {&frontFigure, &backFigure}) {
                QPainter painter(&image);
                figure->paint(&painter);
            }
        },
        [&] {
            // The filter's kinds only: all, trained (0 and 1) or stretched (2 and 3).
            const int kind = turn % 3;
            plain.sum(kind == 2 ? 2 : 0, kind == 1 ? 1 : 3);
            for (const auto &[figure, size] : figures) {
                const anatomy::FigureGeometry &geometry = anatomy::figureGeometry(figure);
                QPainter painter(&image);
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setPen(Qt::NoPen);
                painter.setBrush(QColor(0x3B, 0x3B, 0x3B));
                painter.drawPath(anatomy::figurePath(geometry.body, size));
                painter.drawPath(anatomy::figurePath(geometry.head, size));
                painter.setBrush(QColor(0xFF, 0x40, 0x81));
                for (const anatomy::FigureRegion &region : geometry.regions)
                    painter.drawPath(anatomy::figurePath(region.commands, size));
            }
        });
}
BENCHMARK(BM_HeatMapFilterChange)->UseManualTime();

} // namespace

int main(int argc, char **argv)
{
    return movara::bench::runGuiBenchmarks(argc, argv);
}
