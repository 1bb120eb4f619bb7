#pragma once

#include "blocs/ftms-protocol.h"
#include "models/content/routine-workout/exercises/exercise-workout/cardio-interval.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/cardio-type.h"

#include <QAbstractListModel>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace movara {

/// The interval program being composed before a cardio session: one row per interval with a key that
/// stays with it while rows are added, duplicated, removed and moved, the choices its machine offers, and
/// every edit reported as the whole program.
class IntervalEditorModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the start page")
    Q_PROPERTY(int count READ count NOTIFY programChanged)
    /// "3 intervals · 2:30 min timed · 1 distance/work"; empty without intervals.
    Q_PROPERTY(QString summary READ summary NOTIFY programChanged)
public:
    /// Target kinds as the rows give them; NoTarget is a free interval.
    enum Target { NoTarget = -1, Resistance, Power, Speed, Incline };
    Q_ENUM(Target)
    enum End { Time, Distance, Work };
    Q_ENUM(End)
    enum Role {
        KeyRole = Qt::UserRole + 1,
        NumberRole,
        EndTypeRole,
        EndTypeOptionsRole,
        /// The label of the chosen end among the options.
        EndTypeTextRole,
        EndValueTextRole,
        EndUnitRole,
        MinutesRole,
        SecondsRole,
        TargetTypeRole,
        TargetTypeOptionsRole,
        TargetTypeTextRole,
        TargetValueTextRole,
        TargetUnitRole,
        TargetDecimalRole,
        CapabilityWarningRole,
    };

    explicit IntervalEditorModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_intervals.size()); }
    QString summary() const;
    const std::vector<CardioInterval> &intervals() const { return m_intervals; }
    int64_t keyAt(int row) const { return m_keys.at(std::size_t(row)); }

    /// A program loaded from elsewhere: every row and key is new.
    void replaceProgram(const std::vector<CardioInterval> &intervals);
    /// The machine kind decides what new rows get and which types rows offer; rows keep their types.
    void setCardioType(CardioType type);
    /// Of the connected machine; none without one (then no row warns).
    void setCapabilities(const std::optional<FtmsDeviceCapabilities> &capabilities);

    /// A new interval of the kind's default: 60 s, its first target with that target's default value.
    static CardioInterval defaultIntervalFor(CardioType type);

    Q_INVOKABLE void addInterval();
    Q_INVOKABLE void duplicateInterval(int row);
    Q_INVOKABLE void removeInterval(int row);
    /// As a reorderable list reports it: `to` counts the row being moved, so a move down ends one before it.
    Q_INVOKABLE void moveInterval(int from, int to);
    Q_INVOKABLE void setEndType(int row, int endType);
    /// Distance or work, whole numbers; text that does not parse leaves the interval as it was.
    Q_INVOKABLE void setEndValueText(int row, const QString &text);
    /// An empty field counts as 0.
    Q_INVOKABLE void setMinutesText(int row, const QString &text);
    /// Refused (false) unless empty or a whole number up to 59.
    Q_INVOKABLE bool setSecondsText(int row, const QString &text);
    Q_INVOKABLE void setTargetType(int row, int targetType);
    Q_INVOKABLE void setTargetValueText(int row, const QString &text);

signals:
    void programChanged();
    /// After every edit of the athlete, with the whole program.
    void edited(const std::vector<movara::CardioInterval> &intervals);

private:
    bool validRow(int row) const { return row >= 0 && row < count(); }
    void update(int row, CardioInterval interval);
    void commit();
    QVariantList endTypeOptions(const CardioInterval &interval) const;
    QVariantList targetTypeOptions(const CardioInterval &interval) const;
    bool warnsCapability(const CardioInterval &interval) const;

    CardioType m_cardioType = CardioType::indoorBike;
    std::optional<FtmsDeviceCapabilities> m_capabilities;
    std::vector<CardioInterval> m_intervals;
    std::vector<int64_t> m_keys;
    int64_t m_nextKey = 0;
};

} // namespace movara
