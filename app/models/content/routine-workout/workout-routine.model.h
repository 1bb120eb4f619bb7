#pragma once

#include "models/content/routine-workout/content.h"
#include "models/content/routine-workout/follow-along/course-type.model.h"
#include "models/content/routine-workout/follow-along/equipment-detail.model.h"
#include "models/content/routine-workout/follow-along/workout-chapter.model.h"
#include "models/content/routine-workout/follow-along/workout-overlay.model.h"
#include "models/content/routine-workout/follow-along/workout-video.model.h"
#include "models/content/routine-workout/workout-type.h"
#include "models/json.h"
#include "models/localization-map.model.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// What routines and workouts share: identity and texts, owner and visibility, program placement, media,
/// generation flags, free-form data and the follow-along descriptors.
class WorkoutRoutine : public Content {
public:
    std::optional<std::string> exerciseStatusGroupId;
    /// Seconds; totalDuration stores its result here.
    std::optional<int64_t> calculatedDuration;
    std::optional<std::string> programId;
    std::optional<std::string> phaseId;
    std::optional<double> programVersion;
    std::optional<std::string> programName;
    std::optional<std::string> thumbnailUrl;
    std::optional<std::string> thumbnailType;
    std::optional<std::string> mediaUrl;
    std::optional<std::string> mediaType;
    std::optional<std::string> originalCreatorUid;
    std::optional<std::string> originalId;
    std::optional<std::string> creatorUsername;
    std::optional<bool> dynamicVolume;
    std::optional<std::string> nameAbbreviation;
    std::optional<bool> isGeneratedRoutine;
    std::optional<bool> disableRepInput;
    std::optional<std::string> locale;
    std::optional<int64_t> editedAt;
    std::optional<bool> userEdited;
    std::optional<int64_t> rounds;
    std::optional<bool> useExerciseWeights;
    std::optional<bool> isStandaloneWorkoutGenerator;
    std::optional<Json> data;
    std::optional<bool> isAdjustable;
    std::optional<bool> isAiGenerated;
    std::optional<bool> isOffDay;

    std::string id;
    /// The stored name; localizedName() is what views show and the writer writes.
    std::string name;
    std::optional<LocalizationMap> nameLocalized;
    std::optional<std::string> subtitle;
    std::optional<LocalizationMap> subtitleLocalized;
    std::optional<std::string> description;
    std::optional<LocalizationMap> descriptionLocalized;
    std::optional<std::string> descriptionMarkdown;
    std::optional<LocalizationMap> descriptionMarkdownLocalized;
    std::optional<int64_t> createdAt;
    std::optional<int64_t> minFeatureVersion;
    std::optional<std::string> availability;
    std::optional<std::string> creatorUid;
    /// A set: no duplicates, first-seen order.
    std::optional<std::vector<std::string>> assignedUserIds;
    std::optional<bool> unlisted;
    std::optional<std::string> organizationId;

    std::optional<WorkoutVideo> workoutVideo;
    std::optional<std::vector<WorkoutChapter>> chapters;
    std::optional<std::vector<WorkoutOverlay>> overlays;
    std::optional<int64_t> difficulty;
    std::optional<std::vector<EquipmentDetail>> equipmentDetails;
    std::optional<CourseType> courseType;
    std::optional<std::vector<std::string>> relatedRoutineIds;

    WorkoutType workoutType = WorkoutType::SETS_AND_REPS;

    /// Not part of the JSON: the placeholder shown while the content loads.
    bool isSkeleton = false;

    const std::string &getId() const override { return id; }
    std::string getName() const override { return localizedName(); }
    std::optional<std::string> getDescription() const override { return localizedDescription(); }

    /// Each the current language's text of its map, else the stored text.
    std::string localizedName() const;
    std::optional<std::string> localizedSubtitle() const;
    std::optional<std::string> localizedDescription() const;
    std::optional<std::string> localizedDescriptionMarkdown() const;

protected:
    /// The keys that readWorkoutRoutineFields and writeWorkoutRoutineFields handle, in written order.
    static const json::FieldTable<WorkoutRoutine> kWorkoutRoutineFields;
    void readWorkoutRoutineFields(const Json &j);
    void writeWorkoutRoutineFields(Json &j) const;
    /// Identity, texts, owner and visibility; "id" and "name" are required. The writer writes the localized
    /// texts under the plain keys and "unlisted" always.
    void readContentFields(const Json &j);
    void writeContentFields(Json &j) const;
    /// The keys that readFollowAlongFields and writeFollowAlongFields handle, in written order.
    static const json::FieldTable<WorkoutRoutine> kFollowAlongFields;
    void readFollowAlongFields(const Json &j);
    void writeFollowAlongFields(Json &j) const;
};

} // namespace movara
