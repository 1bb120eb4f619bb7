#include "components/shared/kit-rules.singleton.h"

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
