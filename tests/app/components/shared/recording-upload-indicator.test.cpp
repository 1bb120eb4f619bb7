#include "components/shared/uploads/recording-upload-indicator.view-model.h"

#include <gtest/gtest.h>

#include <map>

using namespace movara;

namespace {

/// Jobs and completed counts set by the test; retries are recorded and put the job back to pending.
class FakeUploadQueue : public IRecordingUploadQueue {
public:
    std::vector<UploadJob> queued;
    std::map<std::optional<std::string>, int> completed;
    std::vector<std::string> retried;

    std::vector<UploadJob> jobs() const override { return queued; }
    int completedCountForScope(const std::optional<std::string> &scopeId) const override
    {
        const auto found = completed.find(scopeId);
        return found == completed.end() ? 0 : found->second;
    }
    void retry(const std::string &jobId) override
    {
        retried.push_back(jobId);
        for (UploadJob &job : queued) {
            if (job.id == jobId)
                job.status = "pending";
        }
        emit jobsChanged();
    }
    void set(std::vector<UploadJob> jobs)
    {
        queued = std::move(jobs);
        emit jobsChanged();
    }
};

UploadJob job(std::string id, std::string status, double progress = 0, std::optional<std::string> thread = "w1")
{
    return UploadJob{std::move(id), std::move(thread), std::move(status), progress};
}

struct IndicatorCase {
    const char *name;
    std::vector<UploadJob> jobs;
    int completed;
    /// What is shown: "" for nothing, else the headline when the progress shows, then "|" and the failed text.
    const char *shown;
    /// The bar's value; negative when it runs without one.
    double progress;
};

class Indicator : public ::testing::TestWithParam<IndicatorCase> {};

TEST_P(Indicator, ShowsTheCountsAndProgressOfItsScope)
{
    FakeUploadQueue queue;
    queue.queued = GetParam().jobs;
    queue.completed[std::string("w1")] = GetParam().completed;
    RecordingUploadIndicatorViewModel model;
    model.setScopeId("w1");
    model.setQueue(&queue);

    std::string shown;
    if (model.shown()) {
        shown = model.showsProgress() ? model.headline().toStdString() : "";
        if (model.hasFailed())
            shown += "|" + model.failedText().toStdString();
    }
    EXPECT_EQ(shown, GetParam().shown);
    if (GetParam().progress < 0)
        EXPECT_TRUE(model.indeterminate());
    else
        EXPECT_DOUBLE_EQ(model.progress(), GetParam().progress);
}

INSTANTIATE_TEST_SUITE_P(
    , Indicator,
    ::testing::Values(
        IndicatorCase{"nothingQueued", {}, 0, "", -1},
        IndicatorCase{"twoActive", {job("a", "uploading", 0.25), job("b", "pending")}, 0, "Uploading video 1/2…", 0.25},
        IndicatorCase{"secondOfTwo", {job("b", "uploading", 0.5)}, 1, "Uploading video 2/2…", 0.5},
        IndicatorCase{"oneActive", {job("a", "uploading", 0.9)}, 0, "Uploading workout video…", 0.9},
        IndicatorCase{"pendingOnly", {job("a", "pending")}, 0, "Uploading workout video…", -1},
        IndicatorCase{"failedOnly", {job("a", "failed"), job("b", "failed"), job("c", "failed")}, 0,
                      "|3 videos failed to upload", -1},
        IndicatorCase{"failedBesidePending", {job("a", "failed"), job("b", "pending")}, 0,
                      "Uploading workout video…|1 video failed to upload", -1},
        // Other threads' jobs are not this indicator's, and neither are their counts.
        IndicatorCase{"otherThreads", {job("x", "uploading", 0.3, "w2"), job("y", "failed", 0, std::nullopt)}, 0, "", -1},
        IndicatorCase{"ownAmongOthers", {job("x", "uploading", 0.3, "w2"), job("a", "pending")}, 2, "Uploading video 3/3…", -1}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RecordingUploadIndicator, FollowsTheQueueAndRetriesEveryFailedJobInOrder)
{
    FakeUploadQueue queue;
    RecordingUploadIndicatorViewModel all;
    all.setQueue(&queue);
    EXPECT_FALSE(all.shown());

    queue.set({job("a", "failed"), job("b", "failed", 0, "w2"), job("c", "uploaded")});
    ASSERT_TRUE(all.shown()) << "without a scope every thread's jobs count";
    EXPECT_EQ(all.failedText().toStdString(), "2 videos failed to upload");
    all.retryFailed();
    EXPECT_EQ(queue.retried, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(all.hasFailed());
    EXPECT_EQ(all.headline().toStdString(), "Uploading video 1/3…");

    queue.set({});
    EXPECT_FALSE(all.shown());
}

} // namespace
