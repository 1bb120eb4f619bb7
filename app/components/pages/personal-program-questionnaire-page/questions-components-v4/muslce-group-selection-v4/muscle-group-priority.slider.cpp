#include "components/pages/personal-program-questionnaire-page/questions-components-v4/muslce-group-selection-v4/muscle-group-priority.slider.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStyleHints>

#include <algorithm>
#include <cmath>

namespace movara::muscle_group_selection_v4 {

double priorityValueAt(double x, double width)
{
    const double fraction = width > 0 ? std::clamp(x / width, 0.0, 1.0) : 0.0;
    return std::trunc(fraction * kMaxPriority * 10) / 10;
}

MuscleGroupPrioritySliderState::MuscleGroupPrioritySliderState(QObject *parent) : QObject(parent) {}

void MuscleGroupPrioritySliderState::setInitialValue(double value)
{
    if (m_initialTaken)
        return;
    m_initialTaken = true;
    if (value == m_value)
        return;
    m_value = value;
    emit valueChanged();
}

QString MuscleGroupPrioritySliderState::percentText() const
{
    return QString::number(std::lround(m_value * 100)) + QLatin1Char('%');
}

void MuscleGroupPrioritySliderState::press(double x, bool onFigure)
{
    m_pressed = true;
    m_dragging = false;
    m_pressOnFigure = onFigure;
    m_pressX = x;
}

void MuscleGroupPrioritySliderState::move(double x, double width)
{
    if (!m_pressed)
        return;
    if (!m_dragging && std::abs(x - m_pressX) >= QGuiApplication::styleHints()->startDragDistance())
        m_dragging = true;
    if (m_dragging)
        updateValue(x, width);
}

void MuscleGroupPrioritySliderState::release(double x, double width)
{
    if (!m_pressed)
        return;
    m_pressed = false;
    if (m_dragging)
        updateValue(x, width);
    else if (m_pressOnFigure)
        emit figureTapped();
    else
        updateValue(x, width);
}

void MuscleGroupPrioritySliderState::cancel()
{
    m_pressed = false;
    m_dragging = false;
}

void MuscleGroupPrioritySliderState::updateValue(double x, double width)
{
    const double value = priorityValueAt(x, width);
    m_initialTaken = true;
    emit valueEdited(value);
    if (value == m_value)
        return;
    m_value = value;
    emit valueChanged();
}

MuscleGroupPrioritySliderTrack::MuscleGroupPrioritySliderTrack(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void MuscleGroupPrioritySliderTrack::setValue(double value)
{
    if (value == m_value)
        return;
    m_value = value;
    emit changed();
    update();
}

void MuscleGroupPrioritySliderTrack::setFillColor(const QColor &color)
{
    if (color == m_fill)
        return;
    m_fill = color;
    emit changed();
    update();
}

void MuscleGroupPrioritySliderTrack::setTrackColor(const QColor &color)
{
    if (color == m_track)
        return;
    m_track = color;
    emit changed();
    update();
}

void MuscleGroupPrioritySliderTrack::paint(QPainter *painter)
{
    const QRectF bounds(0, 0, width(), height());
    const double radius = std::min(100.0, bounds.height() / 2);
    QPainterPath pill;
    pill.addRoundedRect(bounds, radius, radius);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setClipPath(pill);
    painter->fillRect(bounds, m_track);
    const double share = std::clamp(m_value / kMaxPriority, 0.0, 1.0);
    painter->fillRect(QRectF(0, 0, bounds.width() * share, bounds.height()), m_fill);
}

} // namespace movara::muscle_group_selection_v4
