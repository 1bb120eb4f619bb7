#include "components/pages/routine-page/adjustment-options/routine-adjustment-options.view-model.h"

#include "components/pages/routine-page/adjustment-options/routine-adjustments.h"
#include "components/selection-views/equipment-preset-selection.view-model.h"
#include "models/services/model-services.h"
#include "utils/future-start.h"
#include "utils/logging.h"
#include "utils/questionnaire/questionnaire-utils.h"
#include "utils/when-done.h"

namespace movara {

namespace {

QString text(const char *key)
{
    return QString::fromStdString(services::text(key));
}

/// The saved presets of the answers' "equipment" entry; the built-in ones when none are saved yet.
Json savedPresets(const Json &questionnaire)
{
    std::vector<Json> saved = movara::questionnaire::getEquipmentPresets(questionnaire);
    if (saved.empty())
        return movara::questionnaire::getDefaultEquipmentPresets();
    Json list = Json::array();
    for (Json &preset : saved)
        list.push_back(std::move(preset));
    return list;
}

} // namespace

RoutineAdjustmentOptionsViewModel::RoutineAdjustmentOptionsViewModel(RoutinePageState &state, IRoutinePageUi *ui,
                                                                     OpenProgramSettings openProgramSettings,
                                                                     QObject *parent)
    : QObject(parent), m_state(&state), m_ui(ui), m_openProgramSettings(std::move(openProgramSettings))
{
    // Every change of the page's day or program gives the chips a fresh copy of the stored answers.
    connect(&state, &RoutinePageState::changed, this, &RoutineAdjustmentOptionsViewModel::refresh);
    refresh();
}

RoutineAdjustmentOptionsViewModel::~RoutineAdjustmentOptionsViewModel() = default;

void RoutineAdjustmentOptionsViewModel::refresh()
{
    if (!m_state)
        return;
    m_questionnaire = workingQuestionnaire(m_state->program().get(), m_state->selectedScheduleEntry());
    emit changed();
}

bool RoutineAdjustmentOptionsViewModel::showsReset() const
{
    return m_state && canResetAdjustments(m_state->selectedScheduleEntry());
}

bool RoutineAdjustmentOptionsViewModel::isEnabled() const
{
    return m_state && m_state->routine() && m_state->routine()->hasAccess();
}

QString RoutineAdjustmentOptionsViewModel::durationLabel() const
{
    const Routine *routine = m_state ? m_state->routine().get() : nullptr;
    return QString::number(adjustedDurationMinutes(m_questionnaire, routine)) + QStringLiteral(" min");
}

QString RoutineAdjustmentOptionsViewModel::equipmentLabel() const
{
    const auto name = selectedEquipmentPresetName(m_questionnaire);
    return name ? QString::fromStdString(*name) : text("program.programAdjustments.equipment");
}

QStringList RoutineAdjustmentOptionsViewModel::durationChoices() const
{
    QStringList choices{text("routine.recommendedDuration")};
    for (int index = 1; index <= 7; ++index)
        choices.append(QString::fromStdString(services::text(
            "routine.workoutDurationSelection", {{"duration", std::to_string(durationChoiceMinutes(index))}})));
    return choices;
}

void RoutineAdjustmentOptionsViewModel::openDurationDialog()
{
    if (!isEnabled() || m_dialog != Dialog::none)
        return;
    m_dialogQuestionnaire = m_questionnaire;
    m_durationChoice = durationChoiceIndex(m_dialogQuestionnaire);
    m_dialog = Dialog::duration;
    emit dialogChanged();
}

void RoutineAdjustmentOptionsViewModel::openEquipmentDialog()
{
    if (!isEnabled() || m_dialog != Dialog::none)
        return;
    m_dialogQuestionnaire = m_questionnaire;
    m_presets = std::make_shared<Json>(savedPresets(m_dialogQuestionnaire));
    EquipmentPresetSelectionViewModel::Options options;
    options.selectedPreset = selectedEquipmentPresetName(m_dialogQuestionnaire);
    // Editing presets belongs to the program's own settings; this day only picks one.
    options.showEditButton = false;
    options.allowCustomPresets = false;
    options.onPresetSelected = [this](const Json &preset) {
        Json &equipment = m_dialogQuestionnaire["equipment"];
        if (!equipment.is_object())
            equipment = Json::object();
        const auto name = equipmentpresets::presetName(preset);
        equipment["selectedPreset"] = name ? Json(*name) : Json();
        equipment["equipment"] = equipmentpresets::presetEquipments(preset);
        equipment["presets"] = *m_presets;
        if (m_equipmentPresets)
            m_equipmentPresets->setSelectedPreset(name);
    };
    EquipmentPresetSelectionViewModel::Services none;
    m_equipmentPresets = new EquipmentPresetSelectionViewModel(m_presets, std::move(options), std::move(none), this);
    m_dialog = Dialog::equipment;
    emit dialogChanged();
}

void RoutineAdjustmentOptionsViewModel::chooseDuration(int index)
{
    if (m_dialog != Dialog::duration || index < 0 || index >= 8)
        return;
    movara::chooseDuration(m_dialogQuestionnaire, index);
    m_durationChoice = index;
    emit dialogChanged();
}

void RoutineAdjustmentOptionsViewModel::done()
{
    if (m_dialog == Dialog::none)
        return;
    const Json chosen = m_dialogQuestionnaire;
    closeDialog();
    // The chips show the choice at once; the regenerated day replaces it with what was stored.
    m_questionnaire = chosen;
    emit changed();
    adjustRoutine(chosen);
}

void RoutineAdjustmentOptionsViewModel::cancel()
{
    closeDialog();
}

void RoutineAdjustmentOptionsViewModel::closeDialog()
{
    if (m_dialog == Dialog::none)
        return;
    m_dialog = Dialog::none;
    m_dialogQuestionnaire = Json::object();
    if (m_equipmentPresets)
        m_equipmentPresets->deleteLater();
    m_equipmentPresets = nullptr;
    emit dialogChanged();
}

void RoutineAdjustmentOptionsViewModel::adjustRoutine(const Json &questionnaire)
{
    if (!m_state)
        return;
    const auto &day = m_state->selectedScheduleEntry();
    ScheduleAdjustment adjustment;
    adjustment.questionnaire = questionnaire;
    adjustment.modifyCurrentWorkoutOnly = true;
    adjustment.adjustedDayIndex = day ? day->dayIndex : std::nullopt;
    adjustment.adjustedPhaseIndex = day ? day->phaseIndex : std::nullopt;
    m_lastAction = m_state->adjustSchedule(std::move(adjustment), services::text("workout.adjustingRoutine"));
    // The state shows a failed regeneration itself; the chips keep the choice until the page redraws.
    whenDone(this, m_lastAction, [] {}, [](const std::exception &error) {
        log().warning(std::string("Adjusting the day failed: ") + error.what());
    });
}

void RoutineAdjustmentOptionsViewModel::openProgramSettings()
{
    closeDialog();
    if (m_openProgramSettings && m_state)
        m_openProgramSettings(m_state->program());
}

void RoutineAdjustmentOptionsViewModel::resetAdjustments()
{
    if (!m_state)
        return;
    const int spinner = m_ui ? m_ui->showSpinner(services::text("workout.resettingAdjustments")) : 0;
    m_lastAction = futureOf([this] { return m_state->resetAdjustments(); });
    // A failed reset (no program) closes the spinner and is told in the error dialog rather than escaping.
    whenDone(
        this, m_lastAction,
        [this, spinner] {
            if (m_ui)
                m_ui->closeSpinner(spinner);
        },
        [this, spinner](const std::exception &error) {
            if (m_ui) {
                m_ui->closeSpinner(spinner);
                m_ui->showErrorDialog(error.what(), "");
            }
            log().severe(std::string("Resetting the adjustments failed: ") + error.what());
        });
}

} // namespace movara
