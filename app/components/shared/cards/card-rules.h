#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace movara::cards {

/// The corner radius every card takes unless its caller gives one.
inline constexpr double kDefaultRadius = 20;

/// The radius of a card's corners. A card that asks for a responsive radius is rounded only inside a
/// width-constrained column, where it stands free; at full width it meets the window's edges square.
double myCardRadius(bool responsiveRadius, bool widthConstrained, std::optional<double> radius);

enum class ActionInfoLayout { standard, bottomActions, compact };
/// The compact layout wins over the bottom-actions one when a caller sets both.
ActionInfoLayout actionInfoLayout(bool compact, bool bottomActions);

/// A responsive button shows its label from the smallest breakpoint (576) on, and only its icon below.
bool responsiveButtonShowsLabel(double width);

} // namespace movara::cards

namespace movara {

/// How one day marker of a calendar or week row is drawn, decided from its state and the theme's colours.
class DayCircleLook {
    Q_GADGET
    QML_VALUE_TYPE(dayCircleLook)
    Q_PROPERTY(bool filled MEMBER filled CONSTANT)
    Q_PROPERTY(bool gradient MEMBER gradient CONSTANT)
    Q_PROPERTY(qreal borderWidth MEMBER borderWidth CONSTANT)
    Q_PROPERTY(QColor borderColor MEMBER borderColor CONSTANT)
    Q_PROPERTY(bool showsCheck MEMBER showsCheck CONSTANT)
    Q_PROPERTY(qreal checkSize MEMBER checkSize CONSTANT)
    Q_PROPERTY(QColor checkColor MEMBER checkColor CONSTANT)
    Q_PROPERTY(qreal labelPixelSize MEMBER labelPixelSize CONSTANT)
    Q_PROPERTY(bool labelBold MEMBER labelBold CONSTANT)
    Q_PROPERTY(QColor labelColor MEMBER labelColor CONSTANT)
public:
    struct State {
        bool isFilled = false;
        bool isToday = false;
        bool isSelected = false;
        bool isOutsideRange = false;
        bool showCheck = false;
        double size = 36;
        /// The label's size; 0.45 of the diameter when none is given.
        std::optional<double> fontSize;
    };
    struct Colors {
        QColor accent;
        QColor primaryText;
        /// The readable text colour on the accent.
        QColor onAccent;
        bool flat = false;
    };
    static DayCircleLook of(const State &state, const Colors &colors);

    bool filled = false;
    bool gradient = false;
    qreal borderWidth = 0;
    QColor borderColor = Qt::transparent;
    bool showsCheck = false;
    qreal checkSize = 0;
    QColor checkColor;
    qreal labelPixelSize = 0;
    bool labelBold = false;
    QColor labelColor;
};

} // namespace movara
