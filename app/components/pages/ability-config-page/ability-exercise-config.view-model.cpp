#include "components/pages/ability-config-page/ability-exercise-config.view-model.h"

#include "blocs/presets.state.h"
#include "components/pages/ability-config-page/ability-exercise-selection.view-model.h"
#include "components/pages/ability-config-page/ability-inclusion.rules.h"
#include "components/pages/ability-config-page/exercise-selection.rules.h"
#include "components/pages/ability-config-page/preset-selection-sheet.view-model.h"
#include "components/pages/ability-config-page/selection-options.list-model.h"
#include "components/shared/dialogs/dialog-stack.h"
#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/schedule/ability-config.model.h"
#include "models/schedule/sequential-schedule.model.h"
#include "utils/when-done.h"

#include <QJSEngine>

#include <algorithm>

namespace movara {

namespace {

/// The goal that trains the ability: the first evolution category of the program that lists its key.
std::optional<std::string> goalOf(const SequentialSchedule *program, const std::string &key)
{
    if (!program || !program->evolutionCategories)
        return std::nullopt;
    for (const auto &category : *program->evolutionCategories)
        if (category.abilities && std::find(category.abilities->begin(), category.abilities->end(), key) != category.abilities->end())
            return category.name;
    return std::nullopt;
}

} // namespace

QFuture<bool> confirmExcludeAbilityFromProgram(DialogStack &dialogs, Texts &texts, const AbilityConfig &config,
                                               const ExerciseSelectionEnvironment &environment)
{
    const QString name = QString::fromStdString(exerciseSelection::displayName(config));
    const std::string key = config.key.value_or("");
    auto *selection = texts.program()->exerciseSelection();
    QPointer<DialogStack> stack(&dialogs);
    const auto ask = [stack, name, selection, &texts](QString message) -> QFuture<bool> {
        if (!stack)
            return QtFuture::makeReadyFuture(false);
        DialogStack::Request request;
        request.title = selection->excludeConfirmTitle(name);
        request.message = std::move(message);
        request.buttons = {DialogButton{texts.app()->general()->cancel(), DialogButtonStyle::Plain, false},
                           DialogButton{selection->excludeAction(), DialogButtonStyle::SecondaryAccent, true}};
        return stack->show(std::move(request)).outcome.then([](const DialogOutcome &outcome) {
            return outcome.value.toBool();
        });
    };
    const QString message = selection->excludeConfirmMessage(name);
    if (!environment.getPersonalProgram)
        return ask(message);
    QFuture<std::shared_ptr<SequentialSchedule>> program;
    try {
        program = environment.getPersonalProgram();
    } catch (const std::exception &) {
        return ask(message);
    }
    // A program that cannot be read only leaves the warning out.
    return program
        .then([key, message, selection](const std::shared_ptr<SequentialSchedule> &schedule) {
            const auto goal = goalOf(schedule.get(), key);
            return goal ? message + QStringLiteral("\n\n") + selection->excludeConfirmGoalWarning(QString::fromStdString(*goal))
                        : message;
        })
        .onFailed([message] { return message; })
        .then([ask](const QString &text) { return ask(text); })
        .unwrap();
}

AbilityExerciseConfigViewModel::AbilityExerciseConfigViewModel(QString title, std::vector<AbilityConfig *> configs,
                                                               ExerciseSelectionEnvironment environment, Texts &texts,
                                                               QObject *parent)
    : QObject(parent), m_title(std::move(title)), m_configs(std::move(configs)), m_environment(std::move(environment)),
      m_texts(texts), m_previews(new SelectionOptionsListModel(this))
{
    rebuild();
}

AbilityExerciseConfigViewModel::~AbilityExerciseConfigViewModel() = default;

bool AbilityExerciseConfigViewModel::showTitle() const { return m_title != m_texts.app()->abilityConfig()->allPhases(); }

bool AbilityExerciseConfigViewModel::excluded() const { return abilityInclusion::isManuallyExcluded(*m_configs.front()); }

void AbilityExerciseConfigViewModel::setEditing(bool editing)
{
    if (editing == m_editing)
        return;
    m_editing = editing;
    emit editingChanged();
}

void AbilityExerciseConfigViewModel::edit()
{
    if (m_editing || !m_environment.dialogs)
        return;
    const AbilityConfig &config = *m_configs.front();
    setEditing(true);
    openSheet(config.selectedOptions && config.selectedOptions->empty());
}

void AbilityExerciseConfigViewModel::openSheet(bool wasEmpty)
{
    const auto share = [configs = m_configs](AbilityConfig &changed) { exerciseSelection::shareSelection(configs, changed); };
    auto *selection = new AbilityExerciseSelectionViewModel(AbilityExerciseSelectionViewModel::Mode::List,
                                                            m_configs.front(), m_environment, share, m_texts);
    auto *sheet = new PresetSelectionSheetViewModel(selection);
    QJSEngine::setObjectOwnership(sheet, QJSEngine::CppOwnership);
    DialogStack::Request request;
    request.kind = DialogStack::Kind::Peek;
    request.body = QUrl(QStringLiteral("qrc:/qt/qml/Movara/AbilityConfigPage/PresetSelectionSheet.qml"));
    request.bodyModel = sheet;
    const DialogStack::Shown shown = m_environment.dialogs->show(std::move(request));
    connect(sheet, &PresetSelectionSheetViewModel::closeRequested, this,
            [stack = m_environment.dialogs, id = shown.id] {
                if (stack)
                    stack->close(id, {});
            });
    whenDone(
        this, shown.outcome,
        [this, sheet, wasEmpty](const DialogOutcome &) {
            // The sheet's view may still hold its model until the next event turn.
            sheet->deleteLater();
            const AbilityConfig &config = *m_configs.front();
            if (!abilityInclusion::isManuallyExcluded(config) || wasEmpty || !m_environment.dialogs) {
                rebuild();
                setEditing(false);
                return;
            }
            whenDone(
                this, confirmExcludeAbilityFromProgram(*m_environment.dialogs, m_texts, config, m_environment),
                [this, wasEmpty](bool exclude) {
                    if (!exclude) {
                        openSheet(wasEmpty);
                        return;
                    }
                    rebuild();
                    setEditing(false);
                },
                [this](const std::exception &) { setEditing(false); });
        },
        [this, sheet](const std::exception &) {
            sheet->deleteLater();
            setEditing(false);
        });
}

void AbilityExerciseConfigViewModel::rebuild()
{
    const int pass = ++m_previewPass;
    const auto ids = m_configs.front()->selectedOptions.value_or(std::vector<std::string>{});
    const auto equipment = m_environment.selectedEquipment ? m_environment.selectedEquipment() : std::vector<std::string>{};
    std::vector<SelectionOptionsListModel::Row> rows;
    for (size_t i = 0; i < ids.size(); ++i)
        rows.push_back(SelectionOptionsListModel::placeholderRow());
    m_previews->setRows(rows, !ids.empty());
    emit changed();
    if (!m_environment.presets)
        return;
    for (size_t i = 0; i < ids.size(); ++i)
        whenDone(
            this, m_environment.presets->getPreset(ids[i]),
            [this, pass, i, equipment](const std::shared_ptr<ExercisePreset> &preset) {
                if (pass != m_previewPass || !preset)
                    return;
                auto updated = m_previews->rows();
                updated[i] = SelectionOptionsListModel::optionRow(*preset, false, equipment,
                                                                  exerciseSelection::ChipRules::Combined, m_texts);
                const bool loading = std::any_of(updated.begin(), updated.end(), [](const auto &r) { return r.placeholder; });
                m_previews->setRows(std::move(updated), loading);
            },
            [](const std::exception &) {});
}

} // namespace movara
