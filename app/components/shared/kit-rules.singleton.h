#pragma once

#include "components/shared/cards/card-rules.h"
#include "components/shared/cards/info-item-view.h"

#include <QColor>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// The kit's small layout decisions for views: `KitRules.cardRadius(...)`. Stateless; the views pass what
/// they know and bind to the answer.
class KitRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// The heading of a coach's note on an exercise; a fixed English text of the system.
    Q_PROPERTY(QString noteFromCoach READ noteFromCoach CONSTANT)
public:
    enum ActionInfoLayout { Standard, BottomActions, Compact };
    Q_ENUM(ActionInfoLayout)

    using QObject::QObject;

    /// `radius` undefined or null means the default.
    Q_INVOKABLE static qreal cardRadius(bool responsiveRadius, bool widthConstrained, const QVariant &radius);
    Q_INVOKABLE static movara::KitRules::ActionInfoLayout actionInfoLayout(bool compact, bool bottomActions);
    Q_INVOKABLE static bool responsiveButtonShowsLabel(qreal width);
    /// `fontSize` undefined or null means 0.45 of the size.
    Q_INVOKABLE static movara::DayCircleLook dayCircle(bool isFilled, bool isToday, bool isSelected,
                                                       bool isOutsideRange, bool showCheck, qreal size,
                                                       const QVariant &fontSize, const QColor &accent,
                                                       const QColor &primaryText, const QColor &onAccent,
                                                       bool flatColors);
    /// The text as one rich-text paragraph whose first line starts after `indent`, so that a symbol placed
    /// there sits inline and the lines after it wrap under it.
    Q_INVOKABLE static QString indentedParagraph(const QString &text, qreal indent);
    /// An information block from its record's JSON form, for previews and views that hold JSON.
    Q_INVOKABLE static movara::InfoItemView infoItemView(const QVariantMap &json) { return InfoItemView::fromJson(json); }
    /// The question of a FAQ list that is open after a tap on `tapped`: at most one is, and a tap on the open
    /// one closes it. -1 is none.
    Q_INVOKABLE static int faqOpenAfterTap(int openIndex, int tapped) { return openIndex == tapped ? -1 : tapped; }
    static QString noteFromCoach() { return QStringLiteral("Note from coach"); }
    /// Which of a cell's pills (their sizes, in order) it has room for, as a list of booleans; the flow wraps at
    /// `wrapWidth` unless that is negative.
    Q_INVOKABLE static QVariantList pillsThatFit(const QVariantList &sizes, qreal spacing, qreal wrapWidth, qreal roomWidth,
                                                 qreal roomHeight);
    /// What a list's search field reports of its text: the text in lower case.
    Q_INVOKABLE static QString searchText(const QString &typed) { return typed.toLower(); }
};

} // namespace movara
