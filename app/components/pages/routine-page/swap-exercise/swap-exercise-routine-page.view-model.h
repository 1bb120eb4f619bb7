#pragma once

#include "blocs/routine-page.state.h"
#include "components/pages/preset-list-page/exercise-preset-list-page.view-model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class AbilityConfig;

/// Replaces one base exercise by another preset: the best alternatives of its ability above the whole
/// exercise library. It saves nothing: every choice goes to its opener's callbacks, which also close it.
class SwapExerciseRoutinePageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the page that opens the swap.")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString bestAlternativesTitle READ bestAlternativesTitle CONSTANT)
    Q_PROPERTY(QString unrelatedTitle READ unrelatedTitle CONSTANT)
    Q_PROPERTY(bool hasHeader READ hasHeader NOTIFY headerChanged)
    /// One map per best alternative: "preset" (a presetRecord) and "chips" (maps of "text", "fill", "opacity").
    Q_PROPERTY(QVariantList headerRows READ headerRows NOTIFY headerChanged)
    Q_PROPERTY(movara::ExercisePresetListPageViewModel *library READ library CONSTANT)
public:
    /// The exercise replaced, in either of its forms.
    struct Exercise {
        std::string id;
        std::optional<std::string> presetId;
        std::optional<std::string> mainAbility;
        /// Its identity in an ability configuration: its preset id, else its own.
        std::string identity() const { return presetId.value_or(id); }
        static Exercise of(const ExercisePreset &exercise)
        {
            return {exercise.id, exercise.presetId, exercise.mainAbility};
        }
    };

    struct Inputs {
        Exercise exercise;
        /// The configuration that governs the exercise; changed in place by a pick among its options.
        std::shared_ptr<AbilityConfig> abilityConfig;
        /// The equipment the user has; missing items of a picked alternative are appended in place.
        std::shared_ptr<std::vector<std::string>> equipment;
    };

    struct Services {
        /// The presets of an ability; none when there are none or the read failed.
        std::function<QFuture<std::optional<std::vector<ExercisePreset>>>(const std::string &ability)> fetchPresetsForAbility;
        /// The embedded exercise library, whose picks go to the callback.
        std::function<ExercisePresetListPageViewModel *(std::function<void(const ExercisePreset &)> onPick)> makeLibrary;
        /// Settles with the value of the button that closed the dialog; none when it was dismissed.
        std::function<QFuture<std::optional<int>>(const PageDialog &dialog)> showDialog;
        /// A blank routine exercise with the preset applied.
        std::function<QFuture<BaseExerciseRoutine>(BaseExerciseRoutine blank, const ExercisePreset &preset)> applyPreset;
        /// The replacement with the picked preset and, after a library pick, its scope ("workout" or "routine").
        std::function<void(const BaseExerciseRoutine &replacement, const ExercisePreset &preset,
                           const std::optional<std::string> &scope)>
            onSwap;
        /// A pick among the configuration's options, after the configuration was changed in place.
        std::function<void(AbilityConfig &config, std::vector<std::string> *equipment, const ExercisePreset &preset)>
            onAbilityOptionSelected;
        /// A failed pick among the options: logged, reported as fatal and shown in the error dialog.
        std::function<void(const std::string &message, const std::string &error)> reportFailure;
    };

    SwapExerciseRoutinePageViewModel(Services services, Inputs inputs, QObject *parent = nullptr);
    ~SwapExerciseRoutinePageViewModel() override;

    QString title() const;
    QString bestAlternativesTitle() const;
    QString unrelatedTitle() const;
    bool hasHeader() const { return !m_alternatives.empty() || !m_abilityPresets.empty(); }
    QVariantList headerRows() const;
    ExercisePresetListPageViewModel *library() const { return m_library; }

    const std::vector<ExercisePreset> &alternatives() const { return m_alternatives; }
    const std::vector<ExercisePreset> &abilityPresets() const { return m_abilityPresets; }

    /// A tap on a row of the best alternatives.
    Q_INVOKABLE void pickHeaderRow(int row);
    /// A pick from the library: asks for the scope first.
    void pickFromLibrary(const ExercisePreset &preset);

    /// The missing items of a preset against the user's equipment (all of them without a list).
    static std::vector<std::string> missingEquipment(const ExercisePreset &preset, const std::vector<std::string> *equipment);

signals:
    void headerChanged();

private:
    void pickAbilityPreset(const ExercisePreset &preset);
    void pickAlternative(const ExercisePreset &preset);
    void applyAlternative(const ExercisePreset &preset, const std::vector<std::string> &missing);
    void setHeaderShown();

    Services m_services;
    Inputs m_inputs;
    std::vector<ExercisePreset> m_alternatives;
    std::vector<ExercisePreset> m_abilityPresets;
    QPointer<ExercisePresetListPageViewModel> m_library;
};

} // namespace movara
