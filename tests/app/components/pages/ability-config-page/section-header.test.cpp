// A section header drawn as one item: its parts where the item delegate's row of layouts put them, in the
// same pixels; a tap on the row and one on the help reaching each their own; and screen readers given the
// header and its help by name while one reads.
#include "components/pages/ability-config-page/section-header.item.h"
#include "components/shared/lists/shared-picture.item.h"

#include "qml-scene.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace movara {
namespace {

constexpr int kHeaderWidth = 600;
/// Where the reference row stands under the header in the window.
constexpr int kRowTop = 100;

/// A header over the look it stands for: the item delegate's row laid out by a row layout (16 padding beside,
/// 8 above, 8 spacing) of the header's texts, a help button's box with its symbol in its padding of 6, and
/// the arrow.
constexpr const char *kHeaderOverItsRowScene = R"qml(
import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.AbilityConfigPage
Item {
    width: 600
    height: 200
    CollapsibleSectionHeader {
        objectName: "header"
        width: 600
        title: "Foundation (Current)"
        label: "Total Sets per Week: 7/24"
        helpTitle: "Weekly Volume"
        helpText: "How many sets a week."
        expanded: true
    }
    Item {
        objectName: "reference"
        property bool expanded: true
        y: 100
        width: 600
        height: Math.max(Material.delegateHeight, row.implicitHeight + 16)
        RowLayout {
            id: row
            x: 16
            y: 8
            width: parent.width - 32
            spacing: 8
            SectionHeaderTexts {
                objectName: "referenceTexts"
                Layout.fillWidth: true
                title: "Foundation (Current)"
                label: "Total Sets per Week: 7/24"
                titleFamily: Theme.bodyMedium.font.family
                titlePointSize: 14
                minimumTitlePointSize: 10
                titleColor: Theme.bodyMedium.color
                labelFont: Theme.titleMedium.font
                labelColor: Theme.titleMedium.color
            }
            Item {
                objectName: "referenceHelp"
                implicitWidth: 48
                implicitHeight: 48
                SymbolFace {
                    x: 6
                    y: 6
                    width: 36
                    height: 36
                    text: "info_outline"
                    font.family: "Material Icons"
                    font.pixelSize: Theme.sizes.iconMedium
                    color: Theme.textAlpha
                }
            }
            SymbolFace {
                objectName: "referenceArrow"
                implicitWidth: Theme.sizes.iconLarge
                implicitHeight: Theme.sizes.iconLarge
                text: parent.parent.expanded ? "expand_less" : "expand_more"
                font.family: "Material Icons"
                font.pixelSize: Theme.sizes.iconLarge
                color: Theme.text
            }
        }
    }
}
)qml";

class SectionHeaderInAWindow : public ::testing::Test {
protected:
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> scene;
    SectionHeader *header = nullptr;
    QQuickItem *reference = nullptr;

    void SetUp() override
    {
        QString error;
        scene = makeScene(engine, kHeaderOverItsRowScene, "section-header-scene", error);
        ASSERT_TRUE(scene) << error.toStdString();
        window.resize(kHeaderWidth, 200);
        // The default theme draws light texts.
        window.setColor(Qt::black);
        window.show();
        scene->setParentItem(window.contentItem());
        header = scene->findChild<SectionHeader *>("header");
        reference = scene->findChild<QQuickItem *>("reference");
        ASSERT_NE(header, nullptr);
        ASSERT_NE(reference, nullptr);
        // The header stands on the window's ground as on its section's: its pictures are laid over it.
        header->setGroundBelow(window.color());
        window.grabWindow();
    }
    void TearDown() override
    {
        if (scene)
            scene->setParentItem(nullptr);
    }
    QQuickItem *part(const char *name) const { return scene->findChild<QQuickItem *>(name); }
    /// The help's place: the holder of its made button belongs to it.
    QQuickItem *helpPlace() const { return qobject_cast<QQuickItem *>(part("sectionHelpButton")->parent()); }
    static QRectF within(const QQuickItem *item, const QQuickItem *root)
    {
        return item->mapRectToItem(root, QRectF(0, 0, item->width(), item->height()));
    }
    QPoint inWindow(const QQuickItem *item) const
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }
};

TEST_F(SectionHeaderInAWindow, PlacesItsPartsWhereTheRowOfLayoutsPutThem)
{
    EXPECT_EQ(header->height(), reference->height());
    EXPECT_GT(header->height(), 48 + 16 - 1) << "the help button's height and the padding";
    EXPECT_EQ(within(part("sectionTexts"), header), within(part("referenceTexts"), reference));
    EXPECT_EQ(within(helpPlace(), header), within(part("referenceHelp"), reference));
    EXPECT_EQ(within(part("sectionArrow"), header), within(part("referenceArrow"), reference));

    // A narrower header shrinks the texts' room only.
    header->setWidth(400);
    reference->setWidth(400);
    window.grabWindow();
    EXPECT_EQ(within(part("sectionTexts"), header), within(part("referenceTexts"), reference));
    EXPECT_EQ(within(helpPlace(), header), within(part("referenceHelp"), reference));
}

class SectionHeaderLooks : public SectionHeaderInAWindow, public ::testing::WithParamInterface<bool> {};

TEST_P(SectionHeaderLooks, InTheSamePixelsAsTheRow)
{
    header->setExpanded(GetParam());
    reference->setProperty("expanded", GetParam());
    const QImage frame = window.grabWindow();
    const int height = int(header->height());
    const qreal ratio = frame.devicePixelRatio();
    const QImage drawn = frame.copy(QRect(0, 0, int(kHeaderWidth * ratio), int(height * ratio)));
    const QImage expected = frame.copy(QRect(0, int(kRowTop * ratio), int(kHeaderWidth * ratio), int(height * ratio)));
    ASSERT_FALSE(drawn.isNull());
    EXPECT_TRUE(drawn == expected) << "the header draws what the row draws";
    // Something is drawn at all: the arrow's box is not plain ground.
    const QRect arrow = within(part("sectionArrow"), header).toRect();
    bool inked = false;
    for (int y = arrow.top(); y <= arrow.bottom() && !inked; ++y)
        for (int x = arrow.left(); x <= arrow.right() && !inked; ++x)
            inked = frame.pixel(int(x * ratio), int(y * ratio)) != window.color().rgb();
    EXPECT_TRUE(inked);
}

INSTANTIATE_TEST_SUITE_P(, SectionHeaderLooks, ::testing::Values(true, false),
                         [](const auto &info) { return info.param ? "Open" : "Closed"; });

// The header draws its parts' pictures itself where the renderer paints: a part that changes after a frame,
// and a made item delegate that then draws between the header and its parts, leave the same pixels.
TEST_F(SectionHeaderInAWindow, DrawsWhatTheRowDrawsAfterItsPartsChangeAndOnceItsControlIsMade)
{
    const auto headerMatchesRow = [this] {
        const QImage frame = window.grabWindow();
        const qreal ratio = frame.devicePixelRatio();
        const QSize size(int(kHeaderWidth * ratio), int(header->height() * ratio));
        return frame.copy(QRect(QPoint(0, 0), size)) == frame.copy(QRect(QPoint(0, int(kRowTop * ratio)), size));
    };
    header->setLabel("Total Sets per Week: 12/24");
    part("referenceTexts")->setProperty("label", "Total Sets per Week: 12/24");
    EXPECT_TRUE(headerMatchesRow()) << "a new label is drawn";

    ASSERT_NE(header->make(), nullptr);
    header->setExpanded(false);
    reference->setProperty("expanded", false);
    EXPECT_TRUE(headerMatchesRow()) << "the parts are drawn over the made control";
}

// The header lays its parts' pictures over the ground it is told it stands on, until its control is made:
// told another colour than the window's, a clear pixel of the texts' picture shows it.
TEST_F(SectionHeaderInAWindow, LaysItsPartsOverItsGroundUntilItsControlIsMade)
{
    const QColor told(20, 110, 60);
    header->setGroundBelow(told);
    const auto *texts = qobject_cast<SharedPictureItem *>(part("sectionTexts"));
    ASSERT_NE(texts, nullptr);
    const qreal ratio = window.grabWindow().devicePixelRatio();
    const QImage picture = texts->shownPicture(ratio).picture;
    QPoint clear(-1, -1);
    for (int y = 0; y < picture.height() && clear.x() < 0; ++y)
        for (int x = 0; x < picture.width() && clear.x() < 0; ++x)
            if (qAlpha(picture.pixel(x, y)) == 0)
                clear = {x, y};
    ASSERT_GE(clear.x(), 0) << "the texts leave clear pixels between and beside them";
    const QPoint inWindow = (texts->mapToScene(QPointF(clear) / ratio) * ratio).toPoint();
    EXPECT_EQ(QColor(window.grabWindow().pixel(inWindow)), told);
    ASSERT_NE(header->make(), nullptr);
    EXPECT_EQ(QColor(window.grabWindow().pixel(inWindow)), window.color()) << "the made control's parts are blended by themselves";
}

TEST_F(SectionHeaderInAWindow, ATapOnTheRowTogglesAndOneOnTheHelpOpensIt)
{
    QSignalSpy clicked(header, &FirstUsePlace::clicked);
    QTest::mouseClick(&window, Qt::LeftButton, {}, inWindow(part("sectionTexts")));
    EXPECT_EQ(clicked.size(), 1);
    EXPECT_EQ(part("sectionHelpButton")->property("item").value<QQuickItem *>(), nullptr)
        << "the help is made only where it is used";

    QTest::mouseClick(&window, Qt::LeftButton, {}, inWindow(helpPlace()));
    EXPECT_EQ(clicked.size(), 1) << "the help's tap is not the header's";
    auto *button = part("sectionHelpButton")->property("item").value<QQuickItem *>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->property("title").toString(), "Weekly Volume");
    EXPECT_EQ(button->property("helpText").toString(), "How many sets a week.");
    auto *dialog = button->findChild<QObject *>("helpItemDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->property("opened").toBool() || dialog->property("visible").toBool());
}

TEST_F(SectionHeaderInAWindow, NamesAndPressesTheHeaderAndItsHelpForAScreenReader)
{
    QAccessible::setActive(true);
    QAccessibleInterface *row = QAccessible::queryAccessibleInterface(header);
    QAccessibleInterface *help = QAccessible::queryAccessibleInterface(helpPlace());
    ASSERT_TRUE(row && help);
    EXPECT_EQ(row->role(), QAccessible::Button);
    EXPECT_EQ(row->text(QAccessible::Name), "Foundation (Current) Total Sets per Week: 7/24");
    EXPECT_TRUE(row->state().focusable);
    EXPECT_EQ(help->role(), QAccessible::Button);
    EXPECT_EQ(help->text(QAccessible::Name), "Weekly Volume");
    header->setLabel("Total Sets per Week: 9/24");
    EXPECT_EQ(row->text(QAccessible::Name), "Foundation (Current) Total Sets per Week: 9/24");

    QSignalSpy clicked(header, &FirstUsePlace::clicked);
    ASSERT_NE(row->actionInterface(), nullptr);
    row->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicked.size(), 1);
    EXPECT_EQ(header->made(), nullptr) << "a screen reader's press needs no item delegate";
    ASSERT_NE(help->actionInterface(), nullptr);
    help->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicked.size(), 1);
    auto *button = part("sectionHelpButton")->property("item").value<QQuickItem *>();
    ASSERT_NE(button, nullptr) << "the help's press makes its button";
    EXPECT_NE(button->findChild<QObject *>("helpItemDialog"), nullptr) << "and opens the help";
    QAccessible::setActive(false);
}

} // namespace
} // namespace movara
