#include "components/pages/routine-page/swap-exercise/swap-exercise-routine-page.view-model.h"

#include "components/content-cards/content-records.h"
#include "components/pages/ability-config-page/selection-options.list-model.h"
#include "components/pages/preset-list-page/exercise-preset-list-page.view-model.h"
#include "i18n/translations.generated.h"
#include "models/schedule/ability-config.model.h"
#include "models/services/model-services.h"
#include "utils/future-start.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <algorithm>

namespace movara {

namespace {

QString swapText(std::string_view key)
{
    return QString::fromStdString(services::text(key));
}

std::string joined(const std::vector<std::string> &items, const char *separator)
{
    std::string text;
    for (const std::string &item : items)
        text += (text.empty() ? "" : separator) + item;
    return text;
}

constexpr int kScopeWorkout = 1;
constexpr int kScopeRoutine = 2;
constexpr int kConfirm = 1;
constexpr int kCancel = 0;

} // namespace

SwapExerciseRoutinePageViewModel::SwapExerciseRoutinePageViewModel(Services services, Inputs inputs, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_inputs(std::move(inputs))
{
    if (m_services.makeLibrary) {
        QPointer<SwapExerciseRoutinePageViewModel> self(this);
        m_library = m_services.makeLibrary([self](const ExercisePreset &preset) {
            if (self)
                self->pickFromLibrary(preset);
        });
        if (m_library && !m_library->parent())
            m_library->setParent(this);
    }
    const AbilityConfig *config = m_inputs.abilityConfig.get();
    if (config && config->options) {
        // Fixed once: a pick that changes the configuration does not rebuild the list. An option is the
        // current exercise by the exercise's own id, not its preset id.
        for (const ExercisePreset &option : *config->options)
            if (option.id != m_inputs.exercise.id)
                m_alternatives.push_back(option);
    } else if (m_inputs.exercise.mainAbility && m_services.fetchPresetsForAbility) {
        whenDone(this, futureOf([&] { return m_services.fetchPresetsForAbility(*m_inputs.exercise.mainAbility); }),
                 [this](const std::optional<std::vector<ExercisePreset>> &presets) {
                     if (!presets || presets->empty())
                         return;
                     m_abilityPresets = *presets;
                     setHeaderShown();
                 },
                 [](const std::exception &error) {
                     log().warning(std::string("The ability's presets were not loaded: ") + error.what());
                 });
    }
    setHeaderShown();
}

SwapExerciseRoutinePageViewModel::~SwapExerciseRoutinePageViewModel() = default;

QString SwapExerciseRoutinePageViewModel::title() const
{
    return swapText("routine.swapExercise.title");
}

QString SwapExerciseRoutinePageViewModel::bestAlternativesTitle() const
{
    return swapText("routine.swapExercise.bestAlternatives");
}

QString SwapExerciseRoutinePageViewModel::unrelatedTitle() const
{
    return swapText("routine.swapExercise.unrelatedExercises");
}

void SwapExerciseRoutinePageViewModel::setHeaderShown()
{
    if (m_library)
        m_library->setLeadingShown(hasHeader());
    emit headerChanged();
}

QVariantList SwapExerciseRoutinePageViewModel::headerRows() const
{
    QVariantList rows;
    const bool withChips = !m_alternatives.empty();
    const std::vector<std::string> noEquipment;
    const std::vector<std::string> &equipment = m_inputs.equipment ? *m_inputs.equipment : noEquipment;
    for (const ExercisePreset &preset : withChips ? m_alternatives : m_abilityPresets) {
        QVariantMap row{{QStringLiteral("preset"),
                         QVariant::fromValue(PresetRecord(std::make_shared<const ExercisePreset>(preset)))}};
        row.insert(QStringLiteral("chips"),
                   withChips ? SelectionOptionsListModel::optionRow(preset, false, equipment,
                                                                    exerciseSelection::ChipRules::Combined,
                                                                    Texts::instance())
                                   .chips
                             : QVariantList());
        rows.append(row);
    }
    return rows;
}

void SwapExerciseRoutinePageViewModel::pickHeaderRow(int row)
{
    const bool alternatives = !m_alternatives.empty();
    const std::vector<ExercisePreset> &shown = alternatives ? m_alternatives : m_abilityPresets;
    if (row < 0 || size_t(row) >= shown.size())
        return;
    const ExercisePreset preset = shown[size_t(row)];
    if (alternatives)
        pickAlternative(preset);
    else
        pickAbilityPreset(preset);
}

void SwapExerciseRoutinePageViewModel::pickFromLibrary(const ExercisePreset &preset)
{
    if (!m_services.showDialog)
        return;
    PageDialog dialog{std::string(),
                      services::text("routine.swapExercise.whereDoYouWantToApplyTheseChanges"),
                      {{services::text("routine.swapExercise.onceForThisWorkout"), kScopeWorkout, PageDialogAction::Style::plain},
                       {services::text("routine.swapExercise.saveForThisRoutineOnly"), kScopeRoutine,
                        PageDialogAction::Style::plain}},
                      std::nullopt,
                      true};
    whenDone(this, m_services.showDialog(dialog), [this, preset](const std::optional<int> &answer) {
        // A dismissed question ends the pick.
        if (answer != kScopeWorkout && answer != kScopeRoutine)
            return;
        if (m_services.onSwap)
            m_services.onSwap(BaseExerciseRoutine(), preset,
                              std::string(answer == kScopeWorkout ? "workout" : "routine"));
    }, [](const std::exception &) {});
}

void SwapExerciseRoutinePageViewModel::pickAbilityPreset(const ExercisePreset &preset)
{
    if (!m_services.showDialog)
        return;
    PageDialog dialog{"Swap exercise with " + preset.localizedName() + "?",
                      std::string(),
                      {{services::text("app.general.cancel"), kCancel, PageDialogAction::Style::plain},
                       {services::text("app.general.confirm"), kConfirm, PageDialogAction::Style::primaryAccent}},
                      std::nullopt};
    whenDone(this, m_services.showDialog(dialog), [this, preset](const std::optional<int> &answer) {
        // Only an explicit Cancel ends the pick: a dismissed confirmation still swaps.
        if (answer == kCancel || !m_services.applyPreset)
            return;
        whenDone(this, futureOf([&] { return m_services.applyPreset(BaseExerciseRoutine(), preset); }),
                 [this, preset](const BaseExerciseRoutine &replacement) {
                     if (m_services.onSwap)
                         m_services.onSwap(replacement, preset, std::nullopt);
                 },
                 [](const std::exception &error) {
                     log().warning(std::string("The preset was not applied to the replacement: ") + error.what());
                 });
    }, [](const std::exception &) {});
}

std::vector<std::string> SwapExerciseRoutinePageViewModel::missingEquipment(const ExercisePreset &preset,
                                                                            const std::vector<std::string> *equipment)
{
    std::vector<std::string> missing;
    for (const std::string &item : preset.equipment.value_or(std::vector<std::string>{}))
        if (!equipment || std::find(equipment->begin(), equipment->end(), item) == equipment->end())
            missing.push_back(item);
    return missing;
}

void SwapExerciseRoutinePageViewModel::pickAlternative(const ExercisePreset &preset)
{
    const std::vector<std::string> missing = missingEquipment(preset, m_inputs.equipment.get());
    if (missing.empty()) {
        applyAlternative(preset, missing);
        return;
    }
    if (!m_services.showDialog)
        return;
    PageDialog alert{services::text("routine.swapExercise.missingEquipmentTitle"),
                     services::text("routine.swapExercise.missingEquipment", {{"equipment", joined(missing, ", ")}}),
                     {{services::text("app.general.cancel"), kCancel, PageDialogAction::Style::plain},
                      {services::text("routine.swapExercise.addEquipment"), kConfirm, PageDialogAction::Style::primaryAccent}},
                     std::nullopt};
    whenDone(this, m_services.showDialog(alert), [this, preset, missing](const std::optional<int> &answer) {
        if (answer == kConfirm)
            applyAlternative(preset, missing);
    }, [](const std::exception &) {});
}

void SwapExerciseRoutinePageViewModel::applyAlternative(const ExercisePreset &preset, const std::vector<std::string> &missing)
{
    try {
        if (m_inputs.equipment)
            m_inputs.equipment->insert(m_inputs.equipment->end(), missing.begin(), missing.end());
        AbilityConfig &config = *m_inputs.abilityConfig;
        if (config.selectedOptions) {
            auto &selected = *config.selectedOptions;
            const auto at = std::find(selected.begin(), selected.end(), m_inputs.exercise.identity());
            if (at != selected.end()) {
                *at = preset.id;
                config.isManuelSelection = true;
            }
        }
        if (m_services.onAbilityOptionSelected)
            m_services.onAbilityOptionSelected(config, m_inputs.equipment.get(), preset);
    } catch (const std::exception &error) {
        if (m_services.reportFailure)
            m_services.reportFailure("Error replacing exercise in ability config", error.what());
    }
}

} // namespace movara
