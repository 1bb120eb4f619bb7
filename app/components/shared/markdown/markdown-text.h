#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>

namespace movara::markdown {

/// Turns single line breaks into paragraph breaks, the way coaches write notes, while list lines, headings,
/// images and tables keep their single breaks. Tables are cut out first and put back as blocks of their own.
QString preprocessLineBreaks(const QString &text);

/// Drops the first line when the text starts with "#": the page already shows that heading.
QString hideLeadingHeading(const QString &text);

/// What the renderer is given: the line-break pre-processing unless `rawMarkdown`, then the heading rule.
QString prepare(const QString &text, bool rawMarkdown, bool hideHeading);

/// Whether an image address plays as a video: its path contains ".mp4", ".mov", ".webm" or ".m3u8" anywhere.
bool isVideoAddress(const QString &address);

/// One stretch of a Markdown text as the view lays it out: formatted text, or an image or video of its own.
struct Segment {
    enum class Kind { Text, Image, Video };
    Kind kind = Kind::Text;
    /// Markdown for text; the address for an image or video.
    QString content;

    bool operator==(const Segment &) const = default;
};

/// Splits the images out of the text, in order; images inside code keep being code. Text stretches that hold
/// only white space are dropped.
QList<Segment> splitImages(const QString &markdown);

/// What a tap on a link does.
enum class LinkTap {
    Nothing,  ///< no address
    InApp,    ///< an in-app address ("local..."), never opened outside the app
    External, ///< handed to the link opener, which opens only web and mail addresses
};
LinkTap linkTapAction(const QString &address);

/// The colours and fonts of the style sheet, resolved for the brightness shown.
struct Style {
    QFont baseFont;
    QColor baseColor;
    QColor text;
    QColor textAlpha;
    QColor accent;
    QString headingFamily;
};

/// The default paragraph colour: the text token at 90 %.
QColor defaultParagraphColor(const QColor &text);

/// Renders GitHub Flavored Markdown (tables, strikethrough, task lists, bare-address autolinks) with raw HTML
/// shown as text, styled by the style sheet, as rich text for a text view.
QString renderHtml(const QString &markdown, const Style &style);

} // namespace movara::markdown
