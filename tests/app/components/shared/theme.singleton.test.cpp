#include "components/shared/theme.singleton.h"

#include "utils/app-themes.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QSignalSpy>

using namespace movara;

TEST(ThemeObject, FollowsTheActiveThemeAndTheBrightnessShown)
{
    Theme theme(themes::ravelinTheme());
    QSignalSpy changed(&theme, &Theme::changed);
    EXPECT_TRUE(theme.isDark());
    EXPECT_EQ(theme.primaryText(), Theme::argb(themes::ravelinTheme().primaryAccent.dark()));

    theme.setAppTheme(themes::holmgardTheme());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(theme.displayName(), "HOLMGARD");
    EXPECT_EQ(theme.primaryText(), QColor("#835904"));
    // The record's own brightness does not decide: the brightness shown stays until it is set.
    EXPECT_TRUE(theme.isDark());
    EXPECT_EQ(theme.background00(), QColor("#080808"));

    theme.setDark(false);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(theme.background00(), QColor("#F8F8F8"));
    EXPECT_EQ(theme.materialTheme().brightness, Brightness::light);
    EXPECT_EQ(theme.labelSmall().color, QColor::fromRgba(0x80000000));

    theme.setDark(false);
    theme.setAppTheme(themes::holmgardTheme());
    EXPECT_EQ(changed.count(), 2); // nothing changed, nothing notified
}

TEST(ThemeObject, EditionFontIsShownInTheFreeSubstitute)
{
    Theme theme(themes::movara());
    const QFont title = theme.titleSmall().font;
    EXPECT_EQ(title.family(), "Gilmer");
    EXPECT_EQ(QFontInfo(title).family(), "League Spartan");
    EXPECT_EQ(title.pixelSize(), 14);
    EXPECT_EQ(title.weight(), QFont::Medium);
    EXPECT_NEAR(theme.displayLarge().font.letterSpacing(), -0.3, 0.02); // kept in 1/64 px
    // Styles without a family of their own take the theme's.
    EXPECT_EQ(theme.bodyMedium().font.family(), "Gilmer");
}
