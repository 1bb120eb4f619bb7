#include "components/content-cards/goal-journey-preview.view-model.h"

#include "components/content-cards/content-links.singleton.h"
#include "components/content-cards/variant-json.h"
#include "i18n/translations.generated.h"

#include <algorithm>
#include <cmath>

namespace movara {

namespace {

GoalJourney journeyOf(const QVariant &value)
{
    const Json json = jsonOfVariant(value);
    return json.is_object() ? GoalJourney::fromJson(json) : GoalJourney{};
}

bool hasSteps(const GoalJourney &journey) { return journey.exercises && !journey.exercises->empty(); }

} // namespace

JourneyStepProgress JourneyStepProgress::of(const GoalJourneyItem &item)
{
    JourneyStepProgress progress;
    progress.value = item.current.value_or(0.0);
    progress.completed = progress.value >= 1.0;
    // The whole part: a step at 99.9 % is not yet at 100.
    progress.percent = QString::number(static_cast<int64_t>(std::floor(progress.value * 100.0))) + QStringLiteral("%");
    if (item.minReps) {
        const int64_t sets = item.numberOfConsecutiveSetsForProgress.value_or(1);
        progress.rule = (sets >= 2 ? QString::number(sets) + QStringLiteral("x") : QString()) +
                        QString::number(*item.minReps);
    }
    return progress;
}

QString goalJourneyTitle(const GoalJourney &journey)
{
    if (journey.name)
        return QString::fromStdString(*journey.name);
    if (journey.id)
        return QString::fromStdString(*journey.id);
    return currentTree().program()->goalJourneyPreview()->nameMissing();
}

std::vector<size_t> journeyPageOrder(const std::vector<GoalJourney> &journeys)
{
    // Built directly: the comparison this order was first described by looks at one side of each pair only,
    // which no sort may be given.
    std::vector<size_t> goals;
    std::vector<size_t> others;
    for (size_t i = 0; i < journeys.size(); ++i) {
        if (!hasSteps(journeys[i]))
            continue;
        (journeys[i].isGoal.value_or(false) ? goals : others).push_back(i);
    }
    std::vector<size_t> order(goals.rbegin(), goals.rend());
    order.insert(order.end(), others.begin(), others.end());
    return order;
}

std::vector<size_t> journeyListShown(const std::vector<GoalJourney> &journeys)
{
    std::vector<size_t> goals;
    std::vector<size_t> others;
    for (size_t i = 0; i < journeys.size(); ++i)
        (journeys[i].isGoal.value_or(false) ? goals : others).push_back(i);
    goals.insert(goals.end(), others.begin(), others.end());
    // The places are counted before the empty journeys drop out: they are not refilled.
    goals.resize(std::min(goals.size(), kJourneyListLength));
    std::erase_if(goals, [&](size_t index) { return !hasSteps(journeys[index]); });
    return goals;
}

void GoalJourneyPreviewViewModel::setJourney(const QVariantMap &journey)
{
    m_journeyMap = journey;
    m_journey = journeyOf(journey);
    m_items.clear();
    if (hasSteps(m_journey))
        m_items = m_journey.currentItems().value_or(std::vector<GoalJourneyItem>{});
    emit changed();
}

QString GoalJourneyPreviewViewModel::title() const { return goalJourneyTitle(m_journey); }

QVariantList GoalJourneyPreviewViewModel::rows() const
{
    QVariantList rows;
    for (const auto &item : m_items) {
        const JourneyStepProgress progress = JourneyStepProgress::of(item);
        const bool alternatives = item.type == "ALTERNATIVES_EXERCISE";
        rows.append(QVariantMap{{"name", QString::fromStdString(item.name.value_or("-"))},
                                {"thumbnail", QString::fromStdString(item.thumbnailAnimation().value_or(""))},
                                {"tappable", !alternatives},
                                {"showsTutorIcon", !alternatives},
                                {"value", progress.value},
                                {"completed", progress.completed},
                                {"percent", progress.percent},
                                {"rule", progress.rule}});
    }
    return rows;
}

void GoalJourneyPreviewViewModel::openFullJourney() const { ContentLinks::current().openGoalJourney(m_journey); }

void GoalJourneyPreviewViewModel::openStep(int row) const
{
    if (row < 0 || row >= static_cast<int>(m_items.size()) || m_items[row].type == "ALTERNATIVES_EXERCISE")
        return;
    ContentLinks::current().openJourneyStep(m_items[row]);
}

void GoalJourneyProgressesListViewModel::setJourneys(const QVariantList &journeys)
{
    m_journeys = journeys;
    std::vector<GoalJourney> parsed;
    for (const auto &journey : journeys)
        parsed.push_back(journeyOf(journey));
    // The cards take the maps as given.
    m_shown.clear();
    for (const size_t index : journeyPageOrder(parsed))
        m_shown.append(journeys[static_cast<qsizetype>(index)]);
    emit changed();
}

void GoalJourneyListViewModel::setJourneys(const QVariantList &journeys)
{
    m_journeys = journeys;
    std::vector<GoalJourney> parsed;
    for (const auto &journey : journeys)
        parsed.push_back(journeyOf(journey));
    m_shown.clear();
    for (const size_t index : journeyListShown(parsed))
        m_shown.append(journeys[static_cast<qsizetype>(index)]);
    emit changed();
}

void GoalJourneyListViewModel::openAll() const
{
    std::vector<GoalJourney> journeys;
    for (const auto &journey : m_journeys)
        journeys.push_back(journeyOf(journey));
    ContentLinks::current().openGoalJourneyProgresses(journeys);
}

} // namespace movara
