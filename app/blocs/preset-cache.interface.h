#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"

#include <QFuture>

#include <memory>
#include <string>
#include <vector>

namespace movara {

/// The process-wide catalogue of exercise presets as the helpers that apply a preset see it: the cached
/// preset, loaded on demand. The cached objects are shared with every reader.
class PresetCache {
public:
    virtual ~PresetCache() = default;
    /// The cached preset, else the one being fetched, else fetched now; none when it does not exist.
    virtual QFuture<std::shared_ptr<ExercisePreset>> getPreset(const std::string &id) = 0;
    /// getPreset of each id, in the order given; a cache that can read several presets in one request asks for
    /// those it has to fetch together.
    virtual std::vector<QFuture<std::shared_ptr<ExercisePreset>>> getPresets(const std::vector<std::string> &ids)
    {
        std::vector<QFuture<std::shared_ptr<ExercisePreset>>> presets;
        presets.reserve(ids.size());
        for (const std::string &id : ids)
            presets.push_back(getPreset(id));
        return presets;
    }
    /// The cached preset or none, without fetching.
    virtual std::shared_ptr<ExercisePreset> getCachedPreset(const std::string &id) const = 0;
};

} // namespace movara
