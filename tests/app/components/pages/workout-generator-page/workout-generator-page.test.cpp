// Which answers the workout generator starts the questionnaire flow from, and that the flow's edits stay
// with the flow.
#include "components/pages/workout-generator-page/workout-generator-page.view-model.h"

#include <QPointer>

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace movara;

namespace {

/// The stored answers as the device preferences and the user document hold them.
struct Stores {
    std::optional<Json> local;
    std::optional<Json> user;
    std::optional<std::string> uid;

    WorkoutGeneratorPageViewModel::Services services()
    {
        WorkoutGeneratorPageViewModel::Services s;
        s.localQuestionnaire = [this]() -> const Json * { return local ? &*local : nullptr; };
        s.userQuestionnaire = [this]() -> const Json * { return user ? &*user : nullptr; };
        s.signedInUid = [this] { return uid; };
        return s;
    }
};

const Json kLocal = {{"schedule", {{"duration", 5}}}, {"equipment", {{"equipment", {"Dumbbells"}}}}};
const Json kUser = {{"schedule", {{"duration", 2}}}};

struct PrecedenceCase {
    const char *name;
    std::optional<Json> local;
    std::optional<Json> user;
    std::optional<std::string> uid;
    WorkoutGeneratorAnswerSource source;
};

class AnswerPrecedence : public testing::TestWithParam<PrecedenceCase> {};

TEST_P(AnswerPrecedence, TheFirstPresentAnswersWin)
{
    const PrecedenceCase &c = GetParam();
    Stores stores{c.local, c.user, c.uid};
    WorkoutGeneratorPageViewModel page(stores.services());
    const WorkoutQuestionnaireStart start = page.build();
    EXPECT_EQ(start.userId, c.uid);
    EXPECT_EQ(start.source, c.source);
    switch (c.source) {
    case WorkoutGeneratorAnswerSource::device:
        EXPECT_EQ(start.answers, *c.local);
        break;
    case WorkoutGeneratorAnswerSource::user:
        EXPECT_EQ(start.answers, *c.user);
        break;
    case WorkoutGeneratorAnswerSource::defaults:
        EXPECT_EQ(start.answers, WorkoutGeneratorPageViewModel::defaultQuestionnaire());
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    , AnswerPrecedence,
    testing::Values(
        PrecedenceCase{"NothingStoredSignedOut", std::nullopt, std::nullopt, std::nullopt, WorkoutGeneratorAnswerSource::defaults},
        PrecedenceCase{"LocalBeforeUser", kLocal, kUser, "alice", WorkoutGeneratorAnswerSource::device},
        PrecedenceCase{"LocalSignedOut", kLocal, std::nullopt, std::nullopt, WorkoutGeneratorAnswerSource::device},
        PrecedenceCase{"UserWithoutLocal", std::nullopt, kUser, "alice", WorkoutGeneratorAnswerSource::user},
        PrecedenceCase{"SignedInWithoutAnswers", std::nullopt, std::nullopt, "alice", WorkoutGeneratorAnswerSource::defaults},
        // A stored value that is no map of answers is passed over.
        PrecedenceCase{"MalformedUserAnswers", std::nullopt, Json("broken"), "alice", WorkoutGeneratorAnswerSource::defaults}),
    [](const testing::TestParamInfo<PrecedenceCase> &info) { return info.param.name; });

TEST(WorkoutGeneratorPage, LeavingTheFlowLeavesTheStoredAnswersUnchanged)
{
    Stores stores{kLocal, kUser, "alice"};
    WorkoutGeneratorPageViewModel page(stores.services());
    WorkoutQuestionnaireStart fromDevice = page.build();
    fromDevice.answers["schedule"]["duration"] = 9; // the flow fills in its answers, then is left unsaved
    EXPECT_EQ(*stores.local, kLocal);

    stores.local.reset();
    WorkoutQuestionnaireStart fromUser = page.build();
    fromUser.answers["equipment"] = {{"equipment", {"Barbell"}}};
    EXPECT_EQ(*stores.user, kUser);
    EXPECT_EQ(page.build().answers, kUser) << "the next run starts from what is stored";
}

TEST(WorkoutGeneratorPage, EveryRunStartsFromFreshDefaults)
{
    Stores stores;
    WorkoutGeneratorPageViewModel first(stores.services());
    WorkoutQuestionnaireStart run = first.build();
    run.answers["schedule"]["duration"] = 7;
    run.answers["equipment"]["equipment"].push_back("Barbell");
    EXPECT_EQ(first.build().answers, WorkoutGeneratorPageViewModel::defaultQuestionnaire());
    WorkoutGeneratorPageViewModel second(stores.services());
    EXPECT_EQ(second.build().answers, WorkoutGeneratorPageViewModel::defaultQuestionnaire());
}

TEST(WorkoutGeneratorPage, DefaultAnswersKeepWholeNumbersAndRealsApart)
{
    const Json answers = WorkoutGeneratorPageViewModel::defaultQuestionnaire();
    EXPECT_EQ(answers.dump(),
              R"({"workoutCreationData":{"timeUnderTension":45,"rest":10,"theme":null,"target":0,"muscleGroups":[]},)"
              R"("muscleGroupPriorityRatio":{"chest":1.0,"back":1.0,"shoulders":1.0,"biceps":1.0,"triceps":1.0,)"
              R"("core":1.0,"quads":1.0,"hamstrings":1.0,"glutes":1.0,"calves":0.0},)"
              R"("mobilityMuscleGroupPriorities":{"neck":0,"shoulders":1.0,"upper_back":1.0,"lower_back_core":1.0,)"
              R"("hips":1.0,"hamstrings":1.0,"quads":1.0,"ankles_calfs_shins":0,"forearms_wrists":0},)"
              R"("priorities":{"goals":[],"strengthPriorities":{"mainLifts":[]},"skills":[],)"
              R"("mobility":{"priority":null,"areas":{"squatting":2,"frontFold":2,"straddle":2,"overhead":2,"back":2}}},)"
              R"("skillStatus":{"handstandStatus":{"wallHandstand30Sec":null,"freestanding10Sec":null,"freestanding30Sec":null},)"
              R"("hspuStatus":{"pikePushUps":null,"wallHspu":null,"hspu":null},"plancheStatus":{"tuckedPlanche6Sec":null},)"
              R"("frontLeverStatus":{"tuckedFrontLever6Sec":null},"backLeverStatus":{"tucked6Sec":null},)"
              R"("ringMuscleUp":{"falseGrip":null,"muscleUp":null}},)"
              R"("equipment":{"equipment":["Box / Bench / Step / Chair / etc."],"equipmentPreset":null},)"
              R"("schedule":{"duration":3}})");
}

TEST(WorkoutGeneratorPage, MakesTheFlowOnceFromTheChosenAnswersAndOwnsIt)
{
    Stores stores{kLocal, kUser, "alice"};
    std::vector<WorkoutQuestionnaireStart> made;
    WorkoutGeneratorPageViewModel::Services services = stores.services();
    services.makeFlow = [&made](const WorkoutQuestionnaireStart &start) -> QObject * {
        made.push_back(start);
        return new QObject;
    };
    QPointer<QObject> flow;
    {
        WorkoutGeneratorPageViewModel page(std::move(services));
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0].userId, "alice");
        EXPECT_EQ(made[0].answers, kLocal);
        flow = page.flow();
        ASSERT_TRUE(flow);
        EXPECT_EQ(flow->parent(), &page);
    }
    EXPECT_FALSE(flow) << "the flow goes with its page";
}

} // namespace
