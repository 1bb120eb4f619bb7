#include "components/pages/manage-schedule-page/edit-schedule-view.view-model.h"

#include "blocs/program-page.state.h"
#include "components/shared/layout/breakpoints.h"
#include "i18n/translations.generated.h"
#include "utils/future-start.h"
#include "utils/logging.h"
#include "utils/when-done.h"

namespace movara {

EditScheduleViewModel::EditScheduleViewModel(ProgramPageState &state, Services services, QObject *parent)
    : QObject(parent), m_state(state), m_services(std::move(services))
{
    m_options = new ScheduleOptionsViewModel(m_state, m_services.options, this);
    connect(&m_state, &ProgramPageState::changed, this, [this] {
        refresh();
        emit changed();
    });
    refresh();
}

EditScheduleViewModel::~EditScheduleViewModel()
{
    // The list holds the state's schedule: it goes before the state does.
    delete m_clients;
}

SchedulePtr EditScheduleViewModel::schedule() const
{
    return m_state.schedule();
}

bool EditScheduleViewModel::scheduleNotFound() const
{
    return m_state.scheduleNotFound();
}

bool EditScheduleViewModel::isSkeleton() const
{
    const SchedulePtr s = schedule();
    return !s || s->isSkeleton == true;
}

QString EditScheduleViewModel::title() const
{
    const SchedulePtr s = schedule();
    if (s && s->title && !s->title->empty())
        return QString::fromStdString(*s->title);
    return Texts::instance().program()->editSchedulePage()->programNameFallback();
}

bool EditScheduleViewModel::canEditTitle() const
{
    return m_state.editMode();
}

ScheduleRecord EditScheduleViewModel::record() const
{
    const SchedulePtr s = schedule();
    // While editing, the chips count the phases being edited (a program's template phases), which reach its
    // running phases only when it is saved: a day given a workout counts at once.
    if (const std::vector<SchedulePhase> *editing = s && m_state.editMode() ? m_state.editingPhases() : nullptr;
        editing && editing != s->workingPhases()) {
        auto shown = std::make_shared<SequentialSchedule>(*s);
        shown->phases = *editing;
        return ScheduleRecord(shown);
    }
    return ScheduleRecord(s);
}

QString EditScheduleViewModel::programId() const
{
    const SchedulePtr s = schedule();
    return s && s->programId ? QString::fromStdString(*s->programId) : QString();
}

bool EditScheduleViewModel::reorderMode() const
{
    return m_state.isReorderMode();
}

bool EditScheduleViewModel::showChangesWarning() const
{
    return m_state.isReorderMode() && m_state.checkManualChangesBeforeCurrentDay();
}

bool EditScheduleViewModel::showUpcoming() const
{
    const SchedulePtr s = schedule();
    return s && s->isTemplate == false;
}

bool EditScheduleViewModel::isClientView() const
{
    const SchedulePtr s = schedule();
    return s && s->uid && m_services.isCoach && m_services.isCoach();
}

bool EditScheduleViewModel::isOwnTemplate() const
{
    const SchedulePtr s = schedule();
    if (!s || !(m_services.isCoachingPlatform && m_services.isCoachingPlatform()) || m_state.editMode()
        || s->isTemplate != true || !s->creatorUid)
        return false;
    const auto uid = m_services.signedInUid ? m_services.signedInUid() : std::nullopt;
    return uid && *uid == *s->creatorUid;
}

void EditScheduleViewModel::setWindowWidth(double width)
{
    if (width == m_windowWidth)
        return;
    m_windowWidth = width;
    refresh();
    emit changed();
}

bool EditScheduleViewModel::isWide() const
{
    return !breakpoints::isMediumScreen(m_windowWidth);
}

bool EditScheduleViewModel::showClientPanel() const
{
    return isWide() && m_services.isCoachingPlatform && m_services.isCoachingPlatform() && isClientView();
}

bool EditScheduleViewModel::showClientBlockInline() const
{
    return !isWide() && m_services.isCoachingPlatform && m_services.isCoachingPlatform() && isClientView();
}

bool EditScheduleViewModel::showClientsPanel() const
{
    return isWide() && isOwnTemplate();
}

bool EditScheduleViewModel::showClientsInline() const
{
    // The main column lists the clients with the running program's overview, not beside the template editor.
    return !isWide() && isOwnTemplate() && !m_state.isReorderMode();
}

bool EditScheduleViewModel::showLibraryPanel() const
{
    return isWide() && (m_state.editMode() || m_state.isReorderMode());
}

QString EditScheduleViewModel::clientName() const
{
    if (m_client && m_client->username && !m_client->username->empty())
        return QString::fromStdString(*m_client->username);
    if (m_client && m_client->email && !m_client->email->empty())
        return QString::fromStdString(*m_client->email);
    return m_clientUid ? QString::fromStdString(*m_clientUid) : QString();
}

QString EditScheduleViewModel::clientEmail() const
{
    return m_client && m_client->email ? QString::fromStdString(*m_client->email) : QString();
}

QString EditScheduleViewModel::clientImageUrl() const
{
    return m_client && m_client->userImageUrl ? QString::fromStdString(*m_client->userImageUrl) : QString();
}

bool EditScheduleViewModel::canOpenClient() const
{
    const SchedulePtr s = schedule();
    return s && s->uid && !s->uid->empty();
}

QString EditScheduleViewModel::templateTitle() const
{
    if (m_template && m_template->title && !m_template->title->empty())
        return QString::fromStdString(*m_template->title);
    return Texts::instance().program()->editSchedulePage()->templateNameFallback();
}

ScheduleRecord EditScheduleViewModel::templateRecord() const
{
    return ScheduleRecord(m_template);
}

void EditScheduleViewModel::refresh()
{
    const SchedulePtr s = schedule();
    if (!s || s->isSkeleton == true)
        return;
    if (isClientView() && s->uid && s->uid != m_clientUid)
        loadClient(*s->uid);
    const auto templateId = isClientView() ? s->templateId : std::nullopt;
    if (templateId != m_templateId) {
        m_templateId = templateId;
        m_template = nullptr;
        m_templateState = templateId ? TemplateState::Loading : TemplateState::None;
        emit templateChanged();
        if (templateId)
            loadTemplate(*templateId);
    }
    if (!m_clients && isOwnTemplate() && s->id) {
        ActiveSchedulesForTemplateListModel::Services list = m_services.clients;
        list.currentTemplate = [this] { return m_state.schedule(); };
        list.openSchedule = m_services.openSchedule;
        m_clients = new ActiveSchedulesForTemplateListModel(*s->id, std::move(list), this);
        emit clientsChanged();
    }
    if (!m_library.model && showLibraryPanel() && m_services.makeRoutineLibrary) {
        m_library = m_services.makeRoutineLibrary(this);
        emit libraryChanged();
    }
}

void EditScheduleViewModel::loadClient(const std::string &uid)
{
    m_clientUid = uid;
    m_client.reset();
    emit clientChanged();
    if (!m_services.getUser)
        return;
    whenDone(
        this, futureOf([&] { return m_services.getUser(uid); }),
        [this, uid](const std::optional<User> &user) {
            if (m_clientUid != uid)
                return;
            m_client = user;
            emit clientChanged();
        },
        [](const std::exception &error) {
            // The placeholder stays: the schedule's uid names the client.
            log().warning(std::string("The client could not be loaded: ") + error.what());
        });
}

void EditScheduleViewModel::loadTemplate(const std::string &id)
{
    whenDone(
        this, futureOf([&] { return m_services.getScheduleStatus(id); }),
        [this, id](const SchedulePtr &found) {
            if (m_templateId != id)
                return;
            m_template = found;
            m_templateState = found ? TemplateState::Found : TemplateState::NotFound;
            emit templateChanged();
        },
        [this, id](const std::exception &error) {
            if (m_templateId != id)
                return;
            log().warning(std::string("The template could not be loaded: ") + error.what());
            m_templateState = TemplateState::NotFound;
            emit templateChanged();
        });
}

void EditScheduleViewModel::openClient()
{
    const SchedulePtr s = schedule();
    if (canOpenClient() && m_services.openClientPage)
        m_services.openClientPage(*s->uid);
}

void EditScheduleViewModel::openTemplate()
{
    if (m_templateState == TemplateState::Found && m_template && m_services.openSchedule)
        m_services.openSchedule(m_template);
}

void EditScheduleViewModel::calendarEdit()
{
    m_options->toggleScheduleEditing();
}

} // namespace movara
