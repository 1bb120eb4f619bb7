// The planned volume per muscle group of a program: the heat map's four maps and one muscle's detail, over
// the whole program or one phase, entire or per week.
#include "utils/program-page-state-muscle-groups-volume.h"

#include "models/schedule/sequential-schedule.model.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace movara;

namespace {

using Volume = ProgramPageStateMuscleGroupsVolume;
using Map = std::map<std::string, double>;

Json ability(const std::string &key, int64_t totalVolume, Json primary, Json selected = Json::array(),
             Json secondary = Json::array())
{
    return {{"key", key},
            {"totalVolume", totalVolume},
            {"primaryMuscleGroups", std::move(primary)},
            {"secondaryMuscleGroups", std::move(secondary)},
            {"selectedOptions", std::move(selected)}};
}

// The lists are vectors: a braced list of one Json would be that Json itself to some compilers, not an array of it.
Json phase(const std::string &id, std::optional<int64_t> weekCount, const std::vector<Json> &abilities)
{
    Json config = {{"categories", Json::array({{{"abilities", Json(abilities)}}})}};
    if (weekCount)
        config["weekCount"] = *weekCount;
    return {{"id", id}, {"schedule", Json::array()}, {"abilityConfig", std::move(config)}};
}

SequentialSchedule scheduleOf(const std::vector<Json> &phases, const char *list = "phases")
{
    return SequentialSchedule::recordFromJson({{"id", "program"}, {list, Json(phases)}});
}

const Map &primary(const std::optional<MuscleGroupVolumes> &volumes) { return volumes->of(MuscleGroupKind::primary); }

TEST(MuscleGroupVolume, NoScheduleOrNoPhasesGiveNone)
{
    EXPECT_FALSE(Volume::getMuscleGroupVolume(nullptr, std::nullopt, "entire"));
    EXPECT_FALSE(Volume::getDetailsForMuscleGroup(nullptr, "Chest", std::nullopt, "entire"));
    for (const SequentialSchedule &empty :
         {SequentialSchedule::recordFromJson({{"id", "program"}}), scheduleOf({})}) {
        EXPECT_FALSE(Volume::getMuscleGroupVolume(&empty, "program", "entire"));
        EXPECT_FALSE(Volume::getDetailsForMuscleGroup(&empty, "Chest", "program", "weekly"));
    }
}

TEST(MuscleGroupVolume, EntireAndWeeklyRoundHalvesAwayFromZero)
{
    const SequentialSchedule schedule = scheduleOf({phase("p1", 4, {ability("push", 10, {"Chest"}, Json::array(), {"Tricep"})})});
    const auto entire = Volume::getMuscleGroupVolume(&schedule, "program", "entire");
    ASSERT_TRUE(entire);
    EXPECT_EQ(primary(entire), (Map{{"Chest", 10.0}}));
    EXPECT_EQ(entire->of(MuscleGroupKind::secondary), (Map{{"Tricep", 10.0}}));
    EXPECT_TRUE(entire->of(MuscleGroupKind::primaryStretched).empty());
    const auto weekly = Volume::getMuscleGroupVolume(&schedule, std::nullopt, "weekly");
    EXPECT_EQ(primary(weekly), (Map{{"Chest", 3.0}})) << "2.5 rounds to 3";
}

TEST(MuscleGroupVolume, TheHeatMapRoundsEachAbilityTheDetailOnlyTheTotal)
{
    const SequentialSchedule schedule =
        scheduleOf({phase("p1", 2, {ability("a", 5, {"Chest"}), ability("b", 5, {"Chest"})})});
    EXPECT_EQ(primary(Volume::getMuscleGroupVolume(&schedule, "program", "weekly")), (Map{{"Chest", 6.0}}));
    const auto details = Volume::getDetailsForMuscleGroup(&schedule, "Chest", "program", "weekly");
    ASSERT_TRUE(details);
    EXPECT_EQ(details->volume(MuscleGroupKind::primary), 5);
    EXPECT_EQ(details->volume(MuscleGroupKind::secondary), 0);
}

TEST(MuscleGroupVolume, SelectedPresetsShareTheAbilitysVolume)
{
    const SequentialSchedule schedule = scheduleOf({phase("p1", 2, {ability("a", 10, {"Chest"}, {"x", "y", "z"})})});
    for (const auto &[period, share] : {std::pair<const char *, int64_t>{"entire", 3}, {"weekly", 2}}) {
        const auto details = Volume::getDetailsForMuscleGroup(&schedule, "Chest", "program", period);
        ASSERT_TRUE(details);
        const auto &entries = details->exercisesOf(MuscleGroupKind::primary);
        ASSERT_EQ(entries.size(), 3u) << period;
        for (const auto &entry : entries) {
            EXPECT_EQ(entry.volume, share) << period << " " << entry.presetId;
            EXPECT_EQ(entry.presetIds, std::vector<std::string>{entry.presetId});
        }
        EXPECT_EQ(entries[0].presetId, "x");
        EXPECT_EQ(entries[2].presetId, "z");
    }
}

TEST(MuscleGroupVolume, APresetOfTwoAbilitiesIsOneEntry)
{
    const SequentialSchedule schedule =
        scheduleOf({phase("p1", 1, {ability("first", 6, {"Chest"}, {"bench", "fly"}), ability("second", 4, {"Chest"}, {"bench"})})});
    const auto details = Volume::getDetailsForMuscleGroup(&schedule, "Chest", "program", "entire");
    ASSERT_TRUE(details);
    const MuscleGroupExerciseEntry *bench = details->exercise(MuscleGroupKind::primary, "bench");
    ASSERT_NE(bench, nullptr);
    EXPECT_EQ(bench->ability.key, "first");
    EXPECT_EQ(bench->volume, 3 + 4);
    EXPECT_EQ(bench->presetIds, (std::vector<std::string>{"bench", "bench"}));
    EXPECT_EQ(details->exercisesOf(MuscleGroupKind::primary).size(), 2u);
    EXPECT_EQ(details->exercise(MuscleGroupKind::secondary, "bench"), nullptr);
}

TEST(MuscleGroupVolume, ANameListedTwiceDoublesOnlyTheHeatMap)
{
    const SequentialSchedule schedule = scheduleOf({phase("p1", 1, {ability("a", 4, {"Chest", "Chest"})})});
    EXPECT_EQ(primary(Volume::getMuscleGroupVolume(&schedule, "program", "entire")), (Map{{"Chest", 8.0}}));
    EXPECT_EQ(Volume::getDetailsForMuscleGroup(&schedule, "Chest", "program", "entire")->volume(MuscleGroupKind::primary), 4);
}

TEST(MuscleGroupVolume, TheDetailFindsAMuscleListedUnderItsGeneralName)
{
    // "Chest" stands for "Upper Chest" and "Lower Chest" as well.
    const SequentialSchedule schedule = scheduleOf({phase("p1", 1, {ability("a", 4, {"Chest"}, {"bench"})})});
    const auto details = Volume::getDetailsForMuscleGroup(&schedule, "Upper Chest", "program", "entire");
    ASSERT_TRUE(details);
    EXPECT_EQ(details->volume(MuscleGroupKind::primary), 4);
    EXPECT_NE(details->exercise(MuscleGroupKind::primary, "bench"), nullptr);
    EXPECT_EQ(primary(Volume::getMuscleGroupVolume(&schedule, "program", "entire")), (Map{{"Chest", 4.0}}))
        << "the heat map keeps the stored names";
    EXPECT_EQ(Volume::getDetailsForMuscleGroup(&schedule, "Bicep", "program", "entire")->volume(MuscleGroupKind::primary), 0);
}

TEST(MuscleGroupVolume, APhaseScopeCountsThatPhaseAlone)
{
    const SequentialSchedule schedule =
        scheduleOf({phase("p1", 1, {ability("a", 4, {"Chest"})}), phase("p2", 1, {ability("b", 6, {"Chest"})})});
    EXPECT_EQ(primary(Volume::getMuscleGroupVolume(&schedule, "program", "entire")), (Map{{"Chest", 10.0}}));
    EXPECT_EQ(primary(Volume::getMuscleGroupVolume(&schedule, "p2", "entire")), (Map{{"Chest", 6.0}}));
    EXPECT_EQ(Volume::getDetailsForMuscleGroup(&schedule, "Chest", "p1", "entire")->volume(MuscleGroupKind::primary), 4);
}

TEST(MuscleGroupVolume, TemplatePhasesCountWhenThereAreNoPhases)
{
    const SequentialSchedule schedule = scheduleOf({phase("t1", 1, {ability("a", 4, {"Chest"})})}, "templatePhases");
    EXPECT_EQ(primary(Volume::getMuscleGroupVolume(&schedule, "program", "entire")), (Map{{"Chest", 4.0}}));
}

TEST(MuscleGroupVolume, AnUnknownPhaseOrAWeeklyFigureOverNoWeeksGivesNone)
{
    const SequentialSchedule schedule = scheduleOf({phase("p1", 0, {ability("a", 4, {"Chest"}, {"bench"})})});
    EXPECT_FALSE(Volume::getMuscleGroupVolume(&schedule, "elsewhere", "entire"));
    EXPECT_FALSE(Volume::getDetailsForMuscleGroup(&schedule, "Chest", "elsewhere", "entire"));
    EXPECT_FALSE(Volume::getMuscleGroupVolume(&schedule, "program", "weekly"));
    EXPECT_FALSE(Volume::getDetailsForMuscleGroup(&schedule, "Chest", "program", "weekly"));
    EXPECT_TRUE(Volume::getDetailsForMuscleGroup(&schedule, "Chest", "program", "entire")) << "the whole phase needs no weeks";
}

TEST(MuscleGroupVolume, AbsentWeekCountAndVolumeCountAsOneAndZero)
{
    Json noVolume = ability("b", 0, {"Chest"});
    noVolume.erase("totalVolume");
    const SequentialSchedule schedule = scheduleOf({phase("p1", std::nullopt, {ability("a", 3, {"Chest"}), noVolume})});
    EXPECT_EQ(primary(Volume::getMuscleGroupVolume(&schedule, "program", "weekly")), (Map{{"Chest", 3.0}}));
}

} // namespace
