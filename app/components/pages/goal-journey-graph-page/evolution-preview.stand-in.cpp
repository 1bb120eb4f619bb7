#include "components/pages/goal-journey-graph-page/evolution-preview.stand-in.h"

#include "models/services/model-services.h"
#include "utils/when-done.h"

namespace movara {

EvolutionPreviewStandInViewModel::EvolutionPreviewStandInViewModel(const ExerciseEvolutionNew *evolution, bool reverse,
                                                                   ApplyEvolution execute, QObject *parent)
    : QObject(parent), m_reverse(reverse), m_execute(std::move(execute))
{
    if (!evolution)
        return;
    m_evolutionId = evolution->id.value_or("");
    QStringList lines;
    for (const auto &action : evolution->actions.value_or(std::vector<ExerciseEvolutionActionNew>{})) {
        if (action.add)
            lines.append(QStringLiteral("+ ") + QString::fromStdString(action.add->localizedName()));
        if (action.removeId)
            lines.append(QString(QChar(0x2212)) + QLatin1Char(' ') +
                         QString::fromStdString(action.removed ? action.removed->localizedName() : *action.removeId));
    }
    m_summary = lines.join(QLatin1Char('\n'));
}

QString EvolutionPreviewStandInViewModel::pageName() const
{
    return QStringLiteral("ExerciseEvolutionPreviewPage (the routine page's last views: evolution previews)");
}

QString EvolutionPreviewStandInViewModel::actionText() const
{
    return QString::fromStdString(services::text(m_reverse ? "program.evolutionTreeGraph.reverseExercisePreview"
                                                           : "program.evolutionTreeGraph.unlockExercisePreview"));
}

void EvolutionPreviewStandInViewModel::execute()
{
    if (!m_execute || m_busy)
        return;
    m_busy = true;
    emit busyChanged();
    whenDone(
        this, failedOnThrow([this] { return m_execute(m_evolutionId, m_reverse); }),
        [this](bool) {
            m_busy = false;
            emit busyChanged();
            emit closed();
        },
        [this](const std::exception &error) {
            log().warning(std::string("executing the evolution failed: ") + error.what());
            m_busy = false;
            emit busyChanged();
        });
}

void EvolutionPreviewStandInViewModel::back()
{
    emit closed();
}

} // namespace movara
