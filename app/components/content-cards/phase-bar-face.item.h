#pragma once

#include "components/shared/lists/shared-picture.item.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// The labelled bar of one phase drawn as one picture: the track, the fill of the done share (green once the
/// phase is done), the phase's title at the left (elided before the percent) and the percent at the right. A
/// template's clients list shows a bar in every row, mostly alike, so the bars share their pictures instead
/// of each making two rounded rectangles and two texts.
class PhaseBarFace : public movara::SharedPictureItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY lookPropertyChanged)
    /// The done share; drawn clamped to [0, 1].
    Q_PROPERTY(qreal progress READ progress WRITE setProgress NOTIFY lookPropertyChanged)
    Q_PROPERTY(QString percentText READ percentText WRITE setPercentText NOTIFY lookPropertyChanged)
    Q_PROPERTY(bool complete READ isComplete WRITE setComplete NOTIFY lookPropertyChanged)
    Q_PROPERTY(QColor trackColor READ trackColor WRITE setTrackColor NOTIFY lookPropertyChanged)
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor NOTIFY lookPropertyChanged)
    Q_PROPERTY(QColor completeColor READ completeColor WRITE setCompleteColor NOTIFY lookPropertyChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY lookPropertyChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY lookPropertyChanged)
public:
    explicit PhaseBarFace(QQuickItem *parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    qreal progress() const { return m_progress; }
    void setProgress(qreal progress);
    QString percentText() const { return m_percentText; }
    void setPercentText(const QString &text);
    bool isComplete() const { return m_complete; }
    void setComplete(bool complete);
    QColor trackColor() const { return m_trackColor; }
    void setTrackColor(const QColor &color);
    QColor fillColor() const { return m_fillColor; }
    void setFillColor(const QColor &color);
    QColor completeColor() const { return m_completeColor; }
    void setCompleteColor(const QColor &color);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);
    QFont font() const { return m_font; }
    void setFont(const QFont &font);

signals:
    void lookPropertyChanged();

protected:
    QString lookKey() const override;
    void paintLook(QPainter &painter, const QSizeF &size) const override;

private:
    QString m_title;
    qreal m_progress = 0;
    QString m_percentText;
    bool m_complete = false;
    QColor m_trackColor = Qt::lightGray;
    QColor m_fillColor = Qt::blue;
    QColor m_completeColor = Qt::green;
    QColor m_textColor = Qt::black;
    QFont m_font;
};

} // namespace movara
