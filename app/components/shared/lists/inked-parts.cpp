#include "components/shared/lists/inked-parts.h"

#include <QImage>

#include <algorithm>

namespace movara {

namespace {

/// Whether each of a picture's rows or columns holds a pixel of a kind.
using Lines = std::vector<quint8>;

/// A run of lines: where it starts and how long it is.
struct Run {
    int start = 0;
    int length = 0;
};

/// The longest run of lines that are `value` (clear ones between the inked ends of a shrunk picture, or
/// opaque ones).
Run longestRun(const Lines &lines, bool value)
{
    Run longest;
    int start = -1;
    for (int at = 0; at <= int(lines.size()); ++at) {
        if (at < int(lines.size()) && bool(lines[size_t(at)]) == value) {
            if (start < 0)
                start = at;
            continue;
        }
        if (start >= 0 && at - start > longest.length)
            longest = {start, at - start};
        start = -1;
    }
    return longest;
}

/// Whether each row and each column of the area `marks`, told by its pixels folded together by `fold` (an
/// or to find ink, an and to find opaque lines) from `start`. Every pixel of every large picture shown is
/// read once this way: the loop over a row only folds, which the compiler does several pixels at a time.
template <typename Fold, typename Marks>
void markLines(const QImage &picture, const QRect &area, QRgb start, Fold fold, Marks marks, Lines &rows, Lines &columns)
{
    std::vector<QRgb> down(size_t(area.width()), start);
    rows.assign(size_t(area.height()), 0);
    for (int y = 0; y < area.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(area.y() + y)) + area.x();
        QRgb across = start;
        for (int x = 0; x < area.width(); ++x) {
            across = fold(across, line[x]);
            down[size_t(x)] = fold(down[size_t(x)], line[x]);
        }
        rows[size_t(y)] = marks(across) ? 1 : 0;
    }
    columns.resize(down.size());
    std::transform(down.begin(), down.end(), columns.begin(), [&marks](QRgb folded) { return marks(folded) ? 1 : 0; });
}

/// Keeps the part, its band of opaque rows or columns apart where that band is large enough: an opaque
/// band of more than `leastOpaque` pixels between what is left of the part above and under it (or before
/// and after it).
void keepPart(const QImage &picture, const QRect &part, qint64 leastOpaque, std::vector<InkedPart> &parts)
{
    Lines seeThroughRows;
    Lines seeThroughColumns;
    // A line is opaque where all its pixels' alpha is: their and has it too.
    markLines(picture, part, ~QRgb(0), [](QRgb a, QRgb b) { return a & b; }, [](QRgb folded) { return qAlpha(folded) != 255; },
              seeThroughRows, seeThroughColumns);
    const Run rows = longestRun(seeThroughRows, false);
    const Run columns = longestRun(seeThroughColumns, false);
    const qint64 byRows = qint64(rows.length) * part.width();
    const qint64 byColumns = qint64(columns.length) * part.height();
    if (std::max(byRows, byColumns) <= leastOpaque) {
        parts.push_back({part, false});
        return;
    }
    // What is left beside the band holds ink where it meets the band: only its own edge can be clear.
    const auto keepRest = [&](const QRect &rest) {
        if (!rest.isEmpty())
            parts.push_back({rest, false});
    };
    // Rows first: cut into narrow parts as high as the picture, a wide ground would cost the renderer a
    // reach into the window's pixels for every row of every part.
    if (byRows > leastOpaque || byRows >= byColumns) {
        keepRest({part.x(), part.y(), part.width(), rows.start});
        parts.push_back({{part.x(), part.y() + rows.start, part.width(), rows.length}, true});
        const int below = rows.start + rows.length;
        keepRest({part.x(), part.y() + below, part.width(), part.height() - below});
        return;
    }
    keepRest({part.x(), part.y(), columns.start, part.height()});
    parts.push_back({{part.x() + columns.start, part.y(), columns.length, part.height()}, true});
    const int after = columns.start + columns.length;
    keepRest({part.x() + after, part.y(), part.width() - after, part.height()});
}

int firstInked(const Lines &inked) { return int(std::find(inked.begin(), inked.end(), 1) - inked.begin()); }
int lastInked(const Lines &inked) { return int(inked.rend() - std::find(inked.rbegin(), inked.rend(), 1)) - 1; }

void cut(const QImage &picture, const QRect &area, int partCost, std::vector<InkedPart> &parts)
{
    Lines rows;
    Lines columns;
    // Premultiplied: a clear pixel is all naught, and so is the or of a clear line.
    markLines(picture, area, 0, [](QRgb a, QRgb b) { return a | b; }, [](QRgb folded) { return folded != 0; }, rows, columns);
    const int top = firstInked(rows);
    if (top == area.height())
        return;
    const int left = firstInked(columns);
    rows = {rows.begin() + top, rows.begin() + lastInked(rows) + 1};
    columns = {columns.begin() + left, columns.begin() + lastInked(columns) + 1};
    const QRect inked(area.x() + left, area.y() + top, int(columns.size()), int(rows.size()));
    const Run clearRows = longestRun(rows, false);
    const Run clearColumns = longestRun(columns, false);
    const qint64 savedByRows = qint64(clearRows.length) * inked.width();
    const qint64 savedByColumns = qint64(clearColumns.length) * inked.height();
    if (std::max(savedByRows, savedByColumns) <= partCost) {
        keepPart(picture, inked, 2 * qint64(partCost), parts);
        return;
    }
    if (savedByRows >= savedByColumns) {
        cut(picture, {inked.x(), inked.y(), inked.width(), clearRows.start}, partCost, parts);
        const int below = clearRows.start + clearRows.length;
        cut(picture, {inked.x(), inked.y() + below, inked.width(), inked.height() - below}, partCost, parts);
        return;
    }
    cut(picture, {inked.x(), inked.y(), clearColumns.start, inked.height()}, partCost, parts);
    const int after = clearColumns.start + clearColumns.length;
    cut(picture, {inked.x() + after, inked.y(), inked.width() - after, inked.height()}, partCost, parts);
}

} // namespace

std::vector<InkedPart> inkedParts(const QImage &picture, int partCost)
{
    std::vector<InkedPart> parts;
    if (picture.isNull())
        return parts;
    // Only a premultiplied picture is read for its clear pixels; any other is drawn whole, as is a small
    // one (a symbol, a short text), where leaving out its clear pixels saves less than reading them costs.
    if (picture.format() != QImage::Format_ARGB32_Premultiplied || qint64(picture.width()) * picture.height() <= 2 * qint64(partCost)) {
        parts.push_back({picture.rect(), !picture.hasAlphaChannel()});
        return parts;
    }
    cut(picture, picture.rect(), partCost, parts);
    return parts;
}

} // namespace movara
