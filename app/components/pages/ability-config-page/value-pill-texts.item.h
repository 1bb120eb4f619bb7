#pragma once

#include "components/pages/ability-config-page/text-lines-picture.item.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// A value pill's two lines, the value above its label, each centred on the wider one with 4 above and
/// below them, laid out as two one-line text items and drawn as one picture that pills of the same texts
/// share. A prescription shows four pills in every card, each of them two text items with their fonts,
/// bindings and layouts.
class ValuePillTexts : public movara::TextLinesPicture {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY textsChanged)
    Q_PROPERTY(QFont valueFont READ valueFont WRITE setValueFont NOTIFY lookPropertyChanged)
    Q_PROPERTY(QColor valueColor READ valueColor WRITE setValueColor NOTIFY lookPropertyChanged)
public:
    explicit ValuePillTexts(QQuickItem *parent = nullptr);

    QString value() const { return m_value; }
    void setValue(const QString &value);
    QFont valueFont() const { return m_valueFont; }
    void setValueFont(const QFont &font);
    QColor valueColor() const { return m_valueColor; }
    void setValueColor(const QColor &color);

    /// Where the two lines of a pill stand in their block, which is as large as the item is made.
    struct Lines {
        qreal width = 0;
        qreal height = 0;
        qreal valueWidth = 0;
        qreal valueHeight = 0;
        qreal labelWidth = 0;
    };
    static Lines measure(const QString &value, const QFont &valueFont, const QString &label, const QFont &labelFont);
    /// Paints the two lines in their block, its top left corner at `topLeft`.
    static void paint(QPainter &painter, const QPointF &topLeft, const Lines &lines, const QString &value,
                      const QFont &valueFont, const QColor &valueColor, const QString &label, const QFont &labelFont,
                      const QColor &labelColor);

protected:
    QString lookKey() const override;
    void paintLook(QPainter &painter, const QSizeF &size) const override;

private:
    void measureLines() override;

    QString m_value;
    QFont m_valueFont;
    QColor m_valueColor = Qt::black;
    Lines m_lines;
};

} // namespace movara
