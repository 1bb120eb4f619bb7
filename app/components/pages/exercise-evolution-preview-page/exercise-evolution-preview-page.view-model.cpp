#include "components/pages/exercise-evolution-preview-page/exercise-evolution-preview-page.view-model.h"

#include "utils/logging.h"
#include "utils/when-done.h"

namespace movara {

ExerciseEvolutionPreviewPageViewModel::ExerciseEvolutionPreviewPageViewModel(Scheme scheme, Services services,
                                                                             QObject *parent)
    : QObject(parent), m_scheme(std::move(scheme)), m_services(std::move(services))
{
    refresh();
}

void ExerciseEvolutionPreviewPageViewModel::refresh()
{
    m_look = m_scheme.look ? m_scheme.look(m_expandedRow) : EvolutionPreviewLook{};
    emit lookChanged();
}

void ExerciseEvolutionPreviewPageViewModel::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

void ExerciseEvolutionPreviewPageViewModel::skip()
{
    if (m_busy)
        return;
    if (const SchedulePtr schedule = m_scheme.schedule ? m_scheme.schedule() : nullptr) {
        ignoreEvolution(*schedule, m_scheme.evolutionId);
        if (m_services.updateScheduleStatus)
            m_services.updateScheduleStatus(schedule);
    }
    emit closed();
}

void ExerciseEvolutionPreviewPageViewModel::execute()
{
    if (m_busy || !m_scheme.execute)
        return;
    if (m_scheme.closesBeforeExecuting) {
        // The applying page reports its own failures; this page is gone by then.
        const auto execute = m_scheme.execute;
        emit closed();
        execute();
        return;
    }
    setBusy(true);
    whenDone(
        this, failedOnThrow([this] { return m_scheme.execute(); }),
        [this](bool applied) {
            setBusy(false);
            if (applied)
                emit closed();
        },
        [this](const std::exception &error) {
            log().warning(std::string("applying the evolution failed: ") + error.what());
            setBusy(false);
        });
}

void ExerciseEvolutionPreviewPageViewModel::setRowPage(QObject *page)
{
    if (page == m_rowPage)
        return;
    delete m_rowPage.data();
    m_rowPage = page;
    if (page)
        page->setParent(this);
    emit rowPageChanged();
}

void ExerciseEvolutionPreviewPageViewModel::close()
{
    emit closed();
}

void ExerciseEvolutionPreviewPageViewModel::selectExercise(int row, const QVariant &isCollapsed)
{
    const std::optional<bool> collapsed = isCollapsed.isValid() && !isCollapsed.isNull()
                                              ? std::optional(isCollapsed.toBool())
                                              : std::nullopt;
    const std::optional<int> expanded = selectEvolutionPreviewRow(m_expandedRow, row, collapsed);
    if (expanded == m_expandedRow)
        return;
    m_expandedRow = expanded;
    refresh();
}

} // namespace movara
