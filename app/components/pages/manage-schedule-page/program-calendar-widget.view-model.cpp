#include "components/pages/manage-schedule-page/program-calendar-widget.view-model.h"

#include "blocs/program-page.state.h"
#include "i18n/translations.generated.h"
#include "models/questionnaire-weekdays.h"
#include "utils/logging.h"
#include "utils/then-for.h"

#include <QStringList>

namespace movara {

ProgramCalendarWidgetViewModel::ProgramCalendarWidgetViewModel(ProgramPageState &state, Services services,
                                                               QObject *parent)
    : QObject(parent), m_state(state), m_services(std::move(services))
{
    connect(&m_state, &ProgramPageState::changed, this, &ProgramCalendarWidgetViewModel::changed);
}

bool ProgramCalendarWidgetViewModel::reorderMode() const { return m_state.isReorderMode(); }

bool ProgramCalendarWidgetViewModel::skipToMode() const { return m_state.skipToMode(); }

bool ProgramCalendarWidgetViewModel::showDivergence() const { return m_state.scheduleDivergentFromQuestionnaire(); }

QStringList ProgramCalendarWidgetViewModel::selectedWeekdayNames() const
{
    auto *days = Texts::instance().program()->weekdays();
    const QStringList names = {days->monday(), days->tuesday(), days->wednesday(), days->thursday(),
                               days->friday(), days->saturday(), days->sunday()};
    QStringList selected;
    const auto &questionnaire = m_state.questionnaire();
    if (!questionnaire)
        return selected;
    try {
        if (const auto weekdays = getScheduleWeekdays(*questionnaire))
            for (size_t i = 0; i < weekdays->size() && i < static_cast<size_t>(names.size()); ++i)
                if ((*weekdays)[i])
                    selected.append(names[static_cast<qsizetype>(i)]);
    } catch (const std::exception &error) {
        log().info(std::string("Unreadable training weekdays: ") + error.what());
    }
    return selected;
}

QString ProgramCalendarWidgetViewModel::divergenceText() const
{
    return Texts::instance().program()->scheduleAlteredMessage(selectedWeekdayNames().join(QStringLiteral(", ")));
}

QFuture<void> ProgramCalendarWidgetViewModel::syncWithTemplate()
{
    const QString message = Texts::instance().program()->syncingScheduleWithChanges();
    if (!m_services.showSpinnerWhile)
        return m_state.syncPhasesFromTemplate();
    return m_services.showSpinnerWhile(message, [this] { return m_state.syncPhasesFromTemplate(); });
}

QFuture<void> ProgramCalendarWidgetViewModel::toggleReorderAndAwait()
{
    if (!m_state.isReorderMode()) {
        m_state.setReorderMode(true);
        return QtFuture::makeReadyFuture();
    }
    return thenFor<void>(this, syncWithTemplate(), [this] { m_state.setReorderMode(!m_state.isReorderMode()); });
}

QFuture<void> ProgramCalendarWidgetViewModel::finishReorderAndAwait()
{
    return thenFor<void>(this, syncWithTemplate(), [this] { m_state.setEditModes(false, false); });
}

QFuture<void> ProgramCalendarWidgetViewModel::toggleSkipToAndAwait()
{
    if (m_state.skipToMode()) {
        m_state.setSkipToMode(false);
        return QtFuture::makeReadyFuture();
    }
    if (!m_services.explainSkipToDay)
        return QtFuture::makeReadyFuture();
    return thenFor<void>(this, m_services.explainSkipToDay(), [this](const std::optional<bool> &answer) {
        if (answer == true)
            m_state.setSkipToMode(true);
    });
}

void ProgramCalendarWidgetViewModel::resetToWeekdays()
{
    (void)m_state.reorderScheduleToWeekdays();
}

} // namespace movara
