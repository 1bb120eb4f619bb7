#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/exercise-behavior.model.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <vector>

namespace movara {

class PrescriptionSearchModel;
class PrescriptionState;

/// The field that picks one of the organisation's prescriptions for an exercise, through a searchable
/// dialog, or makes a new one on the prescription editor page; the chosen prescription goes to the owner.
class PrescriptionSelectorViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The prescription form makes its selector.")
    Q_MOC_INCLUDE("components/pages/edit-prescription-page/prescription-search.list-model.h")
    Q_PROPERTY(bool loading READ isLoading NOTIFY loadingChanged)
    Q_PROPERTY(QString fieldText READ fieldText NOTIFY fieldTextChanged)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY fieldTextChanged)
    Q_PROPERTY(bool dialogOpen READ isDialogOpen NOTIFY dialogOpenChanged)
    Q_PROPERTY(movara::PrescriptionSearchModel *search READ search CONSTANT)
public:
    struct Services {
        /// Looked up at every use: a reset replaces the holder.
        std::function<PrescriptionState &()> prescriptions;
        /// Opens the prescription editor page on a new prescription; none when the coach went back.
        std::function<QFuture<std::optional<ExerciseBehavior>>(const ExerciseBehavior &)> openEditor;
        /// The progress dialog over a save.
        std::function<QFuture<ExerciseBehavior>(QFuture<ExerciseBehavior>)> showSpinnerWhile;
        /// The common error dialog with its default texts.
        std::function<void()> showError;
    };

    PrescriptionSelectorViewModel(Services services, std::function<void(const ExerciseBehavior &)> onPrescriptionSelected,
                                  std::optional<QString> initialPrescriptionName, QObject *parent = nullptr);
    ~PrescriptionSelectorViewModel() override;

    bool isLoading() const { return m_loading; }
    QString fieldText() const;
    bool hasSelection() const { return m_selectedName.has_value(); }
    bool isDialogOpen() const { return m_dialogOpen; }
    PrescriptionSearchModel *search() const { return m_search; }

    /// A tap on the field; nothing while the list loads.
    Q_INVOKABLE void openDialog();
    Q_INVOKABLE void closeDialog();
    Q_INVOKABLE void chooseNone();
    Q_INVOKABLE void choose(int row);
    Q_INVOKABLE void newPrescription();

signals:
    void loadingChanged();
    void fieldTextChanged();
    void dialogOpenChanged();

private:
    void setDialogOpen(bool open);

    Services m_services;
    std::function<void(const ExerciseBehavior &)> m_onSelected;
    std::optional<QString> m_selectedName;
    PrescriptionSearchModel *m_search = nullptr;
    /// What the dialog offers: the one load's answer (relational), else the cache as last published.
    std::vector<ExerciseBehavior> m_list;
    bool m_loading = false;
    bool m_dialogOpen = false;
};

} // namespace movara
