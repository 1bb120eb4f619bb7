#pragma once

#include "models/content/program/program-equipment.model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-behavior.model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-identity.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-timings.model.h"
#include "models/content/routine-workout/exercises/exercise-meta/rep-tracking-config.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/common-mistake.model.h"
#include "models/file-attachment.model.h"
#include "models/json.h"
#include "models/localization-map.model.h"
#include "models/tutor.model.h"
#include "models/value-ptr.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class Progression;

using NestedEquipment = std::vector<std::vector<std::string>>;

/// A text as the database stores it and as a reader showed it in the reader's language.
struct StoredText {
    std::optional<std::string> stored;
    std::optional<std::string> shown;

    /// What a save writes for the current text: the stored one while the shown one is unchanged, so that
    /// saving in one language never makes that language's text everyone's; an edited text as it is.
    std::optional<std::string> toSave(const std::optional<std::string> &current) const
    {
        return current == shown ? stored : current;
    }
};

/// The stored base texts of a preset whose reader put the current language's texts in their place.
struct StoredPresetTexts {
    StoredText name;
    StoredText formCues;
    StoredText audioName;
    StoredText audioFormCues;
};

/// A catalogue exercise: names and texts per language, media, the flags that shape how it is performed,
/// prescription defaults, equipment, muscles, levels and access. The base record of every exercise kind.
class ExercisePreset : public virtual ExerciseIdentity {
public:
    /// The preview of a placeholder exercise.
    static constexpr const char *kDefaultPreviewImageUrl = "https://movara.app/assets/images/jump.webp";

    ExercisePreset();
    ExercisePreset(const ExercisePreset &);
    ExercisePreset(ExercisePreset &&) noexcept;
    ExercisePreset &operator=(const ExercisePreset &);
    ExercisePreset &operator=(ExercisePreset &&) noexcept;
    virtual ~ExercisePreset();

    std::optional<std::string> parentPresetId;
    std::optional<std::string> presetId;
    std::optional<std::vector<LocalizationMap>> tagsLocalized;
    std::optional<bool> isWeighted;
    std::optional<bool> enableBandAssisted;
    std::optional<bool> isBilateral;
    std::optional<bool> isStatic;
    std::optional<bool> isPushing;
    std::optional<bool> isShortRange;
    std::optional<bool> isActive;
    std::optional<bool> isMobility;
    std::optional<ExerciseTimings> exerciseTimings;
    std::optional<ExerciseBehavior> behavior;
    std::optional<std::vector<ExerciseBehavior>> warmupSetBehaviors;
    std::optional<LocalizationMap> noteLocalized;
    std::optional<std::vector<CommonMistake>> commonMistakes;
    std::optional<LocalizationMap> formCuesLocalized;
    std::optional<LocalizationMap> instructionsLocalized;
    std::optional<std::string> previewUrl;
    std::optional<std::string> thumbnailUrl;
    std::optional<std::string> previewType;
    std::optional<FileAttachment> attachment;
    std::optional<std::string> audioName;
    std::optional<std::string> audioFormCues;
    std::optional<std::string> audioAnnouncement;
    /// The lecture that teaches the exercise.
    std::optional<Tutor> tutor;
    std::optional<bool> hasTutor;
    std::optional<LocalizationMap> guideMdLocalized;
    std::optional<bool> hasGuide;
    /// Easiest first.
    std::optional<std::vector<ValuePtr<Progression>>> progressions;
    std::optional<int64_t> progressionCount;
    std::optional<bool> isProgression = false;
    std::optional<std::string> progressionScheme;
    std::optional<LocalizationMap> descriptionLocalized;
    std::optional<std::vector<std::string>> equipment;
    std::optional<std::vector<std::string>> optionalEquipment;
    std::optional<NestedEquipment> requireEquipmentNew;
    std::optional<NestedEquipment> optionalEquipmentNew;
    std::optional<std::vector<std::string>> muscleGroups;
    std::optional<std::vector<std::string>> secondaryMuscleGroups;
    std::optional<std::vector<std::string>> primaryStretchedMuscleGroups;
    std::optional<std::vector<std::string>> secondaryStretchedMuscleGroups;
    std::optional<std::vector<std::string>> abilities;
    std::optional<std::string> mainAbility;
    std::optional<std::vector<std::string>> relatedPresetIds;
    std::optional<bool> isDefault;
    std::optional<bool> shouldUploadPreview;
    std::optional<std::string> createdBy;
    std::optional<std::string> availability;
    /// A set: no duplicates, first-seen order.
    std::optional<std::vector<std::string>> assignedUserIds;
    std::optional<RepTrackingConfig> repTrackingConfig;
    std::optional<ProgramEquipment> equipmentSuggestions;
    std::optional<bool> evolutionUnlocked;
    std::optional<bool> evolutionCurrent;
    std::optional<bool> evolutionOutdated;
    std::optional<std::map<std::string, double>> bodyweightStrengthRatios;
    std::optional<bool> requiresEquipment;
    std::optional<bool> isProvisional;
    std::optional<bool> isAiGenerated;
    /// The plain texts; the localised getters below pick the current language's text.
    std::optional<std::string> note;
    std::optional<std::string> formCues;
    std::optional<std::string> instructions;
    std::optional<std::string> guideMd;
    std::optional<std::string> description;
    std::optional<std::vector<std::string>> tags;

    /// Not part of the JSON: the placeholder shown while the real preset loads.
    bool isSkeleton = false;
    /// Not part of the JSON: the base texts behind name, formCues, audioName and audioFormCues when they were
    /// read in another language; none when those fields are the stored texts themselves.
    std::optional<StoredPresetTexts> storedTexts;

    /// Reads the preset and moves legacy preview fields into an attachment. "id" and "name" are required.
    static ExercisePreset fromJson(const Json &j);
    virtual Json toJson() const;

    static ExercisePreset skeleton();
    static ExercisePreset empty(const std::string &createdBy);

    virtual std::string localizedName() const;
    virtual std::optional<std::string> localizedNote() const;
    std::optional<std::string> localizedFormCues() const;
    std::optional<std::string> localizedInstructions() const;
    std::optional<std::string> localizedGuideMd() const;
    virtual std::optional<std::string> localizedDescription() const;
    std::optional<std::vector<std::string>> localizedTags() const;

    /// The address of the animated preview image.
    std::optional<std::string> thumbnailAnimation() const;
    void migrateToNewAttachment();

    bool isDistanceMetric() const;
    std::string getMetric() const;
    std::string getMetricFull() const;
    std::optional<double> getBodyweightRatio(bool isFemale, const std::string &experienceLevel) const;
    std::optional<std::string> correctedAbility() const;
    std::optional<std::string> firstFormCuesProgressions() const;
    bool hasAccess() const;
    bool hasEditAccess() const;

    /// Nested equipment is stored as a list whose elements are lists or "#"-joined texts.
    static std::optional<NestedEquipment> nestedEquipmentFromJson(const Json &j, std::string_view key);
    static Json nestedEquipmentToJson(const NestedEquipment &value);

    /// The preset's keys in written order.
    static const json::FieldTable<ExercisePreset> &presetFields();
};

} // namespace movara
