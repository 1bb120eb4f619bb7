#include "components/pages/base-exercise-statisitcs-page/base-exercise-statistics-page.view-model.h"

#include "components/pages/statistics-page/preset-statistics-rows.list-model.h"
#include "components/shared/exercises/exercise-handle.h"
#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-status/personal-records.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "utils/utils.h"

#include <QDateTime>
#include <QVariantMap>

#include <algorithm>
#include <array>

namespace movara::statistics {

namespace {

constexpr std::array<AxisMetric, 4> kAxisChoices{AxisMetric::REPS, AxisMetric::ONE_RM, AxisMetric::WEIGHT,
                                                 AxisMetric::PROGRESSION_INDEX};

const TranslationsStatisticsBaseExerciseStatisticsPageEn &pageTexts()
{
    return *Texts::instance().statistics()->baseExerciseStatisticsPage();
}

QString localDateTime(int64_t epochMs, const QString &format)
{
    return QDateTime::fromMSecsSinceEpoch(epochMs).toLocalTime().toString(format);
}

} // namespace

BaseExerciseStatisticsPageViewModel::BaseExerciseStatisticsPageViewModel(std::unique_ptr<BaseExerciseStatisticsState> state,
                                                                         Services services, QObject *parent)
    : QObject(parent), m_state(std::move(state)), m_services(std::move(services)),
      m_chart(new BaseExerciseChartModel(this)), m_distribution(new ProgressionDistributionModel(this)),
      m_records(new PersonalRecordOverviewModel(this)),
      m_recordingsPreview(new ExerciseRecordingGridViewModel([this] { return m_state->getExerciseRecordings(); }, true,
                                                             m_services.recordingGrid, this)),
      m_summaryActions(new ExerciseSummaryActions(this)), m_entryCards(new ExerciseEntryCards(this))
{
    m_summaryActions->setRouter(m_services.router);
    if (const std::optional<std::string> uid = m_services.signedInUid ? m_services.signedInUid() : std::nullopt)
        m_summaryActions->setUserId(QString::fromStdString(*uid));
    connect(m_state.get(), &BaseExerciseStatisticsState::changed, this, &BaseExerciseStatisticsPageViewModel::refresh);
    refresh();
}

BaseExerciseStatisticsPageViewModel::~BaseExerciseStatisticsPageViewModel() = default;

void BaseExerciseStatisticsPageViewModel::showAllRecordings()
{
    if (m_allRecordings)
        return;
    m_allRecordings = new ExerciseRecordingGridViewModel([this] { return m_state->getExerciseRecordings(); }, false,
                                                         m_services.recordingGrid, this);
    emit changed();
}

void BaseExerciseStatisticsPageViewModel::refresh()
{
    m_recordingsPreview->rebuild();
    if (m_allRecordings)
        m_allRecordings->rebuild();
    m_chart->setPoints(m_state->getChartDataPoints(), m_state->primaryAxisMetric(), m_state->secondaryAxisMetric(),
                       m_services.nowMs());
    m_distribution->setPoints(m_state->getProgressionDistributionData());
    const auto &group = m_state->presetStatusGroup();
    m_records->setRecords(m_state->preset().get(),
                          group && group->personalRecords ? &*group->personalRecords : nullptr);
    showEntryCards();
    emit changed();
}

ExerciseEntryCards::Card BaseExerciseStatisticsPageViewModel::cardOf(std::size_t index) const
{
    BaseExerciseWorkout &entry = *m_state->filteredEntries()[index];
    const std::string presetName = m_state->preset() ? m_state->preset()->name : std::string();
    const Progression *level = entry.getSelectedProgression();
    const std::string levelName = level ? level->name : entry.name;
    const int64_t date = entry.workoutFinishedAt ? *entry.workoutFinishedAt
                         : !entry.sets.empty() && entry.sets.front().timestamp ? *entry.sets.front().timestamp
                                                                                : 0;
    return {m_state->entryKeys()[index], QString::fromStdString(entry.workoutName.value_or("")),
            levelName != presetName ? QString::fromStdString(levelName) : QString(),
            relativeDateLabel(date, m_services.nowMs()),
            QVariant::fromValue(ExerciseHandle::log(ValuePtr<ExerciseWorkout>(entry)))};
}

void BaseExerciseStatisticsPageViewModel::showEntryCards()
{
    const std::vector<uint64_t> &keys = m_state->entryKeys();
    const std::size_t shown = std::min(keys.size(), std::size_t(m_shownCards));
    // The cards run newest first, the reverse of the entries; a key is fresh at every filtering, so the first
    // card's key tells whether the cards are still those of the entries.
    const auto entryOfCard = [&keys](std::size_t card) { return keys.size() - 1 - card; };
    const bool current = m_entryCards->count() > 0 && m_entryCards->count() <= int(keys.size()) &&
                         m_entryCards->keyAt(0) == keys.back();
    std::vector<ExerciseEntryCards::Card> cards;
    for (std::size_t card = current ? std::size_t(m_entryCards->count()) : 0; card < shown; ++card)
        cards.push_back(cardOf(entryOfCard(card)));
    if (current)
        m_entryCards->append(std::move(cards));
    else if (!cards.empty() || m_entryCards->count() > 0)
        m_entryCards->replace(std::move(cards));
}

QString BaseExerciseStatisticsPageViewModel::title() const
{
    if (m_state->preset() && !m_state->preset()->name.empty())
        return QString::fromStdString(m_state->preset()->localizedName());
    return pageTexts().title();
}

QString BaseExerciseStatisticsPageViewModel::thumbnailUrl() const
{
    return m_state->preset() ? PresetStatisticsRows::thumbnailUrlOf(*m_state->preset()) : QString();
}

QString BaseExerciseStatisticsPageViewModel::thumbnailType() const
{
    return m_state->preset() ? PresetStatisticsRows::mediaTypeOf(*m_state->preset()) : QStringLiteral("image");
}

QString BaseExerciseStatisticsPageViewModel::retryText() const
{
    return Texts::instance().app()->general()->retry();
}

QString BaseExerciseStatisticsPageViewModel::summaryText() const
{
    const auto &texts = *Texts::instance().statistics()->presetStatistics();
    return texts.sets(double(m_state->numSets())) + QStringLiteral(", ") +
           texts.exerciseEntries(double(m_state->filteredEntries().size()));
}

QStringList BaseExerciseStatisticsPageViewModel::improvementTexts() const
{
    const std::string id = m_state->presetId();
    QStringList texts;
    if (const auto oneRm = m_state->myCalculateOneRmImprovements(id))
        texts.push_back(*oneRm);
    if (const auto reps = m_state->myCalculateRepsImprovements(id))
        texts.push_back(*reps);
    return texts;
}

QString BaseExerciseStatisticsPageViewModel::progressionButtonText() const
{
    const std::size_t selected = m_state->selectedProgressionIds() ? m_state->selectedProgressionIds()->size() : 0;
    if (selected == m_state->progressionIds().size())
        return pageTexts().progressionSelectionButtonText()->all();
    return pageTexts().progressionSelectionButtonText()->count(double(selected));
}

QVariantList BaseExerciseStatisticsPageViewModel::progressionChoices() const
{
    QVariantList choices;
    const auto &preset = m_state->preset();
    for (const std::string &key : m_state->progressionIds().keys()) {
        std::string label = key;
        if (preset && preset->progressions) {
            for (const auto &progression : *preset->progressions) {
                if (progression && progression->id == key) {
                    label = progression->name;
                    break;
                }
            }
        }
        choices.push_back(QVariantMap{
            {QStringLiteral("key"), QString::fromStdString(key)},
            {QStringLiteral("label"), QString::fromStdString(label)},
            {QStringLiteral("checked"), m_state->selectedProgressionIds() && m_state->selectedProgressionIds()->contains(key)}});
    }
    return choices;
}

QString BaseExerciseStatisticsPageViewModel::legendName(AxisMetric metric)
{
    switch (metric) {
    case AxisMetric::REPS:
        return pageTexts().axisMetricRepsPerSecond();
    case AxisMetric::ONE_RM:
        return pageTexts().axisMetricOneRm();
    case AxisMetric::WEIGHT:
        return pageTexts().axisMetricWeight();
    case AxisMetric::DISTANCE:
        return pageTexts().axisMetricDistance();
    case AxisMetric::PROGRESSION_INDEX:
        return pageTexts().axisMetricProgressionIndex();
    }
    return {};
}

QStringList BaseExerciseStatisticsPageViewModel::axisChoices() const
{
    return {pageTexts().axisMetricReps(), pageTexts().axisMetricOneRm(), pageTexts().axisMetricWeight(),
            pageTexts().axisMetricProgressionIndex()};
}

int BaseExerciseStatisticsPageViewModel::primaryAxisChoice() const
{
    const auto found = std::find(kAxisChoices.begin(), kAxisChoices.end(), m_state->primaryAxisMetric());
    return found == kAxisChoices.end() ? -1 : int(found - kAxisChoices.begin());
}

int BaseExerciseStatisticsPageViewModel::secondaryAxisChoice() const
{
    const auto found = std::find(kAxisChoices.begin(), kAxisChoices.end(), m_state->secondaryAxisMetric());
    return found == kAxisChoices.end() ? -1 : int(found - kAxisChoices.begin());
}

QStringList BaseExerciseStatisticsPageViewModel::filterChoices() const
{
    return {pageTexts().allSets(), pageTexts().firstSet(), pageTexts().filterOptionBestSet(),
            pageTexts().filterOptionAverage(), pageTexts().filterOptionTotal()};
}

QVariantMap BaseExerciseStatisticsPageViewModel::selectedSetCard() const
{
    const auto &point = m_state->selectedSet();
    if (!point)
        return {};
    BaseExerciseWorkout &entry = *point->entry;
    const std::optional<std::string> unit = point->set ? point->set->weightUnit : std::nullopt;
    const QString first = QString::fromStdString(
        setSummaryText(point->reps, entry.getMetric(), entry.isWeightedExercise(), unit, point->weight));
    QString oneRm;
    if (point->oneRm) {
        const double shown = point->set ? convertWeightForDisplay(unit, *point->oneRm) : *point->oneRm;
        oneRm = QStringLiteral(" (") + QString::fromStdString(doubleToStringWithoutUnnecessaryDecimal(shown)) +
                QString::fromStdString(weightMetric()) + QStringLiteral(" 1RM)");
    }
    QString side;
    if (point->set && point->set->isLeft.value_or(false) != point->set->isRight.value_or(false))
        side = QStringLiteral(" - ") +
               (point->set->isLeft.value_or(false) ? pageTexts().unilateralSideLeft() : pageTexts().unilateralSideRight());
    QString level;
    if (point->progressionName)
        level = QString::fromStdString(*point->progressionName);
    else if (const Progression *selected = entry.getSelectedProgression())
        level = QString::fromStdString(selected->name);
    return {{QStringLiteral("repsAndWeight"), first},
            {QStringLiteral("oneRm"), oneRm},
            {QStringLiteral("side"), side},
            {QStringLiteral("progression"), level},
            {QStringLiteral("date"), localDateTime(point->timestamp, QStringLiteral("dd.MM.yyyy HH:mm"))}};
}

bool BaseExerciseStatisticsPageViewModel::showsDistribution() const
{
    const auto &preset = m_state->preset();
    return preset && preset->progressions && !preset->progressions->empty();
}

QString BaseExerciseStatisticsPageViewModel::relativeDateLabel(int64_t dateMs, int64_t nowMs)
{
    const QDateTime date = QDateTime::fromMSecsSinceEpoch(dateMs).toLocalTime();
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(nowMs).toLocalTime();
    const int64_t days = date.date().daysTo(now.date());
    const QString time = date.toString(QStringLiteral("HH:mm"));
    if (days == 0)
        return pageTexts().todayAt(time);
    if (days == 1)
        return pageTexts().yesterdayAt(time);
    if (days >= 2 && days <= 6)
        return pageTexts().daysAgo(int(days));
    if (days >= 7 && days <= 27) {
        const int64_t weeks = days / 7;
        return weeks == 1 ? pageTexts().oneWeekAgo() : pageTexts().weeksAgo(int(weeks));
    }
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

bool BaseExerciseStatisticsPageViewModel::stacksFilters(double windowWidth) const
{
    return m_state->progressionIds().size() > 1 && windowWidth < kNarrowWidth;
}

void BaseExerciseStatisticsPageViewModel::retry()
{
    m_state->load();
}

void BaseExerciseStatisticsPageViewModel::openTutor()
{
    if (m_state->preset() && m_services.openTutor)
        m_services.openTutor(m_state->presetId());
}

void BaseExerciseStatisticsPageViewModel::toggleProgression(const QString &key)
{
    m_state->selectPresetId(key.toStdString());
}

void BaseExerciseStatisticsPageViewModel::chooseTimeFrame(int index)
{
    if (index >= 0)
        m_state->setSelectedTimeFrameIndex(index);
}

void BaseExerciseStatisticsPageViewModel::chooseAxis(int choice, bool isPrimary)
{
    if (choice >= 0 && choice < int(kAxisChoices.size()))
        m_state->setSelectedAxisMetric(kAxisChoices[std::size_t(choice)], isPrimary);
}

void BaseExerciseStatisticsPageViewModel::chooseFilter(int choice)
{
    if (choice >= 0 && choice <= int(SetFilterOptions::TOTAL))
        m_state->setSelectedFilterOption(SetFilterOptions(choice));
}

void BaseExerciseStatisticsPageViewModel::selectPoint(int index)
{
    const auto &points = m_chart->points();
    if (index < 0 || index >= int(points.size()))
        return;
    m_state->setSelectedSet(points[std::size_t(index)]);
    // The selected set's card is there to be scrolled to.
    if (const int card = selectedEntryCard(); card >= m_shownCards) {
        m_shownCards = card + 1;
        showEntryCards();
        emit changed();
    }
}

bool BaseExerciseStatisticsPageViewModel::hasMoreEntries() const
{
    return m_state->filteredEntries().size() > std::size_t(m_shownCards);
}

void BaseExerciseStatisticsPageViewModel::reachedEnd(bool atEnd)
{
    if (!atEnd || !hasMoreEntries())
        return;
    m_shownCards += kEntriesPage;
    showEntryCards();
    emit changed();
}

int BaseExerciseStatisticsPageViewModel::selectedEntryCard() const
{
    const auto &point = m_state->selectedSet();
    if (!point)
        return -1;
    const auto &entries = m_state->filteredEntries();
    const auto found = std::find(entries.begin(), entries.end(), point->entry);
    if (found == entries.end())
        return -1;
    // The cards run newest first, the reverse of the entries.
    return int(entries.size() - 1 - std::size_t(found - entries.begin()));
}

void BaseExerciseStatisticsPageViewModel::openEntry(int card)
{
    const auto &entries = m_state->filteredEntries();
    if (card < 0 || card >= int(entries.size()) || !m_services.openWorkoutLog)
        return;
    const auto &entry = entries[entries.size() - 1 - std::size_t(card)];
    if (entry->workoutThreadId)
        m_services.openWorkoutLog(*entry->workoutThreadId);
}

} // namespace movara::statistics
