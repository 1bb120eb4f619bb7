#include "blocs/content-helpers.h"

#include "api/storage.h"
#include "blocs/preset-cache.interface.h"
#include "models/content/routine-workout/exercises/exercise-routine/alternatives-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/superset-exercise-routine.model.h"
#include "models/unique-id.h"
#include "utils/debug-print.h"
#include "utils/when-done.h"

#include <QPromise>

#include <algorithm>

namespace movara::content {

namespace {

/// Uploads a copy of the attachment and gives the uploaded copy; the caller's record is written afterwards, so
/// a failure leaves it as it was.
QFuture<FileAttachment> contentUpload(const FileAttachment &attachment, const Progress &onProgress)
{
    auto uploading = std::make_shared<FileAttachment>(attachment);
    return media::uploadAttachmentFileBunnyCDN(uploading, media::UploadOptions{std::nullopt, onProgress, false, std::nullopt})
        .then(continuationAnchor(), [uploading]() { return *uploading; });
}

void contentFlatten(ExerciseRoutine &exercise, std::vector<BaseExerciseRoutine *> &out)
{
    if (auto *single = dynamic_cast<BaseExerciseRoutine *>(&exercise)) {
        out.push_back(single);
    } else if (auto *superset = dynamic_cast<SupersetExerciseRoutine *>(&exercise)) {
        for (const auto &member : superset->exercises)
            contentFlatten(*member, out);
    } else if (auto *alternatives = dynamic_cast<AlternativesExerciseRoutine *>(&exercise)) {
        for (const auto &member : alternatives->exercises)
            contentFlatten(*member, out);
    }
}

bool applyPresetHasTimings(const Json &presetJson)
{
    const auto timings = presetJson.find("exerciseTimings");
    return timings != presetJson.end() && timings->is_object() && !timings->empty();
}

/// The preset's JSON as it goes over a slot: without its id, which the slot keeps.
Json applyPresetJson(const ExercisePreset &preset)
{
    Json presetJson = preset.toJson();
    presetJson.erase("id");
    return presetJson;
}

/// The slot's own timings win field by field; the preset fills the others. An empty map counts as none, so
/// it never wipes the slot's timings.
void applyPresetMergeTimings(Json &presetJson, const std::optional<ExerciseTimings> &own)
{
    if (!own)
        return;
    if (!applyPresetHasTimings(presetJson)) {
        presetJson.erase("exerciseTimings");
        return;
    }
    ExerciseTimings merged = ExerciseTimings::fromJson(presetJson["exerciseTimings"]);
    for (auto field : {&ExerciseTimings::holdDown, &ExerciseTimings::positives, &ExerciseTimings::hold, &ExerciseTimings::negatives,
                       &ExerciseTimings::rest, &ExerciseTimings::lastRest, &ExerciseTimings::bilateralRest})
        if ((*own).*field)
            merged.*field = (*own).*field;
    presetJson["exerciseTimings"] = merged.toJson();
}

template <typename Exercise> Exercise applyPresetRead(Json exerciseJson, const Json &presetJson, const ExercisePreset &preset)
{
    for (const auto &[key, value] : presetJson.items())
        exerciseJson[key] = value;
    Exercise applied = Exercise::fromJson(exerciseJson);
    applied.baseExerciseFieldMigration();
    applied.migrateToNewAttachment();
    applied.isCustomPresetExercise = false;
    applied.presetId = preset.id;
    // The behaviour in force is the selected level's (filled from the exercise) or the exercise's own; the
    // migration above made sure one exists.
    ExercisePreset &inForce = applied.getPreset();
    if (inForce.behavior)
        inForce.behavior->repRangeMetric = preset.isStatic == true ? "TM" : "Reps";
    return applied;
}

template <typename Exercise> Exercise applyPresetMerged(const Exercise &exercise, const ExercisePreset &preset)
{
    Json presetJson = applyPresetJson(preset);
    if (!presetJson.contains("progressions"))
        presetJson["progressions"] = Json();
    applyPresetMergeTimings(presetJson, exercise.exerciseTimings);
    Exercise applied = applyPresetRead<Exercise>(exercise.toJson(), presetJson, preset);
    if constexpr (std::is_same_v<Exercise, BaseExerciseWorkout>) {
        if (!applied.selectedProgressionId && applied.progressions && !applied.progressions->empty())
            applied.selectedProgressionId = applied.progressions->front()->id;
        if (applied.selectedProgressionId)
            applied.selectProgression(*applied.selectedProgressionId);
    }
    return applied;
}

template <typename Exercise> void applyPresetCustom(Exercise &exercise, const std::string &customName)
{
    exercise.name = customName;
    exercise.id = generateUniqueId();
    exercise.presetId = generateUniqueId();
    exercise.isWeighted = exercise.isBilateral = exercise.isStatic = exercise.isPushing = false;
    exercise.isCustomPresetExercise = true;
    ExerciseTimings timings;
    timings.rest = exercise.exerciseTimings && exercise.exerciseTimings->rest ? *exercise.exerciseTimings->rest : 120;
    exercise.exerciseTimings = timings;
}

template <typename Exercise>
QFuture<std::shared_ptr<Exercise>> applyPresetAsync(PresetCache &presets, std::shared_ptr<Exercise> exercise,
                                                    std::shared_ptr<const ExercisePreset> preset,
                                                    const std::optional<std::string> &customName)
{
    if (!preset) {
        if (customName && !customName->empty())
            applyPresetCustom(*exercise, *customName);
        return QtFuture::makeReadyFuture(exercise);
    }
    return presets.getPreset(preset->id).then(continuationAnchor(), [exercise, preset](std::shared_ptr<ExercisePreset> newest) {
        const ExercisePreset &source = newest ? *newest : *preset;
        return std::make_shared<Exercise>(applyPresetMerged<Exercise>(*exercise, source));
    });
}

/// The fields a prescription carries over; the exercise's organisation, creator, creation time and
/// progressive-overload choice stay its own.
template <typename Family> void applyPrescriptionBehavior(BaseExercise<Family> &exercise, const ExerciseBehavior &prescription)
{
    ExerciseBehavior target = exercise.getBehavior();
    target.name = prescription.name;
    target.id = prescription.id;
    target.minRepRange = prescription.minRepRange;
    target.maxRepRange = prescription.maxRepRange;
    target.repRange = prescription.repRange;
    target.repRangeMetric = prescription.repRangeMetric;
    target.minIntensity = prescription.minIntensity;
    target.maxIntensity = prescription.maxIntensity;
    target.numberOfSetsForProgress = prescription.numberOfSetsForProgress;
    target.numberOfSetsForRegress = prescription.numberOfSetsForRegress;
    target.intensity = prescription.intensity;
    target.intensityMetric = prescription.intensityMetric;
    target.useSecondsGoal = prescription.useSecondsGoal;
    target.useRepGoal = prescription.useRepGoal;
    // Copies, not the prescription's lists: editing the exercise later must leave the library untouched.
    target.labels = prescription.labels;
    target.goalIncrementPrevious = prescription.goalIncrementPrevious;
    target.goal = prescription.goal;
    target.rest = prescription.rest;
    target.exerciseingDuration = prescription.exerciseingDuration;
    target.setCount = prescription.setCount;
    target.isWarmup = prescription.isWarmup;
    target.setSpecifics = prescription.setSpecifics;
    target.coachInstruction = prescription.coachInstruction;
    target.isEmom = prescription.isEmom;
    target.emomDuration = prescription.emomDuration;
    if (Progression *level = exercise.getSelectedProgression(); level && level->behavior)
        level->behavior = target;
    exercise.behavior = std::move(target);
    if (prescription.rest) {
        if (!exercise.exerciseTimings)
            exercise.exerciseTimings = ExerciseTimings();
        exercise.exerciseTimings->rest = prescription.rest;
    }
}

} // namespace

void applyPrescription(BaseExerciseRoutine &exercise, const ExerciseBehavior &prescription)
{
    applyPrescriptionBehavior(exercise, prescription);
    if (prescription.setCount)
        exercise.sets = prescription.setCount;
}

std::size_t firstLoggedEntryBeyond(const BaseExerciseWorkout &exercise, int64_t count)
{
    int64_t started = 0;
    for (std::size_t i = 0; i < exercise.sets.size(); ++i) {
        const ExerciseSet &set = exercise.sets[i];
        const bool startsASet = set.isLeft == true || set.isRight != true;
        if (startsASet && ++started > count)
            return i;
    }
    return exercise.sets.size();
}

void trimLoggedSets(BaseExerciseWorkout &exercise, int64_t count)
{
    exercise.sets.erase(exercise.sets.begin() + static_cast<std::ptrdiff_t>(firstLoggedEntryBeyond(exercise, count)),
                        exercise.sets.end());
}

void applyPrescription(BaseExerciseWorkout &exercise, const ExerciseBehavior &prescription)
{
    applyPrescriptionBehavior(exercise, prescription);
    if (!prescription.setCount)
        return;
    // A per-side set is a left and a right entry: counting entries would add or drop half a set.
    const int64_t wanted = std::max<int64_t>(*prescription.setCount, 0);
    for (int64_t logged = exercise.setCount(); logged < wanted; ++logged)
        exercise.addSet();
    trimLoggedSets(exercise, wanted);
}

QFuture<std::shared_ptr<BaseExerciseRoutine>> applyPreset(PresetCache &presets, std::shared_ptr<BaseExerciseRoutine> exercise,
                                                          std::shared_ptr<const ExercisePreset> preset,
                                                          const std::optional<std::string> &customName)
{
    return applyPresetAsync(presets, std::move(exercise), std::move(preset), customName);
}

QFuture<std::shared_ptr<BaseExerciseWorkout>> applyPreset(PresetCache &presets, std::shared_ptr<BaseExerciseWorkout> exercise,
                                                          std::shared_ptr<const ExercisePreset> preset,
                                                          const std::optional<std::string> &customName)
{
    return applyPresetAsync(presets, std::move(exercise), std::move(preset), customName);
}

BaseExerciseRoutine applyPresetSync(const PresetCache &presets, const BaseExerciseRoutine &exercise, const ExercisePreset &preset)
{
    const auto cached = presets.getCachedPreset(preset.id);
    const ExercisePreset &source = cached ? *cached : preset;
    // The base writer: a challenge or EMOM slot loses its kind's own keys here.
    return applyPresetRead<BaseExerciseRoutine>(exercise.BaseExerciseRoutine::toJson(), applyPresetJson(source), source);
}

BaseExerciseWorkout applyPresetSync(const PresetCache &presets, const BaseExerciseWorkout &exercise, const ExercisePreset &preset)
{
    const auto cached = presets.getCachedPreset(preset.id);
    const ExercisePreset &source = cached ? *cached : preset;
    return applyPresetRead<BaseExerciseWorkout>(exercise.toJson(), applyPresetJson(source), source);
}

QFuture<void> uploadExercisePresetPreview(std::shared_ptr<ExercisePreset> preset, Progress onProgress)
{
    if (!preset->attachment)
        return QtFuture::makeReadyFuture();
    const FileAttachment &attachment = *preset->attachment;
    if (attachment.fileType == "youtube") {
        preset->previewUrl = attachment.fileUrl;
        preset->previewType = "youtube";
        preset->thumbnailUrl = attachment.thumbnailUrl;
        return QtFuture::makeReadyFuture();
    }
    if (!attachment.hasLocalFile())
        return QtFuture::makeReadyFuture();
    return contentUpload(attachment, onProgress).then(continuationAnchor(), [preset](const FileAttachment &uploaded) {
        preset->attachment = uploaded;
        preset->previewUrl = uploaded.fileUrl;
        preset->previewType = uploaded.fileType;
        preset->thumbnailUrl = uploaded.thumbnailUrl;
        debugPrint("Uploaded file to " + uploaded.fileUrl.value_or(""));
    });
}

QFuture<void> uploadExercisePresetPreviews(const std::vector<std::shared_ptr<ExercisePreset>> &presets, Progress onProgress)
{
    std::vector<QFuture<void>> uploads;
    for (const auto &preset : presets) {
        uploads.push_back(uploadExercisePresetPreview(preset, onProgress));
        if (preset->progressions)
            for (const auto &progression : *preset->progressions)
                // The progression lives in its preset, which the upload keeps alive.
                uploads.push_back(uploadExercisePresetPreview(std::shared_ptr<ExercisePreset>(preset, progression.get()), onProgress));
    }
    struct Join {
        QPromise<void> promise;
        size_t left = 0;
        std::exception_ptr firstFailure;
    };
    auto join = std::make_shared<Join>();
    join->promise.start();
    join->left = uploads.size();
    if (join->left == 0)
        join->promise.finish();
    for (size_t i = 0; i < uploads.size(); ++i) {
        uploads[i].then(continuationAnchor(), [join](QFuture<void> done) {
            try {
                done.waitForFinished();
            } catch (...) {
                if (!join->firstFailure)
                    join->firstFailure = std::current_exception();
            }
            if (--join->left > 0)
                return;
            if (join->firstFailure)
                join->promise.setException(join->firstFailure);
            join->promise.finish();
        });
    }
    return join->promise.future();
}

QFuture<void> uploadRoutineThumbnail(std::shared_ptr<Routine> routine, Progress onProgress)
{
    if (!routine->attachment)
        return QtFuture::makeReadyFuture();
    if (routine->attachment->fileType == "youtube") {
        routine->thumbnailUrl = routine->attachment->fileUrl;
        routine->thumbnailType = "youtube";
        return QtFuture::makeReadyFuture();
    }
    if (!routine->attachment->hasLocalFile())
        return QtFuture::makeReadyFuture();
    return contentUpload(*routine->attachment, onProgress).then(continuationAnchor(), [routine](const FileAttachment &uploaded) {
        routine->attachment = uploaded;
        routine->thumbnailUrl = uploaded.fileUrl;
        routine->thumbnailType = uploaded.fileType;
    });
}

QFuture<void> uploadLectureAttachment(std::shared_ptr<Tutor> lecture, Progress onProgress)
{
    if (!lecture->attachment || !lecture->attachment->hasLocalFile())
        return QtFuture::makeReadyFuture();
    return contentUpload(*lecture->attachment, onProgress).then(continuationAnchor(), [lecture](const FileAttachment &uploaded) {
        lecture->attachment = uploaded;
        debugPrint("Uploaded lecture attachment to " + uploaded.fileUrl.value_or(""));
    });
}

std::vector<BaseExerciseRoutine *> getAllBaseExercisesFromExercises(const ExerciseRoutineList &exercises)
{
    std::vector<BaseExerciseRoutine *> out;
    for (const auto &exercise : exercises)
        contentFlatten(*exercise, out);
    return out;
}

QPointF myPointerDragAnchorStrategy()
{
    return QPointF(10, 0);
}

} // namespace movara::content
