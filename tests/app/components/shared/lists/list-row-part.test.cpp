#include "components/shared/lists/list-row-part.h"

#include "qml-registration.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <memory>

namespace movara {
namespace {

/// A row with a part that is made from one of two kinds; each made item counts itself and places itself by
/// the row's own names, as a row's menu button does.
constexpr const char *kRowScene = R"(
import QtQuick
import Movara.Shared
Item {
    id: row
    property int made: 0
    property bool wide: false
    property alias part: part
    width: 300
    height: 50
    Item { objectName: "before" }
    ListRowPart {
        id: part
        active: false
        component: row.wide ? wideKind : narrowKind
    }
    Component {
        id: narrowKind
        Item {
            objectName: "narrow"
            x: row.width - width
            width: 40
            Component.onCompleted: row.made++
        }
    }
    Component {
        id: wideKind
        Item {
            objectName: "wide"
            width: row.width
            Component.onCompleted: row.made++
        }
    }
}
)";

class RowPart : public ::testing::Test {
protected:
    QQmlEngine engine;
    std::unique_ptr<QObject> scene;
    QQuickItem *row = nullptr;
    ListRowPart *part = nullptr;

    void SetUp() override
    {
        registerQmlTypes();
        configureEngine(engine);
        QQmlComponent component(&engine);
        component.setData(kRowScene, QUrl("qrc:/row-part-scene.qml"));
        scene.reset(component.create());
        ASSERT_TRUE(scene) << component.errorString().toStdString();
        row = qobject_cast<QQuickItem *>(scene.get());
        part = qobject_cast<ListRowPart *>(row->property("part").value<QObject *>());
        ASSERT_NE(part, nullptr);
    }
    int made() const { return row->property("made").toInt(); }
    /// The row's children that a part made, after the ones declared in it; frees what was dropped.
    QStringList children() const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QStringList names;
        for (QQuickItem *child : row->childItems())
            names << child->objectName();
        return names;
    }
};

TEST_F(RowPart, MakesItsItemInTheRowOnlyWhileActiveAndDropsItWhenTurnedOff)
{
    EXPECT_EQ(part->item(), nullptr);
    EXPECT_EQ(made(), 0);
    EXPECT_EQ(children(), QStringList{"before"});

    part->setActive(true);
    ASSERT_NE(part->item(), nullptr);
    EXPECT_EQ(made(), 1);
    EXPECT_EQ(part->item()->parentItem(), row);
    EXPECT_EQ(children(), (QStringList{"before", "narrow"}));
    // It sees the row's names: it stands at the row's right end, and follows the row.
    EXPECT_EQ(part->item()->x(), 260);
    row->setWidth(400);
    EXPECT_EQ(part->item()->x(), 360);

    // Turning it on again makes nothing more; off drops it from the row.
    part->setActive(true);
    EXPECT_EQ(made(), 1);
    part->setActive(false);
    EXPECT_EQ(part->item(), nullptr);
    EXPECT_EQ(children(), QStringList{"before"});
}

TEST_F(RowPart, MakesTheOtherKindWhenItsComponentChangesAndNoneWhileInactive)
{
    row->setProperty("wide", true);
    EXPECT_EQ(made(), 0);
    part->setActive(true);
    ASSERT_NE(part->item(), nullptr);
    EXPECT_EQ(part->item()->objectName(), "wide");
    EXPECT_EQ(part->item()->width(), 300);

    row->setProperty("wide", false);
    ASSERT_NE(part->item(), nullptr);
    EXPECT_EQ(part->item()->objectName(), "narrow");
    EXPECT_EQ(made(), 2);
    EXPECT_EQ(children(), (QStringList{"before", "narrow"}));
}

} // namespace
} // namespace movara
