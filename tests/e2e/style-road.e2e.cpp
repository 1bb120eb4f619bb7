// The style the App's views draw their controls in. The first import of the controls picks it for the whole
// process: a view that imports them without naming a style, as the router and many pages do, draws in the
// style picked then. Had the App's start imported the controls before the style, that would be the platform's.

#include "road-steps.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickView>

#include <gtest/gtest.h>

#include <memory>

using namespace movara::test_support;

TEST(Road, EveryViewDrawsItsControlsInTheAppsStyle)
{
    FreshInstall install;
    RoadDriver app;
    ASSERT_TRUE(app.waitUntil([&app] { return app.rootName() == "myApp"; }, 30000)) << app.rootName().toStdString();
    EXPECT_EQ(QQuickStyle::name().toStdString(), "Material");

    // A view made now that names no style gets the style's control: its label is made by the style's file.
    QQmlComponent plain(app.view().engine());
    plain.setData("import QtQuick.Controls\nButton { text: \"x\" }\n", QUrl(QStringLiteral("qrc:/style-check/PlainButton.qml")));
    ASSERT_TRUE(plain.isReady()) << plain.errorString().toStdString();
    const std::unique_ptr<QObject> button(plain.create());
    ASSERT_NE(button, nullptr);
    const auto *label = button->property("contentItem").value<QObject *>();
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(qmlContext(label)->baseUrl().path().endsWith(QLatin1String("/Controls/Material/Button.qml")))
        << qmlContext(label)->baseUrl().toString().toStdString();
}
