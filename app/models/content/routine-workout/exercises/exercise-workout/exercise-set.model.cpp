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

const json::FieldTable<ExerciseSet> ExerciseSet::kFields = {
    json::field("id", &ExerciseSet::id),
    json::field("reps", &ExerciseSet::reps),
    json::field("weight", &ExerciseSet::weight),
    json::field("weightUnit", &ExerciseSet::weightUnit),
    json::field("distanceUnit", &ExerciseSet::distanceUnit),
    json::field("intensityValue", &ExerciseSet::intensityValue),
    json::field("intensityMetric", &ExerciseSet::intensityMetric),
    json::field("height", &ExerciseSet::height),
    json::field("isSuccess", &ExerciseSet::isSuccess),
    json::field("resistanceBand", &ExerciseSet::resistanceBand, kResistanceBandValueWire),
    json::field("isRecommendedWeight", &ExerciseSet::isRecommendedWeight),
    json::field("isAutoFilled", &ExerciseSet::isAutoFilled),
    json::field("rest", &ExerciseSet::rest),
    json::field("timestamp", &ExerciseSet::timestamp),
    json::field("isRight", &ExerciseSet::isRight),
    json::field("isLeft", &ExerciseSet::isLeft),
    json::field("goal", &ExerciseSet::goal),
    json::field("progressionId", &ExerciseSet::selectedProgressionId),
    json::field("progressionPresetId", &ExerciseSet::progressionPresetId),
    json::field("skip", &ExerciseSet::skip),
    json::field("note", &ExerciseSet::note),
    json::field("submitForReview", &ExerciseSet::submitForReview),
    json::field("isWarmup", &ExerciseSet::isWarmup),
    json::field("attachment", &ExerciseSet::attachment),
    json::field("isSubmitted", &ExerciseSet::isSubmitted),
    json::field("reviewRequestedAt", &ExerciseSet::reviewRequestedAt),
    json::field("feedbackSeenAt", &ExerciseSet::feedbackSeenAt),
    json::field("submissionClosed", &ExerciseSet::submissionClosed),
    json::field("submissionMessageId", &ExerciseSet::submissionMessageId),
    json::field("submissionMessageThreadId", &ExerciseSet::submissionMessageThreadId),
    json::field("answerMessageId", &ExerciseSet::answerMessageId),
    json::field("classifiedMistakes", &ExerciseSet::classifiedMistakes),
    json::field("analysisResult", &ExerciseSet::analysisResult),
    json::field("analysisLocale", &ExerciseSet::analysisLocale),
    json::field("poseEstimation", &ExerciseSet::poseEstimation),
    json::field("repsVisuallyDetected", &ExerciseSet::repsVisuallyDetected)};

ExerciseSet ExerciseSet::fromJson(const Json &j)
{
    ExerciseSet s;
    json::readFields(j, s, kFields);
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
    return json::toFields(*this);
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
