#include "components/pages/personal-program-questionnaire-page/questions-components-v4/phase-selection/phase-selection.page.h"

#include <QVariantMap>

namespace movara {

namespace {

QString phaseText(const std::optional<std::string> &text)
{
    return QString::fromStdString(text.value_or(std::string()));
}

} // namespace

PhaseSelectionPageState::PhaseSelectionPageState(std::vector<AvailableSchedulePhase> &phases, QObject *parent)
    : QuestionnaireInputPage(parent), m_phases(phases)
{
    reevaluate();
}

QVariantList PhaseSelectionPageState::options() const
{
    QVariantList rows;
    for (const AvailableSchedulePhase &phase : m_phases)
        rows.append(QVariantMap{{"key", phaseText(phase.id)}, {"title", phaseText(phase.title)}, {"subtitle", phaseText(phase.subtitle)}});
    return rows;
}

QStringList PhaseSelectionPageState::selectedKeys() const
{
    QStringList keys;
    for (const AvailableSchedulePhase &phase : m_phases)
        if (phase.id && phase.includedInProgram.value_or(false))
            keys.append(QString::fromStdString(*phase.id));
    return keys;
}

void PhaseSelectionPageState::selectPhase(const QString &key)
{
    const std::string id = key.toStdString();
    for (AvailableSchedulePhase &phase : m_phases) {
        if (phase.id != id)
            continue;
        phase.includedInProgram = !phase.includedInProgram.value_or(false);
        emit phasesChanged();
        return;
    }
}

} // namespace movara
