#include "components/pages/ability-config-page/exercise-option-rows.layout.h"

#include "components/pages/ability-config-page/option-chip-flow.h"
#include "components/shared/theme.singleton.h"

#include <QFontMetricsF>
#include <QHash>
#include <QVariantMap>

#include <cmath>
#include <utility>

namespace movara {

namespace {

/// A pixel more than a text item may take for a text on one line.
qreal oneLine(qreal size) { return std::ceil(size) + 1; }

/// The one-line widths of texts in a font, measured once. Option rows repeat a few names and, above all,
/// the same equipment and tag chips in every card, and a card handed another ability (a query) is asked
/// again: shaping a text costs far more than finding its width. Read on the interface thread only.
class TextWidths {
public:
    TextWidths(const QFont &font) : m_metrics(font), m_font(font.key()) {}

    qreal of(const QString &text)
    {
        auto &widths = cache();
        const auto key = std::make_pair(m_font, text);
        if (const auto found = widths.constFind(key); found != widths.constEnd())
            return *found;
        // Names and chips come from a catalogue, so the cache stays small; the bound only guards a long
        // session of typed texts.
        if (widths.size() >= kMostWidths)
            widths.clear();
        const qreal width = m_metrics.horizontalAdvance(text);
        widths.insert(key, width);
        return width;
    }
    qreal height() const { return m_metrics.height(); }

private:
    static constexpr qsizetype kMostWidths = 4096;
    static QHash<std::pair<QString, QString>, qreal> &cache()
    {
        static QHash<std::pair<QString, QString>, qreal> widths;
        return widths;
    }

    QFontMetricsF m_metrics;
    QString m_font;
};

} // namespace

bool rowsTakePreviewHeight(const std::vector<SelectionOptionsListModel::Row> &rows, qreal textWidth,
                           const OptionRowLook &look)
{
    TextWidths name(look.nameFont);
    TextWidths chip(look.chipFont);
    const qreal chipHeight = oneLine(chip.height()) + look.chipInsets.height();
    for (const auto &row : rows) {
        if (row.removable)
            return false;
        if (oneLine(name.of(row.name)) > textWidth)
            return false;
        qreal chipsWidth = 0;
        for (const QVariant &entry : row.chips)
            chipsWidth += oneLine(chip.of(entry.toMap().value(QStringLiteral("text")).toString())) +
                          look.chipInsets.width();
        if (chipsWidth > textWidth)
            return false;
        const qreal texts = oneLine(name.height()) + (row.chips.isEmpty() ? 0 : look.textGap + chipHeight);
        if (texts > look.previewHeight)
            return false;
    }
    return true;
}

OptionRowLook optionRowLook(const Theme *theme)
{
    OptionRowLook look;
    if (theme) {
        look.nameFont = theme->titleMedium().font;
        look.chipFont.setFamily(theme->bodySmall().font.family());
    }
    look.chipFont.setPixelSize(optionRow::kChipPixelSize);
    look.chipInsets = OptionChipFlow::chipRoom();
    look.textGap = optionRow::kChipsGap;
    look.previewHeight = optionRow::kPreviewSize;
    return look;
}

} // namespace movara
