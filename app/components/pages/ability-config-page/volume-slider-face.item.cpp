#include "components/pages/ability-config-page/volume-slider-face.item.h"

#include "components/pages/ability-config-page/single-line-text.item.h"
#include "components/pages/ability-config-page/volume-track-picture.item.h"

#include <QHoverEvent>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <algorithm>
#include <cmath>

namespace movara {

namespace {

// The slider's height and the room between the slider and its value text, as a row of the two laid them out.
constexpr qreal kSliderHeight = 48;
constexpr qreal kValueSpacing = 5;
// Shares of the range a slider without a range still spans, as the slider's own range is never empty.
constexpr qreal kLeastRange = 0.0001;
// The track beyond the handle, as the style tints it.
constexpr qreal kTrackOpacity = 0.33;

} // namespace

VolumeSliderFace::VolumeSliderFace(QQuickItem *parent)
    : FirstUsePlace(parent), m_track(new VolumeTrackPicture), m_value(new SingleLineText(this))
{
    setScreenReaderRole(QAccessible::Slider);
    // The track is the place's look, gone once the slider is made; the value text stays beside the slider.
    addLook(m_track);
    setImplicitSize(200, kSliderHeight);
    // The text is measured once, when the face is complete and has its label and font, rather than as each
    // of them is set.
    static_cast<QQmlParserStatus *>(m_value)->classBegin();
    connect(this, &FirstUsePlace::nameChanged, this, [this] { m_value->setLabel(name()); });
    connect(m_value, &QQuickItem::implicitWidthChanged, this, &VolumeSliderFace::layOut);
    connect(m_value, &QQuickItem::implicitHeightChanged, this, &VolumeSliderFace::layOut);
    connect(this, &QQuickItem::heightChanged, this, &VolumeSliderFace::layOut);
    connect(this, &QQuickItem::widthChanged, this, [this] { m_track->setSize(size()); });
    connect(this, &QQuickItem::heightChanged, this, [this] { m_track->setSize(size()); });
}

void VolumeSliderFace::setRowWidth(qreal width)
{
    if (width == m_rowWidth)
        return;
    m_rowWidth = width;
    layOut();
    emit rowWidthChanged();
}

void VolumeSliderFace::setMaximum(qreal maximum)
{
    if (maximum == m_maximum)
        return;
    m_maximum = maximum;
    updateTrack();
    emit rangeChanged();
}

void VolumeSliderFace::setDivisions(int divisions)
{
    if (divisions == m_divisions)
        return;
    m_divisions = divisions;
    emit rangeChanged();
}

void VolumeSliderFace::setCurrent(qreal current)
{
    if (current == m_current)
        return;
    m_current = current;
    updateTrack();
    emit currentChanged();
}

QFont VolumeSliderFace::valueFont() const { return m_value->labelFont(); }

void VolumeSliderFace::setValueFont(const QFont &font)
{
    if (font == m_value->labelFont())
        return;
    m_value->setLabelFont(font);
    emit looksChanged();
}

QColor VolumeSliderFace::valueColor() const { return m_value->labelColor(); }

void VolumeSliderFace::setValueColor(const QColor &color)
{
    if (color == m_value->labelColor())
        return;
    m_value->setLabelColor(color);
    emit looksChanged();
}

void VolumeSliderFace::setAccentColor(const QColor &color)
{
    if (color == m_accentColor)
        return;
    m_accentColor = color;
    updateTrack();
    emit looksChanged();
}

void VolumeSliderFace::setDisabledColor(const QColor &color)
{
    if (color == m_disabledColor)
        return;
    m_disabledColor = color;
    updateTrack();
    emit looksChanged();
}

qreal VolumeSliderFace::position() const
{
    return std::clamp(m_current / std::max(m_maximum, kLeastRange), 0.0, 1.0);
}

qreal VolumeSliderFace::valueAt(qreal x) const
{
    // The handle's centre follows the pointer along the track, less half a handle at each end.
    constexpr qreal padding = VolumeTrackPicture::kPadding;
    constexpr qreal handle = VolumeTrackPicture::kHandleSize;
    const qreal travel = width() - 2 * padding - handle;
    qreal at = travel > 0 ? std::clamp((x - padding - handle / 2) / travel, 0.0, 1.0) : 0.0;
    if (m_divisions > 0)
        at = std::round(at * m_divisions) / m_divisions;
    return at * std::max(m_maximum, kLeastRange);
}

void VolumeSliderFace::layOut()
{
    // On whole pixels, as a row lays out its parts.
    const qreal valueWidth = m_value->implicitWidth();
    setWidth(std::round(m_rowWidth - valueWidth - kValueSpacing));
    m_value->setSize({valueWidth, m_value->implicitHeight()});
    m_value->setPosition({std::round(m_rowWidth - valueWidth), std::round((height() - m_value->implicitHeight()) / 2)});
}

void VolumeSliderFace::updateTrack()
{
    m_track->setPosition(position());
    if (isEnabled()) {
        QColor track = m_accentColor;
        track.setAlphaF(kTrackOpacity);
        m_track->setColors(m_accentColor, track);
    } else {
        m_track->setColors(m_disabledColor, m_disabledColor);
    }
}

void VolumeSliderFace::componentComplete()
{
    FirstUsePlace::componentComplete();
    static_cast<QQmlParserStatus *>(m_value)->componentComplete();
}

void VolumeSliderFace::itemChange(ItemChange change, const ItemChangeData &data)
{
    FirstUsePlace::itemChange(change, data);
    if (change == ItemEnabledHasChanged)
        updateTrack();
    if (change == ItemSceneChange && data.window)
        m_track->setSnapsHandle(data.window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software);
}

void VolumeSliderFace::hoverEnterEvent(QHoverEvent *event)
{
    // A drag the face took is the face's to its end: a slider made under it would not see its release.
    if (m_dragged) {
        event->ignore();
        return;
    }
    FirstUsePlace::hoverEnterEvent(event);
}

void VolumeSliderFace::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || made()) {
        event->ignore();
        return;
    }
    event->accept();
    m_dragged = m_current;
    emit dragStarted();
    dragTo(event->position().x());
}

void VolumeSliderFace::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragged) {
        event->ignore();
        return;
    }
    dragTo(event->position().x());
}

void VolumeSliderFace::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_dragged) {
        event->ignore();
        return;
    }
    dragTo(event->position().x());
    endDrag();
}

void VolumeSliderFace::mouseUngrabEvent()
{
    if (m_dragged)
        endDrag();
}

void VolumeSliderFace::dragTo(qreal x)
{
    const qreal value = valueAt(x);
    if (value == *m_dragged)
        return;
    m_dragged = value;
    emit movedTo(value);
}

void VolumeSliderFace::endDrag()
{
    const qreal value = *m_dragged;
    m_dragged.reset();
    emit dragEnded(value);
    // From now on the slider takes the pointer itself.
    make();
}

} // namespace movara
