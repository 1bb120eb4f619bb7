#include "components/shared/cards/card-rules.h"
#include "components/shared/cards/info-item-view.h"
#include "components/shared/kit-rules.singleton.h"

#include <gtest/gtest.h>

namespace movara {
namespace {

struct RadiusCase {
    bool responsive;
    bool constrained;
    std::optional<double> radius;
    double expected;
};

class CardRadius : public testing::TestWithParam<RadiusCase> {};

TEST_P(CardRadius, RoundsAResponsiveCardOnlyInAConstrainedColumn)
{
    const RadiusCase c = GetParam();
    EXPECT_EQ(cards::myCardRadius(c.responsive, c.constrained, c.radius), c.expected);
}

INSTANTIATE_TEST_SUITE_P(, CardRadius,
                         testing::Values(RadiusCase{false, false, std::nullopt, 20}, RadiusCase{false, false, 8, 8},
                                         RadiusCase{false, true, 8, 8}, RadiusCase{true, false, std::nullopt, 0},
                                         RadiusCase{true, false, 12, 0}, RadiusCase{true, true, std::nullopt, 20},
                                         RadiusCase{true, true, 12, 12}));

TEST(CardRadiusFromViews, TakesTheDefaultForAnUndefinedOrNullRadiusFromViews)
{
    EXPECT_EQ(KitRules::cardRadius(false, false, QVariant()), 20);
    EXPECT_EQ(KitRules::cardRadius(false, false, QVariant::fromValue(nullptr)), 20);
    EXPECT_EQ(KitRules::cardRadius(true, true, 6.5), 6.5);
}

TEST(ActionInfoCardLayout, CompactWinsOverBottomActions)
{
    EXPECT_EQ(cards::actionInfoLayout(false, false), cards::ActionInfoLayout::standard);
    EXPECT_EQ(cards::actionInfoLayout(false, true), cards::ActionInfoLayout::bottomActions);
    EXPECT_EQ(cards::actionInfoLayout(true, false), cards::ActionInfoLayout::compact);
    EXPECT_EQ(cards::actionInfoLayout(true, true), cards::ActionInfoLayout::compact);
    EXPECT_EQ(KitRules::actionInfoLayout(true, true), KitRules::Compact);
    EXPECT_EQ(KitRules::actionInfoLayout(false, true), KitRules::BottomActions);
}

TEST(ResponsiveFilledButton, ShowsTheLabelFromTheSmallestBreakpointOn)
{
    EXPECT_TRUE(cards::responsiveButtonShowsLabel(576));
    EXPECT_FALSE(cards::responsiveButtonShowsLabel(575));
}

const QColor kDayAccent(200, 40, 90);
const QColor kDayText(20, 20, 20);

DayCircleLook dayLook(DayCircleLook::State state, bool flat = false)
{
    return DayCircleLook::of(state, {kDayAccent, kDayText, Qt::black, flat});
}

struct BorderCase {
    const char *name;
    DayCircleLook::State state;
    double width;
    QColor color;
};

class DayCircleBorder : public testing::TestWithParam<BorderCase> {};

TEST_P(DayCircleBorder, FollowsTheDayState)
{
    const DayCircleLook look = dayLook(GetParam().state);
    EXPECT_EQ(look.borderWidth, GetParam().width);
    EXPECT_EQ(look.borderColor, GetParam().color);
}

QColor dayTextAt(double alpha)
{
    QColor c = kDayText;
    c.setAlphaF(float(alpha));
    return c;
}

INSTANTIATE_TEST_SUITE_P(
    , DayCircleBorder,
    testing::Values(BorderCase{"todayAndSelected", {.isToday = true, .isSelected = true}, 2, kDayAccent},
                    BorderCase{"selectedOnly", {.isSelected = true}, 1.5, kDayAccent},
                    BorderCase{"plain", {}, 1, dayTextAt(0.5)},
                    BorderCase{"outsideRange", {.isOutsideRange = true}, 1, dayTextAt(0.3)},
                    BorderCase{"filledSelected", {.isFilled = true, .isSelected = true}, 2, QColor(255, 255, 255, 230)},
                    BorderCase{"filledToday", {.isFilled = true, .isToday = true}, 0, Qt::transparent}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(DayCircleLabel, IsWhiteAndBoldOnADoneDayWithoutCheck)
{
    const DayCircleLook look = dayLook({.isFilled = true, .size = 36});
    EXPECT_FALSE(look.showsCheck);
    EXPECT_EQ(look.labelColor, QColor(Qt::white));
    EXPECT_TRUE(look.labelBold);
    EXPECT_DOUBLE_EQ(look.labelPixelSize, 0.45 * 36);
}

TEST(DayCircleLabel, FadesAPlainDayAndColoursTodayInTheAccent)
{
    const DayCircleLook plain = dayLook({.isOutsideRange = true, .size = 26, .fontSize = 12});
    EXPECT_FALSE(plain.labelBold);
    EXPECT_EQ(plain.labelColor, dayTextAt(0.3));
    EXPECT_EQ(plain.labelPixelSize, 12);
    const DayCircleLook today = dayLook({.isToday = true});
    EXPECT_TRUE(today.labelBold);
    EXPECT_EQ(today.labelColor, kDayAccent);
}

TEST(DayCircleFill, ChecksADoneDayAndUsesAGradientUnlessTheThemeIsFlat)
{
    const DayCircleLook checked = dayLook({.isFilled = true, .showCheck = true, .size = 26});
    EXPECT_TRUE(checked.showsCheck);
    EXPECT_DOUBLE_EQ(checked.checkSize, 0.6 * 26);
    EXPECT_TRUE(checked.gradient);
    EXPECT_FALSE(dayLook({.isFilled = true}, true).gradient);
    // A check is asked for every day of a week row; only done days show it.
    EXPECT_FALSE(dayLook({.showCheck = true}).showsCheck);
}

TEST(InfoTextWithIcon, EscapesTheTextIntoOneIndentedParagraph)
{
    const QString html = KitRules::indentedParagraph("Use <b> & more\nlines", 24);
    EXPECT_TRUE(html.contains("text-indent:24px"));
    EXPECT_TRUE(html.contains("Use &lt;b&gt; &amp; more<br>lines"));
}

} // namespace
} // namespace movara

namespace movara {
namespace {

InfoItem cardInfoItem(const Json &json)
{
    return InfoItem::fromJson(json);
}

TEST(InfoItemView, ShowsADashWithoutTitleAndMediaOnlyWithAddressAndType)
{
    const InfoItemView empty = InfoItemView::from(cardInfoItem(Json::object()));
    EXPECT_EQ(empty.title, "-");
    EXPECT_FALSE(empty.hasMedia);
    EXPECT_FALSE(empty.hasBody);
    EXPECT_TRUE(empty.faqs.isEmpty());
    EXPECT_TRUE(empty.equipments.isEmpty());
    EXPECT_FALSE(InfoItemView::from(cardInfoItem({{"mediaUrl", "https://x/a.jpg"}})).hasMedia);
    EXPECT_FALSE(InfoItemView::from(cardInfoItem({{"mediaUrl", "https://x/a.jpg"}, {"mediaType", ""}})).hasMedia);
    const InfoItemView media = InfoItemView::from(cardInfoItem({{"mediaUrl", "https://x/a.jpg"}, {"mediaType", "image"}}));
    EXPECT_TRUE(media.hasMedia);
    EXPECT_EQ(media.mediaGap, 0) << "no gap below media without a body";
    const InfoItemView both = InfoItemView::from(
        cardInfoItem({{"title", "Grip"}, {"mediaUrl", "https://x/a.jpg"}, {"mediaType", "image"}, {"body", "Hold **tight**"}}));
    EXPECT_EQ(both.title, "Grip");
    EXPECT_EQ(both.mediaGap, 16);
}

TEST(InfoItemView, KeepsTheBodyAsWrittenAndListsQuestionsAndEquipment)
{
    const InfoItemView view = InfoItemView::from(cardInfoItem(
        {{"body", "<img src=\"file:///etc/passwd\"> ok"},
         {"faqs", {{{"question", "How often?"}, {"answer", "Daily"}}}},
         {"equipments", {{{"name", "Rings"}, {"description", "Wooden"}}}}}));
    EXPECT_EQ(view.body, "<img src=\"file:///etc/passwd\"> ok");
    ASSERT_EQ(view.faqs.size(), 1);
    EXPECT_EQ(view.faqs[0].toMap()["question"], "How often?");
    ASSERT_EQ(view.equipments.size(), 1);
    EXPECT_EQ(view.equipments[0].toMap()["name"], "Rings");
}

} // namespace
} // namespace movara
