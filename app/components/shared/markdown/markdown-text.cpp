#include "components/shared/markdown/markdown-text.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include <vector>

namespace movara::markdown {

namespace {

// Private line-start markers: NUL never occurs in stored text, so they cannot collide with it.
const QString kMarkdownListMarker = QStringLiteral("\u0000LIST\u0000");
const QString kMarkdownHeadMarker = QStringLiteral("\u0000HEAD\u0000");
const QString kMarkdownImageMarker = QStringLiteral("\u0000IMG\u0000");

QString markdownTablePlaceholder(int number)
{
    return QStringLiteral("###TABLE%1###").arg(number);
}

// The look of one kind of block: font and colour of its text, spacing around it.
struct MarkdownBlockLook {
    qreal pixelSize = 0;
    int weight = QFont::Normal;
    bool italic = false;
    QString family;
    QColor color;
    qreal top = 0;
    qreal bottom = 0;
    qreal left = 0;
    int lineHeightPercent = 0;
};

MarkdownBlockLook markdownHeadingLook(int level, const Style &style)
{
    static constexpr struct { qreal size; int weight; qreal below; } kLevels[] = {
        {22, QFont::Bold, 8}, {18, QFont::DemiBold, 6}, {15, QFont::DemiBold, 4}};
    const auto &entry = kLevels[level - 1];
    return {entry.size, entry.weight, false, style.headingFamily, style.text, 8, entry.below, 0, 130};
}

qreal markdownPixelSize(const QFont &font)
{
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 4.0 / 3.0;
}

QColor markdownWithAlpha(QColor color, qreal opacity)
{
    color.setAlphaF(float(color.alphaF() * opacity));
    return color;
}

void styleMarkdownTable(QTextTable *table, const Style &style)
{
    QTextTableFormat format = table->format();
    format.setBorder(1);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderBrush(markdownWithAlpha(style.textAlpha, 0.2));
    format.setBorderCollapse(true);
    format.setCellSpacing(0);
    format.setCellPadding(0);
    format.setWidth(QTextLength());
    format.clearColumnWidthConstraints();
    table->setFormat(format);
    for (int row = 0; row < table->rows(); ++row) {
        for (int column = 0; column < table->columns(); ++column) {
            QTextTableCell cell = table->cellAt(row, column);
            QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
            cellFormat.setLeftPadding(12);
            cellFormat.setRightPadding(12);
            cellFormat.setTopPadding(8);
            cellFormat.setBottomPadding(8);
            cell.setFormat(cellFormat);
        }
    }
}

void collectMarkdownTables(QTextFrame *frame, std::vector<QTextTable *> &tables)
{
    for (QTextFrame *child : frame->childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(child))
            tables.push_back(table);
        collectMarkdownTables(child, tables);
    }
}

} // namespace

QString preprocessLineBreaks(const QString &text)
{
    static const QRegularExpression tablePattern(QStringLiteral("(\\|[^\\n]+\\|\\n?)+"),
                                                 QRegularExpression::MultilineOption);
    QStringList tables;
    QString result;
    qsizetype last = 0;
    for (auto it = tablePattern.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        result += text.mid(last, match.capturedStart() - last);
        result += markdownTablePlaceholder(int(tables.size()));
        tables.append(match.captured(0));
        last = match.capturedEnd();
    }
    result += text.mid(last);

    result.replace(QStringLiteral("\n-"), kMarkdownListMarker)
        .replace(QStringLiteral("\n#"), kMarkdownHeadMarker)
        .replace(QStringLiteral("\n!"), kMarkdownImageMarker);
    result.replace(QStringLiteral("\n"), QStringLiteral("\n\n"));
    result.replace(kMarkdownListMarker, QStringLiteral("\n-"))
        .replace(kMarkdownHeadMarker, QStringLiteral("\n#"))
        .replace(kMarkdownImageMarker, QStringLiteral("\n!"));
    for (int i = 0; i < tables.size(); ++i)
        result.replace(markdownTablePlaceholder(i), QStringLiteral("\n\n") + tables[i] + QStringLiteral("\n\n"));
    return result;
}

QString hideLeadingHeading(const QString &text)
{
    if (!text.startsWith(QLatin1Char('#')))
        return text;
    QStringList lines = text.split(QLatin1Char('\n'));
    lines.removeFirst();
    return lines.join(QLatin1Char('\n'));
}

QString prepare(const QString &text, bool rawMarkdown, bool hideHeading)
{
    const QString processed = rawMarkdown ? text : preprocessLineBreaks(text);
    return hideHeading ? hideLeadingHeading(processed) : processed;
}

bool isVideoAddress(const QString &address)
{
    const QString path = QUrl(address).path();
    for (const char *extension : {".mp4", ".mov", ".webm", ".m3u8"}) {
        if (path.contains(QLatin1String(extension)))
            return true;
    }
    return false;
}

QList<Segment> splitImages(const QString &markdown)
{
    // Fenced code blocks hold text, not images.
    static const QRegularExpression fencePattern(QStringLiteral("^ {0,3}(```|~~~)"),
                                                 QRegularExpression::MultilineOption);
    std::vector<std::pair<qsizetype, qsizetype>> fences;
    qsizetype openedAt = -1;
    for (auto it = fencePattern.globalMatch(markdown); it.hasNext();) {
        const auto match = it.next();
        if (openedAt < 0) {
            openedAt = match.capturedStart();
        } else {
            fences.emplace_back(openedAt, match.capturedEnd());
            openedAt = -1;
        }
    }
    if (openedAt >= 0)
        fences.emplace_back(openedAt, markdown.size());
    const auto inFence = [&fences](qsizetype at) {
        for (const auto &[from, to] : fences) {
            if (at >= from && at < to)
                return true;
        }
        return false;
    };

    static const QRegularExpression imagePattern(
        QStringLiteral("!\\[[^\\]]*\\]\\(\\s*<?([^)\\s>]+)>?(?:\\s+\"[^\"]*\")?\\s*\\)"));
    QList<Segment> segments;
    const auto addText = [&segments](const QString &text) {
        if (!text.trimmed().isEmpty())
            segments.append({Segment::Kind::Text, text});
    };
    qsizetype last = 0;
    for (auto it = imagePattern.globalMatch(markdown); it.hasNext();) {
        const auto match = it.next();
        if (inFence(match.capturedStart()))
            continue;
        addText(markdown.mid(last, match.capturedStart() - last));
        const QString address = match.captured(1);
        segments.append({isVideoAddress(address) ? Segment::Kind::Video : Segment::Kind::Image, address});
        last = match.capturedEnd();
    }
    addText(markdown.mid(last));
    return segments;
}

LinkTap linkTapAction(const QString &address)
{
    if (address.isEmpty())
        return LinkTap::Nothing;
    if (address.startsWith(QLatin1String("local")))
        return LinkTap::InApp;
    return LinkTap::External;
}

QColor defaultParagraphColor(const QColor &text)
{
    return markdownWithAlpha(text, 0.9);
}

QString renderHtml(const QString &markdown, const Style &style)
{
    QTextDocument document;
    document.setDefaultFont(style.baseFont);
    document.setIndentWidth(20);
    document.setMarkdown(markdown, QTextDocument::MarkdownFeatures(QTextDocument::MarkdownDialectGitHub |
                                                                   QTextDocument::MarkdownNoHTML));
    document.setDocumentMargin(0);

    std::vector<QTextTable *> tables;
    collectMarkdownTables(document.rootFrame(), tables);
    for (QTextTable *table : tables)
        styleMarkdownTable(table, style);

    const qreal baseSize = markdownPixelSize(style.baseFont);
    struct Change {
        int position;
        int length;
        QTextCharFormat format;
    };
    std::vector<Change> changes;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat blockFormat = block.blockFormat();
        const int heading = blockFormat.headingLevel();
        const bool quote = blockFormat.intProperty(QTextFormat::BlockQuoteLevel) > 0;
        QTextTable *table = QTextCursor(block).currentTable();

        MarkdownBlockLook look{baseSize, QFont::Normal, false, {}, style.baseColor, 0, 8, 0, 160};
        if (heading >= 1 && heading <= 3) {
            look = markdownHeadingLook(heading, style);
        } else if (heading > 3) {
            look = {0, QFont::Bold, false, {}, style.text, 8, 4, 0, 0};
        } else if (table) {
            const bool head = table->cellAt(block.position()).row() == 0;
            look = head ? MarkdownBlockLook{13, QFont::DemiBold, false, {}, style.text, 0, 0, 0, 0}
                        : MarkdownBlockLook{13, QFont::Normal, false, {}, style.baseColor, 0, 0, 0, 0};
        } else if (quote) {
            look = {14, QFont::Normal, true, {}, style.textAlpha, 4, 12, 12, 160};
        } else if (block.textList()) {
            look.bottom = 4;
            look.pixelSize = 14;
        }

        blockFormat.setTopMargin(look.top);
        blockFormat.setBottomMargin(look.bottom);
        if (quote)
            blockFormat.setLeftMargin(look.left);
        if (look.lineHeightPercent > 0)
            blockFormat.setLineHeight(look.lineHeightPercent, QTextBlockFormat::ProportionalHeight);
        if (table)
            blockFormat.setAlignment(Qt::AlignLeft);
        QTextCursor(block).setBlockFormat(blockFormat);
        if (QTextList *list = block.textList()) {
            QTextListFormat listFormat = list->format();
            listFormat.setForeground(style.textAlpha);
            list->setFormat(listFormat);
        }

        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            if (format.isImageFormat())
                continue;
            format.clearProperty(QTextFormat::FontSizeAdjustment);
            if (look.pixelSize > 0) {
                QFont font = format.font();
                font.setPixelSize(qRound(look.pixelSize));
                format.setFont(font, QTextCharFormat::FontPropertiesSpecifiedOnly);
                format.setProperty(QTextFormat::FontPixelSize, qRound(look.pixelSize));
            }
            if (!look.family.isEmpty())
                format.setFontFamilies(QStringList{look.family});
            const bool strong = format.fontWeight() >= QFont::Bold;
            format.setFontWeight(strong && heading == 0 ? QFont::DemiBold : std::max(look.weight, int(format.fontWeight())));
            if (heading >= 1 && heading <= 3)
                format.setFontWeight(look.weight);
            if (look.italic)
                format.setFontItalic(true);
            format.setForeground((strong || format.fontItalic()) && !quote ? style.text : look.color);
            if (format.isAnchor()) {
                format.setForeground(style.accent);
                format.setFontUnderline(true);
                format.setUnderlineColor(markdownWithAlpha(style.accent, 0.5));
                format.setProperty(QTextFormat::FontPixelSize, 14);
            }
            changes.push_back({fragment.position(), fragment.length(), format});
        }
    }
    for (const Change &change : changes) {
        QTextCursor cursor(&document);
        cursor.setPosition(change.position);
        cursor.setPosition(change.position + change.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(change.format);
    }
    return document.toHtml();
}

} // namespace movara::markdown
