#include "components/pages/coach-dashboard/bulk-preset-ai-creation-page.view-model.h"

#include "blocs/bulk-preset-creation.state.h"
#include "components/content-cards/content-records.h"
#include "components/shared/media/single-file-input.view-model.h"
#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/file-attachment.model.h"
#include "utils/when-done.h"

namespace movara::coaching {

namespace {

using Status = BulkPresetCreation::Status;

QString statusKey(Status status)
{
    switch (status) {
    case Status::failed: return QStringLiteral("failed");
    case Status::completed: return QStringLiteral("completed");
    case Status::inProgress: return QStringLiteral("inProgress");
    case Status::scheduled: return QStringLiteral("scheduled");
    case Status::notStarted: break;
    }
    return QStringLiteral("notStarted");
}

QString statusText(Status status)
{
    auto *texts = Texts::instance().app()->bulkPresetCreation();
    switch (status) {
    case Status::failed: return texts->failed();
    case Status::completed: return texts->completed();
    case Status::inProgress: return texts->inProgress();
    case Status::scheduled: return texts->scheduled();
    case Status::notStarted: break;
    }
    return texts->notStarted();
}

QString statusColor(Status status)
{
    switch (status) {
    case Status::failed: return QStringLiteral("error");
    case Status::completed: return QStringLiteral("success");
    case Status::inProgress: return QStringLiteral("secondaryAccent");
    case Status::scheduled: return QStringLiteral("primaryAccent");
    case Status::notStarted: break;
    }
    return QStringLiteral("mutedText");
}

QString statusIcon(Status status)
{
    switch (status) {
    case Status::failed: return QStringLiteral("error_outline");
    case Status::completed: return QStringLiteral("check_circle_outline");
    case Status::inProgress: return QStringLiteral("autorenew");
    case Status::scheduled: return QStringLiteral("schedule");
    case Status::notStarted: break;
    }
    return QStringLiteral("radio_button_unchecked");
}

QString trimmedText(const QString &text)
{
    return text.trimmed();
}

} // namespace

namespace {

auto *bulkTexts() { return Texts::instance().app()->bulkPresetCreation(); }

} // namespace

QString BulkPresetTexts::emptyTitle() { return bulkTexts()->emptyTitle(); }
QString BulkPresetTexts::emptyExplanation() { return bulkTexts()->emptyExplanation(); }
QString BulkPresetTexts::addTask() { return bulkTexts()->addTask(); }
QString BulkPresetTexts::runAllTasks() { return bulkTexts()->runAllTasks(); }
QString BulkPresetTexts::processing() { return bulkTexts()->processing(); }
QString BulkPresetTexts::deleteExercise() { return bulkTexts()->deleteExercise(); }
QString BulkPresetTexts::deleteExerciseText() { return bulkTexts()->deleteExerciseText(); }
QString BulkPresetTexts::clear() { return bulkTexts()->clear(); }
QString BulkPresetTexts::modifyTask() { return bulkTexts()->modifyTask(); }
QString BulkPresetTexts::createTask() { return bulkTexts()->createTask(); }
QString BulkPresetTexts::taskInstructions() { return bulkTexts()->taskInstructions(); }
QString BulkPresetTexts::optional() { return bulkTexts()->optional(); }
QString BulkPresetTexts::nameHint() { return bulkTexts()->nameHint(); }
QString BulkPresetTexts::instructionsHint() { return bulkTexts()->instructionsHint(); }
QString BulkPresetTexts::progressionLabel() { return bulkTexts()->progressionLabel(); }
QString BulkPresetTexts::progressionHint() { return bulkTexts()->progressionHint(); }
QString BulkPresetTexts::aiOff() { return bulkTexts()->aiOff(); }
QString BulkPresetTexts::attachmentFallback() { return bulkTexts()->attachment(); }
QString BulkPresetTexts::taskCount(int n) { return bulkTexts()->taskCount(n); }
QString BulkPresetTexts::completedCount(int n) { return bulkTexts()->completedCount(QString::number(n)); }

// ---- TaskDialogViewModel ----

TaskDialogViewModel::TaskDialogViewModel(const BulkPresetCreation *editing, OnSave onSave, BulkPresetPageServices services,
                                         QObject *parent)
    : QObject(parent), m_editing(editing ? std::make_unique<BulkPresetCreation>(*editing) : nullptr),
      m_onSave(std::move(onSave)), m_services(std::move(services)), m_attachmentInput(new SingleFileInputViewModel(this))
{
    m_attachmentInput->setAllowVideo(true);
    m_attachmentInput->setAllowYoutube(false);
    m_attachmentInput->setShowTutorialToggle(false);
    if (m_editing) {
        m_name = QString::fromStdString(m_editing->name);
        m_instructions = QString::fromStdString(m_editing->description);
        for (const std::string &progression : m_editing->progressions)
            m_progressions.append(QString::fromStdString(progression));
        if (m_editing->attachment)
            m_attachmentInput->setAttachment(*m_editing->attachment);
    }
    if (m_progressions.isEmpty())
        m_progressions.append(QString());
}

TaskDialogViewModel::~TaskDialogViewModel() = default;

QString TaskDialogViewModel::title() const
{
    auto *texts = Texts::instance().app()->bulkPresetCreation();
    return isEditing() ? texts->editTask() : texts->addNewTask();
}

QString TaskDialogViewModel::subtitle() const
{
    return isEditing() ? BulkPresetTexts::modifyTask() : BulkPresetTexts::createTask();
}

QString TaskDialogViewModel::icon() const
{
    return isEditing() ? QStringLiteral("edit") : QStringLiteral("add_task");
}

QString TaskDialogViewModel::saveText() const
{
    return Texts::instance().app()->bulkPresetCreation()->saveTask();
}

QString TaskDialogViewModel::saveIcon() const
{
    return isEditing() ? QStringLiteral("check") : QStringLiteral("add");
}

void TaskDialogViewModel::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    Q_EMIT changed();
}

void TaskDialogViewModel::setInstructions(const QString &instructions)
{
    if (instructions == m_instructions)
        return;
    m_instructions = instructions;
    Q_EMIT changed();
}

QVariantMap TaskDialogViewModel::texts() const
{
    auto *texts = Texts::instance().app()->bulkPresetCreation();
    return {{QStringLiteral("taskName"), texts->taskName()},
            {QStringLiteral("nameHint"), BulkPresetTexts::nameHint()},
            {QStringLiteral("taskInstructions"), BulkPresetTexts::taskInstructions()},
            {QStringLiteral("instructionsHint"), BulkPresetTexts::instructionsHint()},
            {QStringLiteral("optional"), BulkPresetTexts::optional()},
            {QStringLiteral("progressions"), texts->progressions()},
            {QStringLiteral("add"), texts->add()},
            {QStringLiteral("progressionLabel"), BulkPresetTexts::progressionLabel()},
            {QStringLiteral("progressionHint"), BulkPresetTexts::progressionHint()},
            {QStringLiteral("removeProgression"), texts->removeProgression()},
            {QStringLiteral("attachment"), texts->attachment()},
            {QStringLiteral("cancel"), Texts::instance().app()->general()->cancel()}};
}

void TaskDialogViewModel::setProgression(int row, const QString &text)
{
    if (row < 0 || row >= m_progressions.size() || m_progressions[row] == text)
        return;
    m_progressions[row] = text;
    // The rows are the view's own fields: only the count and the remove buttons follow a change.
}

void TaskDialogViewModel::addProgression()
{
    m_progressions.append(QString());
    Q_EMIT progressionsChanged();
}

void TaskDialogViewModel::removeProgression(int row)
{
    if (m_progressions.size() <= 1 || row < 0 || row >= m_progressions.size())
        return;
    m_progressions.removeAt(row);
    Q_EMIT progressionsChanged();
}

bool TaskDialogViewModel::save()
{
    const QString name = trimmedText(m_name);
    if (name.isEmpty()) {
        m_notice = Texts::instance().app()->bulkPresetCreation()->taskNameRequired();
        Q_EMIT changed();
        if (m_services.showMessage)
            m_services.showMessage(m_notice);
        return false;
    }
    BulkPresetCreation task;
    task.name = name.toStdString();
    task.description = trimmedText(m_instructions).toStdString();
    if (const auto &picked = m_attachmentInput->attachment())
        task.attachment = std::make_shared<FileAttachment>(*picked);
    for (const QString &progression : m_progressions)
        if (const QString text = trimmedText(progression); !text.isEmpty())
            task.progressions.push_back(text.toStdString());
    if (m_editing) {
        // The status stays as it was; the preset of the last run belongs to the task no longer.
        task.isInProgress = m_editing->isInProgress;
        task.isCompleted = m_editing->isCompleted;
        task.hasFailed = m_editing->hasFailed;
        task.errorMessage = m_editing->errorMessage;
        task.errorCode = m_editing->errorCode;
    }
    if (m_onSave)
        m_onSave(std::move(task));
    return true;
}

// ---- BulkPresetAiCreationPageViewModel ----

BulkPresetAiCreationPageViewModel::BulkPresetAiCreationPageViewModel(BulkPresetCreationState &state,
                                                                     BulkPresetPageServices services, QObject *parent)
    : QAbstractListModel(parent), m_state(state), m_services(std::move(services))
{
    connect(&m_state, &BulkPresetCreationState::changed, this, &BulkPresetAiCreationPageViewModel::reload);
    reload();
    if (m_services.aiConfiguredChanges)
        m_services.aiConfiguredChanges(this, [this] { reload(); });
}

BulkPresetAiCreationPageViewModel::~BulkPresetAiCreationPageViewModel() = default;

const BulkPresetCreation *BulkPresetAiCreationPageViewModel::taskAt(int row) const
{
    if (row < 0 || size_t(row) >= m_state.tasks().size())
        return nullptr;
    return &m_state.tasks()[size_t(row)];
}

int BulkPresetAiCreationPageViewModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_state.tasks().size());
}

QVariant BulkPresetAiCreationPageViewModel::data(const QModelIndex &index, int role) const
{
    const BulkPresetCreation *task = taskAt(index.row());
    if (!task)
        return {};
    switch (role) {
    case NameRole: return QString::fromStdString(task->name);
    case DescriptionRole: return QString::fromStdString(task->description);
    case StatusRole: return statusKey(task->status());
    case StatusTextRole: return statusText(task->status());
    case StatusColorRole: return statusColor(task->status());
    case StatusIconRole: return statusIcon(task->status());
    // The ring turns whenever the task runs, whatever the other flags say.
    case ShowsSpinnerRole: return task->isInProgress;
    case HasAttachmentRole: return task->attachment != nullptr;
    case AttachmentNameRole:
        return task->attachment && task->attachment->fileName && !task->attachment->fileName->empty()
                   ? QString::fromStdString(*task->attachment->fileName)
                   : BulkPresetTexts::attachmentFallback();
    case HasPresetRole: return task->createdPreset != nullptr;
    case PresetRole: return QVariant::fromValue(task->createdPreset ? PresetRecord(task->createdPreset) : PresetRecord());
    case CanChangeRole: return !task->isRunning();
    default: return {};
    }
}

QHash<int, QByteArray> BulkPresetAiCreationPageViewModel::roleNames() const
{
    return {{NameRole, "name"},
            {DescriptionRole, "description"},
            {StatusRole, "status"},
            {StatusTextRole, "statusText"},
            {StatusColorRole, "statusColor"},
            {StatusIconRole, "statusIcon"},
            {ShowsSpinnerRole, "showsSpinner"},
            {HasAttachmentRole, "hasAttachment"},
            {AttachmentNameRole, "attachmentName"},
            {HasPresetRole, "hasPreset"},
            {PresetRole, "preset"},
            {CanChangeRole, "canChange"}};
}

void BulkPresetAiCreationPageViewModel::reload()
{
    // The holder changes one task at a time, or the list's length: a reset is cheap for a list this short.
    beginResetModel();
    endResetModel();
    // The switch is known before any run; without it only a run the back end refused tells.
    const bool aiOff = m_services.aiConfigured
                           ? !m_services.aiConfigured()
                           : std::any_of(m_state.tasks().begin(), m_state.tasks().end(), [](const BulkPresetCreation &task) {
                                 return task.hasFailed && task.errorCode == std::optional<std::string>("failed-precondition");
                             });
    m_aiOffText = aiOff ? BulkPresetTexts::aiOff() : QString();
    Q_EMIT stateChanged();
}

QString BulkPresetAiCreationPageViewModel::title() const
{
    return Texts::instance().app()->bulkPresetCreation()->title();
}

QVariantMap BulkPresetAiCreationPageViewModel::texts() const
{
    auto *texts = Texts::instance().app()->bulkPresetCreation();
    return {{QStringLiteral("emptyTitle"), BulkPresetTexts::emptyTitle()},
            {QStringLiteral("emptyExplanation"), BulkPresetTexts::emptyExplanation()},
            {QStringLiteral("addNewTask"), texts->addNewTask()},
            {QStringLiteral("addTask"), BulkPresetTexts::addTask()},
            {QStringLiteral("editTask"), texts->editTask()},
            {QStringLiteral("deleteTask"), texts->deleteTask()},
            {QStringLiteral("delete"), texts->delete_()},
            {QStringLiteral("clear"), BulkPresetTexts::clear()}};
}

bool BulkPresetAiCreationPageViewModel::hasTasks() const
{
    return !m_state.tasks().empty();
}

QString BulkPresetAiCreationPageViewModel::countText() const
{
    const size_t n = m_state.tasks().size();
    return BulkPresetTexts::taskCount(int(n));
}

QString BulkPresetAiCreationPageViewModel::completedText() const
{
    const int c = m_state.completedCount();
    return c > 0 ? BulkPresetTexts::completedCount(c) : QString();
}

bool BulkPresetAiCreationPageViewModel::showsProgress() const
{
    const int c = m_state.completedCount();
    return c > 0 && size_t(c) < m_state.tasks().size();
}

double BulkPresetAiCreationPageViewModel::progress() const
{
    return m_state.tasks().empty() ? 0.0 : double(m_state.completedCount()) / double(m_state.tasks().size());
}

bool BulkPresetAiCreationPageViewModel::isInProgress() const
{
    return m_state.isInProgress();
}

QString BulkPresetAiCreationPageViewModel::runText() const
{
    return isInProgress() ? BulkPresetTexts::processing() : BulkPresetTexts::runAllTasks();
}

void BulkPresetAiCreationPageViewModel::runAll()
{
    if (m_state.isInProgress())
        return;
    leaveRunning(this, m_state.startTasks(), "Running the bulk preset tasks");
}

TaskDialogViewModel *BulkPresetAiCreationPageViewModel::newTaskDialog()
{
    QPointer<BulkPresetCreationState> state(&m_state);
    return new TaskDialogViewModel(
        nullptr, [state](BulkPresetCreation task) {
            if (state)
                state->addTask(std::move(task));
        },
        m_services, this);
}

TaskDialogViewModel *BulkPresetAiCreationPageViewModel::editTaskDialog(int row)
{
    const BulkPresetCreation *task = taskAt(row);
    if (!task || task->isRunning())
        return nullptr;
    QPointer<BulkPresetCreationState> state(&m_state);
    return new TaskDialogViewModel(
        task, [state, id = task->id](BulkPresetCreation edited) {
            // The row may have moved while the dialog was open: the task is found by its id.
            if (state)
                state->updateTask(state->indexOf(id), std::move(edited));
        },
        m_services, this);
}

void BulkPresetAiCreationPageViewModel::deleteTask(int row)
{
    const BulkPresetCreation *task = taskAt(row);
    if (!task || task->isRunning() || !m_services.confirm)
        return;
    auto *texts = Texts::instance().app()->bulkPresetCreation();
    whenDone(this, m_services.confirm(texts->confirmDelete(), texts->deleteTask(), texts->keep(), texts->delete_(), false),
             [this, id = task->id](std::optional<bool> yes) {
                 if (yes == true)
                     m_state.removeTask(id);
             },
             [](const std::exception &) {});
}

void BulkPresetAiCreationPageViewModel::deletePreset(int row)
{
    const BulkPresetCreation *task = taskAt(row);
    if (!task || !task->createdPreset || task->isRunning() || !m_services.confirm)
        return;
    const std::string id = task->id;
    const std::string presetId = task->createdPreset->id;
    whenDone(this,
             m_services.confirm(BulkPresetTexts::deleteExerciseText(), BulkPresetTexts::deleteExercise(),
                                Texts::instance().app()->general()->cancel(),
                                Texts::instance().app()->bulkPresetCreation()->delete_(), true),
             [this, id, presetId](std::optional<bool> yes) {
                 if (yes != true || !m_services.deletePreset)
                     return;
                 whenDone(this, m_services.deletePreset(presetId), [this, id] { m_state.removeTask(id); },
                          [this](const std::exception &e) {
                              // The task stays, so that the coach can try again.
                              if (m_services.reportError)
                                  m_services.reportError(QString::fromStdString(e.what()));
                          });
             },
             [](const std::exception &) {});
}

void BulkPresetAiCreationPageViewModel::clearTask(int row)
{
    if (const BulkPresetCreation *task = taskAt(row))
        m_state.removeTask(task->id);
}

} // namespace movara::coaching
