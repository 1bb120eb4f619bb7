#pragma once

#include "blocs/config-document.cache.h"
#include "models/workout-categories-config.model.h"
#include "utils/static-instance.h"

namespace movara {

/// The curated workout categories ("Configs/workout-categories") that the routine list shows as tiles:
/// loaded on the first fetch and kept for the process; never reset with the account.
class WorkoutCategoriesState {
public:
    using Instance = StaticInstance<WorkoutCategoriesState>;
    using Read = ConfigDocumentCache<WorkoutCategoriesConfig>::Read;

    /// Without a read, the live document.
    explicit WorkoutCategoriesState(Read read = {});

    static WorkoutCategoriesState &instance();

    /// The cached configuration, the load in flight, or a new load; none when the document is missing or
    /// unreadable.
    QFuture<std::optional<WorkoutCategoriesConfig>> fetch() { return m_cache.fetch(); }
    const std::optional<WorkoutCategoriesConfig> &config() const { return m_cache.config(); }
    bool isFetching() const { return m_cache.isFetching(); }

private:
    ConfigDocumentCache<WorkoutCategoriesConfig> m_cache;
};

} // namespace movara
