// The place of a page bar's tool button: the symbol it draws until the button is made stands in the pixels
// the made button's own symbol then gives, on the pixel grid or off it, enabled or not.
#include "qml-scene.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QQuickWindow>

namespace movara {
namespace {

constexpr const char *kPlaceScene = R"qml(
import QtQuick
import Movara.AbilityConfigPage
Rectangle {
    width: 120
    height: 60
    color: "#0a0a0a"
    ToolButtonPlace {
        objectName: "place"
        x: %1
        y: 6
        enabled: %2
        symbol: "%3"
        name: "Place"
    }
}
)qml";

struct ToolButtonPlaceCase {
    const char *name;
    double x;
    bool enabled;
    const char *symbol;
};

class AToolButtonPlace : public ::testing::TestWithParam<ToolButtonPlaceCase> {};

TEST_P(AToolButtonPlace, DrawsItsSymbolWhereTheMadeButtonDrawsIt)
{
    const ToolButtonPlaceCase &row = GetParam();
    const QByteArray qml = QString::fromLatin1(kPlaceScene)
                               .arg(row.x)
                               .arg(row.enabled ? "true" : "false")
                               .arg(QLatin1String(row.symbol))
                               .toUtf8();
    QQmlEngine engine;
    QString error;
    const std::unique_ptr<QQuickItem> scene = makeScene(engine, qml, QStringLiteral("tool-button-place-scene"), error);
    ASSERT_TRUE(scene) << error.toStdString();
    auto *place = scene->findChild<QQuickItem *>("place");
    ASSERT_NE(place, nullptr);
    QQuickWindow window;
    window.resize(120, 60);
    window.show();
    scene->setParentItem(window.contentItem());
    const QImage look = window.grabWindow().convertToFormat(QImage::Format_RGB32);
    QQuickItem *made = nullptr;
    ASSERT_TRUE(QMetaObject::invokeMethod(place, "make", Q_RETURN_ARG(QQuickItem *, made)));
    ASSERT_NE(made, nullptr);
    const QImage button = window.grabWindow().convertToFormat(QImage::Format_RGB32);
    int inked = 0;
    int differing = 0;
    for (int y = 0; y < look.height(); ++y)
        for (int x = 0; x < look.width(); ++x) {
            inked += button.pixel(x, y) != qRgb(0x0a, 0x0a, 0x0a);
            differing += look.pixel(x, y) != button.pixel(x, y);
        }
    EXPECT_GT(inked, 40) << "the made button must show its symbol";
    EXPECT_EQ(differing, 0);
    scene->setParentItem(nullptr);
}

INSTANTIATE_TEST_SUITE_P(, AToolButtonPlace,
                         ::testing::Values(ToolButtonPlaceCase{"onTheGrid", 8, true, "arrow_back"},
                                           ToolButtonPlaceCase{"offTheGrid", 60.5, true, "more_vert"},
                                           ToolButtonPlaceCase{"disabled", 8, false, "check"}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace movara
