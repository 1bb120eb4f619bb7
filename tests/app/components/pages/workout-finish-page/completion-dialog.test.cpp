#include "components/pages/workout-finish-page/completion-dialog.view-model.h"

#include "support/event-loop.h"
#include "support/future-results.h"

#include <gtest/gtest.h>

#include <QPromise>
#include <QSignalSpy>

#include <memory>

using namespace movara;
using namespace movara::test_support;

namespace {

SequentialSchedule completionSchedule(const Json &extra)
{
    Json data = {{"id", "program"},
                 {"phases", Json::array({{{"title", "Foundation"}, {"schedule", Json::array()}},
                                         {{"title", "Build"}, {"subtitle", "Heavier weeks"}, {"schedule", Json::array()}},
                                         {{"subtitle", "   "}, {"schedule", Json::array()}}})}};
    data.update(extra);
    return *SequentialSchedule::fromJson(data);
}

struct CompletionDialogCase {
    const char *name;
    bool program;
    Json extra;
    const char *title;
    const char *headline;
    const char *programName;
    const char *message;
    bool hasNextPhase;
    const char *nextTitle;
    const char *nextSubtitle;
};

class CompletionDialogTexts : public ::testing::TestWithParam<CompletionDialogCase> {};

TEST_P(CompletionDialogTexts, ShowTheCompletedPhaseOrCycle)
{
    const CompletionDialogCase &c = GetParam();
    std::unique_ptr<CompletionDialogViewModel> model(
        c.program ? CompletionDialogViewModel::program(completionSchedule(c.extra), {})
                  : CompletionDialogViewModel::phase(completionSchedule(c.extra), {}));
    EXPECT_EQ(model->isProgram(), c.program);
    EXPECT_EQ(model->title(), c.title);
    EXPECT_EQ(model->headline(), c.headline);
    EXPECT_EQ(model->programName(), c.programName);
    EXPECT_EQ(model->message(), c.message);
    EXPECT_EQ(model->hasNextPhase(), c.hasNextPhase);
    if (c.hasNextPhase) {
        EXPECT_EQ(model->upNextLabel(), "UP NEXT");
        EXPECT_EQ(model->nextPhaseTitle(), c.nextTitle);
        EXPECT_EQ(model->nextPhaseSubtitle(), c.nextSubtitle);
    }
}

INSTANTIATE_TEST_SUITE_P(
    , CompletionDialogTexts,
    ::testing::Values(
        CompletionDialogCase{"FirstPhase", false, {{"title", "Strong Legs"}, {"pendingPhaseCompletionAckIndex", 0}},
                       "PHASE COMPLETE", "Foundation done!", "Strong Legs", "", true, "Build", "Heavier weeks"},
        // The next phase has no title and a subtitle of blanks.
        CompletionDialogCase{"NextPhaseWithoutTitle", false, {{"pendingPhaseCompletionAckIndex", 1}}, "PHASE COMPLETE",
                       "Build done!", "", "", true, "Next Phase", ""},
        CompletionDialogCase{"NoPendingIndex", false, Json::object(), "PHASE COMPLETE", "Program Phase done!", "", "", false,
                       "", ""},
        CompletionDialogCase{"FirstCycle", true, {{"title", "Strong Legs"}, {"pendingPhaseCompletionAckIndex", 2}},
                       "CYCLE COMPLETE", "1. Cycle of Strong Legs done!", "Strong Legs",
                       "You completed the 1. Cycle of the Strong Legs! Now starting with the next cycle.", false, "", ""},
        CompletionDialogCase{"ThirdCycleWithoutTitle", true, {{"scheduleRounds", 2}}, "CYCLE COMPLETE",
                       "3. Cycle of Program done!", "",
                       "You completed the 3. Cycle of the Program! Now starting with the next cycle.", false, "", ""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CompletionDialogButtons, AcknowledgeOnceThenCloseAndKeepTheDialogWhenTheSaveFails)
{
    std::vector<std::optional<int64_t>> saved;
    std::vector<std::string> opened;
    std::vector<std::string> reported;
    auto pending = std::make_shared<QPromise<void>>();
    bool failNext = true;
    CompletionDialogViewModel::Services services{
        .acknowledge =
            [&](SequentialSchedule &schedule) {
                saved.push_back(schedule.pendingPhaseCompletionAckIndex);
                if (failNext) {
                    failNext = false;
                    return QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::runtime_error("offline")));
                }
                pending->start();
                return pending->future();
            },
        .openProgram = [&](const SequentialSchedule &schedule) { opened.push_back(schedule.id.value_or("")); },
        .reportError = [&](const std::string &error) { reported.push_back(error); },
    };
    std::unique_ptr<CompletionDialogViewModel> model(
        CompletionDialogViewModel::phase(completionSchedule({{"pendingPhaseCompletionAckIndex", 0}}), services));
    QSignalSpy closed(model.get(), &CompletionDialogViewModel::closed);

    model->viewProgram();
    drainEvents();
    EXPECT_EQ(closed.count(), 0) << "a failed save keeps the dialog open";
    EXPECT_EQ(reported, (std::vector<std::string>{"offline"}));
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(model->busy());

    model->viewProgram();
    model->confirm();
    EXPECT_TRUE(model->busy());
    EXPECT_EQ(saved.size(), 2u) << "a press while the save runs adds none";
    pending->finish();
    drainEvents();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(opened, (std::vector<std::string>{"program"}));
    EXPECT_EQ(saved.back(), std::nullopt) << "saved without the pending completion";
}

} // namespace
