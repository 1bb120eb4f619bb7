#pragma once

#include <QAbstractListModel>
#include <QFuture>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace movara {

class ExercisePreset;

/// The "Exercise Progressions" card: the ordered levels of a preset, easiest first, each edited in the
/// preset editor in its progression mode; deleting needs no question, and a drag reorders the list.
class EditBaseExerciseProgressionInputViewModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the editor that holds the preset.")
    Q_PROPERTY(bool expanded READ expanded NOTIFY expandedChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY countChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role { IdRole = Qt::UserRole + 1, NameRole, PositionRole };

    /// Opens the preset editor on one level with nothing stored and no copy made; settles with the edited
    /// level, or none when it was left without a result.
    using EditProgression = std::function<QFuture<std::optional<ExercisePreset>>(const ExercisePreset &progression)>;

    EditBaseExerciseProgressionInputViewModel(std::shared_ptr<ExercisePreset> preset, EditProgression editProgression,
                                              QObject *parent = nullptr);
    ~EditBaseExerciseProgressionInputViewModel() override;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool expanded() const { return m_expanded; }
    int count() const { return rowCount(); }
    bool isEmpty() const { return count() == 0; }

    Q_INVOKABLE void toggleExpanded();
    /// A new level by the signed-in user; nothing happens without one.
    Q_INVOKABLE void addProgression();
    Q_INVOKABLE void editProgression(int row);
    Q_INVOKABLE void deleteProgression(int row);
    /// A drop as the list reports it: the target counted before the dragged card is taken out.
    Q_INVOKABLE void moveProgression(int oldIndex, int newIndex);
    /// A card's handle let go after moving by `offset` pixels over rows `rowHeight` apart.
    Q_INVOKABLE void dragFinished(int index, double offset, double rowHeight);

signals:
    void expandedChanged();
    void countChanged();

private:
    void open(const ExercisePreset &progression, std::function<void(ExercisePreset)> onResult);
    void changedAll();

    std::shared_ptr<ExercisePreset> m_preset;
    EditProgression m_editProgression;
    bool m_expanded = false;
};

} // namespace movara
