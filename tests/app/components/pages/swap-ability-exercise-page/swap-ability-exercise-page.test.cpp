// The choice of an ability's exercises across its phases: copies until Apply, the question before an
// emptied selection is applied, one choice for every phase, and equipment that reaches the caller at once.
#include "components/pages/swap-ability-exercise-page/swap-ability-exercise-page.view-model.h"

#include "../ability-config-page/editor-dialogs.h"
#include "blocs/presets.state.h"
#include "components/pages/ability-config-page/ability-exercise-selection.view-model.h"
#include "components/shared/feedback/snackbar-host.h"
#include "i18n/translations.generated.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace movara {
namespace {

using test_support::drainEvents;
using test_support::EditorDialogs;
using Ids = std::vector<std::string>;

ExercisePreset preset(const std::string &id, std::vector<std::string> equipment = {})
{
    ExercisePreset made;
    made.id = id;
    made.presetId = id;
    made.name = id;
    if (!equipment.empty())
        made.equipment = std::move(equipment);
    return made;
}

/// The "pull" ability's presets behind a real preset holder, and what the caller hears.
class SwapAbilityPageTest : public testing::Test {
protected:
    SwapAbilityPageTest()
        : presets(PresetState::Services{
              [](const std::string &) { return QtFuture::makeReadyFuture(std::optional<ExercisePreset>()); },
              [](const std::string &) {
                  return QtFuture::makeReadyFuture(std::optional<std::vector<ExercisePreset>>(
                      std::vector{preset("row"), preset("chin-up"), preset("ring-row", {"Rings"})}));
              },
              {}, {}, [](const std::string &, const Json &) {}})
    {
    }

    /// One configuration per phase, the first one with a key this client does not read.
    static std::vector<AbilityConfig> phases(std::optional<Ids> selected, size_t count = 1)
    {
        std::vector<AbilityConfig> configs;
        for (size_t i = 0; i < count; ++i) {
            Json j = {{"key", "pull"}, {"name", "Vertical Pull"}, {"phaseNote", "phase " + std::to_string(i)}};
            if (selected)
                j["selectedOptions"] = *selected;
            configs.push_back(AbilityConfig::fromJson(j));
        }
        return configs;
    }

    std::unique_ptr<SwapAbilityExercisePageViewModel> open(const std::vector<AbilityConfig> &configs)
    {
        ExerciseSelectionEnvironment environment;
        environment.presets = &presets;
        environment.dialogs = &dialogs.stack;
        environment.snackbars = &snackbars;
        auto page = std::make_unique<SwapAbilityExercisePageViewModel>(
            configs, equipment,
            [this](const std::vector<AbilityConfig> &edited, const std::vector<std::string> &chosen) {
                applied.push_back(edited);
                appliedEquipment = chosen;
            },
            std::move(environment), Texts::instance());
        drainEvents();
        return page;
    }

    static void tap(SwapAbilityExercisePageViewModel &page, const std::string &id)
    {
        const auto &offered = page.selection()->offered();
        for (size_t i = 0; i < offered.size(); ++i)
            if (offered[i].id == id)
                page.selection()->tap(static_cast<int>(i));
        drainEvents();
    }

    PresetState presets;
    EditorDialogs dialogs;
    SnackbarHost snackbars;
    std::shared_ptr<std::vector<std::string>> equipment = std::make_shared<std::vector<std::string>>();
    std::vector<std::vector<AbilityConfig>> applied;
    std::vector<std::string> appliedEquipment;
};

struct EmptiedCase {
    const char *name;
    std::optional<Ids> atOpen;
    Ids taps;
    bool asks;
};

class EmptiedSelection : public SwapAbilityPageTest, public testing::WithParamInterface<EmptiedCase> {};

TEST_P(EmptiedSelection, AsksOnlyWhenASelectionThatWasThereIsEmptiedByHand)
{
    auto page = open(phases(GetParam().atOpen));
    for (const auto &id : GetParam().taps)
        tap(*page, id);
    ASSERT_EQ(page->configs().front().selectedOptions, Ids{});
    page->apply();
    drainEvents();
    if (!GetParam().asks) {
        EXPECT_EQ(dialogs.count(), 0);
        ASSERT_EQ(applied.size(), 1u);
        return;
    }
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.title(), "Remove Vertical Pull from your program?");
    dialogs.dismiss();
    EXPECT_TRUE(applied.empty()) << "dismissed: nothing is applied";
    page->apply();
    drainEvents();
    dialogs.answer(true);
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied.front().front().selectedOptions, Ids{});
    EXPECT_EQ(applied.front().front().isManuelSelection, true);
}

INSTANTIATE_TEST_SUITE_P(
    , EmptiedSelection,
    testing::Values(EmptiedCase{"hadOne", Ids{"row"}, {"row"}, true},
                    // An absent list is not an empty one.
                    EmptiedCase{"hadNoList", std::nullopt, {"row", "row"}, true},
                    EmptiedCase{"wasEmpty", Ids{}, {"row", "row"}, false}),
    [](const testing::TestParamInfo<EmptiedCase> &info) { return std::string(info.param.name); });

TEST_F(SwapAbilityPageTest, AChangeOnTheFirstPhaseIsInEveryPhaseAndTheCallersConfigurationsStayUntouched)
{
    const std::vector<AbilityConfig> given = phases(Ids{"row"}, 3);
    auto page = open(given);
    tap(*page, "chin-up");
    ASSERT_EQ(dialogs.count(), 1) << "add to the one chosen, or replace it";
    dialogs.answer(true);
    EXPECT_TRUE(applied.empty()) << "nothing reaches the caller before Apply";
    page->apply();
    drainEvents();
    ASSERT_EQ(applied.size(), 1u);
    ASSERT_EQ(applied.front().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(applied.front()[i].selectedOptions, (Ids{"row", "chin-up"})) << "phase " << i;
        EXPECT_EQ(applied.front()[i].isManuelSelection, true) << "phase " << i;
        EXPECT_EQ(applied.front()[i].toJson().value("phaseNote", ""), "phase " + std::to_string(i))
            << "keys the record does not read travel along";
    }
    EXPECT_EQ(given.front().selectedOptions, Ids{"row"});
    EXPECT_FALSE(given.front().isManuelSelection.has_value());
}

TEST_F(SwapAbilityPageTest, EquipmentAddedStaysInTheCallersListWhenTheUserLeaves)
{
    auto page = open(phases(Ids{"row"}));
    QSignalSpy closed(page.get(), &SwapAbilityExercisePageViewModel::closed);
    tap(*page, "ring-row");
    ASSERT_EQ(dialogs.count(), 1) << "the rings are missing";
    dialogs.answer(true);
    EXPECT_EQ(*equipment, Ids{"Rings"}) << "in the caller's list at once";
    dialogs.dismiss(); // the add-or-replace question that follows
    page->leave();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(applied.empty());
    EXPECT_EQ(*equipment, Ids{"Rings"});
}

} // namespace
} // namespace movara
