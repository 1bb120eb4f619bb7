#include "expanding-header.state.h"

#include <algorithm>

namespace movara {

template <typename T> void ExpandingHeaderState::assign(T &field, const T &value)
{
    if (field == value)
        return;
    field = value;
    emit changed();
}

void ExpandingHeaderState::setWindowWidth(qreal width) { assign(m_windowWidth, width); }
void ExpandingHeaderState::setExpandedRatio(qreal ratio) { assign(m_expandedRatio, ratio); }
void ExpandingHeaderState::setExpandedHeight(const QVariant &height) { assign(m_expandedHeight, height); }
void ExpandingHeaderState::setOffset(qreal offset) { assign(m_offset, offset); }
void ExpandingHeaderState::setAttached(bool attached) { assign(m_attached, attached); }
void ExpandingHeaderState::setTopInset(qreal inset) { assign(m_topInset, inset); }

qreal ExpandingHeaderState::headerHeight() const
{
    return m_expandedRatio > 0 ? m_windowWidth / m_expandedRatio : 0;
}

qreal ExpandingHeaderState::effectiveExpandedHeight() const
{
    bool isNumber = false;
    const qreal fixed = m_expandedHeight.toReal(&isNumber);
    return m_expandedHeight.isValid() && !m_expandedHeight.isNull() && isNumber ? fixed : headerHeight();
}

bool ExpandingHeaderState::showTitle() const
{
    return m_attached && m_offset > effectiveExpandedHeight() - kToolbarHeight;
}

qreal ExpandingHeaderState::floatingTop() const
{
    const qreal rest = m_topInset + headerHeight() - 28;
    return m_attached ? rest - std::max<qreal>(m_offset, 0) : rest;
}

qreal ExpandingHeaderState::floatingScale() const
{
    if (!m_attached)
        return 1;
    const qreal shrinkFrom = m_topInset + headerHeight() - 28 - 96;
    const qreal goneAt = headerHeight() - kToolbarHeight;
    if (m_offset < shrinkFrom)
        return 1;
    if (m_offset > goneAt)
        return 0;
    const qreal span = goneAt - shrinkFrom;
    return span > 0 ? std::clamp<qreal>((goneAt - m_offset) / span, 0, 1) : 0;
}

} // namespace movara
