#include "components/pages/routine-page/routine-exercises/set-prescription-overview.h"

#include "models/services/model-services.h"

#include <algorithm>

namespace movara {

namespace {

QString overviewText(std::string_view key)
{
    return QString::fromStdString(services::text(key));
}

QString overviewJoined(const std::optional<std::string> &value, const std::optional<std::string> &metric)
{
    return QString::fromStdString(value.value_or("")) + QLatin1Char(' ') + QString::fromStdString(metric.value_or(""));
}

} // namespace

QString setPrescriptionRest(int64_t rest)
{
    if (rest < 0)
        return overviewText("routine.restAsNeeded");
    return QStringLiteral("%1:%2").arg(rest / 60, 2, 10, QLatin1Char('0')).arg(rest % 60, 2, 10, QLatin1Char('0'));
}

std::optional<SetPrescriptionOverview> SetPrescriptionOverview::of(BaseExerciseRoutine &exercise)
{
    const ExerciseBehavior general = exercise.getBehavior();
    if (!general.setSpecifics)
        return std::nullopt;
    const auto &entries = *general.setSpecifics;
    const bool onlyWarmups =
        std::all_of(entries.begin(), entries.end(), [](const ExerciseBehavior &entry) { return entry.isWarmup == true; });
    if (onlyWarmups || !general.hasSetSpecifics())
        return std::nullopt;

    SetPrescriptionOverview overview;
    overview.setsLabel = QString::fromStdString(services::text("routine.sets", {{"n", "0"}})).toUpper();
    if (general.hasSetSpecificRepRange())
        overview.labels.append(overviewText("routine.repRange").toUpper());
    if (general.hasSetSpecificIntensity())
        overview.labels.append(overviewText("routine.intensity").toUpper());
    if (general.hasSetSpecificGoals())
        overview.labels.append(overviewText("routine.goals").toUpper());
    if (general.hasSetSpecificRest())
        overview.labels.append(overviewText("routine.rest").toUpper());

    std::vector<ExerciseBehavior> perSet;
    for (int64_t index = 0; index < exercise.sets.value_or(0); ++index)
        perSet.push_back(exercise.getBehavior(index));
    const auto any = [&perSet](auto has) { return std::any_of(perSet.begin(), perSet.end(), has); };
    const bool repRangeCells = any([](const ExerciseBehavior &b) { return b.repRange.has_value(); });
    const bool intensityCells = any([](const ExerciseBehavior &b) { return b.intensity.has_value(); });
    const bool goalCells = any([](const ExerciseBehavior &b) { return b.goal.has_value(); });
    const bool restCells = any([](const ExerciseBehavior &b) { return b.rest.has_value(); });

    for (size_t index = 0; index < perSet.size(); ++index) {
        const ExerciseBehavior &set = perSet[index];
        Row row{static_cast<int>(index), {}};
        if (repRangeCells)
            // A range without its metric shows the range alone rather than a dangling space.
            row.cells.append(!set.repRange ? QString()
                             : set.repRangeMetric && !set.repRangeMetric->empty() ? overviewJoined(set.repRange, set.repRangeMetric)
                                                                                  : QString::fromStdString(*set.repRange));
        if (intensityCells)
            row.cells.append(set.intensity ? overviewJoined(set.intensity, set.intensityMetric)
                                           : overviewJoined(general.intensity, general.intensityMetric));
        if (goalCells)
            row.cells.append(!set.goal ? QString()
                                       : QString::number(*set.goal) + QLatin1Char(' ') +
                                             overviewText(set.useRepGoal == true ? "routine.reps" : "routine.sec"));
        if (restCells)
            row.cells.append(set.rest ? setPrescriptionRest(*set.rest) : QString());
        overview.rows.push_back(std::move(row));
    }
    return overview;
}

} // namespace movara
