#include "blocs/bulk-preset-creation.state.h"

#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "embedding/standard-method-codec.h"
#include "models/file-attachment.model.h"
#include "utils/run-in-groups.h"
#include "utils/then-for.h"
#include "utils/when-done.h"

#include <stdexcept>

namespace movara {

namespace {

/// A failure the run itself finds in the server's answer; the task shows it as the exception it is.
class TaskAnswerFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string failureText(const std::exception &e)
{
    if (dynamic_cast<const TaskAnswerFailure *>(&e))
        return std::string("Exception: ") + e.what();
    return e.what();
}

// The request leaves out what the task does not have, rather than sending empty values.
void putIfSet(Json &map, const char *key, const std::optional<std::string> &text)
{
    if (text)
        map[key] = *text;
}

} // namespace

BulkPresetCreationState::BulkPresetCreationState(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services))
{
}

BulkPresetCreationState::~BulkPresetCreationState() = default;

const BulkPresetCreation *BulkPresetCreationState::task(const std::string &id) const
{
    const int index = indexOf(id);
    return index < 0 ? nullptr : &m_tasks[size_t(index)];
}

int BulkPresetCreationState::indexOf(const std::string &id) const
{
    for (size_t i = 0; i < m_tasks.size(); ++i)
        if (m_tasks[i].id == id)
            return int(i);
    return -1;
}

bool BulkPresetCreationState::isInProgress() const
{
    return anyBulkTaskRunning(m_tasks);
}

int BulkPresetCreationState::completedCount() const
{
    return completedBulkTasks(m_tasks);
}

BulkPresetCreation *BulkPresetCreationState::live(const std::string &id, uint64_t generation)
{
    if (generation != m_generation)
        return nullptr;
    const int index = indexOf(id);
    return index < 0 ? nullptr : &m_tasks[size_t(index)];
}

void BulkPresetCreationState::addTask(BulkPresetCreation task)
{
    if (task.id.empty() || indexOf(task.id) >= 0)
        task.id = "task-" + std::to_string(++m_nextId);
    m_tasks.push_back(std::move(task));
    Q_EMIT changed();
}

void BulkPresetCreationState::updateTask(int index, BulkPresetCreation task)
{
    if (index < 0 || size_t(index) >= m_tasks.size() || m_tasks[size_t(index)].isRunning())
        return;
    task.id = m_tasks[size_t(index)].id;
    m_tasks[size_t(index)] = std::move(task);
    Q_EMIT changed();
}

void BulkPresetCreationState::removeTask(const std::string &id)
{
    const int index = indexOf(id);
    if (index < 0 || m_tasks[size_t(index)].isRunning())
        return;
    m_tasks.erase(m_tasks.begin() + index);
    Q_EMIT changed();
}

void BulkPresetCreationState::clear()
{
    ++m_generation;
    if (m_tasks.empty())
        return;
    m_tasks.clear();
    Q_EMIT changed();
}

QFuture<void> BulkPresetCreationState::startTasks()
{
    std::vector<std::string> pending;
    for (BulkPresetCreation &task : m_tasks)
        if (task.isPending()) {
            task.isScheduled = true;
            pending.push_back(task.id);
        }
    if (pending.empty())
        return QtFuture::makeReadyFuture();
    Q_EMIT changed();
    return runBatches(std::move(pending), 0);
}

QFuture<void> BulkPresetCreationState::runBatches(std::vector<std::string> ids, size_t from)
{
    const uint64_t generation = m_generation;
    const auto held = std::make_shared<std::vector<std::string>>(std::move(ids));
    return runInGroups(
        this, held->size(), kBatchSize, [this, held](size_t index) { return startTask((*held)[index]); },
        [this, held, generation](size_t index, const std::exception &e) {
            if (BulkPresetCreation *task = live((*held)[index], generation)) {
                task->markFailed(failureText(e));
                const auto *refusal = dynamic_cast<const embedding::PlatformException *>(&e);
                task->errorCode = refusal ? std::optional<std::string>(refusal->code()) : std::nullopt;
                Q_EMIT changed();
            }
        },
        from);
}

QFuture<void> BulkPresetCreationState::startTask(const std::string &id)
{
    const uint64_t generation = m_generation;
    BulkPresetCreation *task = live(id, generation);
    if (!task)
        return QtFuture::makeReadyFuture();
    task->markStarted();
    task->errorCode.reset();
    Q_EMIT changed();

    // The server already made this task's preset on an earlier run: only its fetch is retried.
    if (task->createdPresetId)
        return fetchCreated(id, *task->createdPresetId, generation);

    const std::shared_ptr<FileAttachment> attachment = task->attachment;
    Json request{{"task", {{"name", task->name}, {"description", task->description}, {"progressions", task->progressions}}}};
    putIfSet(request, "organizationId", m_services.organizationId ? m_services.organizationId() : std::nullopt);
    QFuture<void> uploaded = attachment ? failedOnThrow([&] { return m_services.uploadAttachment(attachment); })
                                        : QtFuture::makeReadyFuture();
    QFuture<Json> answered = chainFor<Json>(this, uploaded, [this, attachment, request]() mutable {
        if (attachment) {
            Json &task = request["task"];
            putIfSet(task, "attachmentUrl", attachment->fileUrl);
            putIfSet(task, "attachmentType", attachment->fileType);
            putIfSet(task, "thumbnailUrl", attachment->thumbnailUrl);
        }
        return m_services.createPresetWithAI(request);
    });
    return chainFor<void>(this, answered, [this, id, generation](const Json &answer) {
        const Json success = answer.is_object() ? answer.value("success", Json()) : Json();
        if (success != true) {
            const Json error = answer.is_object() ? answer.value("error", Json()) : Json();
            throw TaskAnswerFailure(error.is_string() ? error.get<std::string>() : "Failed to create preset");
        }
        const Json presetId = answer.value("presetId", Json());
        if (!presetId.is_string() || presetId.get<std::string>().empty())
            throw TaskAnswerFailure("Failed to create preset");
        if (BulkPresetCreation *task = live(id, generation))
            task->createdPresetId = presetId.get<std::string>();
        return fetchCreated(id, presetId.get<std::string>(), generation);
    });
}

QFuture<void> BulkPresetCreationState::fetchCreated(const std::string &id, const std::string &presetId, uint64_t generation)
{
    auto fetched = failedOnThrow([&] { return m_services.fetchPreset(presetId); });
    return thenFor<void>(this, fetched, [this, id, generation](std::shared_ptr<const ExercisePreset> preset) {
        if (!preset)
            throw TaskAnswerFailure("Failed to fetch created preset");
        // After an account change the run leaves everything as the new account found it.
        if (generation != m_generation)
            return;
        BulkPresetCreation *task = live(id, generation);
        auto created = std::make_shared<ExercisePreset>(*preset);
        if (task && task->attachment)
            created->attachment = *task->attachment;
        // A task deleted during its run still brings its preset into the library.
        if (m_services.addPresetLocally)
            m_services.addPresetLocally(*created);
        if (!task)
            return;
        task->createdPreset = created;
        task->markCompleted();
        Q_EMIT changed();
    });
}

} // namespace movara
