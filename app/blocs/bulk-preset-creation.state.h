#pragma once

#include "models/json.h"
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

class ExercisePreset;
class FileAttachment;

/// One AI creation task of the bulk preset page: what the coach asked for and how its last run went.
struct BulkPresetCreation : BulkTaskProgress {
    /// Stays with the task through edits, so that a run updates the task it started with.
    std::string id;
    std::string name;
    std::string description;
    /// The run uploads it and fills its addresses in place; the created preset takes it over.
    std::shared_ptr<FileAttachment> attachment;
    std::vector<std::string> progressions;
    /// The server's code of the last failure ("failed-precondition" without a language model); none for
    /// a failure of another kind.
    std::optional<std::string> errorCode;
    std::shared_ptr<const ExercisePreset> createdPreset;
    /// The preset the server made, kept when it could not be fetched, so that a retry only fetches it.
    std::optional<std::string> createdPresetId;
};

/// The process-wide holder of the bulk AI preset tasks: runs the pending ones five at a time, each through
/// the server's preset function, and adds every created preset to the preset cache. It outlives the page,
/// so a run goes on while the page is closed; an account change clears it.
class BulkPresetCreationState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The bulk preset creation holder is the application's")
public:
    struct Services {
        /// The server function: {"task", "organizationId"} in, the answer map out.
        std::function<QFuture<Json>(const Json &request)> createPresetWithAI;
        /// One preset read directly, not through the throttled cache; none when it is not there.
        std::function<QFuture<std::shared_ptr<const ExercisePreset>>(const std::string &id)> fetchPreset;
        /// Uploads the file and fills the attachment's addresses.
        std::function<QFuture<void>(std::shared_ptr<FileAttachment> attachment)> uploadAttachment;
        std::function<std::optional<std::string>()> organizationId;
        /// Caches a preset the server stored.
        std::function<void(const ExercisePreset &preset)> addPresetLocally;
    };

    static constexpr int kBatchSize = 5;

    explicit BulkPresetCreationState(Services services, QObject *parent = nullptr);
    ~BulkPresetCreationState() override;

    const std::vector<BulkPresetCreation> &tasks() const { return m_tasks; }
    /// The task with the id; none when it was removed.
    const BulkPresetCreation *task(const std::string &id) const;
    int indexOf(const std::string &id) const;
    /// Whether any task is scheduled or in progress.
    bool isInProgress() const;
    int completedCount() const;

    /// Appends the task (under a new id when it has none); notifies.
    void addTask(BulkPresetCreation task);
    /// Replaces the task at the index, which keeps its id; notifies. Ignored outside the list and while
    /// that task is scheduled or in progress.
    void updateTask(int index, BulkPresetCreation task);
    /// Removes the task with the id; notifies. Ignored while it is scheduled or in progress.
    void removeTask(const std::string &id);
    /// Forgets every task; runs still finishing then change nothing. For the next account.
    void clear();

    /// Runs every task that is neither scheduled, in progress nor completed (failed ones again), in batches
    /// of five; settles when the last batch has finished. Never fails.
    QFuture<void> startTasks();
    /// Runs one task; fails when the task fails.
    QFuture<void> startTask(const std::string &id);

Q_SIGNALS:
    void changed();

private:
    QFuture<void> runBatches(std::vector<std::string> ids, size_t from);
    QFuture<void> fetchCreated(const std::string &id, const std::string &presetId, uint64_t generation);
    /// The task with the id in this generation of the list; none when it was removed or the list cleared.
    BulkPresetCreation *live(const std::string &id, uint64_t generation);

    Services m_services;
    std::vector<BulkPresetCreation> m_tasks;
    uint64_t m_generation = 0;
    uint64_t m_nextId = 0;
};

} // namespace movara
