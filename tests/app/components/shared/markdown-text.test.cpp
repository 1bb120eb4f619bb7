#include "components/shared/markdown/markdown-formatting.h"
#include "components/shared/markdown/markdown-text-input.view-model.h"
#include "components/shared/markdown/markdown-text.h"
#include "components/shared/markdown/markdown-text.view-model.h"
#include "components/shared/markdown/scheme-url-linkifier.h"
#include "components/shared/media/kit-services.singleton.h"

#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <gtest/gtest.h>

namespace movara {
namespace {

struct PrepareCase {
    const char *name;
    const char *text;
    bool raw;
    bool hideHeading;
    const char *expected;
};

class MarkdownPrepare : public testing::TestWithParam<PrepareCase> {};

TEST_P(MarkdownPrepare, KeepsListsHeadingsImagesAndTablesTogether)
{
    const PrepareCase c = GetParam();
    EXPECT_EQ(markdown::prepare(QString::fromUtf8(c.text), c.raw, c.hideHeading), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    , MarkdownPrepare,
    testing::Values(
        PrepareCase{"singleBreakBecomesParagraph", "one\ntwo", false, false, "one\n\ntwo"},
        PrepareCase{"rawIsUntouched", "one\ntwo", true, false, "one\ntwo"},
        PrepareCase{"listStaysOneList", "Items:\n- a\n- b", false, false, "Items:\n- a\n- b"},
        PrepareCase{"headingStaysAttached", "text\n# Head\nmore", false, false, "text\n# Head\n\nmore"},
        PrepareCase{"imageStaysAttached", "see\n![x](a.png)", false, false, "see\n![x](a.png)"},
        PrepareCase{"tableIsOneBlock", "before\n| a | b |\n|---|---|\n| 1 | 2 |\nafter", false, false,
                    "before\n\n\n| a | b |\n|---|---|\n| 1 | 2 |\n\n\nafter"},
        PrepareCase{"spacesAfterLastPipeEndTheBlock", "| a |  \n| b |", false, false,
                    "\n\n| a |\n\n  \n\n\n| b |\n\n"},
        PrepareCase{"pipesInsideATextLineAreSetApart", "x |y| z", false, false, "x \n\n|y|\n\n z"},
        PrepareCase{"leadingHeadingDropped", "# Title\nBody", false, true, "\nBody"},
        PrepareCase{"singleHeadingLineGivesNothing", "# Title", true, true, ""},
        PrepareCase{"noHeadingShownWhole", "Body\n# Later", true, true, "Body\n# Later"},
        PrepareCase{"headingKeptWithoutTheFlag", "# Title\nBody", true, false, "# Title\nBody"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(MarkdownImages, PathDecidesVideoAndCodeKeepsItsImages)
{
    EXPECT_TRUE(markdown::isVideoAddress("https://cdn.test/v/clip.m3u8?token=1"));
    EXPECT_TRUE(markdown::isVideoAddress("https://cdn.test/a.mov.files/pic.png")) << "anywhere in the path";
    EXPECT_TRUE(markdown::isVideoAddress("https://cdn.test/x.webm"));
    EXPECT_FALSE(markdown::isVideoAddress("https://cdn.test/pic.png?name=x.mp4")) << "the query is not the path";

    const QList<markdown::Segment> segments = markdown::splitImages(
        "Intro\n\n![clip](https://cdn.test/a.mp4)\n\n![pic](<https://cdn.test/b.png> \"Title\")\n\n"
        "```\n![code](https://cdn.test/c.png)\n```\nEnd");
    using Kind = markdown::Segment::Kind;
    ASSERT_EQ(segments.size(), 4);
    EXPECT_EQ(segments[0], (markdown::Segment{Kind::Text, "Intro\n\n"}));
    EXPECT_EQ(segments[1], (markdown::Segment{Kind::Video, "https://cdn.test/a.mp4"}));
    EXPECT_EQ(segments[2], (markdown::Segment{Kind::Image, "https://cdn.test/b.png"}));
    EXPECT_EQ(segments[3].kind, Kind::Text);
    EXPECT_TRUE(segments[3].content.contains("![code]")) << "an image inside fenced code stays code";
}

TEST(MarkdownLinkTap, OnlyNonLocalAddressesLeaveTheApp)
{
    EXPECT_EQ(markdown::linkTapAction(""), markdown::LinkTap::Nothing);
    EXPECT_EQ(markdown::linkTapAction("local/exercise/12"), markdown::LinkTap::InApp);
    EXPECT_EQ(markdown::linkTapAction("https://movara.test"), markdown::LinkTap::External);
    EXPECT_EQ(markdown::linkTapAction("file:///etc/passwd"), markdown::LinkTap::External)
        << "the opener, not the tap rule, refuses other schemes";
}

markdown::Style markdownTestStyle()
{
    QFont base;
    base.setPixelSize(14);
    return {base, QColor("#e6112233"), QColor("#112233"), QColor("#778899"), QColor("#ff5722"), "Gilmer"};
}

// Reads the rendered rich text back, as the text view does.
void readRenderedMarkdown(QTextDocument &document, const QString &markdownText)
{
    document.setHtml(markdown::renderHtml(markdownText, markdownTestStyle()));
}

TEST(MarkdownRender, GitHubFlavouredSamples)
{
    const QString html = markdown::renderHtml(
        "| Name | Reps |\n|---|---|\n| Squat | 5 |\n\n~~old~~ new\n\n- [x] done\n- [ ] open\n\n"
        "Visit https://movara.test/a now\n\n[link](https://movara.test/b)",
        markdownTestStyle());
    EXPECT_TRUE(html.contains("<table")) << html.toStdString();
    EXPECT_TRUE(html.contains("line-through"));
    EXPECT_TRUE(html.contains("checked"));
    EXPECT_TRUE(html.contains("href=\"https://movara.test/a\"")) << "bare addresses become links";
    EXPECT_TRUE(html.contains("href=\"https://movara.test/b\""));
    EXPECT_TRUE(html.contains("#ff5722")) << "links in the accent colour";
}

TEST(MarkdownRender, ShowsRawHtmlAsText)
{
    const QString html = markdown::renderHtml("<img src=\"file:///etc/passwd\"> <b>bold</b>", markdownTestStyle());
    EXPECT_FALSE(html.contains("<img")) << html.toStdString();
    EXPECT_FALSE(html.contains("<b>"));
    EXPECT_TRUE(html.contains("&lt;img"));
}

TEST(MarkdownRender, StylesHeadingsParagraphsAndTables)
{
    QTextDocument document;
    readRenderedMarkdown(document, "# Title\n\nBody\n\n| H |\n|---|\n| c |");
    const QTextBlock heading = document.begin();
    EXPECT_EQ(heading.text(), "Title");
    const QTextCharFormat headingFormat = heading.begin().fragment().charFormat();
    EXPECT_EQ(headingFormat.intProperty(QTextFormat::FontPixelSize), 22);
    EXPECT_EQ(headingFormat.fontWeight(), QFont::Bold);
    EXPECT_EQ(headingFormat.foreground().color(), QColor("#112233"));
    const QTextBlock body = heading.next();
    EXPECT_EQ(body.text(), "Body");
    EXPECT_EQ(body.begin().fragment().charFormat().foreground().color(), QColor("#e6112233"));
    EXPECT_EQ(body.blockFormat().bottomMargin(), 8);
    QTextBlock head = body.next();
    while (head.isValid() && head.text() != "H")
        head = head.next();
    ASSERT_TRUE(head.isValid());
    EXPECT_EQ(head.begin().fragment().charFormat().fontWeight(), QFont::DemiBold);
    EXPECT_EQ(head.begin().fragment().charFormat().intProperty(QTextFormat::FontPixelSize), 13);
}

struct LinkifyCase {
    const char *name;
    const char *text;
    QList<LinkElement> expected;
};

class SchemeUrls : public testing::TestWithParam<LinkifyCase> {};

TEST_P(SchemeUrls, SplitsAddressesOutOfText)
{
    EXPECT_EQ(SchemeUrlLinkifier::parse({LinkElement::plain(GetParam().text)}), GetParam().expected);
}

using E = LinkElement;
INSTANTIATE_TEST_SUITE_P(
    , SchemeUrls,
    testing::Values(
        LinkifyCase{"fullStopStaysText", "see https://a.test/x.", {E::plain("see "), E::address("https://a.test/x"), E::plain(".")}},
        LinkifyCase{"parentheses", "(myapp://open/1)", {E::plain("("), E::address("myapp://open/1"), E::plain(")")}},
        LinkifyCase{"twoAddresses", "a ftp://h/f and s3+x://b/c!", {E::plain("a "), E::address("ftp://h/f"), E::plain(" and "), E::address("s3+x://b/c"), E::plain("!")}},
        LinkifyCase{"mailAndBareStayText", "mail me@x.test or www.x.test", {E::plain("mail me@x.test or www.x.test")}},
        LinkifyCase{"addressAcrossLines", "first\nhttp://x.test", {E::plain("first\n"), E::address("http://x.test")}},
        LinkifyCase{"emptyPassesUnchanged", "", {E::plain("")}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SchemeUrlsPassThrough, KeepsAddressElementsAndOrder)
{
    const QList<LinkElement> in{E::address("https://kept.test"), E::plain("x https://b.test")};
    EXPECT_EQ(SchemeUrlLinkifier::parse(in),
              (QList<LinkElement>{E::address("https://kept.test"), E::plain("x "), E::address("https://b.test")}));
}

class MarkdownTaps : public testing::Test {
protected:
    void SetUp() override
    {
        KitServices::install(&services);
        services.setLauncher([this](const QString &address) { launched.append(address); });
    }
    void TearDown() override { KitServices::install(nullptr); }

    KitServices services{nullptr};
    QStringList launched;
};

TEST_F(MarkdownTaps, OpensWebAddressesAndExplainsEverythingElse)
{
    MarkdownTextModel model;
    QSignalSpy errors(&services, &KitServices::errorShown);
    model.tapLink("");
    model.tapLink("https://movara.test/x");
    EXPECT_EQ(launched, QStringList{"https://movara.test/x"});
    EXPECT_EQ(errors.count(), 0);

    model.tapLink("local/exercise/1");
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors[0][1].toString(), "Not implemented");

    model.tapLink("file:///home/user/.ssh/id_rsa");
    ASSERT_EQ(errors.count(), 2);
    EXPECT_TRUE(errors[1][1].toString().contains("file:///home/user/.ssh/id_rsa")) << "the user sees the address";
    EXPECT_EQ(launched.size(), 1);
}

TEST(MarkdownTextModelSegments, SplitsAndRendersThePreparedText)
{
    MarkdownTextModel model;
    model.setText("# Title\nIntro\n![v](https://cdn.test/v.m3u8)\nOutro");
    model.setHideLeadingHeading(true);
    const QVariantList segments = model.segments();
    ASSERT_EQ(segments.size(), 3);
    EXPECT_EQ(segments[0].toMap()["kind"], "text");
    EXPECT_FALSE(segments[0].toMap()["html"].toString().contains("Title"));
    EXPECT_EQ(segments[1].toMap()["kind"], "video");
    EXPECT_EQ(segments[1].toMap()["url"], "https://cdn.test/v.m3u8");
    EXPECT_TRUE(segments[2].toMap()["html"].toString().contains("Outro"));
}

struct FormatCase {
    const char *name;
    const char *text;
    int base;
    int extent;
    markdown::MarkdownAction action;
    int titleSize;
    const char *expected;
    int cursor;
};

class MarkdownToolbar : public testing::TestWithParam<FormatCase> {};

TEST_P(MarkdownToolbar, WrapsTheSelectionOrInsertsEmptyMarkup)
{
    const FormatCase c = GetParam();
    EXPECT_EQ(markdown::applyMarkdownAction(c.text, c.base, c.extent, c.action, c.titleSize),
              (markdown::Formatted{QString::fromUtf8(c.expected), c.cursor}));
}

using A = markdown::MarkdownAction;
INSTANTIATE_TEST_SUITE_P(
    , MarkdownToolbar,
    testing::Values(
        FormatCase{"boldEmpty", "", 0, 0, A::bold, 1, "****", 2},
        FormatCase{"boldWord", "a word", 2, 6, A::bold, 1, "a **word**", 10},
        FormatCase{"boldBackwards", "a word", 6, 2, A::bold, 1, "a **word**", 10},
        FormatCase{"italicEmpty", "ab", 1, 1, A::italic, 1, "a__b", 2},
        FormatCase{"strikeEmpty", "", 0, 0, A::strikethrough, 1, "~~~~", 2},
        FormatCase{"linkWord", "go here", 3, 7, A::link, 1, "go [here](here)", 15},
        FormatCase{"linkEmpty", "", 0, 0, A::link, 1, "[]()", 1},
        FormatCase{"headingThreeEmpty", "", 0, 0, A::heading, 3, "### ", 4},
        FormatCase{"headingMidLine", "abc", 1, 1, A::heading, 2, "a## bc", 4},
        FormatCase{"listTwoLines", "a\nb", 0, 3, A::list, 1, "* a\n* b", 7},
        FormatCase{"listBackwards", "a\nb", 3, 0, A::list, 1, "* a\n* b", 7},
        FormatCase{"codeEmpty", "", 0, 0, A::code, 1, "``````", 3},
        FormatCase{"quoteLines", "x\ny", 0, 3, A::quote, 1, "> x\n> y", 7},
        FormatCase{"separatorEmpty", "", 0, 0, A::separator, 1, "\n------\n", 8},
        FormatCase{"imageWord", "pic", 0, 3, A::image, 1, "![pic](pic)", 11},
        FormatCase{"imageEmpty", "", 0, 0, A::image, 1, "![]()", 2}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(MarkdownInputModel, FormatsAtTheStartUntilTheFieldHadTheFocus)
{
    MarkdownTextInputModel model;
    model.follow(5, 5, 5, false);
    EXPECT_EQ(model.apply("hello", "bold")["text"], "****hello");
    EXPECT_EQ(model.selectionBase(), 2) << "the cursor the button placed is followed from now on";
    model.follow(9, 9, 9, false);
    EXPECT_EQ(model.selectionBase(), 9);
    model.follow(0, 5, 0, true);
    EXPECT_EQ(model.selectionBase(), 5) << "selected backwards: the base is the far end";
    EXPECT_EQ(model.selectionExtent(), 0);
    const QVariantMap result = model.apply("hello", "italic");
    EXPECT_EQ(result["text"], "_hello_");
    EXPECT_EQ(result["cursor"], 7);
    EXPECT_EQ(model.apply("hello", "unknown")["text"], "hello");
}

} // namespace
} // namespace movara
