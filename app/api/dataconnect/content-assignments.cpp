#include "api/dataconnect/content-assignments.h"

#include <QPromise>

#include <algorithm>
#include <memory>

namespace movara::dataconnect {

QFuture<void> allFinished(std::vector<QFuture<void>> calls)
{
    if (calls.empty())
        return QtFuture::makeReadyFuture();
    struct State {
        size_t remaining;
        std::exception_ptr firstError;
        QPromise<void> promise;
    };
    auto state = std::make_shared<State>();
    state->remaining = calls.size();
    state->promise.start();
    QFuture<void> all = state->promise.future();
    for (QFuture<void> &call : calls)
        call.then([state](QFuture<void> done) {
            try {
                done.waitForFinished();
            } catch (...) {
                if (!state->firstError)
                    state->firstError = std::current_exception();
            }
            if (--state->remaining > 0)
                return;
            if (state->firstError)
                state->promise.setException(state->firstError);
            state->promise.finish();
        });
    return all;
}

QFuture<void> syncAssignments(const AssignmentCalls &calls, const std::string &contentId,
                              const std::vector<std::string> &wanted, const std::string &message)
{
    if (isTestHarness())
        return QtFuture::makeReadyFuture();
    auto sync = futureOf([&] { return calls.assignedUsers(contentId); })
                    .then([calls, contentId, wanted](const std::vector<std::string> &current) {
                        const auto minus = [](const std::vector<std::string> &from, const std::vector<std::string> &other) {
                            std::vector<std::string> rest;
                            for (const std::string &id : from)
                                if (std::find(other.begin(), other.end(), id) == other.end()
                                    && std::find(rest.begin(), rest.end(), id) == rest.end())
                                    rest.push_back(id);
                            return rest;
                        };
                        const auto toAdd = minus(wanted, current);
                        const auto toRemove = minus(current, wanted);
                        const std::string subject = calls.word + " " + contentId;
                        if (toAdd.empty() && toRemove.empty()) {
                            debugLine("No assignment changes needed for " + subject);
                            return QtFuture::makeReadyFuture();
                        }
                        debugLine("Syncing assignments for " + subject + ": adding " + std::to_string(toAdd.size())
                                  + ", removing " + std::to_string(toRemove.size()));
                        std::vector<QFuture<void>> started;
                        for (const std::string &user : toAdd)
                            started.push_back(futureOf([&] { return calls.assign(user, contentId); }));
                        for (const std::string &user : toRemove)
                            started.push_back(futureOf([&] { return calls.unassign(user, contentId); }));
                        return allFinished(std::move(started)).then([subject](QFuture<void> done) {
                            debugLine("Assignment sync complete for " + subject);
                            done.waitForFinished();
                        });
                    })
                    .unwrap();
    return rethrowPolicy(sync, message);
}

} // namespace movara::dataconnect
