#pragma once

#include "components/pages/statistics-page/exercise-recording-grid.view-model.h"
#include "components/pages/statistics-page/statistics-page.view-model.h"
#include "models/user.model.h"

#include <memory>
#include <optional>
#include <string>

namespace movara {

class RootContext;

/// The statistics views over the root: the signed-in user's statistics tab, and a coach's view of one
/// client's statistics on the client page, whose set videos are submitted for the client.
class StatisticsPages {
public:
    explicit StatisticsPages(RootContext &root);

    /// The statistics of the state's user: the signed-in user's without a client, else the client's.
    statistics::StatisticsPageViewModel *makePage(std::shared_ptr<statistics::ExerciseEntriesState> state,
                                                  std::optional<User> client, QObject *parent = nullptr);
    /// The grid of recorded sets: a set opens its set page.
    statistics::ExerciseRecordingGridViewModel::Services recordingGrid();
    /// The statistics page of one exercise of a user (the signed-in user when none).
    void openStatistics(const std::string &presetId, std::shared_ptr<const ExercisePreset> preset,
                        const std::optional<std::string> &uid);

private:
    void installTimeline(statistics::UnifiedActivityTimelineViewModel::Services &s);

    RootContext &m_root;
};

} // namespace movara
