#include "models/content/routine-workout/exercises/exercise-workout/exercise-set.model.h"

#include "models/content/routine-workout/exercises/exercise-meta/exercise-behavior.model.h"
#include "models/services/model-services.h"
#include "models/unique-id.h"
#include "models/whole-number.h"

#include <cmath>
#include <map>

namespace movara {

ExerciseSet::ExerciseSet()
    : id(generateUniqueId()), height(100.0), isAutoFilled(false), skip(false), isWarmup(false), isSubmitted(false)
{
}

ExerciseSet ExerciseSet::init(std::optional<std::string> progressionId, const ExerciseBehavior *behavior, bool isLeft,
                              bool isRight)
{
    ExerciseSet set;
    set.isLeft = isLeft;
    set.isRight = isRight;
    set.selectedProgressionId = std::move(progressionId);
    set.submitForReview = services::signedInUserHasCoach();
    set.isWarmup = behavior && behavior->isWarmup.value_or(false);
    if (behavior)
        set.intensityValue = behavior->intensity;
    set.intensityMetric = behavior && behavior->intensityMetric ? *behavior->intensityMetric : "RIR";
    return set;
}

ExerciseSet ExerciseSet::fromJson(const Json &j)
{
    ExerciseSet s;
    s.id = json::optString(j, "id");
    s.reps = json::optDouble(j, "reps");
    s.weight = json::optDouble(j, "weight");
    s.weightUnit = json::optString(j, "weightUnit");
    s.distanceUnit = json::optString(j, "distanceUnit");
    s.intensityValue = json::optString(j, "intensityValue");
    s.intensityMetric = json::optString(j, "intensityMetric");
    s.height = json::optDouble(j, "height");
    s.isSuccess = json::optBool(j, "isSuccess");
    s.resistanceBand = json::optEnum(j, "resistanceBand", kResistanceBandValueWire);
    s.isRecommendedWeight = json::optBool(j, "isRecommendedWeight");
    s.isAutoFilled = json::optBool(j, "isAutoFilled");
    s.rest = json::optInt(j, "rest");
    s.timestamp = json::optInt(j, "timestamp");
    s.isRight = json::optBool(j, "isRight");
    s.isLeft = json::optBool(j, "isLeft");
    s.goal = json::optDouble(j, "goal");
    s.selectedProgressionId = json::optString(j, "progressionId");
    s.progressionPresetId = json::optString(j, "progressionPresetId");
    s.skip = json::optBool(j, "skip");
    s.note = json::optString(j, "note");
    s.submitForReview = json::optBool(j, "submitForReview");
    s.isWarmup = json::optBool(j, "isWarmup");
    s.attachment = json::optRecord<FileAttachment>(j, "attachment");
    s.isSubmitted = json::optBool(j, "isSubmitted");
    s.reviewRequestedAt = json::optInt(j, "reviewRequestedAt");
    s.feedbackSeenAt = json::optInt(j, "feedbackSeenAt");
    s.submissionClosed = json::optBool(j, "submissionClosed");
    s.submissionMessageId = json::optString(j, "submissionMessageId");
    s.submissionMessageThreadId = json::optString(j, "submissionMessageThreadId");
    s.answerMessageId = json::optString(j, "answerMessageId");
    s.classifiedMistakes = json::optList<CommonMistake>(j, "classifiedMistakes");
    s.analysisResult = json::optString(j, "analysisResult");
    s.analysisLocale = json::optString(j, "analysisLocale");
    if (const Json *pose = json::optObject(j, "poseEstimation"))
        s.poseEstimation = json::keep(*pose, "poseEstimation");
    s.repsVisuallyDetected = json::optInt(j, "repsVisuallyDetected");

    // Older sets stored their video as three loose keys; they become the attachment and are not kept.
    if (!s.attachment) {
        if (auto uploadUrl = json::optString(j, "uploadUrl")) {
            FileAttachment video;
            video.fileUrl = std::move(uploadUrl);
            video.fileName = json::optString(j, "uploadFileName");
            video.thumbnailUrl = json::optString(j, "uploadThumbnailUrl");
            video.fileType = "video";
            s.attachment = std::move(video);
        }
    }
    return s;
}

Json ExerciseSet::toJson() const
{
    Json j = Json::object();
    json::put(j, "id", id);
    json::put(j, "reps", reps);
    json::put(j, "weight", weight);
    json::put(j, "weightUnit", weightUnit);
    json::put(j, "distanceUnit", distanceUnit);
    json::put(j, "intensityValue", intensityValue);
    json::put(j, "intensityMetric", intensityMetric);
    json::put(j, "height", height);
    json::put(j, "isSuccess", isSuccess);
    json::putEnum(j, "resistanceBand", resistanceBand, kResistanceBandValueWire);
    json::put(j, "isRecommendedWeight", isRecommendedWeight);
    json::put(j, "isAutoFilled", isAutoFilled);
    json::put(j, "rest", rest);
    json::put(j, "timestamp", timestamp);
    json::put(j, "isRight", isRight);
    json::put(j, "isLeft", isLeft);
    json::put(j, "goal", goal);
    json::put(j, "progressionId", selectedProgressionId);
    json::put(j, "progressionPresetId", progressionPresetId);
    json::put(j, "skip", skip);
    json::put(j, "note", note);
    json::put(j, "submitForReview", submitForReview);
    json::put(j, "isWarmup", isWarmup);
    json::putRecord(j, "attachment", attachment);
    json::put(j, "isSubmitted", isSubmitted);
    json::put(j, "reviewRequestedAt", reviewRequestedAt);
    json::put(j, "feedbackSeenAt", feedbackSeenAt);
    json::put(j, "submissionClosed", submissionClosed);
    json::put(j, "submissionMessageId", submissionMessageId);
    json::put(j, "submissionMessageThreadId", submissionMessageThreadId);
    json::put(j, "answerMessageId", answerMessageId);
    json::putList(j, "classifiedMistakes", classifiedMistakes);
    json::put(j, "analysisResult", analysisResult);
    json::put(j, "analysisLocale", analysisLocale);
    json::put(j, "poseEstimation", poseEstimation);
    json::put(j, "repsVisuallyDetected", repsVisuallyDetected);
    return j;
}

void ExerciseSet::setReps(std::optional<double> count)
{
    reps = count;
    timestamp = services::nowMs();
    isAutoFilled = false;
}

int64_t ExerciseSet::rir() const
{
    if (intensityMetric != "RIR" || !intensityValue)
        return 0;
    static const std::map<std::string, int64_t, std::less<>> kRanges = {
        {"0", 0}, {"0-1", 0}, {"1-2", 1}, {"2-3", 2}, {"3-5", 3}, {"5+", 5}};
    if (const auto it = kRanges.find(*intensityValue); it != kRanges.end())
        return it->second;
    const std::string_view value = *intensityValue;
    return parseWholeNumber(value.substr(0, value.find('-'))).value_or(0);
}

namespace {

// The repetitions (reps in reserve counted as done) and the weight of a set that moved a load; none otherwise.
struct Workload {
    double reps;
    double weight;
};

std::optional<Workload> workloadOf(const ExerciseSet &set)
{
    const Workload load{set.reps.value_or(0) + static_cast<double>(set.rir()), set.weight.value_or(0)};
    if (load.weight <= 0 || load.reps <= 0)
        return std::nullopt;
    return load;
}

} // namespace

std::optional<double> ExerciseSet::oneRmEpley() const
{
    const auto load = workloadOf(*this);
    if (!load)
        return std::nullopt;
    return std::round(load->weight * (load->reps / 30 + 1) * 100) / 100;
}

std::optional<double> ExerciseSet::volume() const
{
    const auto load = workloadOf(*this);
    if (!load)
        return std::nullopt;
    return load->reps * load->weight;
}

std::optional<FileAttachment::LocalFile> ExerciseSet::localVideoPath() const
{
    return attachment ? attachment->localFile() : std::nullopt;
}

bool ExerciseSet::hasVideoAttached() const
{
    if (!attachment)
        return false;
    if (attachment->hasLocalFile())
        return true;
    return attachment->fileUrl || (attachment->requiresAuth == true && attachment->videoId);
}

bool ExerciseSet::isCompleted()
{
    const bool done = (reps.value_or(0) > 0 || timestamp) && !isAutoFilled.value_or(false);
    if (done) {
        isRecommendedWeight = false;
        isAutoFilled = false;
    }
    return done;
}

} // namespace movara
