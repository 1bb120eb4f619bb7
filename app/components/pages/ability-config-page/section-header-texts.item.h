#pragma once

#include "components/pages/ability-config-page/text-lines-picture.item.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// The two lines of a per-phase section's header, the phase title above what the section edits, laid out as
/// two one-line text items stacked by their heights and drawn as one picture that headers of the same texts
/// share. The title shrinks, a point at a time down to its smallest size, until it fits the item's width.
/// A program's card shows a header for every phase key of each of its sections, each of them two text items
/// with their fonts, bindings and layouts.
class SectionHeaderTexts : public movara::TextLinesPicture {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY textsChanged)
    /// The title's font family and its point size at its largest and smallest, over the default font.
    Q_PROPERTY(QString titleFamily READ titleFamily WRITE setTitleFamily NOTIFY lookPropertyChanged)
    Q_PROPERTY(qreal titlePointSize READ titlePointSize WRITE setTitlePointSize NOTIFY lookPropertyChanged)
    Q_PROPERTY(qreal minimumTitlePointSize READ minimumTitlePointSize WRITE setMinimumTitlePointSize NOTIFY lookPropertyChanged)
    Q_PROPERTY(QColor titleColor READ titleColor WRITE setTitleColor NOTIFY lookPropertyChanged)
public:
    explicit SectionHeaderTexts(QQuickItem *parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QString titleFamily() const { return m_titleFont.family(); }
    void setTitleFamily(const QString &family);
    qreal titlePointSize() const { return m_titleFont.pointSizeF(); }
    void setTitlePointSize(qreal size);
    qreal minimumTitlePointSize() const { return m_minimumTitlePointSize; }
    void setMinimumTitlePointSize(qreal size);
    QColor titleColor() const { return m_titleColor; }
    void setTitleColor(const QColor &color);

    /// The title's font as it is drawn in the item's width: the largest point size, in whole points from
    /// the largest down to the smallest, at which it fits; the largest while the item has no width.
    QFont fittedTitleFont() const;

protected:
    QString lookKey() const override;
    void paintLook(QPainter &painter, const QSizeF &size) const override;
    /// As wide as the longer line, which may pass the item's width as a text item's line does.
    QSizeF pictureSize() const override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void measureLines() override;
    void refit();

    QString m_title;
    /// The title's font at its largest.
    QFont m_titleFont;
    qreal m_minimumTitlePointSize = 10;
    QColor m_titleColor = Qt::black;
    /// The height of the title's line at its largest, where the label's line starts.
    qreal m_titleHeight = 0;
    qreal m_largestTitleWidth = 0;
    qreal m_labelWidth = 0;
    /// The title's point size in the current width and its width there.
    qreal m_fittedPointSize = 0;
    qreal m_fittedTitleWidth = 0;
};

} // namespace movara
