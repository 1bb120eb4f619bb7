#include "components/pages/knowledge/bulk-lecture-ai-creation-page.view-model.h"

#include "blocs/bulk-lecture-creation.state.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/feedback/snackbar-host.h"
#include "i18n/translations.generated.h"
#include "utils/when-done.h"

namespace movara::knowledge {

namespace {

QString bulkPageText(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

BulkLectureAiCreationPageViewModel::BulkLectureAiCreationPageViewModel(KnowledgeServices services, QObject *parent)
    : QAbstractListModel(parent), m_services(std::move(services)), m_state(*m_services.bulk)
{
    connect(&m_state, &BulkLectureCreationState::changed, this, &BulkLectureAiCreationPageViewModel::reload);
    if (m_services.aiConfiguredChanges)
        m_services.aiConfiguredChanges(this, [this] {
            emit aiEnabledChanged();
            // The run button reads the switch too.
            emit stateChanged();
        });
}

BulkLectureAiCreationPageViewModel::~BulkLectureAiCreationPageViewModel() = default;

void BulkLectureAiCreationPageViewModel::reload()
{
    beginResetModel();
    endResetModel();
    emit stateChanged();
}

const BulkLectureCreation *BulkLectureAiCreationPageViewModel::taskAt(int row) const
{
    return row >= 0 && size_t(row) < m_state.tasks().size() ? &m_state.tasks()[size_t(row)] : nullptr;
}

int BulkLectureAiCreationPageViewModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_state.tasks().size());
}

QVariant BulkLectureAiCreationPageViewModel::data(const QModelIndex &index, int role) const
{
    const BulkLectureCreation *task = taskAt(index.row());
    if (!task)
        return {};
    auto *texts = Texts::instance().knowledge()->bulk();
    using S = BulkLectureCreation::Status;
    const S status = task->status();
    switch (role) {
    case TitleRole:
        return bulkPageText(task->title);
    case DescriptionRole:
        return bulkPageText(task->description);
    case StatusTextRole:
        switch (status) {
        case S::failed: return texts->failed();
        case S::completed: return texts->completed();
        case S::inProgress: return texts->inProgress();
        case S::scheduled: return texts->scheduled();
        case S::notStarted: return texts->notStarted();
        }
        return {};
    case StatusColorRole:
        switch (status) {
        case S::failed: return QStringLiteral("error");
        case S::completed: return QStringLiteral("success");
        case S::inProgress: return QStringLiteral("primaryAccentDark");
        case S::scheduled: return QStringLiteral("primaryAccent");
        case S::notStarted: return QStringLiteral("inputBorder");
        }
        return {};
    case StatusIconRole:
        switch (status) {
        case S::failed: return QStringLiteral("error_outline");
        case S::completed: return QStringLiteral("check_circle_outline");
        case S::inProgress: return QString();
        case S::scheduled: return QStringLiteral("schedule");
        case S::notStarted: return QStringLiteral("radio_button_unchecked");
        }
        return {};
    case ShowsSpinnerRole:
        return status == S::inProgress;
    case HasLectureRole:
        return task->lecture.has_value();
    case LectureTitleRole:
        return task->lecture && task->lecture->title ? bulkPageText(*task->lecture->title) : texts->untitled();
    case LectureFirstLineRole:
        return task->lecture && task->lecture->body ? bulkPageText(*task->lecture->body).section(QLatin1Char('\n'), 0, 0) : QString();
    case CanChangeRole:
        return !task->isRunning();
    }
    return {};
}

QHash<int, QByteArray> BulkLectureAiCreationPageViewModel::roleNames() const
{
    return {{TitleRole, "title"},
            {DescriptionRole, "description"},
            {StatusTextRole, "statusText"},
            {StatusColorRole, "statusColor"},
            {StatusIconRole, "statusIcon"},
            {ShowsSpinnerRole, "showsSpinner"},
            {HasLectureRole, "hasLecture"},
            {LectureTitleRole, "lectureTitle"},
            {LectureFirstLineRole, "lectureFirstLine"},
            {CanChangeRole, "canChange"}};
}

QVariantMap BulkLectureAiCreationPageViewModel::texts() const
{
    auto *t = Texts::instance().knowledge()->bulk();
    return {{QStringLiteral("title"), t->title()},
            {QStringLiteral("emptyText"), t->emptyText()},
            {QStringLiteral("addNewTask"), t->addNewTask()},
            {QStringLiteral("addTask"), t->addTask()},
            {QStringLiteral("editTask"), t->editTask()},
            {QStringLiteral("deleteTask"), t->deleteTask()},
            {QStringLiteral("delete"), t->deleteButton()},
            {QStringLiteral("clear"), t->clear()},
            {QStringLiteral("modifyTask"), t->modifyTask()},
            {QStringLiteral("createTask"), t->createTask()},
            {QStringLiteral("lectureTitle"), t->lectureTitle()},
            {QStringLiteral("titleHint"), t->titleHint()},
            {QStringLiteral("contentDescription"), t->contentDescription()},
            {QStringLiteral("descriptionHint"), t->descriptionHint()},
            {QStringLiteral("tip"), t->tip()},
            {QStringLiteral("saveTask"), t->saveTask()},
            {QStringLiteral("cancel"), Texts::instance().app()->general()->cancel()},
            {QStringLiteral("aiOff"), Texts::instance().knowledge()->aiNotConfigured()}};
}

bool BulkLectureAiCreationPageViewModel::hasTasks() const
{
    return !m_state.tasks().empty();
}

QString BulkLectureAiCreationPageViewModel::countText() const
{
    const size_t count = m_state.tasks().size();
    return QString::number(count) + (count == 1 ? QStringLiteral(" Task") : QStringLiteral(" Tasks"));
}

QString BulkLectureAiCreationPageViewModel::completedText() const
{
    const int completed = m_state.completedCount();
    return completed > 0 ? QString::number(completed) + QStringLiteral(" completed") : QString();
}

bool BulkLectureAiCreationPageViewModel::showsProgress() const
{
    const int completed = m_state.completedCount();
    return completed > 0 && size_t(completed) < m_state.tasks().size();
}

double BulkLectureAiCreationPageViewModel::progress() const
{
    return m_state.tasks().empty() ? 0.0 : double(m_state.completedCount()) / double(m_state.tasks().size());
}

bool BulkLectureAiCreationPageViewModel::isInProgress() const
{
    return m_state.isInProgress();
}

QString BulkLectureAiCreationPageViewModel::runText() const
{
    auto *t = Texts::instance().knowledge()->bulk();
    return isInProgress() ? t->processing() : t->runAll();
}

bool BulkLectureAiCreationPageViewModel::aiEnabled() const
{
    return m_services.aiConfigured && m_services.aiConfigured();
}

void BulkLectureAiCreationPageViewModel::runAll()
{
    if (isInProgress() || !aiEnabled())
        return;
    leaveRunning(this, m_state.startTasks(), "Running the lecture tasks");
}

bool BulkLectureAiCreationPageViewModel::saveTask(const QString &title, const QString &description, int editIndex)
{
    auto *t = Texts::instance().knowledge()->bulk();
    const auto refuse = [this](const QString &message) {
        if (m_services.snackbars)
            m_services.snackbars->showMessage(message);
        return false;
    };
    if (title.trimmed().isEmpty())
        return refuse(t->titleRequired());
    if (description.trimmed().isEmpty())
        return refuse(t->descriptionRequired());
    BulkLectureCreation task;
    task.title = title.trimmed().toStdString();
    task.description = description.trimmed().toStdString();
    if (const BulkLectureCreation *edited = editIndex >= 0 ? taskAt(editIndex) : nullptr) {
        task.isScheduled = edited->isScheduled;
        task.isInProgress = edited->isInProgress;
        task.isCompleted = edited->isCompleted;
        task.hasFailed = edited->hasFailed;
        task.errorMessage = edited->errorMessage;
        m_state.updateTask(editIndex, std::move(task));
    } else {
        m_state.addTask(std::move(task));
    }
    return true;
}

QString BulkLectureAiCreationPageViewModel::taskTitle(int row) const
{
    const BulkLectureCreation *task = taskAt(row);
    return task ? bulkPageText(task->title) : QString();
}

QString BulkLectureAiCreationPageViewModel::taskDescription(int row) const
{
    const BulkLectureCreation *task = taskAt(row);
    return task ? bulkPageText(task->description) : QString();
}

void BulkLectureAiCreationPageViewModel::deleteTask(int row)
{
    const BulkLectureCreation *task = taskAt(row);
    if (!task || task->isRunning() || !m_services.dialogs)
        return;
    auto *t = Texts::instance().knowledge()->bulk();
    const std::string id = task->id;
    whenDone(
        this,
        m_services.dialogs->showConfirmDialog(t->deleteTaskText(), t->deleteTask(),
                                              {DialogButton{t->keep(), DialogButtonStyle::Plain, false},
                                               DialogButton{t->deleteButton(), DialogButtonStyle::FilledDestructive, true}}),
        [this, id](const std::optional<bool> &yes) {
            if (yes.value_or(false))
                m_state.removeTask(id);
        },
        [](const std::exception &) {});
}

void BulkLectureAiCreationPageViewModel::deleteLecture(int row)
{
    const BulkLectureCreation *task = taskAt(row);
    if (!task || !task->lecture || task->isRunning() || !m_services.dialogs)
        return;
    auto *t = Texts::instance().knowledge()->bulk();
    const std::string id = task->id;
    const Tutor lecture = *task->lecture;
    whenDone(
        this,
        m_services.dialogs->showConfirmDialog(t->deleteLectureText(), t->deleteLecture(),
                                              {DialogButton{Texts::instance().app()->general()->cancel(), DialogButtonStyle::Plain, false},
                                               DialogButton{t->deleteButton(), DialogButtonStyle::FilledDestructive, true}}),
        [this, id, lecture](const std::optional<bool> &yes) {
            if (!yes.value_or(false))
                return;
            // A lecture that could not be deleted keeps its task.
            whenDone(this, m_services.deleteLecture(lecture), [this, id] { m_state.removeTask(id); },
                     [this](const std::exception &) {
                         if (m_services.dialogs)
                             (void)m_services.dialogs->showErrorDialog(QString());
                     });
        },
        [](const std::exception &) {});
}

void BulkLectureAiCreationPageViewModel::clearTask(int row)
{
    if (const BulkLectureCreation *task = taskAt(row))
        m_state.removeTask(task->id);
}

void BulkLectureAiCreationPageViewModel::openLecture(int row)
{
    const BulkLectureCreation *task = taskAt(row);
    if (!task || !task->lecture || !m_services.openLectureEditor)
        return;
    const Tutor lecture = *task->lecture;
    whenDone(this, m_services.openLectureEditor(std::make_shared<const Tutor>(lecture), lecture.id.value_or("new")),
             [this] { m_state.notifyChanged(); }, [](const std::exception &) {});
}

} // namespace movara::knowledge
