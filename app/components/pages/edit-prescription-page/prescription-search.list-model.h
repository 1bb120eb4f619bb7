#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/exercise-behavior.model.h"

#include <QAbstractListModel>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace movara {

/// The prescriptions the search dialog of the selector lists: those whose name (or "Unnamed Prescription")
/// holds the typed text, ignoring case, in the order they came.
class PrescriptionSearchModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The prescription selector owns its search.")
    Q_PROPERTY(QString query READ query NOTIFY queryChanged)
    Q_PROPERTY(bool showNoResults READ showNoResults NOTIFY queryChanged)
public:
    enum Role { TitleRole = Qt::UserRole + 1, SubtitleRole };

    explicit PrescriptionSearchModel(QObject *parent = nullptr);

    /// The list to choose from; the query starts empty again.
    void setPrescriptions(std::vector<ExerciseBehavior> prescriptions);
    QString query() const { return m_query; }
    bool showNoResults() const { return m_shown.empty() && !m_query.isEmpty(); }
    std::optional<ExerciseBehavior> prescriptionAt(int row) const;

    /// Every change of the search text: the whole text, lower-cased and not trimmed.
    Q_INVOKABLE void setQuery(const QString &text);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// The positions of the names holding the query; the names and the query already lower-cased.
    static std::vector<int> matchingPositions(const QStringList &lowerNames, const QString &lowerQuery);

signals:
    void queryChanged();

private:
    std::vector<ExerciseBehavior> m_prescriptions;
    QStringList m_lowerNames;
    std::vector<int> m_shown;
    QString m_query;
};

} // namespace movara
