#include "components/pages/ability-config-page/program-ability-exercise-selection.view-model.h"

#include "components/pages/ability-config-page/exercise-option-rows.layout.h"
#include "components/pages/ability-config-page/exercise-selection.questions.h"
#include "components/pages/ability-config-page/exercise-selection.rules.h"
#include "components/pages/ability-config-page/program-ability-selection.rules.h"
#include "components/shared/feedback/snackbar-host.h"
#include "i18n/translations.generated.h"
#include "models/schedule/program-config-models/program-ability.model.h"
#include "utils/when-done.h"

#include <QVariantMap>

namespace movara {

namespace rules = programAbilitySelection;

ProgramAbilityExerciseSelectionViewModel::ProgramAbilityExerciseSelectionViewModel(
    ProgramAbility *ability, std::string selectionKey, ExerciseSelectionEnvironment environment,
    std::function<void()> onChanged, Texts &texts, QObject *parent)
    : QObject(parent), m_ability(ability), m_selectionKey(std::move(selectionKey)),
      m_environment(std::move(environment)), m_onChanged(std::move(onChanged)), m_texts(texts)
{
}

std::vector<std::string> ProgramAbilityExerciseSelectionViewModel::equipment() const
{
    return m_environment.selectedEquipment ? m_environment.selectedEquipment() : std::vector<std::string>{};
}

void ProgramAbilityExerciseSelectionViewModel::refresh()
{
    m_rowsStale = true;
    emit rowsChanged();
}

const std::vector<SelectionOptionsListModel::Row> &ProgramAbilityExerciseSelectionViewModel::optionRows() const
{
    if (!m_rowsStale)
        return m_rows;
    m_rowsStale = false;
    m_rows.clear();
    const auto available = equipment();
    if (m_ability && m_ability->options)
        for (const ExercisePreset &option : *m_ability->options) {
            const std::string id = exerciseSelection::selectionId(option);
            auto &row = m_rows.emplace_back(SelectionOptionsListModel::optionRow(
                option, rules::isSelected(*m_ability, m_selectionKey, id), available, exerciseSelection::ChipRules::Plain,
                m_texts));
            row.removable = rules::isManuallyAdded(*m_ability, id);
        }
    return m_rows;
}

QVariantList ProgramAbilityExerciseSelectionViewModel::rows() const
{
    QVariantList rows;
    for (const auto &row : optionRows())
        rows.append(QVariantMap{{"name", row.name},
                                {"image", row.image},
                                {"chips", row.chips},
                                {"selected", row.selected},
                                {"removable", row.removable}});
    return rows;
}

bool ProgramAbilityExerciseSelectionViewModel::rowsTakePreviewHeight(qreal rowWidth, Theme *theme) const
{
    return movara::rowsTakePreviewHeight(optionRows(), rowWidth - optionRow::kTextsLeft, optionRowLook(theme));
}

void ProgramAbilityExerciseSelectionViewModel::finish(bool changed)
{
    refresh();
    m_busy = false;
    if (changed && m_onChanged)
        m_onChanged();
    emit settled();
}

void ProgramAbilityExerciseSelectionViewModel::tap(int row)
{
    // One change at a time: a second tap while a question is open would work on a stale selection.
    if (m_busy || !m_ability || !m_ability->options || row < 0 || row >= static_cast<int>(m_ability->options->size()) ||
        !m_environment.dialogs)
        return;
    m_busy = true;
    const ExercisePreset &option = (*m_ability->options)[static_cast<size_t>(row)];
    const std::string id = exerciseSelection::selectionId(option);
    const QString name = QString::fromStdString(option.name);
    const auto missing = exerciseSelection::missingEquipmentNames(option, equipment());
    if (missing.empty()) {
        select(id, name);
        return;
    }
    whenDone(
        this, exerciseSelectionQuestions::askMissingEquipment(*m_environment.dialogs, m_texts, missing),
        [this, id, name, missing](const QVariant &answer) {
            if (answer.typeId() != QMetaType::Bool || !answer.toBool()) {
                finish(false);
                return;
            }
            if (m_environment.onEquipmentAdded)
                m_environment.onEquipmentAdded(missing);
            if (m_onChanged)
                m_onChanged();
            select(id, name);
        },
        [this](const std::exception &) { finish(false); });
}

void ProgramAbilityExerciseSelectionViewModel::select(const std::string &optionId, const QString &name)
{
    switch (rules::tap(*m_ability, m_selectionKey, optionId)) {
    case rules::TapStep::KeepsTheLastOne:
        if (m_environment.snackbars)
            m_environment.snackbars->showMessage(
                m_texts.program()->exerciseSelection()->mustHaveAtLeastOneExerciseSelected());
        finish(false);
        return;
    case rules::TapStep::Removed:
    case rules::TapStep::Added: finish(true); return;
    case rules::TapStep::AsksAddOrReplace: break;
    }
    const auto current = rules::currentSelectionName(*m_ability, m_selectionKey);
    const QString currentName = current ? QString::fromStdString(*current)
                                        : m_texts.program()->exerciseSelection()->currentExerciseFallback();
    whenDone(
        this, exerciseSelectionQuestions::askReplaceOrAdd(*m_environment.dialogs, m_texts, currentName, name),
        [this, optionId](const QVariant &answer) {
            // A question dismissed without a choice adds.
            const bool add = answer.typeId() != QMetaType::Bool || answer.toBool();
            rules::answerAddOrReplace(*m_ability, m_selectionKey, optionId, add);
            finish(true);
        },
        [this](const std::exception &) { finish(false); });
}

void ProgramAbilityExerciseSelectionViewModel::removeManualOption(int row)
{
    if (m_busy || !m_ability || !m_ability->options || row < 0 || row >= static_cast<int>(m_ability->options->size()))
        return;
    const std::string id = exerciseSelection::selectionId((*m_ability->options)[static_cast<size_t>(row)]);
    if (!rules::isManuallyAdded(*m_ability, id))
        return;
    rules::removeManualOption(*m_ability, m_selectionKey, id);
    refresh();
    if (m_onChanged)
        m_onChanged();
}

void ProgramAbilityExerciseSelectionViewModel::openExerciseLibrary()
{
    if (!canOpenLibrary() || m_busy || !m_ability)
        return;
    m_busy = true;
    whenDone(
        this, m_environment.openExerciseLibrary(),
        [this](const std::optional<ExercisePreset> &picked) {
            if (picked && !rules::addFromLibrary(*m_ability, *picked) && m_environment.snackbars)
                m_environment.snackbars->showMessage(m_texts.program()->programAbilityComponent()->exerciseAlreadyIncluded());
            // The new option is not chosen: nothing changed that the owner must hear of.
            finish(false);
        },
        [this](const std::exception &) { finish(false); });
}

} // namespace movara
