#pragma once

#include "components/pages/ability-config-page/collapsible-editor.view-model.h"

#include <QString>

namespace movara {

class ProgramAbilityExerciseSelectionViewModel;

/// The exercise selection of one phase key of a program ability behind its collapsible header. The body
/// stays built while the section is closed, so closing and opening keeps what the user chose.
class CollapsibleExerciseSelectionViewModel : public CollapsibleEditorViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The program ability card makes one section per phase key.")
    Q_PROPERTY(QString title MEMBER m_title CONSTANT)
    Q_PROPERTY(movara::ProgramAbilityExerciseSelectionViewModel *selection MEMBER m_selection CONSTANT)
public:
    /// Takes the selection as its child.
    CollapsibleExerciseSelectionViewModel(QString title, bool initiallyExpanded,
                                          ProgramAbilityExerciseSelectionViewModel *selection,
                                          QObject *parent = nullptr);

    ProgramAbilityExerciseSelectionViewModel *selection() const { return m_selection; }
    /// The card rebuilt: the selection reads the ability again.
    void refresh();

private:
    QString m_title;
    ProgramAbilityExerciseSelectionViewModel *m_selection;
};

} // namespace movara
