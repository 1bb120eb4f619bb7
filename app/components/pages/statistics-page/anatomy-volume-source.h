#pragma once

#include "components/shared/interactive-anatomy-view/anatomy-view.state.h"

#include <optional>
#include <string>

namespace movara::statistics {

/// What the statistics figures read of the statistics state: the completed sets per muscle group in four
/// kinds (the state empties the kinds its own filter leaves out) and the selected muscle group.
class AnatomyVolumeSource {
public:
    virtual ~AnatomyVolumeSource() = default;
    virtual const anatomy::MuscleGroupVolume &primaryMuscleGroupSets() const = 0;
    virtual const anatomy::MuscleGroupVolume &secondaryMuscleGroupSets() const = 0;
    virtual const anatomy::MuscleGroupVolume &primaryStretchedMuscleGroupSets() const = 0;
    virtual const anatomy::MuscleGroupVolume &secondaryStretchedMuscleGroupSets() const = 0;
    virtual std::optional<std::string> selectedMuscleGroup() const = 0;
};

} // namespace movara::statistics
