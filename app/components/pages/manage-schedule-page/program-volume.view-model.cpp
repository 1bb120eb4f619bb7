#include "components/pages/manage-schedule-page/program-volume.view-model.h"

#include "blocs/program-page.state.h"
#include "components/shared/interactive-anatomy-view/anatomy-view.state.h"
#include "components/shared/interactive-anatomy-view/routine-anatomy-view.component.h"
#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "utils/future-start.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QPromise>
#include <QThreadPool>
#include <QVariantMap>

#include <set>

namespace movara {

namespace {

QFuture<MuscleGroupVolumes> sumsOnThreadPool(std::function<MuscleGroupVolumes()> work)
{
    auto promise = startedPromise<MuscleGroupVolumes>();
    QThreadPool::globalInstance()->start([promise, work = std::move(work)] {
        try {
            promise->addResult(work());
        } catch (...) {
            promise->setException(std::current_exception());
        }
        promise->finish();
    });
    return promise->future();
}

std::shared_ptr<const anatomy::MuscleGroupVolume> sharedVolume(const std::map<std::string, double> &volume)
{
    return std::make_shared<const anatomy::MuscleGroupVolume>(volume);
}

bool holdsSomeVolume(const MuscleGroupVolumes &volume)
{
    for (const auto &kind : volume.byKind)
        if (!kind.empty())
            return true;
    return false;
}

std::vector<VolumePhaseDays> volumePhaseDays(const std::vector<SchedulePhase> *phases)
{
    std::vector<VolumePhaseDays> days;
    if (!phases)
        return days;
    for (const SchedulePhase &phase : *phases) {
        VolumePhaseDays entry{phase.id, {}};
        for (const ScheduleEntry &day : phase.schedule)
            entry.routineIds.push_back(day.routineId);
        days.push_back(std::move(entry));
    }
    return days;
}

} // namespace

ProgramVolumeViewModel::ProgramVolumeViewModel(ProgramPageState &state, Source source, Services services,
                                               QObject *parent)
    : MuscleGroupSheetHost(parent), m_state(state), m_source(source), m_services(std::move(services))
{
    if (!m_services.runSums)
        m_services.runSums = sumsOnThreadPool;
    connect(&m_state, &ProgramPageState::changed, this, &ProgramVolumeViewModel::build);
    build();
}

ProgramVolumeViewModel::~ProgramVolumeViewModel() = default;

void ProgramVolumeViewModel::takeInitialSelection()
{
    // Taken once the page holds a schedule: the state may still be loading it when the page is made.
    const SchedulePtr schedule = m_state.schedule();
    if (m_initialised || !schedule)
        return;
    m_initialised = true;
    const auto *phases = schedule->workingPhases();
    if (phases && phases->size() == 1) {
        m_choice.phaseSelection = phases->front().id.value_or("");
        m_singlePhase = true;
    }
}

void ProgramVolumeViewModel::build()
{
    takeInitialSelection();
    if (m_source == Source::abilities) {
        m_volume.reset();
        const SchedulePtr schedule = m_state.schedule();
        const auto *phases = schedule ? schedule->workingPhases() : nullptr;
        const bool configured = phases && !phases->empty() && phases->front().abilityConfig &&
                                phases->front().abilityConfig->categories &&
                                !phases->front().abilityConfig->categories->empty();
        if (configured)
            m_volume = m_state.getMuscleGroupVolume(m_choice.phaseSelection, m_choice.volumeMode);
    } else {
        const bool reorderMode = m_state.isReorderMode();
        const bool reorderChanged = m_lastReorderMode != reorderMode;
        m_lastReorderMode = reorderMode;
        if (!m_state.routinesLoaded() || reorderChanged)
            loadVolume();
    }
    rebuildMap();
}

void ProgramVolumeViewModel::rebuildMap()
{
    m_hasVolume = m_volume && holdsSomeVolume(*m_volume);
    const MuscleGroupVolumes shown = m_volume.value_or(MuscleGroupVolumes{});
    auto *previous = m_anatomyState.data();
    m_anatomyState = new anatomy::AnatomyViewState(
        [this](const std::optional<std::string> &group, anatomy::AnatomyViewState &state) {
            if (m_source == Source::abilities) {
                onSelect(group, state);
                return;
            }
            state.setSelectedMuscleGroup(group);
            state.notifyListeners();
        },
        sharedVolume(shown.of(MuscleGroupKind::primary)), sharedVolume(shown.of(MuscleGroupKind::primaryStretched)),
        sharedVolume(shown.of(MuscleGroupKind::secondary)), sharedVolume(shown.of(MuscleGroupKind::secondaryStretched)),
        this);
    emit changed();
    if (previous)
        previous->deleteLater();
}

void ProgramVolumeViewModel::loadVolume()
{
    const int load = m_loads.start();
    const ProgramVolumeChoice choice = m_choice;
    auto phases = volumePhaseDays(m_state.displayedPhases());
    whenDone(
        this, m_state.getAllRoutines(),
        [this, load, choice, phases = std::move(phases)](const std::map<std::string, RoutinePtr> &routines) {
            if (!m_loads.isLatest(load))
                return;
            // The routines are the page's own objects: they are read here, only the sums leave the thread.
            RoutineMusclesById muscles;
            for (const auto &[id, routine] : routines)
                if (routine)
                    muscles[id] = routineExerciseMuscles(*routine);
            whenDone(
                this,
                m_services.runSums([phases, choice, muscles = std::move(muscles)] {
                    return routineMuscleGroupVolume(phases, choice, muscles);
                }),
                [this, load](const MuscleGroupVolumes &volume) {
                    // An older selection that settles late would otherwise replace the newer one.
                    if (!m_loads.isLatest(load))
                        return;
                    m_volume = volume;
                    rebuildMap();
                },
                [](const std::exception &error) { log().warning(std::string("Program volume: ") + error.what()); });
        },
        [](const std::exception &error) { log().warning(std::string("Program volume routines: ") + error.what()); });
}

QVariantList ProgramVolumeViewModel::phaseOptions() const
{
    QVariantList options;
    options.append(QVariantMap{{"value", QString::fromLatin1(ProgramVolumeChoice::kProgram)},
                               {"label", currentTree().app()->programVolumePreview()->entireProgram()}});
    const SchedulePtr schedule = m_state.schedule();
    const std::vector<SchedulePhase> *phases =
        m_source == Source::routines ? m_state.displayedPhases() : (schedule ? schedule->workingPhases() : nullptr);
    if (phases)
        for (const SchedulePhase &phase : *phases)
            options.append(QVariantMap{{"value", QString::fromStdString(phase.id.value_or(""))},
                                       {"label", QString::fromStdString(phase.title.value_or(""))}});
    return options;
}

int ProgramVolumeViewModel::phaseIndex() const
{
    return selectedPhaseIn(phaseOptions());
}

int ProgramVolumeViewModel::selectedPhaseIn(const QVariantList &options) const
{
    if (!m_choice.phaseSelection)
        return -1;
    for (int i = 0; i < options.size(); ++i)
        if (options[i].toMap().value("value").toString().toStdString() == *m_choice.phaseSelection)
            return i;
    return -1;
}

QVariant ProgramVolumeViewModel::phaseValue() const
{
    return phaseIndex() >= 0 ? QVariant(QString::fromStdString(*m_choice.phaseSelection)) : QVariant();
}

QString ProgramVolumeViewModel::phaseText() const
{
    const QVariantList options = phaseOptions();
    const int index = selectedPhaseIn(options);
    return index >= 0 ? options[index].toMap().value("label").toString() : QString();
}

QString ProgramVolumeViewModel::modeValue() const
{
    return QString::fromLatin1(m_choice.isWeekly() ? ProgramVolumeChoice::kWeekly : ProgramVolumeChoice::kEntire);
}

QString ProgramVolumeViewModel::modeText() const
{
    const auto *texts = currentTree().app()->programVolumePreview();
    return m_choice.isWeekly() ? texts->weeklyVolume() : texts->entireVolume();
}

QVariantList ProgramVolumeViewModel::modeOptions()
{
    const auto *texts = currentTree().app()->programVolumePreview();
    return {QVariantMap{{"value", QString::fromLatin1(ProgramVolumeChoice::kEntire)}, {"label", texts->entireVolume()}},
            QVariantMap{{"value", QString::fromLatin1(ProgramVolumeChoice::kWeekly)}, {"label", texts->weeklyVolume()}}};
}

std::optional<std::string> ProgramVolumeViewModel::weeklyPhase() const
{
    if (m_source == Source::routines) {
        const auto *phases = m_state.displayedPhases();
        if (!phases || phases->empty())
            return std::nullopt;
        return phases->front().id.value_or("");
    }
    const SchedulePtr schedule = m_state.schedule();
    const SchedulePhase *current = schedule ? schedule->currentPhase() : nullptr;
    if (!current)
        return std::nullopt;
    return current->id.value_or("");
}

void ProgramVolumeViewModel::selectVolumeMode(const QString &mode)
{
    if (mode.isEmpty())
        return;
    m_choice = m_choice.withVolumeMode(mode.toStdString(), weeklyPhase());
    if (m_source == Source::routines)
        loadVolume();
    build();
}

void ProgramVolumeViewModel::selectPhase(const QString &phase)
{
    m_choice = m_choice.withPhaseSelection(phase.toStdString());
    if (m_source == Source::routines)
        loadVolume();
    build();
}

MuscleGroupSheetLook ProgramVolumeViewModel::sheetLook(const std::optional<std::string> &muscleGroup)
{
    const int sheet = m_sheets.start();
    m_sheetPresets.clear();
    m_sheetPresetsLoaded = false;
    // Without details the sheet opens empty: not even "No exercises included".
    MuscleGroupSheetLook empty;
    empty.noExercises = false;
    if (!muscleGroup)
        return empty;
    const auto details = m_state.getDetailsForMuscleGroup(*muscleGroup, m_choice.phaseSelection, m_choice.volumeMode);
    if (!details)
        return empty;
    loadSheetPresets(*details, *muscleGroup, sheet);
    return detailsLook(*details, *muscleGroup);
}

void ProgramVolumeViewModel::loadSheetPresets(const MuscleGroupDetails &details, const std::string &muscleGroup,
                                              int sheet)
{
    std::vector<std::string> ids;
    std::set<std::string> seen;
    for (const auto &kind : details.exercises)
        for (const MuscleGroupExerciseEntry &entry : kind)
            for (const std::string &id : entry.presetIds)
                if (seen.insert(id).second)
                    ids.push_back(id);
    if (ids.empty() || !m_services.getPreset)
        return;
    auto remaining = std::make_shared<size_t>(ids.size());
    for (const std::string &id : ids) {
        whenDone(
            this, failedOnThrow([&] { return m_services.getPreset(id); }),
            [this, id, sheet, remaining, details, muscleGroup](const std::shared_ptr<ExercisePreset> &preset) {
                if (!m_sheets.isLatest(sheet))
                    return;
                if (preset)
                    m_sheetPresets[id] = preset;
                if (--*remaining > 0)
                    return;
                m_sheetPresetsLoaded = true;
                updateSheet(detailsLook(details, muscleGroup));
            },
            [this, sheet](const std::exception &error) {
                // The rows keep their placeholders.
                if (m_sheets.isLatest(sheet))
                    log().warning(std::string("Muscle group exercises: ") + error.what());
            });
    }
}

MuscleGroupSheetLook ProgramVolumeViewModel::detailsLook(const MuscleGroupDetails &details,
                                                         const std::string &muscleGroup) const
{
    const auto *texts = currentTree().app()->programVolumePreview();
    MuscleGroupSheetLook look;
    look.muscleGroup = QString::fromStdString(muscleGroup);
    look.displayName = muscleGroupDisplayName(muscleGroup);
    look.noExercises = true;
    for (size_t kind = 0; kind < kMuscleGroupKinds.size(); ++kind) {
        const int64_t volume = details.volumes[kind];
        if (volume > 0)
            look.noExercises = false;
        if (details.exercises[kind].empty() || volume <= 0)
            continue;
        MuscleGroupSheetSectionLook section;
        section.heading = MuscleGroupSheetLook::sectionHeading(kind, volume);
        for (const MuscleGroupExerciseEntry &entry : details.exercises[kind]) {
            if (entry.presetIds.empty() || entry.volume <= 0)
                continue;
            const QString line = QString::number(entry.volume) + QLatin1Char(' ') +
                                 (m_choice.isWeekly() ? texts->setsPerWeek() : texts->sets()) + QLatin1Char(' ') +
                                 texts->from() + QLatin1Char(' ') +
                                 QString::fromStdString(entry.ability.name.value_or(""));
            std::set<std::string> seen;
            for (const std::string &id : entry.presetIds) {
                if (!seen.insert(id).second)
                    continue;
                const auto found = m_sheetPresets.find(id);
                const ExercisePreset *preset = found == m_sheetPresets.end() ? nullptr : found->second.get();
                if (m_sheetPresetsLoaded && !preset)
                    continue;
                TrainedExerciseLook row;
                row.name = preset ? QString::fromStdString(preset->localizedName()) : QString();
                row.setsText = line;
                row.previewUrl = trainedExercisePreviewUrl(preset ? preset->thumbnailAnimation() : std::nullopt);
                section.exercises.append(QVariant::fromValue(row));
            }
        }
        look.sections.append(QVariant::fromValue(section));
    }
    return look;
}

} // namespace movara
