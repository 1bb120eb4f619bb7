// A program card's volume section handed another selector, as a query hands a card's view to another card:
// the header, slider and notices show the selector the section takes, each part is told only where that
// selector shows something else, and from then on only its changes and toggles reach them.
#include "components/pages/ability-config-page/program-volume-section.item.h"
#include "components/pages/ability-config-page/program-volume-selector.view-model.h"
#include "components/pages/ability-config-page/section-header.item.h"
#include "components/pages/ability-config-page/volume-slider-face.item.h"
#include "i18n/translations.generated.h"
#include "models/schedule/program-config-models/program-ability.model.h"
#include "qml-scene.h"

#include <gtest/gtest.h>

#include <QQuickWindow>
#include <QSignalSpy>

#include <algorithm>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace movara {
namespace {

constexpr const char *kVolumeSectionScene = R"qml(
import QtQuick
import Movara.AbilityConfigPage
Item {
    id: root
    property ProgramVolumeSelectorViewModel selector: null
    width: 600
    height: 400
    CollapsibleVolumeSelector { objectName: "section"; width: 600; model: root.selector }
}
)qml";

/// An ability of one phase key holding `volume` sets of at most `cap`, with an option chosen or none.
ProgramAbility abilityHolding(double volume, double cap, bool chosen)
{
    ProgramAbility ability;
    ability.weeklyVolume = PhaseMap<double>{{"phase-1", volume}};
    ability.selectedOptions = PhaseMap<std::vector<std::string>>{
        {"phase-1", chosen ? std::vector<std::string>{"preset"} : std::vector<std::string>{}}};
    ability.availableDays = PhaseMap<double>{{"phase-1", cap}};
    ability.maxVolumePerDay = PhaseMap<int64_t>{{"phase-1", 1}};
    // Warned below 4 sets in a week's phase.
    ability.minVolumePerDay = PhaseMap<int64_t>{{"phase-1", 4}};
    return ability;
}

/// The selector a section shows first, and the one it is handed after.
struct ShownSelector {
    double volume = 5;
    double cap = 8;
    bool chosen = true;
    bool expanded = true;
    const char *title = "Phase 1";
};

struct VolumeHandOverCase {
    const char *name;
    ShownSelector next;
    /// The section's signals that the hand-over emits, beside modelChanged.
    std::vector<const char *> told;
};
void PrintTo(const VolumeHandOverCase &c, std::ostream *out) { *out << c.name; }

const char *const kSectionSignals[] = {"titleChanged", "expandedChanged", "volumeTextChanged", "valueChanged",
                                       "rangeChanged", "noticesChanged"};

/// The volume section of a card in a shown window, over the selector of the scene's `selector`.
class VolumeSectionInAWindow : public testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        scene = movara::makeScene(engine, kVolumeSectionScene, "volume-section-scene", error);
        ASSERT_TRUE(scene) << error.toStdString();
        window.resize(600, 400);
        window.show();
        scene->setParentItem(window.contentItem());
        section = scene->findChild<ProgramVolumeSection *>("section");
        ASSERT_NE(section, nullptr);
    }
    void TearDown() override
    {
        if (scene)
            scene->setParentItem(nullptr);
    }
    std::unique_ptr<ProgramVolumeSelectorViewModel> selectorOver(ProgramAbility &records, const ShownSelector &shown)
    {
        return std::make_unique<ProgramVolumeSelectorViewModel>(&records, "phase-1", shown.title, 7, shown.expanded,
                                                                [] {}, Texts::instance());
    }
    void show(ProgramVolumeSelectorViewModel *selector)
    {
        scene->setProperty("selector", QVariant::fromValue(selector));
        // The body makes the slider on its first opening.
        window.grabWindow();
    }
    template <typename T> T *part(const char *name) const { return scene->findChild<T *>(name); }
    /// Whether every part shows what `selector` holds.
    void expectShows(const ProgramVolumeSelectorViewModel &selector) const
    {
        const auto *header = part<SectionHeader>("selectorHeader");
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->title(), selector.title());
        EXPECT_EQ(header->label(), selector.volumeText());
        EXPECT_EQ(header->isExpanded(), selector.expanded());
        const auto *slider = part<VolumeSliderFace>("selectorSlider");
        ASSERT_NE(slider, nullptr);
        EXPECT_EQ(slider->name(), selector.valueLabel());
        EXPECT_EQ(slider->maximum(), selector.maximum());
        EXPECT_EQ(slider->divisions(), selector.divisions());
        EXPECT_EQ(slider->current(), selector.value());
        EXPECT_EQ(slider->isEnabled(), selector.enabled());
        const auto *warning = part<QQuickItem>("tooLowVolume");
        EXPECT_EQ(warning && warning->isVisible(), !selector.warningText().isEmpty());
    }

    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> scene;
    ProgramVolumeSection *section = nullptr;
};

class VolumeSectionHandOver : public VolumeSectionInAWindow, public testing::WithParamInterface<VolumeHandOverCase> {};

TEST_P(VolumeSectionHandOver, TellsThePartsOnlyWhatTheNewSelectorShowsOtherwise)
{
    const VolumeHandOverCase &c = GetParam();
    ProgramAbility firstRecords = abilityHolding(5, 8, true);
    ProgramAbility nextRecords = abilityHolding(c.next.volume, c.next.cap, c.next.chosen);
    const auto first = selectorOver(firstRecords, ShownSelector{});
    const auto next = selectorOver(nextRecords, c.next);
    show(first.get());
    expectShows(*first);

    std::map<std::string, std::unique_ptr<QSignalSpy>> spies;
    for (const char *name : kSectionSignals) {
        const QByteArray signal = QByteArray("2") + name + "()";
        spies[name] = std::make_unique<QSignalSpy>(section, signal.constData());
    }
    QSignalSpy models(section, &ProgramVolumeSection::modelChanged);
    show(next.get());
    EXPECT_EQ(models.count(), 1);
    for (const char *name : kSectionSignals) {
        const bool expected = std::find_if(c.told.begin(), c.told.end(), [&](const char *told) {
                                  return std::string(told) == name;
                              }) != c.told.end();
        EXPECT_EQ(spies[name]->count(), expected ? 1 : 0) << name;
    }
    expectShows(*next);
}

INSTANTIATE_TEST_SUITE_P(
    , VolumeSectionHandOver,
    testing::Values(VolumeHandOverCase{"sameValues", ShownSelector{}, {}},
                    VolumeHandOverCase{"otherVolume", ShownSelector{.volume = 6}, {"volumeTextChanged", "valueChanged"}},
                    VolumeHandOverCase{"otherMaximum", ShownSelector{.cap = 6}, {"volumeTextChanged", "rangeChanged"}},
                    VolumeHandOverCase{"tooLow", ShownSelector{.volume = 2}, {"volumeTextChanged", "valueChanged", "noticesChanged"}},
                    VolumeHandOverCase{"nothingChosen", ShownSelector{.chosen = false},
                                       {"volumeTextChanged", "valueChanged", "rangeChanged", "noticesChanged"}},
                    VolumeHandOverCase{"closed", ShownSelector{.expanded = false}, {"expandedChanged"}},
                    VolumeHandOverCase{"otherPhase", ShownSelector{.title = "Default"}, {"titleChanged"}}),
    [](const testing::TestParamInfo<VolumeHandOverCase> &info) { return std::string(info.param.name); });

TEST_F(VolumeSectionInAWindow, OnlyTheSelectorTakenReachesTheParts)
{
    ProgramAbility firstRecords = abilityHolding(5, 8, true);
    ProgramAbility nextRecords = abilityHolding(5, 8, true);
    const auto first = selectorOver(firstRecords, ShownSelector{});
    const auto next = selectorOver(nextRecords, ShownSelector{});
    show(first.get());
    show(next.get());

    first->move(7);
    first->toggleExpanded();
    expectShows(*next);
    EXPECT_TRUE(section->isExpanded()) << "the selector left behind no longer opens or shuts the section";

    next->move(3);
    next->toggleExpanded();
    expectShows(*next);
    EXPECT_EQ(part<VolumeSliderFace>("selectorSlider")->current(), 3);
    EXPECT_FALSE(section->isExpanded());
}

} // namespace
} // namespace movara
