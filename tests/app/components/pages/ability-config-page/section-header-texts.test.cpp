// A section header's two lines drawn as one picture: as large as the two text items it stands for stacked,
// and its title shrunk a point at a time until it fits the width, never under its smallest size.
#include "components/pages/ability-config-page/section-header-texts.item.h"

#include "qml-scene.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>

namespace movara {
namespace {

/// The header's texts beside the two text items they stand for, in the fonts a header gives them.
constexpr const char *kHeaderScene = R"qml(
import QtQuick
import Movara.AbilityConfigPage
Item {
    SectionHeaderTexts {
        objectName: "texts"
        title: "Foundation (Current)"
        label: "Total Sets per Week: 7/24"
        titleFamily: "DejaVu Sans"
        titlePointSize: 14
        minimumTitlePointSize: 10
        labelFont.family: "DejaVu Sans"
        labelFont.pixelSize: 16
        labelFont.bold: true
    }
    Text { objectName: "title"; text: "Foundation (Current)"; font.family: "DejaVu Sans"; font.pointSize: 14 }
    Text {
        objectName: "label"
        text: "Total Sets per Week: 7/24"
        font.family: "DejaVu Sans"
        font.pixelSize: 16
        font.bold: true
    }
}
)qml";

class SectionHeaderTextsTest : public ::testing::Test {
protected:
    QQmlEngine engine;
    std::unique_ptr<QQuickItem> scene;

    void SetUp() override
    {
        QString error;
        scene = makeScene(engine, kHeaderScene, "section-header-texts-scene", error);
        ASSERT_TRUE(scene) << error.toStdString();
    }
    SectionHeaderTexts *texts() const { return scene->findChild<SectionHeaderTexts *>("texts"); }
    QQuickItem *text(const char *name) const { return scene->findChild<QQuickItem *>(name); }
    qreal titleWidthAt(qreal pointSize) const
    {
        QFont font = texts()->fittedTitleFont();
        font.setPointSizeF(pointSize);
        return QFontMetricsF(font).horizontalAdvance(texts()->title());
    }
};

TEST_F(SectionHeaderTextsTest, TakesTheRoomOfTheTwoTextsStacked)
{
    ASSERT_NE(texts(), nullptr);
    EXPECT_EQ(texts()->implicitHeight(), text("title")->implicitHeight() + text("label")->implicitHeight());
    EXPECT_EQ(texts()->implicitWidth(), std::max(text("title")->implicitWidth(), text("label")->implicitWidth()));

    texts()->setLabel(QStringLiteral("Select Exercises"));
    text("label")->setProperty("text", QStringLiteral("Select Exercises"));
    EXPECT_EQ(texts()->implicitWidth(), std::max(text("title")->implicitWidth(), text("label")->implicitWidth()))
        << "a new label is measured again";
}

TEST_F(SectionHeaderTextsTest, ShrinksTheTitleToTheLargestWholePointSizeThatFits)
{
    ASSERT_NE(texts(), nullptr);
    EXPECT_EQ(texts()->fittedTitleFont().pointSizeF(), 14) << "no width of its own yet: at its largest";

    struct Case {
        qreal width;
        qreal pointSize;
    };
    const qreal height = texts()->implicitHeight();
    for (const Case &row : {Case{titleWidthAt(14) + 1, 14}, Case{titleWidthAt(12) + 0.5, 12},
                            Case{titleWidthAt(11) - 0.5, 10}, Case{titleWidthAt(10) - 20, 10}, Case{5, 10}}) {
        texts()->setWidth(row.width);
        EXPECT_EQ(texts()->fittedTitleFont().pointSizeF(), row.pointSize) << "in a width of " << row.width;
        EXPECT_EQ(texts()->implicitHeight(), height) << "the lines keep their places";
    }
    texts()->setWidth(1000);
    EXPECT_EQ(texts()->fittedTitleFont().pointSizeF(), 14) << "grows back in a wider header";
}

TEST_F(SectionHeaderTextsTest, ItsPictureFollowsItsLinesAndItsWidth)
{
    ASSERT_NE(texts(), nullptr);
    const SharedPictureItem::Shown wide = texts()->shownPicture(1);
    ASSERT_FALSE(wide.picture.isNull());

    texts()->setLabel(QStringLiteral("Sets"));
    const SharedPictureItem::Shown shortLabel = texts()->shownPicture(1);
    EXPECT_NE(shortLabel.picture, wide.picture) << "a new label is drawn";
    EXPECT_LT(shortLabel.size.width(), wide.size.width()) << "as wide as the longer line, now the title";

    texts()->setWidth(titleWidthAt(12) + 0.5);
    const SharedPictureItem::Shown narrow = texts()->shownPicture(1);
    EXPECT_NE(narrow.picture, shortLabel.picture) << "the title shrunk to the width is drawn";
    EXPECT_LT(narrow.size.width(), shortLabel.size.width());
}

} // namespace
} // namespace movara
