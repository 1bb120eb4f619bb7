#include "components/shared/interactive-anatomy-view/trained-stretched-filter-bar.item.h"


#include <QMouseEvent>
#include <QPainter>

namespace movara::anatomy {

namespace {
constexpr int kFilterOptions = 3;
constexpr double kFilterBarHeight = 32;
constexpr double kFilterBarRadius = 8;
} // namespace

TrainedStretchedFilterBar::TrainedStretchedFilterBar(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    refresh();
}

void TrainedStretchedFilterBar::setAnatomyState(AnatomyViewState *state)
{
    if (state == m_state)
        return;
    if (m_state)
        disconnect(m_state, nullptr, this, nullptr);
    m_state = state;
    // Every announcement may carry a new filter.
    if (m_state)
        connect(m_state, &AnatomyViewState::changed, this, [this] { update(); });
    emit anatomyStateChanged();
    refresh();
}

void TrainedStretchedFilterBar::setTheme(Theme *theme)
{
    if (theme == m_theme)
        return;
    if (m_theme)
        disconnect(m_theme, nullptr, this, nullptr);
    m_theme = theme;
    if (m_theme)
        connect(m_theme, &Theme::changed, this, [this] { update(); });
    emit themeChanged();
    update();
}

void TrainedStretchedFilterBar::setLabels(const QStringList &labels)
{
    if (labels == m_labels)
        return;
    m_labels = labels;
    emit labelsChanged();
    update();
}

void TrainedStretchedFilterBar::setAvailableWidth(double width)
{
    if (qFuzzyCompare(width, m_availableWidth))
        return;
    m_availableWidth = width;
    refresh();
}

void TrainedStretchedFilterBar::refresh()
{
    m_layout = filterRowLayout(m_availableWidth);
    setImplicitSize(isDue() ? m_layout.width : 0, isDue() ? kFilterBarHeight : 0);
    emit layoutChanged();
    update();
}

void TrainedStretchedFilterBar::choose(int option)
{
    if (m_state && option >= 0 && option < kFilterOptions)
        m_state->setTrainedStretchedFilter(TrainedStretchedFilter::Value(option));
}

int TrainedStretchedFilterBar::optionAt(QPointF point) const
{
    if (m_layout.buttonWidth <= 0 || point.y() < 0 || point.y() >= kFilterBarHeight)
        return -1;
    const double offset = point.x() - padding();
    if (offset < 0 || offset >= kFilterOptions * m_layout.buttonWidth)
        return -1;
    return int(offset / m_layout.buttonWidth);
}

void TrainedStretchedFilterBar::paint(QPainter *painter)
{
    if (!m_theme || !isDue())
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->setPen(Qt::NoPen);
    const QColor foreground = m_theme->foreground();
    const QColor accent = m_theme->primaryAccent();
    painter->setBrush(foreground);
    painter->drawRoundedRect(QRectF(padding(), 0, kFilterOptions * m_layout.buttonWidth, kFilterBarHeight),
                             kFilterBarRadius, kFilterBarRadius);

    painter->setFont(m_theme->labelMedium().font);
    for (int option = 0; option < kFilterOptions; ++option) {
        const QRectF button(padding() + option * m_layout.buttonWidth, 0, m_layout.buttonWidth, kFilterBarHeight);
        const bool chosen = m_state->trainedStretchedFilter() == option;
        if (chosen) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(accent);
            painter->drawRoundedRect(button, kFilterBarRadius, kFilterBarRadius);
        }
        painter->setPen(m_theme->colorForBackground(chosen ? accent : foreground));
        painter->drawText(button, Qt::AlignCenter, m_labels.value(option));
    }
}

void TrainedStretchedFilterBar::mousePressEvent(QMouseEvent *event)
{
    m_pressed = optionAt(event->position());
    if (m_pressed < 0)
        event->ignore();
}

void TrainedStretchedFilterBar::mouseReleaseEvent(QMouseEvent *event)
{
    const int pressed = m_pressed;
    m_pressed = -1;
    if (pressed >= 0 && optionAt(event->position()) == pressed)
        choose(pressed);
}

} // namespace movara::anatomy
