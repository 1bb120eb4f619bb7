#include "components/pages/ability-config-page/ability-exercise-selection.view-model.h"

#include "blocs/presets.state.h"
#include "components/pages/ability-config-page/exercise-selection.questions.h"
#include "components/pages/ability-config-page/exercise-selection.rules.h"
#include "components/pages/ability-config-page/selection-options.list-model.h"
#include "components/shared/dialogs/dialog-stack.h"
#include "components/shared/feedback/snackbar-host.h"
#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/schedule/ability-config.model.h"
#include "utils/when-done.h"

#include <QStringList>

namespace movara {

namespace {

void ignoreFailure(const std::exception &) {}

} // namespace

AbilityExerciseSelectionViewModel::AbilityExerciseSelectionViewModel(Mode mode, AbilityConfig *config,
                                                                     ExerciseSelectionEnvironment environment,
                                                                     std::function<void(AbilityConfig &)> onChanged,
                                                                     Texts &texts, QObject *parent)
    : QObject(parent), m_mode(mode), m_config(config), m_environment(std::move(environment)),
      m_onChanged(std::move(onChanged)), m_texts(texts), m_options(new SelectionOptionsListModel(this))
{
    rebuild();
    fetchPresets();
}

AbilityExerciseSelectionViewModel::~AbilityExerciseSelectionViewModel() = default;

std::vector<std::string> AbilityExerciseSelectionViewModel::equipment() const
{
    return m_environment.selectedEquipment ? m_environment.selectedEquipment() : std::vector<std::string>{};
}

void AbilityExerciseSelectionViewModel::rebuild()
{
    std::vector<SelectionOptionsListModel::Row> rows;
    const bool loading = m_offered.empty();
    if (loading)
        rows.assign(3, SelectionOptionsListModel::placeholderRow());
    const auto rules = m_mode == Mode::Inline ? exerciseSelection::ChipRules::Plain : exerciseSelection::ChipRules::Combined;
    const auto available = equipment();
    for (const auto &preset : m_offered)
        rows.push_back(SelectionOptionsListModel::optionRow(preset, exerciseSelection::isSelected(*m_config, preset),
                                                            available, rules, m_texts));
    m_options->setRows(std::move(rows), loading);
}

void AbilityExerciseSelectionViewModel::fetchPresets()
{
    if (!m_environment.presets)
        return;
    whenDone(
        this, m_environment.presets->fetchPresetsForAbility(m_config->key.value_or("")),
        [this](const std::optional<std::vector<ExercisePreset>> &presets) {
            auto fetched = presets.value_or(std::vector<ExercisePreset>{});
            if (m_mode == Mode::Inline) {
                m_offered = std::move(fetched);
                rebuild();
                return;
            }
            m_offered = exerciseSelection::orderOffered(std::move(fetched), *m_config);
            rebuild();
            // The ids as they stand now: a later toggle does not change what this pass looks for.
            auto ids = std::make_shared<std::vector<std::string>>(m_config->selectedOptions.value_or(std::vector<std::string>{}));
            fetchMissingSelected(ids, 0);
        },
        ignoreFailure);
}

void AbilityExerciseSelectionViewModel::fetchMissingSelected(std::shared_ptr<std::vector<std::string>> ids, size_t next)
{
    while (next < ids->size() && exerciseSelection::offers(m_offered, (*ids)[next]))
        ++next;
    if (next >= ids->size())
        return;
    whenDone(
        this, m_environment.presets->getPreset((*ids)[next]),
        [this, ids, next](const std::shared_ptr<ExercisePreset> &preset) {
            if (preset) {
                auto offered = m_offered;
                offered.push_back(*preset);
                m_offered = exerciseSelection::orderOffered(std::move(offered), *m_config);
                rebuild();
            }
            fetchMissingSelected(ids, next + 1);
        },
        [this, ids, next](const std::exception &) { fetchMissingSelected(ids, next + 1); });
}

QFuture<QVariant> AbilityExerciseSelectionViewModel::ask(const QString &title, const QString &message,
                                                         QList<DialogButton> buttons)
{
    return exerciseSelectionQuestions::ask(*m_environment.dialogs, title, message, std::move(buttons));
}

QFuture<QVariant> AbilityExerciseSelectionViewModel::askMissingEquipment(const std::vector<std::string> &missing)
{
    return exerciseSelectionQuestions::askMissingEquipment(*m_environment.dialogs, m_texts, missing);
}

QFuture<QVariant> AbilityExerciseSelectionViewModel::askReplaceOrAdd(const ExercisePreset &preset)
{
    const auto current = exerciseSelection::currentExerciseName(
        *m_config, m_mode == Mode::Inline ? m_config->options.value_or(std::vector<ExercisePreset>{}) : m_offered);
    const QString currentName = current ? QString::fromStdString(*current)
                                        : m_texts.program()->exerciseSelection()->currentExerciseFallback();
    return exerciseSelectionQuestions::askReplaceOrAdd(*m_environment.dialogs, m_texts, currentName,
                                                       QString::fromStdString(preset.localizedName()));
}

QFuture<bool> AbilityExerciseSelectionViewModel::validatePresetNotDuplicate(const std::string &id)
{
    const auto all = m_environment.allAbilityConfigs ? m_environment.allAbilityConfigs()
                                                     : std::vector<const AbilityConfig *>{};
    const auto conflict = exerciseSelection::findConflictingAbility(all, *m_config, id);
    if (!conflict)
        return QtFuture::makeReadyFuture(true);
    auto *selection = m_texts.program()->exerciseSelection();
    return ask(selection->duplicateExerciseTitle(), selection->duplicateExerciseMessage(QString::fromStdString(*conflict)),
               {DialogButton{m_texts.app()->general()->cancel(), DialogButtonStyle::Plain, false},
                DialogButton{selection->addAnyway(), DialogButtonStyle::Plain, true}})
        .then([](const QVariant &answer) { return answer.toBool(); });
}

void AbilityExerciseSelectionViewModel::tap(int row)
{
    // One change at a time: a second tap while a question is open would work on a stale selection.
    if (m_busy || m_offered.empty() || row < 0 || row >= static_cast<int>(m_offered.size()) || !m_environment.dialogs)
        return;
    m_busy = true;
    const ExercisePreset preset = m_offered[static_cast<size_t>(row)];
    if (m_mode == Mode::Inline)
        tapInline(preset);
    else
        tapList(preset);
}

void AbilityExerciseSelectionViewModel::tapInline(const ExercisePreset &preset)
{
    const auto missing = exerciseSelection::missingEquipmentNames(preset, equipment());
    if (missing.empty()) {
        toggleInline(preset);
        return;
    }
    whenDone(
        this, askMissingEquipment(missing),
        [this, preset, missing](const QVariant &answer) {
            if (answer.toBool() != true || answer.typeId() != QMetaType::Bool) {
                m_busy = false;
                emit settled();
                return;
            }
            if (m_environment.onEquipmentAdded)
                m_environment.onEquipmentAdded(missing);
            rebuild();
            toggleInline(preset);
        },
        [this](const std::exception &) { m_busy = false; });
}

void AbilityExerciseSelectionViewModel::toggleInline(const ExercisePreset &preset)
{
    const std::string id = exerciseSelection::selectionId(preset);
    const auto done = [this] {
        rebuild();
        m_busy = false;
        emit settled();
    };
    if (exerciseSelection::holds(*m_config, id)) {
        if (m_config->selectedOptions->size() <= 1) {
            if (m_environment.snackbars)
                m_environment.snackbars->showMessage(m_texts.program()->exerciseSelection()->mustHaveAtLeastOneExerciseSelected());
        } else {
            exerciseSelection::removeFromSelection(*m_config, id);
        }
        done();
        return;
    }
    if (!m_config->selectedOptions || m_config->selectedOptions->size() != 1) {
        exerciseSelection::addToSelection(*m_config, id, false);
        m_config->isManuelSelection = true;
        done();
        return;
    }
    whenDone(
        this, askReplaceOrAdd(preset),
        [this, id, done](const QVariant &answer) {
            // Dismissing the question is no answer: nothing changes.
            if (answer.typeId() == QMetaType::Bool) {
                exerciseSelection::addToSelection(*m_config, id, !answer.toBool());
                m_config->isManuelSelection = true;
            }
            done();
        },
        [this](const std::exception &) { m_busy = false; });
}

void AbilityExerciseSelectionViewModel::tapList(const ExercisePreset &preset)
{
    const bool selected = exerciseSelection::holds(*m_config, preset.id);
    const auto available = equipment();
    if (selected || !exerciseSelection::isMissingEquipment(preset, available)) {
        selectInList(preset);
        return;
    }
    const auto missing = exerciseSelection::missingRequiredEquipment(preset, available);
    whenDone(
        this, askMissingEquipment(missing),
        [this, preset, missing](const QVariant &answer) {
            if (answer.typeId() != QMetaType::Bool || !answer.toBool()) {
                m_busy = false;
                emit settled();
                return;
            }
            if (m_environment.onEquipmentAdded)
                m_environment.onEquipmentAdded(missing);
            selectInList(preset);
        },
        [this](const std::exception &) { m_busy = false; });
}

void AbilityExerciseSelectionViewModel::selectInList(const ExercisePreset &preset)
{
    if (!m_config->selectedOptions)
        m_config->selectedOptions = std::vector<std::string>{};
    if (exerciseSelection::holds(*m_config, preset.id)) {
        exerciseSelection::removeFromSelection(*m_config, preset.id);
        finishListChange();
        return;
    }
    const auto endWithoutChange = [this] {
        m_busy = false;
        rebuild();
        emit settled();
    };
    whenDone(
        this, validatePresetNotDuplicate(preset.id),
        [this, preset, endWithoutChange](bool goOn) {
            if (!goOn) {
                endWithoutChange();
                return;
            }
            if (m_config->selectedOptions->size() != 1) {
                exerciseSelection::addToSelection(*m_config, preset.id, false);
                finishListChange();
                return;
            }
            whenDone(
                this, askReplaceOrAdd(preset),
                [this, preset, endWithoutChange](const QVariant &answer) {
                    if (answer.typeId() != QMetaType::Bool) {
                        endWithoutChange();
                        return;
                    }
                    exerciseSelection::addToSelection(*m_config, preset.id, !answer.toBool());
                    finishListChange();
                },
                [this](const std::exception &) { m_busy = false; });
        },
        [this](const std::exception &) { m_busy = false; });
}

void AbilityExerciseSelectionViewModel::finishListChange()
{
    m_config->isManuelSelection = true;
    if (m_onChanged)
        m_onChanged(*m_config);
    m_offered = exerciseSelection::orderOffered(std::move(m_offered), *m_config);
    rebuild();
    m_busy = false;
    emit settled();
}

void AbilityExerciseSelectionViewModel::openExerciseLibrary()
{
    if (!canOpenLibrary() || m_busy || !m_environment.dialogs)
        return;
    m_busy = true;
    whenDone(
        this, m_environment.openExerciseLibrary(),
        [this](const std::optional<ExercisePreset> &picked) {
            if (!picked) {
                m_busy = false;
                emit settled();
                return;
            }
            const std::string id = exerciseSelection::selectionId(*picked);
            whenDone(
                this, validatePresetNotDuplicate(id),
                [this, id](bool goOn) {
                    if (goOn) {
                        // An id already chosen is not added a second time.
                        exerciseSelection::addToSelection(*m_config, id, false);
                        m_config->isManuelSelection = true;
                        if (m_onChanged)
                            m_onChanged(*m_config);
                        fetchPresets();
                    }
                    m_busy = false;
                    emit settled();
                },
                [this](const std::exception &) { m_busy = false; });
        },
        [this](const std::exception &) { m_busy = false; });
}

} // namespace movara
