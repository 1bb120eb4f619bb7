#include "blocs/content-helpers.h"
#include "blocs/preset-cache.interface.h"
#include "models/content/routine-workout/exercises/exercise-routine/exercise-routine-list.h"
#include "models/content/routine-workout/exercises/exercise-routine/rep-challenge-exercise-routine.model.h"
#include "support/fake-model-services.h"
#include "support/future-results.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

using namespace movara;
using movara::test_support::failureOf;
using movara::test_support::settled;

namespace {

/// A catalogue that answers from its map, counts loads and can fail them.
class MapPresetCache : public PresetCache {
public:
    QFuture<std::shared_ptr<ExercisePreset>> getPreset(const std::string &id) override
    {
        ++loads;
        if (failLoads)
            return QtFuture::makeExceptionalFuture<std::shared_ptr<ExercisePreset>>(
                std::make_exception_ptr(std::runtime_error("offline")));
        return QtFuture::makeReadyFuture(getCachedPreset(id));
    }
    std::shared_ptr<ExercisePreset> getCachedPreset(const std::string &id) const override
    {
        const auto found = presets.find(id);
        return found == presets.end() ? nullptr : found->second;
    }

    std::map<std::string, std::shared_ptr<ExercisePreset>> presets;
    int loads = 0;
    bool failLoads = false;
};

std::shared_ptr<ExercisePreset> presetOf(const char *json)
{
    return std::make_shared<ExercisePreset>(ExercisePreset::fromJson(Json::parse(json)));
}

std::shared_ptr<BaseExerciseRoutine> slotOf(const char *json)
{
    return std::make_shared<BaseExerciseRoutine>(BaseExerciseRoutine::fromJson(Json::parse(json)));
}

class ApplyPreset : public ::testing::Test {
protected:
    test::FakeModelServices services;
    MapPresetCache cache;
};

} // namespace

struct StaticCase {
    const char *tag;
    const char *presetExtra;
    const char *expected;
};

class ApplyPresetMetric : public ApplyPreset, public ::testing::WithParamInterface<StaticCase> {};

TEST_P(ApplyPresetMetric, FollowsThePresetsStaticFlagWhateverTheSlotHad)
{
    const std::string presetJson = std::string(R"({"id": "p", "name": "Plank")") + GetParam().presetExtra + "}";
    const auto preset = presetOf(presetJson.c_str());
    for (const char *before : {"TM", "Reps"}) {
        const auto slot = slotOf((std::string(R"({"id": "e", "name": "Old", "behavior": {"repRangeMetric": ")") + before + "\"}}").c_str());
        const auto applied = settled(content::applyPreset(cache, slot, preset));
        EXPECT_EQ(applied->getBehavior().repRangeMetric, GetParam().expected) << before;
        EXPECT_EQ(content::applyPresetSync(cache, *slot, *preset).getBehavior().repRangeMetric, GetParam().expected) << before;
    }
}

INSTANTIATE_TEST_SUITE_P(, ApplyPresetMetric,
                         ::testing::Values(StaticCase{"static", R"(, "isStatic": true)", "TM"},
                                           StaticCase{"dynamic", R"(, "isStatic": false)", "Reps"},
                                           StaticCase{"unset", "", "Reps"}),
                         [](const auto &info) { return std::string(info.param.tag); });

TEST_F(ApplyPreset, AsyncMergesTimingsAndClearsProgressionsWhereSyncTakesThePresets)
{
    const auto slot = slotOf(R"({"id": "e", "name": "Old", "presetId": "old", "isCustomPresetExercise": true,
        "exerciseTimings": {"rest": 90},
        "progressions": [{"id": "lvl", "name": "Knee push-up", "parentPresetId": "old"}]})");
    const auto preset = presetOf(R"({"id": "p", "name": "Push-up", "exerciseTimings": {"rest": 60, "hold": 2}})");

    const auto applied = settled(content::applyPreset(cache, slot, preset));
    EXPECT_NE(applied.get(), slot.get());
    EXPECT_EQ(applied->id, "e");
    EXPECT_EQ(applied->name, "Push-up");
    EXPECT_EQ(applied->presetId, "p");
    EXPECT_EQ(applied->isCustomPresetExercise, false);
    EXPECT_EQ(applied->exerciseTimings->rest, 90);
    EXPECT_EQ(applied->exerciseTimings->hold, 2);
    EXPECT_FALSE(applied->progressions);

    const BaseExerciseRoutine synced = content::applyPresetSync(cache, *slot, *preset);
    EXPECT_EQ(synced.exerciseTimings->rest, 60);
    EXPECT_EQ(synced.exerciseTimings->hold, 2);
    ASSERT_TRUE(synced.progressions);
    EXPECT_EQ((*synced.progressions)[0]->id, "lvl");
    EXPECT_EQ(synced.presetId, "p");
}

TEST_F(ApplyPreset, OneSidedTimingsKeepThatSide)
{
    const auto preset = presetOf(R"({"id": "p", "name": "Push-up"})");
    const auto timed = slotOf(R"({"id": "e", "name": "Old", "exerciseTimings": {"rest": 45}})");
    EXPECT_EQ(settled(content::applyPreset(cache, timed, preset))->exerciseTimings->rest, 45);

    const auto timedPreset = presetOf(R"({"id": "p", "name": "Push-up", "exerciseTimings": {"negatives": 3}})");
    auto bare = slotOf(R"({"id": "e", "name": "Old"})");
    bare->exerciseTimings.reset();
    const auto applied = settled(content::applyPreset(cache, bare, timedPreset));
    EXPECT_EQ(applied->exerciseTimings->negatives, 3);
}

TEST_F(ApplyPreset, TakesTheNewestCachedCopyAndFallsBackToTheGivenOne)
{
    const auto given = presetOf(R"({"id": "p", "name": "Stale name"})");
    const auto slot = slotOf(R"({"id": "e", "name": "Old"})");
    EXPECT_EQ(settled(content::applyPreset(cache, slot, given))->name, "Stale name");

    cache.presets["p"] = presetOf(R"({"id": "p", "name": "Fresh name"})");
    EXPECT_EQ(settled(content::applyPreset(cache, slot, given))->name, "Fresh name");
    EXPECT_EQ(content::applyPresetSync(cache, *slot, *given).name, "Fresh name");
    EXPECT_EQ(cache.loads, 2); // the synchronous form never loads
}

TEST_F(ApplyPreset, ALoadFailureReachesTheCallerAndLeavesTheSlot)
{
    cache.failLoads = true;
    const auto slot = slotOf(R"({"id": "e", "name": "Old"})");
    EXPECT_STREQ(failureOf<std::runtime_error>(content::applyPreset(cache, slot, presetOf(R"({"id": "p", "name": "New"})"))).what(),
                 "offline");
    EXPECT_EQ(slot->name, "Old");
}

TEST_F(ApplyPreset, AChallengeSlotBecomesAPlainRoutineExercise)
{
    const auto challenge = std::make_shared<RepChallengeExerciseRoutine>(
        RepChallengeExerciseRoutine::fromJson(Json::parse(R"({"id": "c", "name": "Burpees", "challengeGoal": 100})")));
    const auto preset = presetOf(R"({"id": "p", "name": "Squat", "isWeighted": true})");

    const auto applied = settled(content::applyPreset(cache, challenge, preset));
    EXPECT_EQ(typeid(*applied), typeid(BaseExerciseRoutine));
    EXPECT_EQ(applied->id, "c");
    EXPECT_EQ(applied->name, "Squat");
    EXPECT_EQ(applied->isWeighted, true);
    EXPECT_EQ(exerciseToJson(applied.get())->value("type", ""), "BASE_EXERCISE");

    const BaseExerciseRoutine synced = content::applyPresetSync(cache, *challenge, *preset);
    EXPECT_EQ(exerciseToJson(&synced)->value("type", ""), "BASE_EXERCISE");
    EXPECT_EQ(synced.name, "Squat");
}

TEST_F(ApplyPreset, APerformedExerciseSelectsItsFirstProgression)
{
    auto performed = std::make_shared<BaseExerciseWorkout>(BaseExerciseWorkout::fromJson(Json::parse(R"({"id": "w", "name": "Old", "sets": []})")));
    const auto preset = presetOf(R"({"id": "p", "name": "Pull-up",
        "progressions": [{"id": "easy", "name": "Band pull-up", "parentPresetId": "p"},
                         {"id": "hard", "name": "Weighted pull-up", "parentPresetId": "p"}]})");
    const auto applied = settled(content::applyPreset(cache, performed, preset));
    EXPECT_EQ(applied->selectedProgressionId, "easy");
    EXPECT_EQ(applied->getPresetId(), "easy");

    performed->selectedProgressionId = "hard";
    EXPECT_EQ(settled(content::applyPreset(cache, performed, preset))->selectedProgressionId, "hard");
    EXPECT_EQ(content::applyPresetSync(cache, *performed, *preset).selectedProgressionId, "hard");
}

TEST_F(ApplyPreset, WithoutAPresetANameMakesACustomExerciseInPlace)
{
    const auto slot = slotOf(R"({"id": "e", "name": "Old", "presetId": "p", "isWeighted": true, "isBilateral": true,
        "isStatic": true, "isPushing": true, "exerciseTimings": {"hold": 3}})");
    const auto same = settled(content::applyPreset(cache, slot, nullptr, std::string()));
    EXPECT_EQ(same.get(), slot.get());
    EXPECT_EQ(same->name, "Old");
    EXPECT_EQ(same->id, "e");

    const auto custom = settled(content::applyPreset(cache, slot, nullptr, std::string("Sled push")));
    EXPECT_EQ(custom.get(), slot.get());
    EXPECT_EQ(custom->name, "Sled push");
    EXPECT_EQ(custom->id.size(), 36u);
    EXPECT_EQ(custom->presetId->size(), 36u);
    EXPECT_NE(custom->presetId, custom->id);
    EXPECT_EQ(custom->isCustomPresetExercise, true);
    for (const auto flag : {custom->isWeighted, custom->isBilateral, custom->isStatic, custom->isPushing})
        EXPECT_EQ(flag, false);
    EXPECT_EQ(custom->exerciseTimings, ExerciseTimings{.rest = 120});

    slot->exerciseTimings = ExerciseTimings{.hold = 2, .rest = 75};
    EXPECT_EQ(settled(content::applyPreset(cache, slot, nullptr, std::string("Again")))->exerciseTimings, ExerciseTimings{.rest = 75});
    EXPECT_EQ(cache.loads, 0);
}

TEST(ContentHelpers, ALinkedVideoBecomesThePreviewWithoutAnUpload)
{
    test::FakeModelServices services;
    auto preset = presetOf(R"({"id": "p", "name": "Push-up"})");
    FileAttachment link;
    link.fileType = "youtube";
    link.fileUrl = "https://www.youtube.com/watch?v=dQw4w9WgXcQ";
    link.thumbnailUrl = "https://img.youtube.com/vi/dQw4w9WgXcQ/hqdefault.jpg";
    preset->attachment = link;
    settled(content::uploadExercisePresetPreview(preset, nullptr));
    EXPECT_EQ(preset->previewType, "youtube");
    EXPECT_EQ(preset->previewUrl, link.fileUrl);
    EXPECT_EQ(preset->thumbnailUrl, link.thumbnailUrl);
}

TEST(ContentHelpers, FlattensSupersetsAndAlternativesInOrder)
{
    test::FakeModelServices services;
    const Json list = Json::parse(R"([
      {"type": "BASE_EXERCISE", "id": "A", "name": "A"},
      {"type": "SUPERSET_EXERCISE", "id": "s", "name": "S", "exercises": [
        {"type": "BASE_EXERCISE", "id": "B", "name": "B"},
        {"type": "ALTERNATIVES_EXERCISE", "id": "alt", "name": "Alt", "exercises": [
          {"type": "BASE_EXERCISE", "id": "C", "name": "C"}, {"type": "REP_CHALLENGE_TYPE", "id": "D", "name": "D", "challengeGoal": 20}]}]},
      {"type": "EMOM_TYPE", "id": "E", "name": "E"}])");
    const ExerciseRoutineList exercises = *exercisesFromJsonNull(&list);
    std::vector<std::string> ids;
    for (const BaseExerciseRoutine *exercise : content::getAllBaseExercisesFromExercises(exercises))
        ids.push_back(exercise->id);
    EXPECT_EQ(ids, (std::vector<std::string>{"A", "B", "C", "D", "E"}));
}
