#pragma once

#include "components/pages/ability-config-page/first-use-place.item.h"

#include <QColor>
#include <QFont>
#include <optional>
#include <QtQml/qqmlregistration.h>

namespace movara {

class SingleLineText;
class VolumeTrackPicture;

/// An open volume section's slider and its value text beside it, as one item: the slider is drawn as its
/// style draws it until it is first pointed at, focused or pressed, and made then over the same pixels. The
/// item takes the width of the slider alone, `rowWidth` less the value text; the text stands at the row's
/// right end. A press that comes before the slider is made (a touch) is dragged here as the slider would
/// drag it, so that the first drag reaches the volume too.
class VolumeSliderFace : public movara::FirstUsePlace {
    Q_OBJECT
    QML_ELEMENT
    /// The width of the row of the slider and its value text.
    Q_PROPERTY(qreal rowWidth READ rowWidth WRITE setRowWidth NOTIFY rowWidthChanged)
    Q_PROPERTY(qreal maximum READ maximum WRITE setMaximum NOTIFY rangeChanged)
    /// The steps the slider snaps to over its range; none: it moves freely.
    Q_PROPERTY(int divisions READ divisions WRITE setDivisions NOTIFY rangeChanged)
    Q_PROPERTY(qreal current READ current WRITE setCurrent NOTIFY currentChanged)
    Q_PROPERTY(QFont valueFont READ valueFont WRITE setValueFont NOTIFY looksChanged)
    Q_PROPERTY(QColor valueColor READ valueColor WRITE setValueColor NOTIFY looksChanged)
    /// The colour of the fill and the handle; the rest of the track is a third of it.
    Q_PROPERTY(QColor accentColor READ accentColor WRITE setAccentColor NOTIFY looksChanged)
    /// The colour of the whole track and handle while disabled.
    Q_PROPERTY(QColor disabledColor READ disabledColor WRITE setDisabledColor NOTIFY looksChanged)
public:
    explicit VolumeSliderFace(QQuickItem *parent = nullptr);

    qreal rowWidth() const { return m_rowWidth; }
    void setRowWidth(qreal width);
    qreal maximum() const { return m_maximum; }
    void setMaximum(qreal maximum);
    int divisions() const { return m_divisions; }
    void setDivisions(int divisions);
    qreal current() const { return m_current; }
    void setCurrent(qreal current);
    QFont valueFont() const;
    void setValueFont(const QFont &font);
    QColor valueColor() const;
    void setValueColor(const QColor &color);
    QColor accentColor() const { return m_accentColor; }
    void setAccentColor(const QColor &color);
    QColor disabledColor() const { return m_disabledColor; }
    void setDisabledColor(const QColor &color);

    /// Where the handle stands for the current value, held to the range.
    qreal position() const;
    /// The value a press or drag at `x` in the item sets, as the slider's handle follows the pointer.
    qreal valueAt(qreal x) const;

signals:
    void rowWidthChanged();
    void rangeChanged();
    void currentChanged();
    void looksChanged();
    void movedTo(qreal position);
    void dragStarted();
    void dragEnded(qreal position);

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void hoverEnterEvent(QHoverEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;

private:
    void layOut();
    void updateTrack();
    void dragTo(qreal x);
    void endDrag();

    qreal m_rowWidth = 0;
    qreal m_maximum = 0;
    int m_divisions = 0;
    qreal m_current = 0;
    QColor m_accentColor;
    QColor m_disabledColor;
    VolumeTrackPicture *m_track;
    SingleLineText *m_value;
    /// The value of a drag taken before the slider was made, while it lasts.
    std::optional<qreal> m_dragged;
};

} // namespace movara
