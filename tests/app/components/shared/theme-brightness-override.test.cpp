#include "components/shared/theme-brightness-override.h"

#include "root/qml-registration.h"
#include "utils/app-themes.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <memory>

namespace movara {
namespace {

/// A page in the App's light look with a dark-forced part, an item outside it and a loader that builds its
/// content before placing it.
constexpr const char *kOverrideScene = R"(
import QtQuick
import Movara.Shared
Item {
    property color outside: ThemeBrightnessOverride.theme.text
    property alias mover: mover
    ThemeBrightnessOverride {
        id: forced
        objectName: "forced"
        Item {
            objectName: "inside"
            property color text: ThemeBrightnessOverride.theme.background00
            property bool forcedDark: ThemeBrightnessOverride.forcedDark
        }
        Loader {
            objectName: "loaded"
            sourceComponent: Item { property color text: ThemeBrightnessOverride.theme.text }
        }
    }
    Item {
        id: mover
        property color text: ThemeBrightnessOverride.theme.text
    }
}
)";

class BrightnessOverride : public ::testing::Test {
protected:
    Theme shared{themes::movara()};
    QQmlEngine engine;
    std::unique_ptr<QObject> scene;

    void SetUp() override
    {
        shared.setDark(false);
        Theme::install(&shared);
        registerQmlTypes();
        configureEngine(engine);
        QQmlComponent component(&engine);
        component.setData(kOverrideScene, QUrl("qrc:/override-scene.qml"));
        scene.reset(component.create());
        ASSERT_TRUE(scene) << component.errorString().toStdString();
    }
    void TearDown() override
    {
        scene.reset();
        Theme::install(nullptr);
    }
    QColor colourOf(const char *name, const char *property = "text") const
    {
        return scene->findChild<QObject *>(name)->property(property).value<QColor>();
    }
};

TEST_F(BrightnessOverride, ForcesTheDarkTokensBelowItAndLeavesTheRestAsTheAppShows)
{
    const AppTheme &theme = themes::movara();
    EXPECT_EQ(scene->property("outside").value<QColor>(), Theme::argb(theme.text.light()));
    EXPECT_EQ(colourOf("inside"), Theme::argb(theme.background00.dark()));
    EXPECT_TRUE(scene->findChild<QObject *>("inside")->property("forcedDark").toBool());
    // A loader places what it built after creating it; the content is below the override all the same.
    QObject *loaded = scene->findChild<QQuickItem *>("loaded")->property("item").value<QObject *>();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->property("text").value<QColor>(), Theme::argb(theme.text.dark()));
}

TEST_F(BrightnessOverride, FollowsItemsThatMoveAndThemesThatChange)
{
    auto *mover = scene->property("mover").value<QQuickItem *>();
    auto *forced = scene->findChild<QQuickItem *>("forced");
    EXPECT_EQ(mover->property("text").value<QColor>(), Theme::argb(themes::movara().text.light()));
    mover->setParentItem(forced);
    EXPECT_EQ(mover->property("text").value<QColor>(), Theme::argb(themes::movara().text.dark()));

    // An organisation's theme replaces the edition's: the forced part shows its dark tokens.
    shared.setAppTheme(themes::holmgardTheme());
    EXPECT_EQ(colourOf("inside"), Theme::argb(themes::holmgardTheme().background00.dark()));
    // The App switching to dark changes nothing below the override.
    shared.setDark(true);
    EXPECT_EQ(colourOf("inside"), Theme::argb(themes::holmgardTheme().background00.dark()));
}

// A card taken out of a list, and a part moved from one place to another, leave some items above them for
// a while: those items may move meanwhile, and the items above the new place are the ones followed.
TEST_F(BrightnessOverride, FollowsAnItemTakenOutOfItsPlaceAndPlacedAgain)
{
    auto *inside = scene->findChild<QQuickItem *>("inside");
    auto *forced = scene->findChild<QQuickItem *>("forced");
    auto *mover = scene->property("mover").value<QQuickItem *>();
    const QColor dark = Theme::argb(themes::movara().background00.dark());
    const QColor light = Theme::argb(themes::movara().background00.light());
    inside->setParentItem(nullptr);
    EXPECT_EQ(colourOf("inside"), light) << "out of every override";
    forced->setParentItem(mover);
    EXPECT_EQ(colourOf("inside"), light) << "the override it left moved without it";

    QQuickItem holder;
    holder.setParentItem(qobject_cast<QQuickItem *>(scene.get()));
    inside->setParentItem(&holder);
    EXPECT_EQ(colourOf("inside"), light);
    holder.setParentItem(forced);
    EXPECT_EQ(colourOf("inside"), dark) << "an item above the new place moved into the override";
}

} // namespace
} // namespace movara
