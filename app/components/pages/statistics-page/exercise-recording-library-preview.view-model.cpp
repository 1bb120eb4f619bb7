#include "components/pages/statistics-page/exercise-recording-library-preview.view-model.h"

#include "components/pages/statistics-page/exercise-entries.state.h"
#include "i18n/locale-settings.h"
#include "i18n/translations.generated.h"

namespace movara::statistics {

ExerciseRecordingLibraryPreviewViewModel::ExerciseRecordingLibraryPreviewViewModel(
    std::shared_ptr<ExerciseEntriesState> state, Services services, QObject *parent)
    : QObject(parent), m_state(state), m_services(std::move(services)),
      m_grid(new ExerciseRecordingGridViewModel(std::move(state), true, m_services.grid, this))
{
    // The texts are read anew in the language just chosen.
    connect(&LocaleSettings::instance(), &LocaleSettings::currentTreeChanged, this, &ExerciseRecordingLibraryPreviewViewModel::changed);
    connect(m_state.get(), &ExerciseEntriesState::changed, this, &ExerciseRecordingLibraryPreviewViewModel::changed);
}

int ExerciseRecordingLibraryPreviewViewModel::videoCount() const
{
    return int(m_state->videoEntries().size());
}

QString ExerciseRecordingLibraryPreviewViewModel::title() const
{
    return Texts::instance().app()->profilePage()->exerciseRecordingLibrary();
}

QString ExerciseRecordingLibraryPreviewViewModel::addText() const
{
    return Texts::instance().app()->general()->add();
}

QString ExerciseRecordingLibraryPreviewViewModel::addVideoSubmissionText() const
{
    return Texts::instance().app()->exerciseRecordingLibraryPage()->addVideoSubmission();
}

QString ExerciseRecordingLibraryPreviewViewModel::viewText() const
{
    return Texts::instance().app()->general()->view();
}

void ExerciseRecordingLibraryPreviewViewModel::addSubmission()
{
    if (m_services.startSubmission)
        m_services.startSubmission();
}

void ExerciseRecordingLibraryPreviewViewModel::openLibrary()
{
    if (m_services.openLibrary)
        m_services.openLibrary();
}

} // namespace movara::statistics
