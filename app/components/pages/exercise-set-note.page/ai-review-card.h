#pragma once

#include "models/ai-assistant-task.model.h"

#include <QString>

#include <optional>

namespace movara::setnote {

/// What the AI review card is drawn from.
struct AiReviewCardInputs {
    bool hasSetWithVideo = false;
    bool hasExercise = false;
    bool interactive = true;
    bool isRunningPoseEstimation = false;
    bool isAnalyzingVideo = false;
    bool isAnnotatingImages = false;
    std::optional<AiAssistantTask> task;
    QString reviewError;
};

enum class AiReviewCardTap { None, StartReview, ShowResults };

/// The AI review card as it shows: hidden, or a subtitle (in red for an error), a spinner while busy, the
/// trailing action text and what a tap does.
struct AiReviewCard {
    bool visible = false;
    bool busy = false;
    QString subtitle;
    bool subtitleIsError = false;
    /// "View", "Run" or empty while busy.
    QString trailing;
    AiReviewCardTap tap = AiReviewCardTap::None;
};

AiReviewCard aiVideoReviewCard(const AiReviewCardInputs &inputs);

/// Whether the pose card shows: a set with video whose preset tracks repetitions by camera, no pose
/// estimation yet and none running.
bool showsPoseAnalysisCard(bool hasSetWithVideo, bool hasRepTrackingConfig, bool hasPoseEstimation,
                           bool isRunningPoseEstimation, const std::optional<AiAssistantTask> &task);

} // namespace movara::setnote
