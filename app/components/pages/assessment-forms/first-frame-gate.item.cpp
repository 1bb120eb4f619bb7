#include "components/pages/assessment-forms/first-frame-gate.item.h"

namespace movara::assessments {

FirstFrameGate::FirstFrameGate(QQuickItem *parent) : QQuickItem(parent) {}

void FirstFrameGate::componentComplete()
{
    QQuickItem::componentComplete();
    // Outside a window the request is kept until the gate is placed in one.
    polish();
}

void FirstFrameGate::updatePolish()
{
    if (m_open || !window())
        return;
    m_open = true;
    emit openChanged();
}

} // namespace movara::assessments
