// The choice of a program ability's exercises under one variant key: the scope line, a copy until Apply,
// Apply closing the page after its callback, and equipment that reaches the caller at once.
#include "components/pages/swap-program-exercise-page/swap-program-exercise-page.view-model.h"

#include "../ability-config-page/editor-dialogs.h"
#include "components/pages/ability-config-page/program-ability-exercise-selection.view-model.h"
#include "components/shared/feedback/snackbar-host.h"
#include "i18n/translations.generated.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace movara {
namespace {

using test_support::drainEvents;
using test_support::EditorDialogs;
using Ids = std::vector<std::string>;

/// "b" and "c" chosen for the phase "p1"; "a" needs rings. A key the record does not read rides along.
ProgramAbility pushAbility()
{
    return ProgramAbility::fromJson({{"key", "push"},
                                     {"name", "Push"},
                                     {"coachNote", "kept"},
                                     {"options",
                                      {{{"id", "a"}, {"presetId", "a"}, {"name", "Ring Dip"}, {"equipment", {"Rings"}}},
                                       {{"id", "b"}, {"presetId", "b"}, {"name", "Dip"}},
                                       {{"id", "c"}, {"presetId", "c"}, {"name", "Push Up"}}}},
                                     {"selectedOptions", {{"default", {"b"}}, {"p1", {"b", "c"}}}}});
}

Ids phaseSelection(const ProgramAbility &ability, const std::string &key)
{
    const Json j = ability.toJson();
    return j["selectedOptions"].contains(key) ? j["selectedOptions"][key].get<Ids>() : Ids{"<none>"};
}

class SwapProgramPageTest : public testing::Test {
protected:
    std::unique_ptr<SwapProgramExercisePageViewModel> open(const QString &scopeTitle)
    {
        ExerciseSelectionEnvironment environment;
        environment.dialogs = &dialogs.stack;
        environment.snackbars = &snackbars;
        auto page = std::make_unique<SwapProgramExercisePageViewModel>(
            given, equipment, "p1", scopeTitle,
            [this](const ProgramAbility &edited, const std::vector<std::string> &chosen) {
                applied.push_back(edited);
                appliedEquipment = chosen;
                closedBeforeCallback = closedCount;
            },
            std::move(environment), Texts::instance());
        connect = QObject::connect(page.get(), &SwapProgramExercisePageViewModel::closed, [this] { ++closedCount; });
        return page;
    }

    ProgramAbility given = pushAbility();
    EditorDialogs dialogs;
    SnackbarHost snackbars;
    std::shared_ptr<std::vector<std::string>> equipment = std::make_shared<std::vector<std::string>>(Ids{"Rings"});
    std::vector<ProgramAbility> applied;
    std::vector<std::string> appliedEquipment;
    int closedCount = 0;
    int closedBeforeCallback = -1;
    QMetaObject::Connection connect;
};

TEST_F(SwapProgramPageTest, NamesItsScopeInLowerCaseAndClosesRightAfterHandingTheCopyOn)
{
    auto page = open(QStringLiteral("Strength Phase (Current)"));
    EXPECT_EQ(page->scopeText(), "Selections will apply to strength phase (current)");

    page->selection()->tap(0);
    drainEvents();
    EXPECT_EQ(phaseSelection(page->ability(), "p1"), (Ids{"b", "c", "a"}));
    EXPECT_EQ(phaseSelection(given, "p1"), (Ids{"b", "c"})) << "the caller's ability is untouched before Apply";
    EXPECT_TRUE(applied.empty());

    page->apply();
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(closedBeforeCallback, 0) << "the callback runs first";
    EXPECT_EQ(closedCount, 1) << "then the page closes itself";
    EXPECT_EQ(phaseSelection(applied.front(), "p1"), (Ids{"b", "c", "a"}));
    EXPECT_EQ(phaseSelection(applied.front(), "default"), Ids{"b"});
    EXPECT_EQ(applied.front().toJson().value("coachNote", ""), "kept");
    EXPECT_EQ(appliedEquipment, Ids{"Rings"});
}

TEST_F(SwapProgramPageTest, EquipmentAddedStaysInTheCallersListWhenTheUserLeaves)
{
    equipment->clear();
    auto page = open(QStringLiteral("All Phases"));
    page->selection()->tap(0);
    drainEvents();
    ASSERT_EQ(dialogs.count(), 1) << "the rings are missing";
    dialogs.answer(true);
    EXPECT_EQ(*equipment, Ids{"Rings"}) << "in the caller's list at once";
    page->leave();
    EXPECT_EQ(closedCount, 1);
    EXPECT_TRUE(applied.empty());
    EXPECT_EQ(*equipment, Ids{"Rings"});
}

} // namespace
} // namespace movara
