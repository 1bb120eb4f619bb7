#include "components/pages/statistics-page/muscle-group-heat-map.view-model.h"

#include "components/pages/statistics-page/anatomy-painter.h"
#include "components/shared/interactive-anatomy-view/interactive-anatomy-layout.h"
#include "components/shared/interactive-anatomy-view/muscle-group-sheet.look.h"
#include "i18n/locale-settings.h"
#include "i18n/translations.generated.h"

#include <algorithm>

namespace movara::statistics {

namespace {

constexpr std::array<TrainedStretchedFilter, 3> kFilters{TrainedStretchedFilter::ALL, TrainedStretchedFilter::TRAINED,
                                                         TrainedStretchedFilter::STRETCHED};

} // namespace

MuscleGroupHeatMapViewModel::MuscleGroupHeatMapViewModel(std::shared_ptr<ExerciseEntriesState> state,
                                                         PresetCache *presets,
                                                         PresetStatisticsRows::OpenStatistics openStatistics,
                                                         QObject *parent)
    : QObject(parent), m_state(std::move(state))
{
    // The texts are read anew in the language just chosen.
    connect(&LocaleSettings::instance(), &LocaleSettings::currentTreeChanged, this, &MuscleGroupHeatMapViewModel::changed);
    // A row of the sheet opens its page over the tab: the sheet goes first, or it would stay over that page.
    const PresetStatisticsRows::OpenStatistics openFromSheet =
        [this, openStatistics](const std::string &presetId, std::shared_ptr<const ExercisePreset> preset,
                               const std::optional<std::string> &uid) {
            emit sheetDismissRequested();
            if (openStatistics)
                openStatistics(presetId, std::move(preset), uid);
        };
    for (PresetStatisticsRows *&rows : m_rows)
        rows = new PresetStatisticsRows(presets, openFromSheet, this);
}

MuscleGroupHeatMapViewModel::~MuscleGroupHeatMapViewModel()
{
    // A figure may outlive the card in a view being torn down: it must not read the state any more.
    for (const QPointer<AnatomyPainter> &painter : std::as_const(m_painters)) {
        if (painter) {
            painter->setOnMuscleTap({});
            painter->setSource(nullptr);
        }
    }
}

QString MuscleGroupHeatMapViewModel::title() const
{
    return Texts::instance().statistics()->muscleGroupHeatmap()->title();
}

QString MuscleGroupHeatMapViewModel::summaryText() const
{
    const auto &texts = *Texts::instance().statistics()->muscleGroupHeatmap();
    // Spoken as one line with the frame: "… 40 sets in the last 1 Month", and "… 40 sets " for "All".
    return texts.workouts(double(m_state->workoutCount().value_or(0))) + QStringLiteral(", ") +
           texts.exercises(double(m_state->exerciseCount().value_or(0))) + QStringLiteral(", ") +
           texts.sets(double(m_state->totalSets().value_or(0))) + u' ' + m_state->selectedTimeFrameText();
}

QStringList MuscleGroupHeatMapViewModel::timeFrameLabels() const
{
    return m_state->timeFrameLabels();
}

int MuscleGroupHeatMapViewModel::selectedTimeFrameIndex() const
{
    return m_state->selectedTimeFrameIndex();
}

QStringList MuscleGroupHeatMapViewModel::legendLabels()
{
    const auto &program = *Texts::instance().program();
    return {program.primarilyTrained(), program.secondarilyTrained(), program.primarilyStretched(),
            program.secondarilyStretched()};
}

QStringList MuscleGroupHeatMapViewModel::filterLabels()
{
    const auto &texts = *Texts::instance().statistics()->muscleGroupHeatmap();
    return {texts.filterAll(), texts.filterTrained(), texts.filterStretched()};
}

int MuscleGroupHeatMapViewModel::filterIndex() const
{
    return int(m_state->trainedStretchedFilter());
}

void MuscleGroupHeatMapViewModel::setFemale(bool female)
{
    if (female == m_female)
        return;
    m_female = female;
    emit femaleChanged();
}

QString MuscleGroupHeatMapViewModel::selectedMuscleGroupName() const
{
    return m_hasSelection ? muscleGroupDisplayName(m_group.toStdString()) : QString();
}

QVariantList MuscleGroupHeatMapViewModel::sheetBlocks() const
{
    QVariantList blocks;
    if (!m_hasSelection)
        return blocks;
    for (int kind = 0; kind < 4; ++kind) {
        if (m_rows.at(std::size_t(kind))->count() == 0)
            continue;
        blocks.append(QVariantMap{{QStringLiteral("kind"), kind},
                                  {QStringLiteral("text"), m_blockTexts.at(std::size_t(kind))},
                                  {QStringLiteral("rows"), QVariant::fromValue<QObject *>(m_rows.at(std::size_t(kind)))}});
    }
    return blocks;
}

QVariantMap MuscleGroupHeatMapViewModel::figureLayout(double availableWidth, bool female)
{
    const anatomy::FigureRowLayout row = anatomy::figureRowLayout(availableWidth, female);
    return {{QStringLiteral("hasFigures"), row.hasFigures},
            {QStringLiteral("slotWidth"), row.slotWidth},
            {QStringLiteral("frontHeight"), row.front.height()},
            {QStringLiteral("backHeight"), row.back.height()},
            {QStringLiteral("height"), row.height},
            {QStringLiteral("frontFigure"), int(anatomy::frontFigure(female))},
            {QStringLiteral("backFigure"), int(anatomy::backFigure(female))}};
}

void MuscleGroupHeatMapViewModel::chooseTimeFrame(int index)
{
    if (index < 0)
        return;
    m_state->setSelectedTimeFrameIndex(index);
    rebuild();
}

void MuscleGroupHeatMapViewModel::chooseFilter(int index)
{
    if (index < 0 || index >= int(kFilters.size()) || index == filterIndex())
        return;
    m_state->setTrainedStretchedFilter(kFilters.at(std::size_t(index)));
}

void MuscleGroupHeatMapViewModel::chooseFilterAt(double share)
{
    if (!(share >= 0 && share <= 1))
        return;
    // The right end itself belongs to the last segment.
    chooseFilter(std::min(int(share * double(kFilters.size())), int(kFilters.size()) - 1));
}

void MuscleGroupHeatMapViewModel::attach(AnatomyPainter *painter)
{
    if (!painter || m_painters.contains(painter))
        return;
    m_painters.append(painter);
    painter->setOnMuscleTap([this](int regionId, const std::optional<std::string> &muscleGroup) {
        onMuscleTap(regionId, muscleGroup);
    });
    painter->setSource(m_state.get());
}

void MuscleGroupHeatMapViewModel::onMuscleTap(int regionId, const std::optional<std::string> &muscleGroup)
{
    if (!muscleGroup)
        return;
    m_selectedRegion = regionId;
    m_state->selectMuscleGroup(muscleGroup);
    readSelection();
    repaintFigures();
    emit sheetRequested();
}

void MuscleGroupHeatMapViewModel::sheetClosed()
{
    if (!m_selectedRegion)
        return;
    m_selectedRegion.reset();
    m_state->selectMuscleGroup(std::nullopt);
    readSelection();
    repaintFigures();
}

void MuscleGroupHeatMapViewModel::rebuild()
{
    readSelection();
    repaintFigures();
    emit changed();
}

QString MuscleGroupHeatMapViewModel::timePhrase() const
{
    const std::optional<QString> description = m_state->selectedTimeFrameDescription();
    return description ? u' ' + Texts::instance().statistics()->inTheLast() + u' ' + *description : QString();
}

void MuscleGroupHeatMapViewModel::readSelection()
{
    const std::optional<HeatMapMuscleGroupData> &data = m_state->selectedMuscleGroupData();
    m_hasSelection = data.has_value();
    m_group = data ? QString::fromStdString(data->muscleGroup) : QString();
    m_notTrainedText.clear();
    for (std::size_t kind = 0; kind < m_rows.size(); ++kind)
        m_blockTexts.at(kind).clear();
    if (!data) {
        for (PresetStatisticsRows *rows : m_rows)
            rows->setRows({}, *m_state);
        emit selectionChanged();
        return;
    }
    const auto &texts = *Texts::instance().statistics();
    const QString phrase = timePhrase();
    const std::array<int64_t, 4> sets{data->primarySets, data->secondarySets, data->primaryStretchedSets,
                                      data->secondaryStretchedSets};
    const std::array<const OrderedIds *, 4> ids{&data->primaryPresetIds, &data->secondaryPresetIds,
                                                &data->primaryStretchedPresetIds, &data->secondaryStretchedPresetIds};
    const std::array<QString, 4> counts{texts.trainedSets(double(sets[0])), texts.secondaryTrainedSets(double(sets[1])),
                                        texts.stretchedSets(double(sets[2])),
                                        texts.secondaryStretchedSets(double(sets[3]))};
    for (std::size_t kind = 0; kind < m_rows.size(); ++kind) {
        m_blockTexts.at(kind) = counts.at(kind) + phrase + u' ' + texts.withFollowingExercises();
        m_rows.at(kind)->setRows(PresetStatisticsRows::inputsFor(*m_state, ids.at(kind)->ids()), *m_state);
    }
    if (sets[0] == 0 && sets[1] == 0 && sets[2] == 0 && sets[3] == 0)
        m_notTrainedText = texts.notTrained() + phrase;
    emit selectionChanged();
}

void MuscleGroupHeatMapViewModel::repaintFigures()
{
    m_painters.removeAll(nullptr);
    for (const QPointer<AnatomyPainter> &painter : std::as_const(m_painters))
        painter->repaint();
}

} // namespace movara::statistics
