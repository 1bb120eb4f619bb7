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
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY textsChanged)
    Q_PROPERTY(QFont valueFont READ valueFont WRITE setValueFont NOTIFY lookPropertyChanged)
    Q_PROPERTY(QColor valueColor READ valueColor WRITE setValueColor NOTIFY lookPropertyChanged)
    Q_PROPERTY(QFont labelFont READ labelFont WRITE setLabelFont NOTIFY lookPropertyChanged)
    Q_PROPERTY(QColor labelColor READ labelColor WRITE setLabelColor NOTIFY lookPropertyChanged)
public:
    explicit ValuePillTexts(QQuickItem *parent = nullptr);

    QString value() const { return m_value; }
    void setValue(const QString &value);
    QString label() const { return m_label; }
    void setLabel(const QString &label);
    QFont valueFont() const { return m_valueFont; }
    void setValueFont(const QFont &font);
    QColor valueColor() const { return m_valueColor; }
    void setValueColor(const QColor &color);
    QFont labelFont() const { return m_labelFont; }
    void setLabelFont(const QFont &font);
    QColor labelColor() const { return m_labelColor; }
    void setLabelColor(const QColor &color);

signals:
    void textsChanged();
    void lookPropertyChanged();

protected:
    QString lookKey() const override;
    void paintLook(QPainter &painter, const QSizeF &size) const override;

private:
    void measureLines() override;

    QString m_value;
    QString m_label;
    QFont m_valueFont;
    QColor m_valueColor = Qt::black;
    QFont m_labelFont;
    QColor m_labelColor = Qt::black;
    qreal m_valueWidth = 0;
    qreal m_valueHeight = 0;
    qreal m_labelWidth = 0;
};

} // namespace movara
