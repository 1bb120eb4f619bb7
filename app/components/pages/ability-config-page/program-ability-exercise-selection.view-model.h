#pragma once

#include "components/pages/ability-config-page/exercise-selection.environment.h"
#include "components/pages/ability-config-page/selection-options.list-model.h"
#include "components/shared/theme.singleton.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <string>

namespace movara {

class ProgramAbility;
class Texts;

/// Which exercises one phase of a program ability uses: a tap chooses or unchooses an option (asking about
/// missing equipment and about adding or replacing first), options come from the library and the ones the
/// user added can be removed again. It edits the ability in place and tells its owner through `onChanged`.
class ProgramAbilityExerciseSelectionViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The program configuration makes the exercise selection of its ability.")
    /// Maps with "name", "image", "chips" ({text, fill, opacity}), "selected" and "removable", in the
    /// options' order.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(int rowCount READ rowCount NOTIFY rowsChanged)
    Q_PROPERTY(bool canOpenLibrary READ canOpenLibrary CONSTANT)
public:
    ProgramAbilityExerciseSelectionViewModel(ProgramAbility *ability, std::string selectionKey,
                                             ExerciseSelectionEnvironment environment, std::function<void()> onChanged,
                                             Texts &texts, QObject *parent = nullptr);

    /// Made on the first read after a change: a configuration page holds one selection per ability and phase
    /// key, and shows the rows only of the sections it has opened.
    const std::vector<SelectionOptionsListModel::Row> &optionRows() const;
    QVariantList rows() const;
    int rowCount() const { return static_cast<int>(optionRows().size()); }
    bool canOpenLibrary() const { return bool(m_environment.openExerciseLibrary); }
    /// Whether every row `rowWidth` wide takes its preview's height in the look the rows have in `theme`:
    /// the height a stand-in of a row not made yet may take.
    Q_INVOKABLE bool rowsTakePreviewHeight(qreal rowWidth, movara::Theme *theme) const;

    Q_INVOKABLE void tap(int row);
    Q_INVOKABLE void removeManualOption(int row);
    Q_INVOKABLE void openExerciseLibrary();
    /// Reads the ability again, after its owner changed it.
    void refresh();

signals:
    void rowsChanged();
    /// A tap or a library pick has run to its end, questions included.
    void settled();

private:
    void select(const std::string &optionId, const QString &name);
    void finish(bool changed);
    std::vector<std::string> equipment() const;

    ProgramAbility *m_ability;
    std::string m_selectionKey;
    ExerciseSelectionEnvironment m_environment;
    std::function<void()> m_onChanged;
    Texts &m_texts;
    mutable std::vector<SelectionOptionsListModel::Row> m_rows;
    mutable bool m_rowsStale = true;
    bool m_busy = false;
};

} // namespace movara
