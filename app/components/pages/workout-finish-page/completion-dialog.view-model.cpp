#include "completion-dialog.view-model.h"

#include "i18n/translations.generated.h"
#include "utils/logging.h"
#include "utils/when-done.h"

namespace movara {

namespace {

const std::vector<SchedulePhase> &completionPhases(const SequentialSchedule &schedule)
{
    static const std::vector<SchedulePhase> none;
    const std::vector<SchedulePhase> *phases = schedule.workingPhases();
    return phases ? *phases : none;
}

QString completionText(const std::optional<std::string> &text)
{
    return text ? QString::fromStdString(*text) : QString();
}

} // namespace

CompletionDialogViewModel::CompletionDialogViewModel(SequentialSchedule schedule, Services services, bool isProgram,
                                                     QObject *parent)
    : QObject(parent), m_schedule(std::move(schedule)), m_services(std::move(services)), m_isProgram(isProgram)
{
}

CompletionDialogViewModel *CompletionDialogViewModel::phase(SequentialSchedule schedule, Services services, QObject *parent)
{
    const auto &texts = *currentTree().workout()->phaseCompletedDialog();
    const std::vector<SchedulePhase> &phases = completionPhases(schedule);
    const std::optional<int64_t> index = schedule.pendingPhaseCompletionAckIndex;
    const int64_t count = static_cast<int64_t>(phases.size());
    const SchedulePhase *completed = index && *index >= 0 && *index < count ? &phases[static_cast<size_t>(*index)] : nullptr;
    const QString phaseTitle = completed && completed->title ? QString::fromStdString(*completed->title)
                                                             : QStringLiteral("Program Phase");
    // The phases belong to the schedule, which the model takes over: the next phase is read before.
    std::optional<SchedulePhase> nextPhase;
    if (index && *index + 1 >= 0 && *index + 1 < count)
        nextPhase = phases[static_cast<size_t>(*index + 1)];
    auto *model = new CompletionDialogViewModel(std::move(schedule), std::move(services), false, parent);
    model->m_title = texts.congratulations().toUpper();
    model->m_headline = texts.phaseCompleted(phaseTitle);
    model->m_programName = completionText(model->m_schedule.title);
    model->m_nextPhase = std::move(nextPhase);
    return model;
}

CompletionDialogViewModel *CompletionDialogViewModel::program(SequentialSchedule schedule, Services services, QObject *parent)
{
    const auto &texts = *currentTree().workout()->programCompletedDialog();
    const int cycle = static_cast<int>(schedule.scheduleRounds.value_or(0)) + 1;
    const QString name = schedule.title ? QString::fromStdString(*schedule.title) : QStringLiteral("Program");
    auto *model = new CompletionDialogViewModel(std::move(schedule), std::move(services), true, parent);
    model->m_title = texts.congratulations().toUpper();
    model->m_headline = texts.cycleCompleted(cycle, name);
    model->m_programName = completionText(model->m_schedule.title);
    model->m_message = texts.completionMessage(cycle, name);
    return model;
}

QString CompletionDialogViewModel::upNextLabel() const
{
    return currentTree().workout()->phaseCompletedDialog()->upNext().toUpper();
}

QString CompletionDialogViewModel::nextPhaseTitle() const
{
    return m_nextPhase && m_nextPhase->title ? QString::fromStdString(*m_nextPhase->title) : QStringLiteral("Next Phase");
}

QString CompletionDialogViewModel::nextPhaseSubtitle() const
{
    return m_nextPhase ? completionText(m_nextPhase->subtitle).trimmed() : QString();
}

QVariantList CompletionDialogViewModel::confettiColors() const
{
    return {QColor("#26CCFF"), QColor("#A25AFD"), QColor("#FF5E7E"), QColor("#FCFF42"), QColor("#FFA62D"),
            QColor("#FF36FF")};
}

void CompletionDialogViewModel::acknowledgeThen(std::function<void()> next)
{
    if (m_busy)
        return;
    m_busy = true;
    emit busyChanged();
    m_schedule.pendingPhaseCompletionAckIndex.reset();
    whenDone(this, m_services.acknowledge(m_schedule),
             [this, next] {
                 m_busy = false;
                 emit busyChanged();
                 next();
                 emit closed();
             },
             [this](const std::exception &error) {
                 // The dialog stays: its buttons are the only way out, and the next press tries again.
                 m_busy = false;
                 emit busyChanged();
                 log().severe(std::string("Acknowledging the completed phase failed: ") + error.what());
                 if (m_services.reportError)
                     m_services.reportError(error.what());
             });
}

void CompletionDialogViewModel::confirm()
{
    acknowledgeThen([] {});
}

void CompletionDialogViewModel::viewProgram()
{
    acknowledgeThen([this] {
        if (m_services.openProgram)
            m_services.openProgram(m_schedule);
    });
}

} // namespace movara
