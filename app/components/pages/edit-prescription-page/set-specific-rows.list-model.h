#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace movara {

class ExerciseBehavior;

/// The per-set rows of a prescription: each row edits its entry of "setSpecifics" in place (rest, rep range,
/// intensity); adding, removing and the metrics are the form's. A row's texts are taken from its entry when
/// the row comes into being only, as the fields keep what the coach types.
class SetSpecificRowsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The prescription form owns its rows.")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        SetNumberRole = Qt::UserRole + 1,
        RestRole,
        RepRangeRole,
        RepRangeErrorRole,
        IntensityRole,
        IntensityErrorRole,
        IsLastRole,
    };

    explicit SetSpecificRowsModel(std::function<ExerciseBehavior &()> behavior, QObject *parent = nullptr);

    int count() const { return rowCount(); }
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void editRest(int row, const QVariant &seconds);
    Q_INVOKABLE void editRepRange(int row, const QString &text);
    Q_INVOKABLE void editIntensity(int row, const QString &text);
    /// Whether every row's ranges pass their check.
    bool isValid() const;

    /// Brings the rows to the entries after the form changed their number: rows at the end are added or
    /// taken away, the others keep their state.
    void follow();
    /// Every row made afresh from its entry (the per-set values were switched on, or another record shown).
    void reload();

signals:
    void countChanged();

private:
    ExerciseBehavior *entry(int row) const;

    std::function<ExerciseBehavior &()> m_behavior;
    int m_rows = 0;
};

} // namespace movara
