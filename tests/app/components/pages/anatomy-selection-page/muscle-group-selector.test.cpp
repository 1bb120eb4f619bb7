#include "components/pages/anatomy-selection-page/muscle-group-selector.component.h"

#include "components/shared/interactive-anatomy-view/anatomy-view.state.h"
#include "utils/values.h"

#include "support/english-record-texts.h"
#include "support/event-loop.h"
#include "support/text-switch.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>

using namespace movara;

namespace {

class MuscleGroupSelection : public ::testing::Test {
protected:
    test::EnglishRecordTexts texts;
    anatomy::MuscleGroupLists lists;
    int changes = 0;

    MuscleGroupSelectorTab &tab(MuscleGroupSelector &selector, int index)
    {
        return *qobject_cast<MuscleGroupSelectorTab *>(selector.tabs().at(index));
    }
};

TEST_F(MuscleGroupSelection, OffersFourCategoriesAndLeavesTheListsAloneUntilAChange)
{
    lists.primary = {"Lat"};
    MuscleGroupSelector selector(lists, [this] { ++changes; });
    EXPECT_EQ(selector.title(), "Muscle Groups Selection");
    ASSERT_EQ(selector.tabs().size(), 4);
    QStringList keys, titles;
    for (int i = 0; i < 4; ++i) {
        keys << tab(selector, i).key();
        titles << tab(selector, i).title();
    }
    EXPECT_EQ(keys, (QStringList{"primary", "secondary", "primaryStretched", "secondaryStretched"}));
    EXPECT_EQ(titles, (QStringList{"Primary", "Secondary", "Primary Stretched", "Secondary Stretched"}));
    EXPECT_EQ(lists.primary, QStringList{"Lat"});
    EXPECT_EQ(changes, 0);
    // The figure of a tab shows its own list only, without the filter row or the numbers.
    const anatomy::AnatomyViewState &primary = *tab(selector, 0).state();
    EXPECT_EQ(primary.primaryMuscleGroupVolume().at("Lat"), 1.0);
    EXPECT_TRUE(tab(selector, 1).state()->secondaryMuscleGroupVolume().empty());
    EXPECT_FALSE(primary.showTrainedStretchedSelection());
    EXPECT_FALSE(primary.showVolumeText());
}

TEST_F(MuscleGroupSelection, AChipShowsTheGroupInTheLanguageAndHandsBackTheStoredName)
{
    MuscleGroupSelector selector(lists, [this] { ++changes; });
    MuscleGroupSelectorTab &primary = tab(selector, 0);
    const auto labelOf = [&primary](const QString &name) {
        for (const QVariant &chip : primary.chips())
            if (chip.toMap().value("name") == name)
                return chip.toMap().value("label").toString();
        return QString();
    };
    {
        test_support::TextsIn german(AppLocale::de);
        EXPECT_EQ(labelOf("Rear Neck"), "Hintere Nackenmuskulatur");
        EXPECT_EQ(labelOf("Calf (Soleus)"), "Wade (Soleus)");
    }
    {
        test_support::TextsIn french(AppLocale::fr);
        EXPECT_EQ(labelOf("Lower Back"), "Bas du dos");
    }
    EXPECT_EQ(labelOf("Calf (Gastrocnemius)"), "Calf (Gastrocnemius)");
    primary.toggleChip("Calf (Soleus)");
    EXPECT_EQ(lists.primary, QStringList{"Calf (Soleus)"}) << "the list keeps the stored name";
}

TEST_F(MuscleGroupSelection, AChipAndARegionEachToggleTheNameAndReportEveryChange)
{
    MuscleGroupSelector selector(lists, [this] { ++changes; });
    tab(selector, 0).toggleChip("Chest");
    tab(selector, 1).toggleChip("Chest");
    EXPECT_EQ(lists.primary, QStringList{"Chest"});
    EXPECT_EQ(lists.secondary, QStringList{"Chest"});
    EXPECT_EQ(changes, 2);
    // The chip's name is marked on the figure.
    movara::test_support::drainEvents();
    EXPECT_EQ(tab(selector, 0).state()->primaryMuscleGroupVolume().at("Chest"), 1.0);

    // A tap on a region of the figure takes its group out of the list again, and clears the chip.
    tab(selector, 0).state()->select(QStringLiteral("Chest"));
    EXPECT_TRUE(lists.primary.isEmpty());
    EXPECT_EQ(changes, 3);
    movara::test_support::drainEvents();
    EXPECT_TRUE(tab(selector, 0).state()->primaryMuscleGroupVolume().empty());
    const QVariantList chips = tab(selector, 0).chips();
    const auto chest = std::find_if(chips.begin(), chips.end(),
                                    [](const QVariant &chip) { return chip.toMap().value("name") == "Chest"; });
    ASSERT_NE(chest, chips.end());
    EXPECT_FALSE(chest->toMap().value("selected").toBool());
    // A region without a group changes nothing.
    tab(selector, 0).state()->select(QVariant());
    EXPECT_EQ(changes, 3);
}

TEST_F(MuscleGroupSelection, SortsACopyOfTheNamesForTheChipsAndKeepsTheSharedOrder)
{
    const std::vector<std::string> before = MuscleGroupValues::values();
    MuscleGroupSelector selector(lists, [] {});
    QStringList names;
    for (const QVariant &chip : tab(selector, 2).chips())
        names << chip.toMap().value("name").toString();
    EXPECT_EQ(names.size(), static_cast<qsizetype>(before.size()));
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_EQ(MuscleGroupValues::values(), before);
    EXPECT_FALSE(std::is_sorted(before.begin(), before.end()));
}

TEST_F(MuscleGroupSelection, ThePageShowsTheListsTheSelectorEdited)
{
    AnatomySelectionPageModel page;
    QSignalSpy changed(&page, &AnatomySelectionPageModel::changed);
    page.openSelector();
    ASSERT_NE(page.selector(), nullptr);
    tab(*page.selector(), 3).toggleChip("Hamstrings");
    EXPECT_EQ(page.secondaryStretchedMuscleGroups(), QStringList{"Hamstrings"});
    EXPECT_EQ(changed.count(), 1);
    page.selectorClosed();
    EXPECT_EQ(changed.count(), 2);
    page.setFemale(true);
    EXPECT_TRUE(page.female());
}

TEST_F(MuscleGroupSelection, ClosingTheSheetWithoutAChangeKeepsThePagesLists)
{
    AnatomySelectionPageModel page;
    page.openSelector();
    tab(*page.selector(), 0).toggleChip("Chest");
    tab(*page.selector(), 2).toggleChip("Lat");
    page.selectorClosed();
    // Opened again and closed untouched: what was picked before stays.
    page.openSelector();
    movara::test_support::drainEvents();
    page.selectorClosed();
    EXPECT_EQ(page.primaryMuscleGroups(), QStringList{"Chest"});
    EXPECT_TRUE(page.secondaryMuscleGroups().isEmpty());
    EXPECT_EQ(page.primaryStretchedMuscleGroups(), QStringList{"Lat"});
    // The reopened sheet shows the kept choice on its chips.
    const QVariantList chips = tab(*page.selector(), 0).chips();
    const auto chest = std::find_if(chips.begin(), chips.end(),
                                    [](const QVariant &chip) { return chip.toMap().value("name") == "Chest"; });
    ASSERT_NE(chest, chips.end());
    EXPECT_TRUE(chest->toMap().value("selected").toBool());
}

} // namespace
