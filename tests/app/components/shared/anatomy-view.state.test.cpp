#include "components/shared/interactive-anatomy-view/anatomy-view.state.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace movara::anatomy;

namespace {

struct SynonymCase {
    const char *name;
    std::vector<std::string> in;
    std::vector<std::string> out;
};

class CorrectMuscleGroupList : public testing::TestWithParam<SynonymCase> {};

TEST_P(CorrectMuscleGroupList, AppendsTheSpecificNamesOfGeneralOnes)
{
    const std::vector<std::string> input = GetParam().in;
    EXPECT_EQ(getCorrectMuscleGroupList(input), GetParam().out);
    EXPECT_EQ(input, GetParam().in);
}

INSTANTIATE_TEST_SUITE_P(
    , CorrectMuscleGroupList,
    testing::Values(SynonymCase{"empty", {}, {}},
                    SynonymCase{"chest", {"Chest"}, {"Chest", "Upper Chest", "Lower Chest"}},
                    SynonymCase{"presentSynonym", {"Upper Chest", "Chest"}, {"Upper Chest", "Chest", "Lower Chest"}},
                    SynonymCase{"duplicates", {"Chest", "Chest"}, {"Chest", "Chest", "Upper Chest", "Lower Chest"}},
                    SynonymCase{"calf", {"Calf (Soleus)", "Calf"}, {"Calf (Soleus)", "Calf", "Calf (Gastrocnemius)"}},
                    SynonymCase{"exactCase", {"chest"}, {"chest"}},
                    SynonymCase{"noSynonyms", {"Lat"}, {"Lat"}},
                    // The input's order decides, not the table's: the calf's parts come before the chest's.
                    SynonymCase{"inputOrder",
                                {"Calf", "Shoulder External Rotators", "Chest"},
                                {"Calf", "Shoulder External Rotators", "Chest", "Calf (Gastrocnemius)",
                                 "Calf (Soleus)", "External Rotators", "Upper Chest", "Lower Chest"}}),
    [](const auto &info) { return std::string(info.param.name); });

SharedMuscleGroupVolume anatomyTestVolume(MuscleGroupVolume volume)
{
    return std::make_shared<const MuscleGroupVolume>(std::move(volume));
}

TEST(AnatomyViewState, StartsWithFilterAllNoSelectionAndAKeyOfItsOwn)
{
    AnatomyViewState first({}, nullptr, nullptr, nullptr, nullptr);
    AnatomyViewState second({}, nullptr, nullptr, nullptr, nullptr, AnatomyViewState::Options{false, false});

    EXPECT_EQ(first.trainedStretchedFilter(), TrainedStretchedFilter::ALL);
    EXPECT_FALSE(first.selectedMuscleGroup());
    EXPECT_TRUE(first.showTrainedStretchedSelection());
    EXPECT_TRUE(first.showVolumeText());
    EXPECT_FALSE(second.showTrainedStretchedSelection());
    EXPECT_FALSE(second.showVolumeText());
    EXPECT_EQ(first.key().size(), 36);
    EXPECT_NE(first.key(), second.key());
}

TEST(AnatomyViewState, AnnouncesEveryFilterChangeEvenToTheSameFilter)
{
    AnatomyViewState state({}, nullptr, nullptr, nullptr, nullptr);
    QSignalSpy changed(&state, &AnatomyViewState::changed);

    state.setTrainedStretchedFilter(TrainedStretchedFilter::ALL);
    state.setTrainedStretchedFilter(TrainedStretchedFilter::STRETCHED);

    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(state.trainedStretchedFilter(), TrainedStretchedFilter::STRETCHED);
}

TEST(AnatomyViewState, KeepsTheOwnersMapsInConstructorOrder)
{
    const auto primary = anatomyTestVolume({{"Lat", 3}});
    const auto primaryStretched = anatomyTestVolume({{"Bicep", 1}});
    const auto secondary = anatomyTestVolume({{"Tricep", 2}});
    const auto secondaryStretched = anatomyTestVolume({{"Abs", 0.5}});
    AnatomyViewState state({}, primary, primaryStretched, secondary, secondaryStretched);

    EXPECT_EQ(&state.primaryMuscleGroupVolume(), primary.get());
    EXPECT_EQ(&state.primaryStretchedMuscleGroupVolume(), primaryStretched.get());
    EXPECT_EQ(&state.secondaryMuscleGroupVolume(), secondary.get());
    EXPECT_EQ(&state.secondaryStretchedMuscleGroupVolume(), secondaryStretched.get());
    EXPECT_EQ(state.muscleGroups(), (std::vector<std::string>{"Abs", "Bicep", "Lat", "Tricep"}));
}

TEST(AnatomyViewState, CountsOnlyTheKindsTheFilterLetsThrough)
{
    AnatomyViewState state({}, anatomyTestVolume({{"Lat", 3}}), anatomyTestVolume({{"Lat", 1}}),
                           anatomyTestVolume({{"Lat", 2}}), anatomyTestVolume({{"Lat", 0.5}}));
    struct Row {
        TrainedStretchedFilter::Value filter;
        std::optional<double> primary, primaryStretched, secondary, secondaryStretched;
    };
    const Row rows[] = {
        {TrainedStretchedFilter::ALL, 3, 1, 2, 0.5},
        {TrainedStretchedFilter::TRAINED, 3, std::nullopt, 2, std::nullopt},
        {TrainedStretchedFilter::STRETCHED, std::nullopt, 1, std::nullopt, 0.5},
    };
    for (const Row &row : rows) {
        state.setTrainedStretchedFilter(row.filter);
        SCOPED_TRACE(row.filter);
        EXPECT_EQ(state.volumeUnderFilter(VolumeKind::primary, "Lat"), row.primary);
        EXPECT_EQ(state.volumeUnderFilter(VolumeKind::primaryStretched, "Lat"), row.primaryStretched);
        EXPECT_EQ(state.volumeUnderFilter(VolumeKind::secondary, "Lat"), row.secondary);
        EXPECT_EQ(state.volumeUnderFilter(VolumeKind::secondaryStretched, "Lat"), row.secondaryStretched);
        EXPECT_EQ(state.volumeUnderFilter(VolumeKind::primary, "lat"), std::nullopt);
    }
}

TEST(AnatomyViewState, HandsATapToTheOwnerWhoSelectsAndAnnounces)
{
    std::vector<std::optional<std::string>> taps;
    AnatomyViewState state(
        [&taps](const std::optional<std::string> &group, AnatomyViewState &self) {
            taps.push_back(group);
            self.setSelectedMuscleGroup(group);
            self.notifyListeners();
        },
        nullptr, nullptr, nullptr, nullptr);
    QSignalSpy changed(&state, &AnatomyViewState::changed);

    state.select(QStringLiteral("Upper Chest"));
    EXPECT_EQ(state.selectedMuscleGroup(), "Upper Chest");
    state.select(QVariant());
    state.select(QString());

    EXPECT_EQ(taps, (std::vector<std::optional<std::string>>{"Upper Chest", std::nullopt, std::nullopt}));
    EXPECT_FALSE(state.selectedMuscleGroup());
    EXPECT_EQ(changed.count(), 3);
}

TEST(AnatomyViewState, StoresASelectionSilentlyUntilTheOwnerAnnouncesIt)
{
    AnatomyViewState state({}, nullptr, nullptr, nullptr, nullptr);
    QSignalSpy changed(&state, &AnatomyViewState::changed);

    state.setSelectedMuscleGroup("Lat");
    EXPECT_EQ(changed.count(), 0);
    state.notifyListeners();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(state.property("selectedMuscleGroup").toString(), "Lat");
}

} // namespace
