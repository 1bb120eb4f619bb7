#pragma once

#include "models/content/routine-workout/exercises/exercise-workout/common-mistake.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/rep-statistics.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/resistance-band-value.model.h"
#include "models/file-attachment.model.h"
#include "models/json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class ExerciseBehavior;

/// One logged set of a performed exercise: what the athlete did, what was recommended and filled in, and
/// the recorded video with its review.
class ExerciseSet {
public:
    std::optional<std::string> id;
    std::optional<double> reps;
    std::optional<double> weight;
    std::optional<std::string> weightUnit;
    std::optional<std::string> distanceUnit;
    std::optional<std::string> intensityValue;
    std::optional<std::string> intensityMetric;
    std::optional<double> height;
    std::optional<bool> isSuccess;
    std::optional<ResistanceBandValue> resistanceBand;
    std::optional<bool> isRecommendedWeight;
    std::optional<bool> isAutoFilled;
    /// Seconds.
    std::optional<int64_t> rest;
    /// Epoch milliseconds; entering the count stamps it.
    std::optional<int64_t> timestamp;
    std::optional<bool> isRight;
    std::optional<bool> isLeft;
    /// When set, the player uses it in place of the exercise's goal.
    std::optional<double> goal;
    /// JSON "progressionId".
    std::optional<std::string> selectedProgressionId;
    std::optional<std::string> progressionPresetId;
    std::optional<bool> skip;
    std::optional<std::string> note;
    std::optional<bool> submitForReview;
    std::optional<bool> isWarmup;
    std::optional<FileAttachment> attachment;
    std::optional<bool> isSubmitted;
    std::optional<int64_t> reviewRequestedAt;
    std::optional<int64_t> feedbackSeenAt;
    std::optional<bool> submissionClosed;
    std::optional<std::string> submissionMessageId;
    std::optional<std::string> submissionMessageThreadId;
    std::optional<std::string> answerMessageId;
    std::optional<std::vector<CommonMistake>> classifiedMistakes;
    std::optional<std::string> analysisResult;
    std::optional<std::string> analysisLocale;
    /// The pose-estimation result of the video, kept as received (an object).
    std::optional<Json> poseEstimation;
    std::optional<int64_t> repsVisuallyDetected;

    // Held in memory only, never written.
    std::optional<double> recommendedReps;
    std::optional<double> recommendedWeight;
    std::optional<bool> isFirstLift;
    std::optional<std::vector<RepStatistics>> repStatistics;
    /// The distance sensor keeps at most the newest 1000 readings here.
    std::optional<std::vector<int64_t>> distanceReadings;

    /// A new set: a new id, height 100 and the flags cleared.
    ExerciseSet();
    /// A planned set of the given level, with the behaviour's warm-up flag and intensity; it goes to review
    /// when the signed-in user has a coach.
    static ExerciseSet init(std::optional<std::string> progressionId, const ExerciseBehavior *behavior = nullptr,
                            bool isLeft = false, bool isRight = false);

    /// Every key is optional; an absent key leaves the field empty even where the constructor has a default.
    /// A legacy "uploadUrl" becomes the video attachment.
    /// The keys, in written order.
    static const json::FieldTable<ExerciseSet> kFields;
    static ExerciseSet fromJson(const Json &j);
    Json toJson() const;

    /// Records a typed count: stamps the time and confirms the set.
    void setReps(std::optional<double> count);

    /// Repetitions in reserve, from an "RIR" intensity; 0 for any other metric or an unreadable value.
    int64_t rir() const;
    /// The Epley estimate of the one-repetition maximum, counting the reps in reserve as done; two decimals.
    std::optional<double> oneRmEpley() const;
    /// (reps + reps in reserve) x weight.
    std::optional<double> volume() const;
    /// The recorded video on this device, when there is one.
    std::optional<FileAttachment::LocalFile> localVideoPath() const;
    /// A video on this device, or one uploaded (an address, or a protected video id).
    bool hasVideoAttached() const;

    /// Done when it has a count or a time and is not merely auto-filled. A done set loses its auto-filled
    /// and recommended-weight marks here, so that a later save keeps what the athlete confirmed.
    bool isCompleted();
};

} // namespace movara
