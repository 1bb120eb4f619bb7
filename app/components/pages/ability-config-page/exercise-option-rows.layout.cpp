#include "components/pages/ability-config-page/exercise-option-rows.layout.h"

#include <QFontMetricsF>
#include <QVariantMap>

#include <cmath>

namespace movara {

namespace {

/// A pixel more than a text item may take for a text on one line.
qreal oneLine(qreal size) { return std::ceil(size) + 1; }

} // namespace

bool rowsTakePreviewHeight(const QVariantList &rows, qreal textWidth, const OptionRowLook &look)
{
    const QFontMetricsF name(look.nameFont);
    const QFontMetricsF chip(look.chipFont);
    const qreal chipHeight = oneLine(chip.height()) + look.chipInsets.height();
    for (const QVariant &value : rows) {
        const QVariantMap row = value.toMap();
        if (row.value(QStringLiteral("removable")).toBool())
            return false;
        if (oneLine(name.horizontalAdvance(row.value(QStringLiteral("name")).toString())) > textWidth)
            return false;
        const QVariantList chips = row.value(QStringLiteral("chips")).toList();
        qreal chipsWidth = 0;
        for (const QVariant &entry : chips)
            chipsWidth += oneLine(chip.horizontalAdvance(entry.toMap().value(QStringLiteral("text")).toString())) +
                          look.chipInsets.width();
        if (chipsWidth > textWidth)
            return false;
        const qreal texts = oneLine(name.height()) + (chips.isEmpty() ? 0 : look.textGap + chipHeight);
        if (texts > look.previewHeight)
            return false;
    }
    return true;
}

} // namespace movara
