#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace movara {

namespace bmi_chart {

/// The four bands of the scale, tested in this order: below 18.5, below 24.9, below 29.9, and the rest
/// (a value that is no number too).
enum class Band { Underweight, Normal, Overweight, Obese };

Band bandOf(double bmi);
QColor bandColor(Band band);
/// The left edge of the 16-pixel marker on a scale of this width running from 15 to 40: its centre stands at
/// the value's place, and a value beyond the scale (or no number) sits at the scale's end, inside it.
double markerLeft(double bmi, double chartWidth);

} // namespace bmi_chart

/// One body-mass index on the four-band scale: its text with two decimals, the marker's colour and place.
class BMIChartModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double bmi READ bmi WRITE setBmi NOTIFY changed)
    Q_PROPERTY(double chartWidth READ chartWidth WRITE setChartWidth NOTIFY changed)
    Q_PROPERTY(QString valueText READ valueText NOTIFY changed)
    Q_PROPERTY(QColor markerColor READ markerColor NOTIFY changed)
    Q_PROPERTY(double markerX READ markerX NOTIFY changed)
    Q_PROPERTY(QStringList bandLabels READ bandLabels CONSTANT)
    /// The scale's colours from left to right.
    Q_PROPERTY(QList<QColor> scaleColors READ scaleColors CONSTANT)
public:
    explicit BMIChartModel(QObject *parent = nullptr);

    double bmi() const { return m_bmi; }
    void setBmi(double bmi);
    double chartWidth() const { return m_chartWidth; }
    void setChartWidth(double width);
    QString valueText() const;
    QColor markerColor() const;
    double markerX() const;
    QStringList bandLabels() const;
    QList<QColor> scaleColors() const;

signals:
    void changed();

private:
    double m_bmi = 0.0;
    double m_chartWidth = 0.0;
};

} // namespace movara
