#include "components/pages/assessment-forms/submitter-label.item.h"

#include "components/pages/assessment-forms/letter-badge.item.h"

#include <QMouseEvent>
#include <QQmlEngine>

#include <algorithm>
#include <cmath>

namespace movara::assessments {

SubmitterLabel::SubmitterLabel(QQuickItem *parent) : QQuickItem(parent), m_avatar(new LetterBadge(this))
{
    setAcceptedMouseButtons(Qt::NoButton);
    m_avatar->setSize({20, 20});
    m_avatar->setVisible(false);
    connect(m_avatar, &QQuickItem::heightChanged, this, &SubmitterLabel::place);
}

QQuickItem *SubmitterLabel::avatar() const
{
    return m_avatar;
}

void SubmitterLabel::setCellData(const QVariantMap &cellData)
{
    if (cellData == m_cellData)
        return;
    m_cellData = cellData;
    const QVariant found = m_cellData.value(QStringLiteral("found"));
    m_found = found.typeId() == QMetaType::Bool && found.toBool();
    // An unknown submitter's label is left to the row beneath it.
    setAcceptedMouseButtons(m_found ? Qt::LeftButton : Qt::NoButton);
    if (!m_found)
        m_pressed = false;
    arrange();
    emit cellDataChanged();
}

QString SubmitterLabel::userId() const
{
    return m_cellData.value(QStringLiteral("userId")).toString();
}

void SubmitterLabel::setNameLabel(QQuickItem *label)
{
    if (label == m_nameLabel)
        return;
    if (m_nameLabel)
        disconnect(m_nameLabel, nullptr, this, nullptr);
    m_nameLabel = label;
    // A text's height follows its font and lines, which the label does not decide.
    if (m_nameLabel)
        connect(m_nameLabel, &QQuickItem::heightChanged, this, &SubmitterLabel::place);
    lookChanged();
    arrange();
    emit partsChanged();
}

void SubmitterLabel::setSpacing(qreal spacing)
{
    if (spacing == m_spacing)
        return;
    m_spacing = spacing;
    place();
    emit partsChanged();
}

void SubmitterLabel::componentComplete()
{
    QQuickItem::componentComplete();
    if (QQmlEngine *engine = qmlEngine(this)) {
        m_theme = Theme::create(engine, engine);
        connect(m_theme, &Theme::changed, this, &SubmitterLabel::lookChanged);
    }
    lookChanged();
    arrange();
}

void SubmitterLabel::lookChanged()
{
    if (!m_theme || !isComponentComplete())
        return;
    m_avatar->setDiscColor(m_theme->primaryAccentLight());
    m_avatar->setFont(m_theme->labelSmall().font);
    m_avatar->setColor(m_theme->darkText());
    // The font before the text, so that the name is laid out once.
    if (m_nameLabel)
        m_nameLabel->setProperty("font", m_theme->bodySmall().font);
    colourName();
}

void SubmitterLabel::colourName()
{
    if (m_theme && m_nameLabel)
        m_nameLabel->setProperty("color", m_found ? m_theme->primaryAccent() : m_theme->mutedText());
}

void SubmitterLabel::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.height() != oldGeometry.height())
        place();
}

void SubmitterLabel::arrange()
{
    // Set up as the parts are given, yet arranged once: the parts are complete only with the label.
    if (!isComponentComplete())
        return;
    m_avatar->setVisible(m_found);
    m_avatar->setText(m_cellData.value(QStringLiteral("letter")).toString());
    colourName();
    if (m_nameLabel)
        m_nameLabel->setProperty("text", m_cellData.value(QStringLiteral("name")).toString());
    place();
}

void SubmitterLabel::place()
{
    if (!isComponentComplete())
        return;
    const qreal avatarHeight = m_found ? m_avatar->height() : 0;
    const qreal lineHeight = std::max(avatarHeight, m_nameLabel ? m_nameLabel->height() : 0);
    const qreal lineY = std::floor((height() - lineHeight) / 2);
    m_avatar->setY(lineY);
    if (m_nameLabel) {
        m_nameLabel->setX(m_found ? m_avatar->width() + m_spacing : 0);
        m_nameLabel->setY(lineY);
    }
}

void SubmitterLabel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = m_found && event->button() == Qt::LeftButton;
    event->setAccepted(m_pressed);
}

void SubmitterLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && contains(event->position());
    m_pressed = false;
    if (click)
        emit clicked();
}

void SubmitterLabel::mouseUngrabEvent()
{
    // Taken over (a flick of the list): no click.
    m_pressed = false;
}

} // namespace movara::assessments
