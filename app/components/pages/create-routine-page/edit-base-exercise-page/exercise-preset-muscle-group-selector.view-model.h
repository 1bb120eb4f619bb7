#pragma once

#include "components/shared/anatomy-drawings/muscle-group-colors.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace movara {

class ExercisePreset;
class MuscleGroupSelector;

/// The muscle groups an exercise works: the four lists shown on the close-up figures, and the selection
/// sheet that edits them. Opening the sheet gives the preset an empty list for each absent one, so the
/// sheet edits the preset's own lists; every change of the sheet reaches the preset at once.
class ExercisePresetMuscleGroupSelectorViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the exercise information card.")
    Q_MOC_INCLUDE("components/pages/anatomy-selection-page/muscle-group-selector.component.h")
    Q_PROPERTY(QStringList primary READ primary NOTIFY changed)
    Q_PROPERTY(QStringList secondary READ secondary NOTIFY changed)
    Q_PROPERTY(QStringList primaryStretched READ primaryStretched NOTIFY changed)
    Q_PROPERTY(QStringList secondaryStretched READ secondaryStretched NOTIFY changed)
    /// The open sheet's selector; null while the sheet is closed.
    Q_PROPERTY(movara::MuscleGroupSelector *selector READ selector NOTIFY selectorChanged)
public:
    explicit ExercisePresetMuscleGroupSelectorViewModel(std::shared_ptr<ExercisePreset> preset, QObject *parent = nullptr);
    ~ExercisePresetMuscleGroupSelectorViewModel() override;

    QStringList primary() const;
    QStringList secondary() const;
    QStringList primaryStretched() const;
    QStringList secondaryStretched() const;
    MuscleGroupSelector *selector() const;

    Q_INVOKABLE void edit();
    Q_INVOKABLE void sheetClosed();

signals:
    void changed();
    void selectorChanged();

private:
    void writeBack();

    std::shared_ptr<ExercisePreset> m_preset;
    anatomy::MuscleGroupLists m_lists;
    QPointer<MuscleGroupSelector> m_selector;
};

} // namespace movara
