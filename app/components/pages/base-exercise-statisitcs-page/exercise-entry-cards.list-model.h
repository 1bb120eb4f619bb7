#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <vector>

namespace movara::statistics {

/// The cards of an exercise's logged entries, newest first. A longer list grows by appending rows, so that the
/// cards already made stay as they are (with whatever is pressed on them) while the next ones are made.
class ExerciseEntryCards : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The exercise statistics page makes its cards.")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        KeyRole = Qt::UserRole + 1,
        WorkoutNameRole,
        ProgressionNameRole,
        DateLabelRole,
        ExerciseRole,
    };

    struct Card {
        /// The entry's view key: fresh at every filtering, so that a card of an earlier filtering is never taken
        /// for one of the current.
        uint64_t key = 0;
        QString workoutName;
        /// Empty when the entry's level is the preset itself.
        QString progressionName;
        QString dateLabel;
        /// The entry's exercise, as the summary body takes it.
        QVariant exercise;
    };

    using QAbstractListModel::QAbstractListModel;

    int count() const { return int(m_cards.size()); }
    /// The key of the card at a position; 0 outside the list.
    uint64_t keyAt(int row) const;

    /// Another list of cards in place of the current one: the entries were filtered anew.
    void replace(std::vector<Card> cards);
    /// Cards after the last one, which the ones before keep their rows and items through.
    void append(std::vector<Card> cards);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    std::vector<Card> m_cards;
};

} // namespace movara::statistics
