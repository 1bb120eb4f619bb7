#include "components/pages/statistics-page/exercise-recording-library-page.view-model.h"

#include "components/pages/statistics-page/exercise-entries.state.h"
#include "i18n/translations.generated.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <algorithm>

namespace movara::statistics {

ExerciseRecordingLibraryPageViewModel::ExerciseRecordingLibraryPageViewModel(
    std::shared_ptr<ExerciseEntriesState> state, ExerciseRecordingGridViewModel::Services grid,
    std::function<bool()> isSignedIn, QObject *parent)
    : QObject(parent), m_state(state), m_isSignedIn(std::move(isSignedIn)),
      m_grid(new ExerciseRecordingGridViewModel(std::move(state), false, std::move(grid), this))
{
}

QString ExerciseRecordingLibraryPageViewModel::title() const
{
    return Texts::instance().app()->profilePage()->exerciseRecordingLibrary();
}

void ExerciseRecordingLibraryPageViewModel::onScrolled(double maxExtent, double offset)
{
    const double remaining = std::max(0.0, maxExtent - offset);
    if (remaining >= kRecordingPagingDistance || m_isLoading || !m_error.isEmpty())
        return;
    fetchNextPage();
}

void ExerciseRecordingLibraryPageViewModel::retry()
{
    m_error.clear();
    fetchNextPage();
}

void ExerciseRecordingLibraryPageViewModel::fetchNextPage()
{
    if (m_isLoading || m_reachedEnd || !m_isSignedIn || !m_isSignedIn())
        return;
    m_isLoading = true;
    m_grid->setLoading(true);
    emit changed();
    const auto settle = [this](bool ok) {
        m_isLoading = false;
        m_grid->setLoading(false);
        if (ok)
            m_error.clear();
        emit changed();
    };
    whenDone(this, m_state->fetchExerciseEntriesWithVideos(),
             [this, settle](bool reachedEnd) {
                 m_reachedEnd = reachedEnd;
                 settle(true);
             },
             [this, settle](const std::exception &error) {
                 // Loading ends on every path: a failed page leaves the way to try again.
                 log().warning(std::string("Loading recorded sets failed: ") + error.what());
                 m_error = QString::fromUtf8(error.what());
                 settle(false);
             });
}

} // namespace movara::statistics
