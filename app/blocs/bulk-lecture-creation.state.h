#pragma once

#include "models/json.h"
#include "models/tutor.model.h"
#include "utils/bulk-task-progress.h"

#include <QFuture>
#include <QObject>
#include <qqmlintegration.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// One AI lecture task: the title and description the coach gave, and how its last run went.
struct BulkLectureCreation : BulkTaskProgress {
    /// Stays with the task through edits, so that a run updates the task it started with.
    std::string id;
    std::string title;
    std::string description;
    std::optional<Tutor> lecture;
};

/// The process-wide holder of the AI lecture tasks: runs the pending ones three at a time through the
/// server's lecture function and reads each created lecture back. It outlives the page; an account change
/// clears it.
class BulkLectureCreationState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The bulk lecture creation holder is the application's")
public:
    struct Services {
        /// The server function: {"task": {"title", "description"}, "organizationId"} in, the answer map out.
        std::function<QFuture<Json>(const Json &request)> createLectureWithAI;
        std::function<QFuture<std::optional<Tutor>>(const std::string &id)> fetchLecture;
        std::function<std::optional<std::string>()> organizationId;
    };

    static constexpr int kBatchSize = 3;

    explicit BulkLectureCreationState(Services services, QObject *parent = nullptr);
    ~BulkLectureCreationState() override;

    const std::vector<BulkLectureCreation> &tasks() const { return m_tasks; }
    bool isInProgress() const;
    int completedCount() const;

    /// Appends the task under a new id; notifies.
    void addTask(BulkLectureCreation task);
    /// Replaces the task at the index, keeping its id; notifies. Ignored outside the list and while that
    /// task is scheduled or in progress.
    void updateTask(int index, BulkLectureCreation task);
    /// Ignored while the task is scheduled or in progress.
    void removeTask(const std::string &id);
    /// Forgets every task; runs still finishing then change nothing. For the next account.
    void clear();
    /// Tells the cards to redraw (a created lecture was edited).
    void notifyChanged() { Q_EMIT changed(); }

    /// Runs every pending task (failed ones again) in batches of three; settles when the last batch has
    /// finished. Never fails.
    QFuture<void> startTasks();

Q_SIGNALS:
    void changed();

private:
    /// Failures end their task only.
    QFuture<void> runBatches(std::vector<std::string> ids);
    QFuture<void> run(const std::string &id);
    BulkLectureCreation *live(const std::string &id, uint64_t generation);

    Services m_services;
    std::vector<BulkLectureCreation> m_tasks;
    uint64_t m_generation = 0;
    uint64_t m_nextId = 0;
};

} // namespace movara
