#pragma once

#include "components/pages/ability-config-page/exercise-selection.environment.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace movara {

class AbilityConfig;
class DialogStack;
class SelectionOptionsListModel;
class Texts;

/// Asks whether an ability whose exercises were all unselected leaves the program, naming the goal it
/// belongs to when the personal program has one; true only for "Exclude". Changes nothing itself.
QFuture<bool> confirmExcludeAbilityFromProgram(DialogStack &dialogs, Texts &texts, const AbilityConfig &config,
                                               const ExerciseSelectionEnvironment &environment);

/// The summary card of an ability's exercise selection on the combined page: the exclusion banner and the
/// chosen exercises, with the sheet that edits them. One selection serves every phase of the ability.
class AbilityExerciseConfigViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The combined settings card makes the exercise card of its ability.")
    Q_MOC_INCLUDE("components/pages/ability-config-page/selection-options.list-model.h")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(bool showTitle READ showTitle CONSTANT)
    Q_PROPERTY(bool excluded READ excluded NOTIFY changed)
    Q_PROPERTY(movara::SelectionOptionsListModel *previews READ previews CONSTANT)
    Q_PROPERTY(bool editing READ editing NOTIFY editingChanged)
public:
    /// The configurations are the ability's in every phase that has it, in phase order; the card shows the
    /// first and hands every change to all.
    AbilityExerciseConfigViewModel(QString title, std::vector<AbilityConfig *> configs,
                                   ExerciseSelectionEnvironment environment, Texts &texts, QObject *parent = nullptr);
    ~AbilityExerciseConfigViewModel() override;

    QString title() const { return m_title; }
    bool showTitle() const;
    bool excluded() const;
    SelectionOptionsListModel *previews() const { return m_previews; }
    bool editing() const { return m_editing; }

    /// Opens the sheet; an emptied selection asks about the exclusion before the sheet is left for good.
    Q_INVOKABLE void edit();

signals:
    void changed();
    void editingChanged();

private:
    void openSheet(bool wasEmpty);
    void rebuild();
    void setEditing(bool editing);

    QString m_title;
    std::vector<AbilityConfig *> m_configs;
    ExerciseSelectionEnvironment m_environment;
    Texts &m_texts;
    SelectionOptionsListModel *m_previews;
    bool m_editing = false;
    /// Each rebuild fetches the previews anew; an older pass that answers late is dropped.
    int m_previewPass = 0;
};

} // namespace movara
