#pragma once

#include "components/shared/cardio/metric-stat-card.h"
#include "models/content/routine-workout/exercises/exercise-workout/ftms-workout-data-point.model.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace movara {

/// What the live tiles of a cardio session read.
struct LiveReadings {
    std::optional<FtmsWorkoutDataPoint> latest;
    /// The workout's distance, kilometres.
    std::optional<double> distanceKm;
    std::optional<int64_t> durationMs;
    /// From a paired watch; none until it reports.
    std::optional<int> heartRate;
    std::optional<int> calories;
};

/// The live metric tiles of a cardio session in the athlete's order: which kinds show, their texts, how
/// many columns a width holds, and the order a long-press drag makes. The order lives with the grid only.
class MetricsGridModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the cardio page")
    Q_PROPERTY(bool dragging READ dragging NOTIFY dragChanged)
    /// The shown position of the tile being dragged, -1 without a drag.
    Q_PROPERTY(int draggedPosition READ draggedPosition NOTIFY dragChanged)
public:
    enum Role { KindRole = Qt::UserRole + 1, LabelRole, ValueRole, UnitRole, IconRole, DimmedRole };

    explicit MetricsGridModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    static std::vector<MetricColor> initialOrder();
    /// Two to four columns of about 152 px.
    Q_INVOKABLE static int columnsFor(double width);

    void setReadings(LiveReadings readings);
    /// Back to the initial order, as a grid shown afresh starts.
    void resetOrder();
    std::vector<MetricColor> shownKinds() const { return m_shown; }
    bool dragging() const { return m_draggedPosition >= 0; }
    int draggedPosition() const { return m_draggedPosition; }

    Q_INVOKABLE void startDrag(int position);
    /// The drag entered the tile at `hovered`: the dragged kind takes the hovered kind's place.
    Q_INVOKABLE void dragOver(int hovered);
    /// Dropped anywhere or cancelled: the order shown becomes the order.
    Q_INVOKABLE void finishDrag();

signals:
    void dragChanged();

private:
    bool isAvailable(MetricColor kind) const;
    std::vector<MetricColor> availableOf(const std::vector<MetricColor> &order) const;
    void showOrder();
    QString valueOf(MetricColor kind) const;

    LiveReadings m_readings;
    std::vector<MetricColor> m_committed;
    std::optional<std::vector<MetricColor>> m_tentative;
    int m_draggedPosition = -1;
    std::vector<MetricColor> m_shown;
};

} // namespace movara
