#pragma once

#include "components/pages/base-exercise-statisitcs-page/base-exercise-statistics.state.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace movara::statistics {

/// The ring and legend of how the completed sets spread over the preset's progressions: one section per
/// progression with its share, in the order first met, coloured from a palette of eighteen.
class ProgressionDistributionModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The statistics page makes it.")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString explanation READ explanation NOTIFY changed)
    /// {name, countText, color, share, shareText} per progression.
    Q_PROPERTY(QVariantList sections READ sections NOTIFY changed)
public:
    using QObject::QObject;

    void setPoints(std::vector<ProgressionDistributionPoint> points);

    QString title() const;
    QString explanation() const;
    QVariantList sections() const { return m_sections; }

    /// Shade 500 of the palette's colour at the position, every eighteen positions again.
    static QColor colorAt(std::size_t position);
    /// The share of the count in the total: one decimal and "%".
    static QString shareText(int64_t count, int64_t total);

signals:
    void changed();

private:
    std::size_t m_count = 0;
    QVariantList m_sections;
};

} // namespace movara::statistics
