#pragma once

#include "components/pages/ability-config-page/exercise-selection.environment.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

namespace movara {

class AbilityConfig;
class DialogButton;
class ExercisePreset;
class SelectionOptionsListModel;
class Texts;

/// The exercise selection of one ability, as the inline card of the per-phase page (Inline) or as the full
/// list of the combined page's sheet (List). Toggles change the ability's configuration in place.
class AbilityExerciseSelectionViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The settings card makes the selection of its ability.")
    Q_MOC_INCLUDE("components/pages/ability-config-page/selection-options.list-model.h")
    Q_PROPERTY(movara::SelectionOptionsListModel *options READ options CONSTANT)
    Q_PROPERTY(bool canOpenLibrary READ canOpenLibrary CONSTANT)
public:
    enum class Mode { Inline, List };

    /// onChanged (List only) hears the configuration after every change of the selection.
    AbilityExerciseSelectionViewModel(Mode mode, AbilityConfig *config, ExerciseSelectionEnvironment environment,
                                      std::function<void(AbilityConfig &)> onChanged, Texts &texts,
                                      QObject *parent = nullptr);
    ~AbilityExerciseSelectionViewModel() override;

    SelectionOptionsListModel *options() const { return m_options; }
    bool canOpenLibrary() const { return m_mode == Mode::List && bool(m_environment.openExerciseLibrary); }
    const std::vector<ExercisePreset> &offered() const { return m_offered; }

    Q_INVOKABLE void tap(int row);
    Q_INVOKABLE void openExerciseLibrary();

signals:
    /// A toggle or a library pick has run to its end, asked questions included.
    void settled();

private:
    void fetchPresets();
    void fetchMissingSelected(std::shared_ptr<std::vector<std::string>> ids, size_t next);
    void rebuild();
    void tapInline(const ExercisePreset &preset);
    void tapList(const ExercisePreset &preset);
    void toggleInline(const ExercisePreset &preset);
    void selectInList(const ExercisePreset &preset);
    void finishListChange();
    std::vector<std::string> equipment() const;
    /// Shows a question; the answer is the value of the button pressed, null when dismissed.
    QFuture<QVariant> ask(const QString &title, const QString &message, QList<DialogButton> buttons);
    QFuture<QVariant> askMissingEquipment(const std::vector<std::string> &missing);
    /// Settles with true for "Add", false for "Replace", null when dismissed.
    QFuture<QVariant> askReplaceOrAdd(const ExercisePreset &preset);
    QFuture<bool> validatePresetNotDuplicate(const std::string &id);

    Mode m_mode;
    AbilityConfig *m_config;
    ExerciseSelectionEnvironment m_environment;
    std::function<void(AbilityConfig &)> m_onChanged;
    Texts &m_texts;
    SelectionOptionsListModel *m_options;
    std::vector<ExercisePreset> m_offered;
    bool m_busy = false;
};

} // namespace movara
