#include "components/pages/program-page/program-page.view-model.h"

#include "auto_router/client-routes.h"
#include "components/pages/equipment-selection-page/equipment-selection.page.h"
#include "components/pages/manage-schedule-page/schedule-view.view-model.h"
#include "components/pages/manage-schedule-page/selected-routine-preview.view-model.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "i18n/translations.generated.h"
#include "utils/future-start.h"
#include "utils/logging.h"
#include "utils/questionnaire/questionnaire-utils.h"
#include "utils/when-done.h"

#include <QPromise>

#include <algorithm>

namespace movara {

namespace {

auto *texts() { return Texts::instance().program()->programPage(); }

QString qs(const std::optional<std::string> &text) { return QString::fromStdString(text.value_or("")); }

} // namespace

ProgramPageViewModel::ProgramPageViewModel(Services services, const ProgramRouteArgs &args, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_programId(args.programId)
{
    if (args.program) {
        show(*args.program);
        return;
    }
    load();
}

ProgramPageViewModel::~ProgramPageViewModel()
{
    // The schedule view and the preview read the state while they go.
    delete m_preview;
    m_preview = nullptr;
    delete m_scheduleView;
    m_scheduleView = nullptr;
    m_state.reset();
}

void ProgramPageViewModel::load()
{
    // Neither a program nor an id: the page keeps waiting, as a link without a program would.
    if (!m_programId || !m_services.getProgram)
        return;
    m_status = Status::Waiting;
    m_errorText.clear();
    emit changed();
    whenDone(
        this, futureOf([&] { return m_services.getProgram(*m_programId); }),
        [this](std::optional<Program> program) { show(std::move(program)); },
        [this](const std::exception &error) {
            // The load would otherwise leave the progress indicator up for good.
            log().severe(std::string("Failed to load program: ") + error.what());
            m_errorText = texts()->loadFailed();
            m_status = Status::Failed;
            emit changed();
        });
}

void ProgramPageViewModel::show(std::optional<Program> program)
{
    m_program = std::move(program);
    m_status = m_program ? Status::Shown : Status::NotFound;
    m_currentTab = 0;
    // The section reads the program's lecture ids once, when the program shows.
    delete m_lecturesGroup;
    m_lecturesGroup = nullptr;
    if (m_program && m_program->lectureIds && !m_program->lectureIds->empty() && m_services.makeLecturesGroup)
        m_lecturesGroup = m_services.makeLecturesGroup(*m_program->lectureIds, this);
    const std::vector<std::string> ids = scheduleIds();
    if (!ids.empty() && m_services.makeState) {
        ProgramPageState::Options options;
        options.id = ids.front();
        m_chosenScheduleId = ids.front();
        // The preview reads the state it was made over.
        delete m_preview;
        m_preview = nullptr;
        m_state = m_services.makeState(std::move(options));
        connect(m_state.get(), &ProgramPageState::changed, this, &ProgramPageViewModel::scheduleChanged);
        ScheduleViewViewModel::Services view;
        view.dialogs = m_services.dialogs;
        view.nowMs = m_services.nowMs;
        view.showSnackbar = m_services.showSnackbar;
        view.isCoach = m_services.isCoach;
        view.showSelectedRoutinePreview = [this](bool showCompleted) { showSelectedRoutinePreview(showCompleted); };
        m_scheduleView = new ScheduleViewViewModel(*m_state, std::move(view), this);
        readScheduleTitles();
    }
    emit changed();
    emit scheduleChanged();
}

void ProgramPageViewModel::showSelectedRoutinePreview(bool showCompletedWorkouts)
{
    if (!m_state || !m_services.makePreview)
        return;
    delete m_preview;
    m_preview = m_services.makePreview(*m_state, showCompletedWorkouts, this);
    m_previewHeightFactor = m_state->selectedRoutineId() ? 0.8 : 0.4;
    if (m_preview)
        connect(m_preview, &SelectedRoutinePreviewViewModel::closeRequested, this, &ProgramPageViewModel::closePreview);
    emit previewChanged();
}

void ProgramPageViewModel::closePreview()
{
    if (!m_preview)
        return;
    // The sheet may close from the preview's own handler: the model goes once that has returned.
    m_preview->deleteLater();
    m_preview = nullptr;
    emit previewChanged();
}

bool ProgramPageViewModel::isBottomSheet(double windowWidth)
{
    return adaptiveSheetIsBottomSheet(windowWidth);
}

void ProgramPageViewModel::readScheduleTitles()
{
    if (!m_services.getScheduleStatus)
        return;
    for (const std::string &id : scheduleIds()) {
        whenDone(
            this, futureOf([&] { return m_services.getScheduleStatus(id); }),
            [this, id](const SchedulePtr &schedule) {
                if (!schedule || !schedule->title || schedule->title->empty())
                    return;
                m_readTitles[id] = QString::fromStdString(*schedule->title);
                emit scheduleChanged();
            },
            // The row stays untitled; the schedule tab says what became of the schedule itself.
            [](const std::exception &) {});
    }
}

std::vector<std::string> ProgramPageViewModel::scheduleIds() const
{
    return m_program ? m_program->scheduleIds.value_or(std::vector<std::string>{}) : std::vector<std::string>{};
}

std::vector<ProgramPageViewModel::TabKind> ProgramPageViewModel::tabKinds() const
{
    std::vector<TabKind> kinds;
    if (!m_program)
        return kinds;
    if (!scheduleIds().empty())
        kinds.push_back(TabKind::schedule);
    if (m_program->lectureIds && !m_program->lectureIds->empty())
        kinds.push_back(TabKind::lectures);
    return kinds;
}

QString ProgramPageViewModel::name() const
{
    return m_program ? QString::fromStdString(m_program->localizedName()) : QString();
}

QString ProgramPageViewModel::appBarTitle() const
{
    const QString shown = name();
    return shown.isEmpty() ? texts()->loading() : shown;
}

QString ProgramPageViewModel::description() const
{
    if (!m_program)
        return {};
    // The markdown form wins whenever it is there; the plain text stands in for programs without one.
    if (const auto markdown = m_program->localizedDescriptionMarkdown())
        return QString::fromStdString(*markdown);
    return qs(m_program->localizedDescription());
}

QString ProgramPageViewModel::headerImageUrl() const
{
    if (m_program && m_program->thumbnailUrl && !m_program->thumbnailUrl->empty())
        return QString::fromStdString(*m_program->thumbnailUrl);
    return m_services.defaultHeaderImage;
}

QStringList ProgramPageViewModel::tabs() const
{
    QStringList labels;
    for (const TabKind kind : tabKinds())
        labels.append(kind == TabKind::schedule ? texts()->schedule() : texts()->lectures());
    return labels;
}

QString ProgramPageViewModel::currentTabKind() const
{
    const std::vector<TabKind> kinds = tabKinds();
    if (kinds.empty())
        return {};
    const TabKind kind = kinds[static_cast<size_t>(std::clamp<int>(m_currentTab, 0, int(kinds.size()) - 1))];
    return kind == TabKind::schedule ? QStringLiteral("schedule") : QStringLiteral("lectures");
}

void ProgramPageViewModel::selectTab(int index)
{
    if (index < 0 || index >= int(tabKinds().size()) || index == m_currentTab)
        return;
    m_currentTab = index;
    emit changed();
}

bool ProgramPageViewModel::hasCurrentSchedule() const
{
    return m_state && m_state->schedule() && !scheduleNotFound();
}

QString ProgramPageViewModel::scheduleLabel() const
{
    // A schedule that was not found leaves the state's placeholder, whose title is no schedule of the program.
    if (!hasCurrentSchedule())
        return texts()->selectSchedule();
    const QString title = qs(m_state->schedule()->title);
    return title.isEmpty() ? texts()->untitledSchedule() : title;
}

QVariantList ProgramPageViewModel::scheduleChoices() const
{
    QVariantList rows;
    const std::optional<std::string> &current = m_chosenScheduleId;
    for (const std::string &id : scheduleIds()) {
        const SchedulePtr cached = m_services.getScheduleStatusSync ? m_services.getScheduleStatusSync(id) : nullptr;
        QString title = cached ? qs(cached->title) : QString();
        if (const auto read = m_readTitles.find(id); title.isEmpty() && read != m_readTitles.end())
            title = read->second;
        rows.append(QVariantMap{{QStringLiteral("id"), QString::fromStdString(id)},
                                {QStringLiteral("title"), title.isEmpty() ? texts()->untitledSchedule() : title},
                                {QStringLiteral("selected"), current == id}});
    }
    return rows;
}

void ProgramPageViewModel::chooseSchedule(const QString &id)
{
    const std::vector<std::string> ids = scheduleIds();
    if (!m_state || std::find(ids.begin(), ids.end(), id.toStdString()) == ids.end())
        return;
    emit scheduleChosen();
    m_chosenScheduleId = id.toStdString();
    m_state->changeSchedule(id.toStdString());
    emit scheduleChanged();
}

void ProgramPageViewModel::retry()
{
    if (m_status == Status::Failed)
        load();
}

void ProgramPageViewModel::findPrograms()
{
    if (m_services.openProgramList)
        m_services.openProgramList();
}

void ProgramPageViewModel::back()
{
    if (m_services.closePage)
        m_services.closePage();
}

bool ProgramPageViewModel::canEdit() const
{
    if (!m_program || !m_services.openEditor || !m_services.isCoach || !m_services.isCoach())
        return false;
    const auto uid = m_services.signedInUid ? m_services.signedInUid() : std::nullopt;
    const auto organization = m_services.currentOrganizationId ? m_services.currentOrganizationId() : std::nullopt;
    // The rules the store keeps for programs: an editor the coach could not save from is not offered.
    return (uid && m_program->creatorUid == uid) || (organization && m_program->organizationId == organization);
}

void ProgramPageViewModel::editProgram()
{
    if (canEdit())
        m_services.openEditor(m_program->id);
}

void ProgramPageViewModel::setStarting(bool starting)
{
    if (m_starting == starting)
        return;
    m_starting = starting;
    emit startingChanged();
}

void ProgramPageViewModel::startProgram(bool isRedo)
{
    if (!m_program || m_starting)
        return;
    if (const auto uid = m_services.signedInUid ? m_services.signedInUid() : std::nullopt) {
        startSignedIn(*uid, isRedo);
        return;
    }
    if (!m_services.dialogs)
        return;
    whenDone(
        this, m_services.dialogs->showNotSignedInDialog(),
        [this, isRedo](bool signedIn) {
            const auto uid = m_services.signedInUid ? m_services.signedInUid() : std::nullopt;
            // Declining the sign-in ends the start without a word.
            if (signedIn && uid)
                startSignedIn(*uid, isRedo);
        },
        [](const std::exception &) {});
}

SchedulePtr ProgramPageViewModel::runningCopy(const std::string &uid) const
{
    if (!m_services.schedulesOfUser)
        return nullptr;
    for (const SchedulePtr &schedule : m_services.schedulesOfUser(uid))
        if (schedule && schedule->programId == m_program->id && schedule->uid == uid)
            return schedule;
    return nullptr;
}

void ProgramPageViewModel::startSignedIn(const std::string &uid, bool isRedo)
{
    if (scheduleIds().empty()) {
        if (m_services.dialogs)
            m_services.dialogs->showAlertDialog(texts()->noSchedules(), texts()->startProgram());
        return;
    }
    const SchedulePtr running = isRedo ? nullptr : runningCopy(uid);
    if (!running) {
        runStart(uid);
        return;
    }
    if (!m_services.dialogs)
        return;
    const std::string runningId = running->id.value_or("");
    whenDone(
        this,
        m_services.dialogs->showConfirmDialog(texts()->alreadyRunning(), texts()->alreadyRunningTitle(),
                                              {DialogButton{texts()->startAgain(), DialogButtonStyle::Plain, false},
                                               DialogButton{texts()->continueProgram(), DialogButtonStyle::Emphasised, true}}),
        [this, runningId](std::optional<bool> continuing) {
            if (continuing == true && m_services.openSchedule)
                m_services.openSchedule(runningId);
            else if (continuing == false)
                startProgram(true);
        },
        [](const std::exception &) {});
}

QFuture<SchedulePtr> ProgramPageViewModel::sourceSchedule() const
{
    const std::string id = m_chosenScheduleId.value_or(scheduleIds().front());
    // The page's copy may still be the placeholder; the stored schedule is read (from the cache when there).
    return futureOf([&] { return m_services.getScheduleStatus(id); });
}

void ProgramPageViewModel::runStart(const std::string &uid)
{
    setStarting(true);
    auto promise = std::make_shared<QPromise<std::string>>();
    promise->start();
    const std::string programId = m_program->id;
    auto fail = [promise](const std::exception &error) {
        promise->setException(std::make_exception_ptr(std::runtime_error(error.what())));
        promise->finish();
    };
    whenDone(
        this, sourceSchedule(),
        [this, promise, fail, uid, programId](SchedulePtr source) {
            const SequentialSchedule *sequential = source.get();
            if (!sequential) {
                fail(std::runtime_error("Schedule not found"));
                return;
            }
            auto copy = std::make_shared<SequentialSchedule>(m_services.startScheduleForUser(*sequential, uid));
            // The user's own copy would otherwise take the template's id and replace it where both are stored.
            if (!copy->id || copy->id == sequential->id)
                copy->id = m_services.newId();
            copy->programId = programId;
            // The copy is the user's and lives in the user's organisation, not the template's: a template of
            // the shipped catalogue belongs to none that a user could write into.
            if (m_services.currentOrganizationId)
                copy->organizationId = m_services.currentOrganizationId();
            const std::string id = *copy->id;
            whenDone(
                this, futureOf([&] { return m_services.storeSchedule(copy); }),
                [promise, id] {
                    promise->addResult(id);
                    promise->finish();
                },
                fail);
        },
        fail);
    QFuture<std::string> started = promise->future();
    if (m_services.dialogs)
        started = m_services.dialogs->showSpinnerWhile(started, SpinnerOptions{texts()->startingProgram(), {}, true});
    whenDone(
        this, started,
        [this](const std::string &id) {
            setStarting(false);
            if (m_services.openSchedule)
                m_services.openSchedule(id);
        },
        [this](const std::exception &error) {
            setStarting(false);
            log().severe(std::string("Failed to start program: ") + error.what());
            if (m_services.dialogs)
                m_services.dialogs->showErrorDialog(QString::fromUtf8(error.what()), texts()->startFailed());
        });
}

void ProgramPageViewModel::openEquipmentSelection()
{
    if (m_equipmentSelection)
        return;
    EquipmentSelectionPageViewModel::Services services;
    services.close = [this](const std::optional<std::vector<std::string>> &) {
        m_equipmentSelection->deleteLater();
        m_equipmentSelection = nullptr;
        emit equipmentSelectionChanged();
    };
    services.confirmDiscard = [this](const QString &title, const QString &description) -> QFuture<bool> {
        if (!m_services.dialogs)
            return QtFuture::makeReadyFuture(true);
        return m_services.dialogs->showConfirmDialog(description, title).then(
            [](const std::optional<bool> &answer) { return answer.value_or(false); });
    };
    const Json gym = questionnaire::getDefaultEquipmentPresets()[0]["equipments"];
    m_equipmentSelection = new EquipmentSelectionPageViewModel(gym.get<std::vector<std::string>>(), true,
                                                               MovaraAppId::MOVARA, std::move(services), this);
    emit equipmentSelectionChanged();
}

} // namespace movara
