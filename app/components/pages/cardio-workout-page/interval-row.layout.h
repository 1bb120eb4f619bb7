#pragma once

#include <QRectF>

namespace movara {

/// The heights an interval row is laid out from: one line of each of its fonts, and the kit's control.
struct IntervalRowMetrics {
    qreal captionLine = 0;
    qreal endCaptionWidth = 0;
    /// The warning follows the target's caption.
    qreal targetCaptionWidth = 0;
    qreal warningWidth = 0;
    qreal valueLine = 0;
    /// The warning's symbol and text, whichever is higher.
    qreal warningLine = 0;
    qreal control = 40;
    qreal icon = 24;
    /// The kit's small and extra small steps: between the handle and the number, the actions, and after the
    /// target's caption.
    qreal gap = 8;
    qreal smallGap = 4;
    /// The kit's medium step, between the minutes and the seconds.
    qreal fieldGap = 12;
};

/// What a row shows, as far as it moves the other parts.
struct IntervalRowShape {
    bool timed = true;
    bool hasTarget = true;
    bool warning = false;
};

/// Where every part of an interval row lies, in the row's own coordinates: its handle and number, its two
/// actions, and under them how it ends and what it holds the machine at, line under line, with 12 px around
/// and between.
struct IntervalRowLayout {
    /// A number field: its value over the underline, the unit at its right end.
    static constexpr qreal kFieldTop = 8;
    static constexpr qreal kFieldBottom = 16;
    /// The underline lies this far above the field's bottom edge.
    static constexpr qreal kUnderlineLift = 8;
    static constexpr qreal kPadding = 12;
    static constexpr qreal kButton = 48;
    /// The handle takes the pointer this far around its symbol.
    static constexpr qreal kHandleReach = 8;

    QRectF handle;
    QRectF handleArea;
    QRectF number;
    QRectF duplicateButton;
    QRectF removeButton;
    QRectF endCaption;
    QRectF endChoice;
    /// A timed row shows minutes and seconds; the others one value.
    QRectF minutes;
    QRectF seconds;
    QRectF endValue;
    QRectF targetCaption;
    /// Empty without a warning.
    QRectF warning;
    QRectF targetChoice;
    /// Empty without a target.
    QRectF targetValue;
    qreal height = 0;

    static IntervalRowLayout of(qreal width, const IntervalRowMetrics &metrics, const IntervalRowShape &shape);

    bool operator==(const IntervalRowLayout &) const = default;
};

} // namespace movara
