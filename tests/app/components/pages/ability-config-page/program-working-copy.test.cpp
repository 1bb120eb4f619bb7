// The copy of a program configuration that a page edits: the abilities' exercise options and prescriptions
// follow from the caller's record when asked for, and the caller's record never changes.
#include "components/pages/ability-config-page/program-working-copy.h"

#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/schedule/program-config-models/program-config.model.h"

#include <gtest/gtest.h>

namespace movara {
namespace {

ExercisePreset option(const std::string &id)
{
    ExercisePreset preset;
    preset.id = id;
    preset.name = id;
    preset.equipment = std::vector<std::string>{"Rings"};
    return preset;
}

template <typename Config> auto &abilityOf(Config &config, size_t category, size_t index)
{
    return (*(*config.categories)[category].abilities)[index];
}

ProgramAbility ability(const std::string &key, std::optional<std::vector<ExercisePreset>> options)
{
    ProgramAbility a;
    a.key = key;
    a.weeklyVolume = PhaseMap<double>{{"default", 2}};
    a.options = std::move(options);
    return a;
}

/// Two categories: "row" and "dip" with options, "hang" without any but with a prescription, and an empty
/// category between. "row" opened earlier with another phase's volume.
ProgramConfig caller()
{
    ProgramConfig config;
    config.name = "Base";
    config.categories = std::vector<ProgramAbilityCategory>(3);
    (*config.categories)[0].abilities = std::vector<ProgramAbility>{
        ability("row", std::vector<ExercisePreset>{option("inverted-row"), option("ring-row")}),
        ability("hang", std::nullopt)};
    abilityOf(config, 0, 0).originalWeeklyVolume = PhaseMap<double>{{"peak", 7}};
    ExercisePrescription hold;
    hold.rest = 90;
    abilityOf(config, 0, 1).prescription = PhaseMap<ExercisePrescription>{{"default", hold}};
    (*config.categories)[2].abilities =
        std::vector<ProgramAbility>{ability("dip", std::vector<ExercisePreset>{option("bench-dip")})};
    return config;
}

TEST(ProgramWorkingCopy, BringsAnAbilitysOwnPartsWhenAskedAndAllForTheWhole)
{
    ProgramConfig original = caller();
    const Json before = original.toJson();
    ProgramWorkingCopy copy(original);
    EXPECT_EQ(original.toJson(), before) << "the caller's record lends its options only while it is copied";

    ProgramConfig &partial = copy.partial();
    EXPECT_EQ(partial.name, "Base");
    ASSERT_EQ(abilityOf(partial, 0, 0).key, "row");
    EXPECT_FALSE(abilityOf(partial, 0, 0).options);
    EXPECT_EQ(abilityOf(partial, 0, 0).weeklyVolume, original.categories->front().abilities->front().weeklyVolume)
        << "everything but the options is copied at once";

    EXPECT_EQ(abilityOf(partial, 0, 0).originalWeeklyVolume, (PhaseMap<double>{{"default", 2}}))
        << "the opening volumes are taken afresh";
    EXPECT_EQ(abilityOf(original, 0, 0).originalWeeklyVolume, (PhaseMap<double>{{"peak", 7}}));

    copy.bringParts(abilityOf(partial, 2, 0));
    ASSERT_TRUE(abilityOf(partial, 2, 0).options);
    EXPECT_EQ(abilityOf(partial, 2, 0).options->front().id, "bench-dip");
    EXPECT_FALSE(abilityOf(partial, 0, 0).options) << "only the ability asked for";
    copy.bringParts(abilityOf(partial, 0, 1));
    ASSERT_TRUE(abilityOf(partial, 0, 1).prescription);
    EXPECT_EQ(abilityOf(partial, 0, 1).prescription->front().second.rest, 90);

    EXPECT_EQ(copy.whole().toJson(), before);
    EXPECT_EQ(&copy.whole(), &copy.partial()) << "one copy, which editors point into";
}

TEST(ProgramWorkingCopy, KeepsTheEditsOfPartsItBrought)
{
    ProgramConfig original = caller();
    const Json before = original.toJson();
    ProgramWorkingCopy copy(original);
    ProgramAbility &row = abilityOf(copy.partial(), 0, 0);
    copy.bringParts(row);
    row.options->pop_back();
    row.options->front().name = "Inverted Row";
    copy.bringParts(row);
    ASSERT_EQ(row.options->size(), 1u) << "options brought once are the copy's own";

    const ProgramConfig &whole = copy.whole();
    EXPECT_EQ(abilityOf(whole, 0, 0).options->front().name, "Inverted Row");
    EXPECT_EQ(abilityOf(whole, 2, 0).options->size(), 1u);
    EXPECT_FALSE(abilityOf(whole, 0, 1).options) << "an ability without options stays so";
    EXPECT_TRUE(abilityOf(whole, 0, 1).prescription);
    EXPECT_EQ(original.toJson(), before) << "edits of the copy never reach the caller's record";
}

} // namespace
} // namespace movara
