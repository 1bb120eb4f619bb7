#pragma once

#include "components/shared/interactive-anatomy-view/anatomy-frame.h"

#include <QColor>
#include <QFont>
#include <QQuickPaintedItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>

namespace movara::anatomy {

/// A touch-aware canvas for one body figure: it keeps the frame of its latest build (silhouette, regions,
/// labels and the shapes that take taps, topmost last) and hands a press to the topmost shape under it.
/// The frame is built on the interface thread once per shown frame after what it shows changed (a page that
/// sets its size, style and state one after another builds it once), or at once when a press or a reader
/// asks for it; paint(), which the threaded render loop calls on its own thread, only draws that frame, and
/// presses test the same frame.
class AnatomyFigureCanvas : public QQuickPaintedItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(movara::anatomy::AnatomyFigure::Value figure READ figure WRITE setFigure NOTIFY figureChanged)
    /// The dark brightness is in effect where the figure is shown.
    Q_PROPERTY(bool dark READ isDark WRITE setDark NOTIFY darkChanged)
    /// The small label style; labels take it at size 10.
    Q_PROPERTY(QFont labelFont READ labelFont WRITE setLabelFont NOTIFY labelFontChanged)
public:
    explicit AnatomyFigureCanvas(QQuickItem *parent = nullptr);

    AnatomyFigure::Value figure() const { return m_figure; }
    void setFigure(AnatomyFigure::Value figure);
    bool isDark() const { return m_dark; }
    void setDark(bool dark);
    QFont labelFont() const { return m_labelFont; }
    void setLabelFont(const QFont &font);

    const AnatomyFrame &frame() const;
    /// Where the region's label stands, in item coordinates; null for a region the frame does not hold.
    Q_INVOKABLE QVariant regionCentre(int number) const;
    /// A point well inside the region, where a test or a walk through the app taps it; null as above.
    Q_INVOKABLE QVariant regionTapPoint(int number) const;
    /// The region's fill and whether it is outlined, as the latest frame shows them; for views that check
    /// what a tap or a filter did.
    Q_INVOKABLE QColor regionFill(int number) const;
    Q_INVOKABLE bool isRegionOutlined(int number) const;

    void paint(QPainter *painter) override;

signals:
    void figureChanged();
    void darkChanged();
    void labelFontChanged();

protected:
    /// Marks the frame stale and schedules its build and a paint.
    void rebuild();
    /// The frame of the current size, style and state.
    virtual AnatomyFrame buildFrame(const QSizeF &size, const FrameStyle &style) const = 0;
    /// A press reached the region's fill.
    virtual void regionTapped(int number, const std::optional<std::string> &muscleGroup) = 0;
    FrameStyle frameStyle() const;

    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void updatePolish() override;
    void mousePressEvent(QMouseEvent *event) override;
    void touchEvent(QTouchEvent *event) override;

private:
    /// True when a shape took the press.
    bool press(const QPointF &point);

    AnatomyFigure::Value m_figure = AnatomyFigure::MaleFront;
    bool m_dark = false;
    QFont m_labelFont;
    /// Built on first use after it went stale: a reader of a constant canvas sees the current frame.
    mutable AnatomyFrame m_frame;
    mutable bool m_stale = true;
};

} // namespace movara::anatomy
