#include "components/shared/kit-rules.singleton.h"

#include "components/shared/lists/list-cell-pills.h"

#include <QSizeF>

namespace movara {

namespace {

std::optional<double> kitRulesNumber(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

} // namespace

QVariantList KitRules::pillsThatFit(const QVariantList &sizes, qreal spacing, qreal wrapWidth, qreal roomWidth, qreal roomHeight)
{
    std::vector<QSizeF> pills;
    pills.reserve(size_t(sizes.size()));
    for (const QVariant &size : sizes)
        pills.push_back(size.toSizeF());
    const std::optional<qreal> wrap = wrapWidth < 0 ? std::nullopt : std::optional<qreal>(wrapWidth);
    QVariantList fits;
    for (const bool fit : movara::pillsThatFit(pills, spacing, wrap, QSizeF(roomWidth, roomHeight)))
        fits.append(fit);
    return fits;
}

qreal KitRules::cardRadius(bool responsiveRadius, bool widthConstrained, const QVariant &radius)
{
    return cards::myCardRadius(responsiveRadius, widthConstrained, kitRulesNumber(radius));
}

KitRules::ActionInfoLayout KitRules::actionInfoLayout(bool compact, bool bottomActions)
{
    switch (cards::actionInfoLayout(compact, bottomActions)) {
    case cards::ActionInfoLayout::compact: return Compact;
    case cards::ActionInfoLayout::bottomActions: return BottomActions;
    case cards::ActionInfoLayout::standard: break;
    }
    return Standard;
}

bool KitRules::responsiveButtonShowsLabel(qreal width)
{
    return cards::responsiveButtonShowsLabel(width);
}

DayCircleLook KitRules::dayCircle(bool isFilled, bool isToday, bool isSelected, bool isOutsideRange, bool showCheck,
                                  qreal size, const QVariant &fontSize, const QColor &accent,
                                  const QColor &primaryText, const QColor &onAccent, bool flatColors)
{
    return DayCircleLook::of({isFilled, isToday, isSelected, isOutsideRange, showCheck, size, kitRulesNumber(fontSize)},
                             {accent, primaryText, onAccent, flatColors});
}

QString KitRules::indentedParagraph(const QString &text, qreal indent)
{
    QString escaped = text.toHtmlEscaped();
    escaped.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return QStringLiteral("<p style=\"text-indent:%1px; margin:0\">%2</p>").arg(indent).arg(escaped);
}

} // namespace movara
