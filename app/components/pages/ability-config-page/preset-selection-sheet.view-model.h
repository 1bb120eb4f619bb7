#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace movara {

class AbilityExerciseSelectionViewModel;

/// The sheet that holds an ability's full exercise selection while the user edits it.
class PresetSelectionSheetViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The exercise configuration card opens its sheet.")
    Q_MOC_INCLUDE("components/pages/ability-config-page/ability-exercise-selection.view-model.h")
    Q_PROPERTY(movara::AbilityExerciseSelectionViewModel *selection READ selection CONSTANT)
public:
    /// Takes the selection over.
    explicit PresetSelectionSheetViewModel(AbilityExerciseSelectionViewModel *selection, QObject *parent = nullptr);

    AbilityExerciseSelectionViewModel *selection() const { return m_selection; }

    Q_INVOKABLE void close() { emit closeRequested(); }

signals:
    void closeRequested();

private:
    AbilityExerciseSelectionViewModel *m_selection;
};

} // namespace movara
