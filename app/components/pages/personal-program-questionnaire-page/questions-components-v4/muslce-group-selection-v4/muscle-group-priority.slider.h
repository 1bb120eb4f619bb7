#pragma once

#include <QColor>
#include <QObject>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace movara::muscle_group_selection_v4 {

/// The largest priority a slider stores: 150 %.
inline constexpr double kMaxPriority = 1.5;

/// The priority at a pointer position: the position's share of the width, clamped to 0..1, times 1.5,
/// truncated to one decimal, so that 1.5 is reached only at the right end.
double priorityValueAt(double x, double width);

/// One priority slider: the value it shows, its per-cent text, and the pointer's path over it. A press
/// that moves past the drag distance drags the value along; a tap sets it where it lands, except on the
/// figure, where it opens the figure instead. The value starts from `initialValue` once and afterwards
/// follows the pointer only, so that a slider rebuilt with another initial value keeps its own.
class MuscleGroupPrioritySliderState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double initialValue READ initialValue WRITE setInitialValue NOTIFY valueChanged)
    Q_PROPERTY(double value READ value NOTIFY valueChanged)
    Q_PROPERTY(QString percentText READ percentText NOTIFY valueChanged)
    /// The label reads on the fill rather than on the track (above 30 %).
    Q_PROPERTY(bool labelOnFill READ labelOnFill NOTIFY valueChanged)
    Q_PROPERTY(double maximum READ maximum CONSTANT)
public:
    explicit MuscleGroupPrioritySliderState(QObject *parent = nullptr);

    double initialValue() const { return m_value; }
    void setInitialValue(double value);
    double value() const { return m_value; }
    QString percentText() const;
    bool labelOnFill() const { return m_value > 0.3; }
    double maximum() const { return kMaxPriority; }

    Q_INVOKABLE void press(double x, bool onFigure);
    Q_INVOKABLE void move(double x, double width);
    Q_INVOKABLE void release(double x, double width);
    Q_INVOKABLE void cancel();

signals:
    void valueChanged();
    /// The new value, for the answer map; sent on every change the pointer makes.
    void valueEdited(double value);
    void figureTapped();

private:
    void updateValue(double x, double width);

    double m_value = 1.0;
    bool m_initialTaken = false;
    bool m_pressed = false;
    bool m_dragging = false;
    bool m_pressOnFigure = false;
    double m_pressX = 0;
};

/// The slider's pill-shaped track with the fill from the left edge up to the value's share of the maximum.
class MuscleGroupPrioritySliderTrack : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY changed)
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor NOTIFY changed)
    Q_PROPERTY(QColor trackColor READ trackColor WRITE setTrackColor NOTIFY changed)
public:
    explicit MuscleGroupPrioritySliderTrack(QQuickItem *parent = nullptr);

    double value() const { return m_value; }
    void setValue(double value);
    QColor fillColor() const { return m_fill; }
    void setFillColor(const QColor &color);
    QColor trackColor() const { return m_track; }
    void setTrackColor(const QColor &color);

    void paint(QPainter *painter) override;

signals:
    void changed();

private:
    double m_value = 0;
    QColor m_fill;
    QColor m_track;
};

} // namespace movara::muscle_group_selection_v4
