#include "components/pages/ability-config-page/exercise-option-rows.layout.h"

#include "components/pages/ability-config-page/option-chip-flow.h"
#include "components/shared/theme.singleton.h"

#include <QFontMetricsF>
#include <QHash>
#include <QVariantMap>

#include <cmath>
#include <list>

namespace movara {

namespace {

/// A pixel more than a text item may take for a text on one line.
qreal oneLine(qreal size) { return std::ceil(size) + 1; }

/// The one-line widths of texts in a font, measured once. Option rows repeat a few names and, above all,
/// the same equipment and tag chips in every card, and a card handed another ability (a query) is asked
/// again: shaping a text costs far more than finding its width. The fonts are told apart by comparing them,
/// which costs far less than spelling out their keys. Read on the interface thread only.
class TextWidths {
public:
    TextWidths(const QFont &font) : m_metrics(font), m_widths(widthsIn(font)) {}

    qreal of(const QString &text)
    {
        if (const auto found = m_widths.constFind(text); found != m_widths.constEnd())
            return *found;
        // Names and chips come from a catalogue, so the cache stays small; the bound only guards a long
        // session of typed texts.
        if (m_widths.size() >= kMostWidths)
            m_widths.clear();
        const qreal width = m_metrics.horizontalAdvance(text);
        m_widths.insert(text, width);
        return width;
    }
    qreal height() const { return m_metrics.height(); }

private:
    static constexpr qsizetype kMostWidths = 4096;
    /// A theme has a few fonts; more only come and go with changes of its text styles.
    static constexpr size_t kMostFonts = 16;
    struct FontWidths {
        QFont font;
        QHash<QString, qreal> widths;
    };
    static QHash<QString, qreal> &widthsIn(const QFont &font)
    {
        // A list rather than a vector: an entry handed out stays where it is as others are added. The one
        // read last moves to the back, so that the one dropped for a new font is never one still read.
        static std::list<FontWidths> fonts;
        for (auto known = fonts.begin(); known != fonts.end(); ++known)
            if (known->font == font) {
                fonts.splice(fonts.end(), fonts, known);
                return known->widths;
            }
        if (fonts.size() >= kMostFonts)
            fonts.pop_front();
        return fonts.emplace_back(FontWidths{font, {}}).widths;
    }

    QFontMetricsF m_metrics;
    QHash<QString, qreal> &m_widths;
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
