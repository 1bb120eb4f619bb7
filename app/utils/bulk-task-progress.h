#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// Where one task of a bulk AI creation stands. The task records of every bulk creation carry it, and
/// their holders move it through scheduled → in progress → completed or failed.
struct BulkTaskProgress {
    enum class Status { failed, completed, inProgress, scheduled, notStarted };

    bool isScheduled = false;
    bool isInProgress = false;
    bool isCompleted = false;
    bool hasFailed = false;
    std::optional<std::string> errorMessage;

    /// The first of failed, completed, in progress, scheduled that holds; not started otherwise.
    Status status() const
    {
        if (hasFailed)
            return Status::failed;
        if (isCompleted)
            return Status::completed;
        if (isInProgress)
            return Status::inProgress;
        if (isScheduled)
            return Status::scheduled;
        return Status::notStarted;
    }
    /// Waiting for or in its run: neither edited nor removed then.
    bool isRunning() const { return isScheduled || isInProgress; }
    /// Neither running nor done: the next run takes it.
    bool isPending() const { return !isScheduled && !isInProgress && !isCompleted; }

    /// Its run begins: whatever an earlier run left is forgotten.
    void markStarted()
    {
        isScheduled = false;
        isInProgress = true;
        isCompleted = false;
        hasFailed = false;
        errorMessage.reset();
    }
    void markFailed(std::string message)
    {
        isScheduled = false;
        isInProgress = false;
        hasFailed = true;
        errorMessage = std::move(message);
    }
    void markCompleted()
    {
        isScheduled = false;
        isInProgress = false;
        isCompleted = true;
    }
};

template <typename Task> bool anyBulkTaskRunning(const std::vector<Task> &tasks)
{
    return std::any_of(tasks.begin(), tasks.end(), [](const Task &t) { return t.isRunning(); });
}

template <typename Task> int completedBulkTasks(const std::vector<Task> &tasks)
{
    return int(std::count_if(tasks.begin(), tasks.end(), [](const Task &t) { return t.isCompleted; }));
}

} // namespace movara
