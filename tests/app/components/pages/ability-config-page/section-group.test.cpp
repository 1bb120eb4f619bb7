// A column's groups of collapsible sections: one section per editor, in the group's order and place among the
// column's items, each given its editor as it is made; a group handed other editors keeps the sections it
// has, gives them the new editors, and makes or removes only those beyond the shorter list.
#include "components/pages/ability-config-page/collapsible-editor.view-model.h"
#include "components/pages/ability-config-page/collapsible-section.item.h"
#include "components/pages/ability-config-page/section-group.item.h"
#include "components/pages/ability-config-page/section-grounds-column.item.h"
#include "column-in-a-window.h"

#include <gtest/gtest.h>

#include <QQuickWindow>

#include <memory>
#include <vector>

namespace movara {
namespace {

constexpr const char *kGroupsScene = R"qml(
import QtQuick
import Movara.AbilityConfigPage
Item {
    id: scene
    property var firsts: []
    property var seconds: []
    width: 400
    height: 600
    SectionGroundsColumn {
        objectName: "column"
        width: 400
        spacing: 16
        SectionGroup {
            objectName: "firstGroup"
            models: scene.firsts
            // Its height read from the editor it is given: the editor is there as the section is made.
            delegate: CollapsibleSection { objectName: "first"; implicitHeight: expanded ? 60 : 40 }
        }
        SectionGroup {
            objectName: "secondGroup"
            models: scene.seconds
            delegate: CollapsibleSection { objectName: "second"; implicitHeight: expanded ? 60 : 40 }
        }
    }
}
)qml";

class SectionGroupsInAColumn : public ColumnInAWindow<SectionGroundsColumn> {
protected:
    SectionGroup *firstGroup = nullptr;
    std::vector<std::unique_ptr<CollapsibleEditorViewModel>> editors;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(show(kGroupsScene, "section-groups-scene", {400, 600}));
        firstGroup = scene->findChild<SectionGroup *>("firstGroup");
        ASSERT_NE(firstGroup, nullptr);
    }
    void TearDown() override
    {
        ColumnInAWindow::TearDown();
        // Before the editors the sections hold.
        scene.reset();
    }
    /// Editors, open or closed as given.
    QList<QObject *> editorsOpen(std::initializer_list<bool> open)
    {
        QList<QObject *> made;
        for (bool expanded : open) {
            editors.push_back(std::make_unique<CollapsibleEditorViewModel>(expanded));
            made.append(editors.back().get());
        }
        return made;
    }
    /// The column's stacked sections, top to bottom, as Tab and the column reach them.
    std::vector<CollapsibleSection *> stacked() const
    {
        std::vector<CollapsibleSection *> sections;
        for (QQuickItem *item : column->childItems())
            if (auto *section = qobject_cast<CollapsibleSection *>(item))
                sections.push_back(section);
        return sections;
    }
    /// Each stacked section's object name and editor, in order.
    void expectStacked(const std::vector<std::pair<const char *, QObject *>> &expected, const char *when) const
    {
        const std::vector<CollapsibleSection *> sections = stacked();
        ASSERT_EQ(sections.size(), expected.size()) << when;
        for (size_t i = 0; i < sections.size(); ++i) {
            EXPECT_EQ(sections[i]->objectName(), expected[i].first) << when << " " << i;
            EXPECT_EQ(sections[i]->model(), expected[i].second) << when << " " << i;
        }
    }
};

TEST_F(SectionGroupsInAColumn, MakesASectionPerEditorInItsGroupsPlace)
{
    const QList<QObject *> firsts = editorsOpen({true, false});
    const QList<QObject *> seconds = editorsOpen({false});
    // The later group is given its editors first: each group's sections still stand after it.
    scene->setProperty("seconds", QVariant::fromValue(seconds));
    scene->setProperty("firsts", QVariant::fromValue(firsts));
    expectStacked({{"first", firsts[0]}, {"first", firsts[1]}, {"second", seconds[0]}}, "as made");
    EXPECT_EQ(firstGroup->count(), 2);
    EXPECT_EQ(firstGroup->itemAt(1), stacked()[1]);
    EXPECT_EQ(firstGroup->itemAt(2), nullptr);

    // Stacked at once at the heights their editors gave them, one ground per group.
    const std::vector<CollapsibleSection *> sections = stacked();
    EXPECT_EQ(sections[0]->height(), 60);
    EXPECT_EQ(sections[1]->y(), 60);
    EXPECT_EQ(sections[1]->height(), 40);
    EXPECT_EQ(sections[2]->y(), 60 + 40 + 16);
    EXPECT_EQ(sections[2]->width(), 400);
    EXPECT_EQ(column->grounds().size(), 2);
    EXPECT_EQ(column->implicitHeight(), 60 + 40 + 16 + 40);
    // Found among the scene's objects, as a test finds a Repeater's by name.
    EXPECT_EQ(scene->findChildren<CollapsibleSection *>("first").size(), 2);

    // An editor that opens reaches its section, which the column follows.
    QMetaObject::invokeMethod(firsts[1], "toggleExpanded");
    EXPECT_EQ(sections[2]->y(), 60 + 60 + 16);
}

TEST_F(SectionGroupsInAColumn, HandsItsSectionsOtherEditorsKeepingThoseItHas)
{
    scene->setProperty("firsts", QVariant::fromValue(editorsOpen({true, true})));
    scene->setProperty("seconds", QVariant::fromValue(editorsOpen({true})));
    const std::vector<CollapsibleSection *> before = stacked();
    ASSERT_EQ(before.size(), 3u);

    // As many editors: the same sections show them.
    const QList<QObject *> same = editorsOpen({false, true});
    scene->setProperty("firsts", QVariant::fromValue(same));
    EXPECT_EQ(stacked(), before);
    expectStacked({{"first", same[0]}, {"first", same[1]}, {"second", before[2]->model()}}, "as many");
    EXPECT_EQ(before[0]->height(), 40);
    EXPECT_EQ(before[1]->y(), 40);

    // Fewer: the first is kept, the other leaves the column at once.
    const QList<QObject *> fewer = editorsOpen({true});
    scene->setProperty("firsts", QVariant::fromValue(fewer));
    expectStacked({{"first", fewer[0]}, {"second", before[2]->model()}}, "fewer");
    EXPECT_EQ(stacked().front(), before[0]);
    EXPECT_EQ(firstGroup->count(), 1);
    EXPECT_EQ(before[2]->y(), 60 + 16);

    // More: the kept one and new ones after it, still before the next group's.
    const QList<QObject *> more = editorsOpen({false, true, false});
    scene->setProperty("firsts", QVariant::fromValue(more));
    expectStacked({{"first", more[0]}, {"first", more[1]}, {"first", more[2]}, {"second", before[2]->model()}},
                  "more");
    EXPECT_EQ(stacked().front(), before[0]);
    EXPECT_EQ(column->implicitHeight(), 40 + 60 + 40 + 16 + 60);

    // None: the group takes no place.
    scene->setProperty("firsts", QVariant::fromValue(QList<QObject *>{}));
    expectStacked({{"second", before[2]->model()}}, "none");
    EXPECT_EQ(before[2]->y(), 0);
    EXPECT_EQ(column->grounds().size(), 1);
}

} // namespace
} // namespace movara
