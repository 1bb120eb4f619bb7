#include "components/pages/exercise-set-note.page/ai-review-card.h"

#include "models/services/model-services.h"

namespace movara::setnote {

namespace {

QString cardText(const char *key)
{
    return QString::fromStdString(services::text(std::string("app.exerciseSetNotePage.") + key));
}

bool isRunningPoseTask(const std::optional<AiAssistantTask> &task)
{
    return task && task->type == "poseEstimation" && task->isLoading();
}

} // namespace

AiReviewCard aiVideoReviewCard(const AiReviewCardInputs &in)
{
    AiReviewCard card;
    if (!in.hasSetWithVideo || in.isRunningPoseEstimation || isRunningPoseTask(in.task) || !in.hasExercise || !in.interactive)
        return card;
    card.visible = true;
    const std::optional<AiAssistantTask> &task = in.task;
    const bool reviewTask = !task || task->type != "poseEstimation";
    const bool annotating = in.isAnnotatingImages;
    card.busy = (in.isAnalyzingVideo || (reviewTask && task && task->isLoading())) && !annotating;
    const bool done = reviewTask && task && (task->status == "success" || annotating);

    if (!in.reviewError.isEmpty()) {
        card.subtitle = in.reviewError;
        card.subtitleIsError = true;
    } else if (card.busy) {
        card.subtitle = task ? QString::fromStdString(task->status) : cardText("analysingVideo");
    } else if (annotating) {
        card.subtitle = cardText("annotatingImages");
    } else if (done) {
        card.subtitle = cardText("analysisSuccessful");
    } else if (task && task->isError()) {
        card.subtitle = cardText("analysisUnsuccessful");
    } else {
        card.subtitle = cardText("letAIWriteReview");
    }
    if (!card.busy) {
        card.trailing = cardText(done ? "view" : "run");
        card.tap = done ? AiReviewCardTap::ShowResults : AiReviewCardTap::StartReview;
    }
    return card;
}

bool showsPoseAnalysisCard(bool hasSetWithVideo, bool hasRepTrackingConfig, bool hasPoseEstimation,
                           bool isRunningPoseEstimation, const std::optional<AiAssistantTask> &task)
{
    return hasSetWithVideo && hasRepTrackingConfig && !hasPoseEstimation && !isRunningPoseEstimation &&
           !isRunningPoseTask(task);
}

} // namespace movara::setnote
