#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace movara {

class CommonMistakeEditDialogViewModel;
class ExercisePreset;

/// The common mistakes of a preset, added and edited through the mistake dialog and deleted at once,
/// without a question.
class ExercisePresetCommonMistakesEditingViewModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the exercise information card.")
    Q_MOC_INCLUDE("components/pages/create-routine-page/edit-base-exercise-page/common-mistake-edit-dialog.view-model.h")
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY countChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    /// The open dialog; null while none is open.
    Q_PROPERTY(movara::CommonMistakeEditDialogViewModel *dialog READ dialog NOTIFY dialogChanged)
public:
    enum Role { TitleRole = Qt::UserRole + 1, DescriptionRole, SolutionRole };

    explicit ExercisePresetCommonMistakesEditingViewModel(std::shared_ptr<ExercisePreset> preset, QObject *parent = nullptr);
    ~ExercisePresetCommonMistakesEditingViewModel() override;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return rowCount(); }
    bool isEmpty() const { return count() == 0; }
    CommonMistakeEditDialogViewModel *dialog() const;

    Q_INVOKABLE void addCommonMistake();
    Q_INVOKABLE void editCommonMistake(int row);
    Q_INVOKABLE void deleteCommonMistake(int row);

signals:
    void countChanged();
    void dialogChanged();

private:
    void closeDialog();

    std::shared_ptr<ExercisePreset> m_preset;
    QPointer<CommonMistakeEditDialogViewModel> m_dialog;
};

} // namespace movara
