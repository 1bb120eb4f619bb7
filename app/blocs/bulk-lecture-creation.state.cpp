#include "blocs/bulk-lecture-creation.state.h"

#include "i18n/translations.generated.h"
#include "utils/run-in-groups.h"
#include "utils/then-for.h"
#include "utils/when-done.h"

#include <algorithm>
#include <stdexcept>

namespace movara {

BulkLectureCreationState::BulkLectureCreationState(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services))
{
}

BulkLectureCreationState::~BulkLectureCreationState() = default;

bool BulkLectureCreationState::isInProgress() const
{
    return anyBulkTaskRunning(m_tasks);
}

int BulkLectureCreationState::completedCount() const
{
    return completedBulkTasks(m_tasks);
}

BulkLectureCreation *BulkLectureCreationState::live(const std::string &id, uint64_t generation)
{
    if (generation != m_generation)
        return nullptr;
    auto it = std::find_if(m_tasks.begin(), m_tasks.end(), [&](const BulkLectureCreation &t) { return t.id == id; });
    return it == m_tasks.end() ? nullptr : &*it;
}

void BulkLectureCreationState::addTask(BulkLectureCreation task)
{
    task.id = "lecture-task-" + std::to_string(++m_nextId);
    m_tasks.push_back(std::move(task));
    Q_EMIT changed();
}

void BulkLectureCreationState::updateTask(int index, BulkLectureCreation task)
{
    if (index < 0 || size_t(index) >= m_tasks.size() || m_tasks[size_t(index)].isRunning())
        return;
    task.id = m_tasks[size_t(index)].id;
    m_tasks[size_t(index)] = std::move(task);
    Q_EMIT changed();
}

void BulkLectureCreationState::removeTask(const std::string &id)
{
    auto it = std::find_if(m_tasks.begin(), m_tasks.end(), [&](const BulkLectureCreation &t) { return t.id == id; });
    if (it == m_tasks.end() || it->isRunning())
        return;
    m_tasks.erase(it);
    Q_EMIT changed();
}

void BulkLectureCreationState::clear()
{
    ++m_generation;
    if (m_tasks.empty())
        return;
    m_tasks.clear();
    Q_EMIT changed();
}

QFuture<void> BulkLectureCreationState::startTasks()
{
    std::vector<std::string> pending;
    for (BulkLectureCreation &task : m_tasks)
        if (task.isPending()) {
            task.isScheduled = true;
            pending.push_back(task.id);
        }
    if (pending.empty())
        return QtFuture::makeReadyFuture();
    Q_EMIT changed();
    return runBatches(std::move(pending));
}

QFuture<void> BulkLectureCreationState::runBatches(std::vector<std::string> ids)
{
    const uint64_t generation = m_generation;
    const auto held = std::make_shared<std::vector<std::string>>(std::move(ids));
    return runInGroups(
        this, held->size(), kBatchSize, [this, held](size_t index) { return run((*held)[index]); },
        [this, held, generation](size_t index, const std::exception &e) {
            if (BulkLectureCreation *task = live((*held)[index], generation)) {
                task->markFailed(e.what());
                Q_EMIT changed();
            }
        });
}

QFuture<void> BulkLectureCreationState::run(const std::string &id)
{
    const uint64_t generation = m_generation;
    BulkLectureCreation *task = live(id, generation);
    if (!task)
        return QtFuture::makeReadyFuture();
    task->markStarted();
    Q_EMIT changed();

    Json request{{"task", {{"title", task->title}, {"description", task->description}}}};
    const auto organization = m_services.organizationId ? m_services.organizationId() : std::nullopt;
    request["organizationId"] = organization ? Json(*organization) : Json();
    auto *texts = Texts::instance().knowledge()->bulk();
    const std::string createFailed = texts->createFailed().toStdString();
    const std::string fetchFailed = texts->fetchFailed().toStdString();
    QFuture<Json> answered = failedOnThrow([&] { return m_services.createLectureWithAI(request); });
    QFuture<std::optional<Tutor>> fetched = chainFor<std::optional<Tutor>>(this, answered, [this, createFailed](const Json &answer) {
        const Json success = answer.is_object() ? answer.value("success", Json()) : Json();
        const Json lectureId = answer.is_object() ? answer.value("lectureId", Json()) : Json();
        if (success != true || !lectureId.is_string()) {
            const Json error = answer.is_object() ? answer.value("error", Json()) : Json();
            throw std::runtime_error(error.is_string() && success != true ? error.get<std::string>() : createFailed);
        }
        return m_services.fetchLecture(lectureId.get<std::string>());
    });
    return thenFor<void>(this, fetched, [this, id, generation, fetchFailed](const std::optional<Tutor> &lecture) {
        if (!lecture)
            throw std::runtime_error(fetchFailed);
        BulkLectureCreation *task = live(id, generation);
        if (!task)
            return;
        task->lecture = *lecture;
        task->markCompleted();
        Q_EMIT changed();
    });
}

} // namespace movara
