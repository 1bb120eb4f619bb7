#pragma once

#include "qml-scene.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>

#include <memory>

namespace movara {

/// A scene in a shown window: the column under test, named "column", and where the scene has one, beside it
/// the layout it stands in for, named "reference". Parts are found by the item tree: a Repeater's are the
/// column's items, not its objects' children.
template <typename Column>
class ColumnInAWindow : public testing::Test {
protected:
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> scene;
    Column *column = nullptr;
    QQuickItem *reference = nullptr;

    /// Made, shown and drawn once.
    void show(const char *qml, const QString &name, QSize size)
    {
        QString error;
        scene = makeScene(engine, qml, name, error);
        ASSERT_TRUE(scene) << error.toStdString();
        window.resize(size);
        window.setColor(Qt::black);
        window.show();
        scene->setParentItem(window.contentItem());
        column = scene->template findChild<Column *>("column");
        reference = scene->template findChild<QQuickItem *>("reference");
        ASSERT_NE(column, nullptr);
        window.grabWindow();
    }
    void TearDown() override
    {
        if (scene)
            scene->setParentItem(nullptr);
    }
    static QQuickItem *itemNamed(QQuickItem *root, const QString &name)
    {
        for (QQuickItem *child : root->childItems()) {
            if (child->objectName() == name)
                return child;
            if (QQuickItem *found = itemNamed(child, name))
                return found;
        }
        return nullptr;
    }
    QQuickItem *part(const QString &name) const { return itemNamed(scene.get(), name); }
};

} // namespace movara
