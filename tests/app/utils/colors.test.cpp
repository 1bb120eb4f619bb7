#include "utils/colors.h"

#include "utils/app-themes.h"

#include <gtest/gtest.h>

using namespace movara;

namespace {

class FixedTheme : public IActiveTheme {
public:
    explicit FixedTheme(AppTheme theme) : current(std::move(theme)) {}
    const AppTheme &appTheme() const override { return current; }
    AppTheme current;
};

const AdaptiveColor kText{0xFFFFFFFF, 0xFF000000};

TEST(MyColors, TextVariantFollowsTheBackgroundsLuminanceOnly)
{
    const struct {
        const char *name;
        Argb background;
        Argb expected;
    } rows[] = {
        {"white", 0xFFFFFFFF, kText.light()},
        {"black", 0xFF000000, kText.dark()},
        {"grey at exactly 0.6", 0xFF999999, kText.dark()}, // the comparison is strict
        {"grey just above 0.6", 0xFF9A9A9A, kText.light()},
        {"red 0.299", 0xFFFF0000, kText.dark()},
        {"green 0.587", 0xFF00FF00, kText.dark()},
        {"yellow 0.886", 0xFFFFFF00, kText.light()},
        {"transparent white", 0x00FFFFFF, kText.light()}, // alpha is ignored
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(MyColors::getColorForBackground(row.background, kText), row.expected);
    }
    EXPECT_DOUBLE_EQ(MyColors::luminance(0xFF999999), 0.6);
    EXPECT_DOUBLE_EQ(MyColors::luminance(0xFFFFFF00), 0.886);
}

TEST(MyColors, TokensAreCopiesOfTheActiveThemesTokens)
{
    FixedTheme active(themes::holmgardTheme());
    const MyColors colors(active);
    const AppTheme &t = themes::holmgardTheme();
    const std::pair<AdaptiveColor, AdaptiveColor> tokens[] = {
        {colors.background00(), t.background00}, {colors.background05(), t.background05},
        {colors.background10(), t.background10}, {colors.foreground(), t.foreground},
        {colors.primaryAccent(), t.primaryAccent}, {colors.primaryAccentDark(), t.primaryAccentDark},
        {colors.primaryAccentLight(), t.primaryAccentLight}, {colors.primaryText(), *t.primaryText},
        {colors.secondaryAccent(), t.secondaryAccent}, {colors.text(), t.text},
        {colors.textAlpha(), t.textAlpha}, {colors.success(), t.success}, {colors.error(), t.error},
    };
    for (size_t i = 0; i < std::size(tokens); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tokens[i].first, tokens[i].second);
    }
}

TEST(MyColors, PrimaryTextFallsBackToTheAccentAndFollowsAThemeSwitch)
{
    FixedTheme active(themes::ravelinTheme());
    const MyColors colors(active);
    const AdaptiveColor before = colors.primaryText();
    EXPECT_EQ(before, themes::ravelinTheme().primaryAccent);

    active.current = themes::varescoTheme();
    EXPECT_EQ(colors.primaryText(), *themes::varescoTheme().primaryText);
    EXPECT_EQ(colors.primaryAccent(), themes::varescoTheme().primaryAccent);
    EXPECT_EQ(before, themes::ravelinTheme().primaryAccent); // handed out earlier, kept
}

} // namespace
