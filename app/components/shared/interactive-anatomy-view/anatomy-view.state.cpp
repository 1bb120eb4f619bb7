#include "components/shared/interactive-anatomy-view/anatomy-view.state.h"

#include "models/unique-id.h"
#include "utils/values.h"

#include <algorithm>
#include <set>

namespace movara::anatomy {

namespace {

const SharedMuscleGroupVolume &anatomyStateEmptyVolume()
{
    static const SharedMuscleGroupVolume empty = std::make_shared<const MuscleGroupVolume>();
    return empty;
}

SharedMuscleGroupVolume anatomyStateVolumeOrEmpty(SharedMuscleGroupVolume volume)
{
    return volume ? std::move(volume) : anatomyStateEmptyVolume();
}

} // namespace

bool countsUnder(TrainedStretchedFilter::Value filter, VolumeKind kind)
{
    const bool stretched = kind == VolumeKind::primaryStretched || kind == VolumeKind::secondaryStretched;
    switch (filter) {
    case TrainedStretchedFilter::ALL:
        return true;
    case TrainedStretchedFilter::TRAINED:
        return !stretched;
    case TrainedStretchedFilter::STRETCHED:
        return stretched;
    }
    return true;
}

std::vector<std::string> getCorrectMuscleGroupList(const std::vector<std::string> &muscleGroups)
{
    std::vector<std::string> result = muscleGroups;
    const auto holds = [&result](const std::string &name) {
        return std::find(result.begin(), result.end(), name) != result.end();
    };
    for (const std::string &entry : muscleGroups)
        for (const auto &[general, specifics] : MuscleGroupValues::synonymMuscleGroups()) {
            if (general != entry)
                continue;
            for (const std::string &specific : specifics)
                if (!holds(specific))
                    result.push_back(specific);
        }
    return result;
}

AnatomyViewState::AnatomyViewState(OnSelect onSelect, SharedMuscleGroupVolume primaryMuscleGroupVolume,
                                   SharedMuscleGroupVolume primaryStretchedMuscleGroupVolume,
                                   SharedMuscleGroupVolume secondaryMuscleGroupVolume,
                                   SharedMuscleGroupVolume secondaryStretchedMuscleGroupVolume, Options options,
                                   QObject *parent)
    : QObject(parent),
      m_onSelect(std::move(onSelect)),
      m_primary(anatomyStateVolumeOrEmpty(std::move(primaryMuscleGroupVolume))),
      m_primaryStretched(anatomyStateVolumeOrEmpty(std::move(primaryStretchedMuscleGroupVolume))),
      m_secondary(anatomyStateVolumeOrEmpty(std::move(secondaryMuscleGroupVolume))),
      m_secondaryStretched(anatomyStateVolumeOrEmpty(std::move(secondaryStretchedMuscleGroupVolume))),
      m_options(options),
      m_key(QString::fromStdString(generateUniqueId()))
{
}

const MuscleGroupVolume &AnatomyViewState::volumeMap(VolumeKind kind) const
{
    switch (kind) {
    case VolumeKind::primary:
        return *m_primary;
    case VolumeKind::primaryStretched:
        return *m_primaryStretched;
    case VolumeKind::secondary:
        return *m_secondary;
    case VolumeKind::secondaryStretched:
        return *m_secondaryStretched;
    }
    return *m_primary;
}

bool AnatomyViewState::hasTrainedAndStretchedVolumes() const
{
    return (!m_primary->empty() || !m_secondary->empty()) && (!m_primaryStretched->empty() || !m_secondaryStretched->empty());
}

void AnatomyViewState::setTrainedStretchedFilter(TrainedStretchedFilter::Value filter)
{
    m_filter = filter;
    emit changed();
}

std::optional<double> AnatomyViewState::volumeUnderFilter(VolumeKind kind, const std::string &muscleGroup) const
{
    if (!countsUnder(m_filter, kind))
        return std::nullopt;
    const MuscleGroupVolume &volumes = volumeMap(kind);
    const auto found = volumes.find(muscleGroup);
    if (found == volumes.end())
        return std::nullopt;
    return found->second;
}

std::vector<std::string> AnatomyViewState::muscleGroups() const
{
    std::set<std::string> names;
    for (const SharedMuscleGroupVolume *volumes : {&m_primary, &m_primaryStretched, &m_secondary, &m_secondaryStretched})
        for (const auto &[name, sets] : **volumes)
            names.insert(name);
    return {names.begin(), names.end()};
}

void AnatomyViewState::select(const QVariant &muscleGroup)
{
    std::optional<std::string> name;
    if (muscleGroup.isValid() && !muscleGroup.isNull() && !muscleGroup.toString().isEmpty())
        name = muscleGroup.toString().toStdString();
    if (m_onSelect)
        m_onSelect(name, *this);
}

QString AnatomyViewState::selectedMuscleGroupText() const
{
    return m_selectedMuscleGroup ? QString::fromStdString(*m_selectedMuscleGroup) : QString();
}

} // namespace movara::anatomy
