#pragma once

// A configuration document ("Configs/...") whose reads the test answers one by one: the holders' loads
// without a back end, answered, missing (as with no network) or failed when the test says.

#include "blocs/config-document.cache.h"
#include "support/event-loop.h"

#include <QPromise>

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace movara::test_support {

struct ScriptedConfigDocument {
    std::vector<std::shared_ptr<QPromise<std::optional<Json>>>> reads;

    ConfigDocumentRead read()
    {
        return [this] {
            auto promise = std::make_shared<QPromise<std::optional<Json>>>();
            promise->start();
            reads.push_back(promise);
            return promise->future();
        };
    }
    /// None answers that there is no such document.
    void answer(size_t index, std::optional<Json> data)
    {
        reads.at(index)->addResult(std::move(data));
        reads.at(index)->finish();
        drainEvents();
    }
    void fail(size_t index)
    {
        reads.at(index)->setException(std::make_exception_ptr(std::runtime_error("offline")));
        reads.at(index)->finish();
        drainEvents();
    }
};

} // namespace movara::test_support
