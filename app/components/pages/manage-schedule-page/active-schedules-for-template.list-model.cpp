#include "components/pages/manage-schedule-page/active-schedules-for-template.list-model.h"

#include "components/content-cards/schedule-records.h"
#include "i18n/translations.generated.h"
#include "utils/future-start.h"
#include "utils/logging.h"
#include "utils/then-for.h"
#include "utils/when-done.h"

#include <algorithm>

namespace movara {

namespace {

bool hasNoPhases(const SequentialSchedule &schedule)
{
    const auto &phases = schedule.phases && !schedule.phases->empty() ? schedule.phases : schedule.templatePhases;
    return !phases || phases->empty();
}

/// The user a settled lookup found; none for a lookup that failed: its row keeps the schedule's uid as the name.
std::optional<User> foundUser(const QFuture<std::optional<User>> &lookup)
{
    try {
        return lookup.result();
    } catch (...) {
        return std::nullopt;
    }
}

/// What the row of the user a settled lookup found shows of them; none when none was found.
template <typename Client>
std::optional<Client> foundClient(const QFuture<std::optional<User>> &lookup)
{
    std::optional<User> user = foundUser(lookup);
    if (!user)
        return std::nullopt;
    return Client{std::move(user->username), std::move(user->email), std::move(user->userImageUrl)};
}

/// One part of the bar of the schedule's current phase, typed as the row shows it; an empty bar's without one.
QVariant phaseBarValue(const SequentialSchedule &schedule, int role)
{
    const SchedulePhase *phase = schedule.currentPhase();
    const contentcards::PhaseBar bar = phase ? contentcards::phaseBar(*phase) : contentcards::PhaseBar{};
    switch (role) {
    case ActiveSchedulesForTemplateListModel::PhaseTitleRole:
        return bar.title;
    case ActiveSchedulesForTemplateListModel::PhaseProgressRole:
        return bar.progress;
    case ActiveSchedulesForTemplateListModel::PhasePercentTextRole:
        return bar.percentText;
    default:
        return bar.complete;
    }
}

} // namespace

ActiveSchedulesForTemplateListModel::ActiveSchedulesForTemplateListModel(std::string templateId, Services services,
                                                                         QObject *parent)
    : QAbstractListModel(parent), m_templateId(std::move(templateId)), m_services(std::move(services))
{
    // Two placeholder rows stand while the list loads.
    for (int i = 0; i < 2; ++i)
        m_rows.push_back(Row{std::make_shared<SequentialSchedule>(SequentialSchedule::skeleton()), std::nullopt, true});
    (void)fetchSchedulesByTemplate();
}

int ActiveSchedulesForTemplateListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QHash<int, QByteArray> ActiveSchedulesForTemplateListModel::roleNames() const
{
    return {{NameRole, "name"},
            {TitleRole, "title"},
            {ImageUrlRole, "imageUrl"},
            {HasUidRole, "hasUid"},
            {HasPhaseBarRole, "hasPhaseBar"},
            {PhaseTitleRole, "phaseTitle"},
            {PhaseProgressRole, "phaseProgress"},
            {PhasePercentTextRole, "phasePercentText"},
            {PhaseCompleteRole, "phaseComplete"},
            {IsPlaceholderRole, "isPlaceholder"}};
}

QString ActiveSchedulesForTemplateListModel::nameOf(const Row &row) const
{
    const auto &uid = row.schedule->uid;
    if (!uid)
        return Texts::instance().program()->activeSchedulesForTemplate()->unknownUser();
    if (row.client && row.client->username && !row.client->username->empty())
        return QString::fromStdString(*row.client->username);
    if (row.client && row.client->email && !row.client->email->empty())
        return QString::fromStdString(*row.client->email);
    return QString::fromStdString(*uid);
}

QVariant ActiveSchedulesForTemplateListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    const Row &row = m_rows[static_cast<size_t>(index.row())];
    const SequentialSchedule &schedule = *row.schedule;
    switch (role) {
    case NameRole:
        return nameOf(row);
    case TitleRole:
        return schedule.title && !schedule.title->empty()
                   ? QString::fromStdString(*schedule.title)
                   : Texts::instance().program()->activeSchedulesForTemplate()->untitled();
    case ImageUrlRole:
        return row.client && row.client->imageUrl ? QString::fromStdString(*row.client->imageUrl) : QString();
    case HasUidRole:
        return schedule.uid.has_value();
    case HasPhaseBarRole:
        return schedule.currentPhase() != nullptr;
    case PhaseTitleRole:
    case PhaseProgressRole:
    case PhasePercentTextRole:
    case PhaseCompleteRole:
        return phaseBarValue(schedule, role);
    case IsPlaceholderRole:
        return row.placeholder;
    default:
        return {};
    }
}

std::vector<SchedulePtr> ActiveSchedulesForTemplateListModel::schedules() const
{
    std::vector<SchedulePtr> shown;
    for (const Row &row : m_rows)
        shown.push_back(row.schedule);
    return shown;
}

void ActiveSchedulesForTemplateListModel::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    emit loadingChanged();
}

void ActiveSchedulesForTemplateListModel::setStarting(bool starting)
{
    if (m_starting == starting)
        return;
    m_starting = starting;
    emit startingChanged();
}

void ActiveSchedulesForTemplateListModel::replaceRows(const std::vector<SchedulePtr> &schedules)
{
    ++m_generation;
    if (!m_rows.empty()) {
        beginRemoveRows({}, 0, static_cast<int>(m_rows.size()) - 1);
        m_rows.clear();
        endRemoveRows();
    }
    if (!schedules.empty()) {
        beginInsertRows({}, 0, static_cast<int>(schedules.size()) - 1);
        m_rows.reserve(schedules.size());
        for (const SchedulePtr &schedule : schedules)
            m_rows.push_back(Row{schedule ? schedule : std::make_shared<SequentialSchedule>(), std::nullopt, false});
        // The users at hand name their rows before the view first reads them.
        loadUsers();
        endInsertRows();
    }
}

void ActiveSchedulesForTemplateListModel::loadUsers()
{
    if (!m_services.getUser)
        return;
    QList<QFuture<std::optional<User>>> lookups;
    std::vector<size_t> waiting;
    for (size_t row = 0; row < m_rows.size(); ++row) {
        const auto &uid = m_rows[row].schedule->uid;
        if (!uid)
            continue;
        QFuture<std::optional<User>> lookup = futureOf([&] { return m_services.getUser(*uid); });
        if (lookup.isFinished()) {
            m_rows[row].client = foundClient<Client>(lookup);
        } else {
            lookups.append(lookup);
            waiting.push_back(row);
        }
    }
    if (waiting.empty())
        return;
    // The users still to come arrive as one batch, told to the view as one change.
    const int generation = m_generation;
    whenDone(
        this, QtFuture::whenAll(lookups.begin(), lookups.end()),
        [this, generation, waiting](const QList<QFuture<std::optional<User>>> &done) {
            if (generation != m_generation)
                return;
            for (qsizetype i = 0; i < done.size(); ++i)
                if (auto client = foundClient<Client>(done[i]); client && waiting[static_cast<size_t>(i)] < m_rows.size())
                    m_rows[waiting[static_cast<size_t>(i)]].client = std::move(client);
            const int last = std::min(static_cast<int>(waiting.back()), rowCount() - 1);
            if (last >= static_cast<int>(waiting.front()))
                emit dataChanged(index(static_cast<int>(waiting.front())), index(last), {NameRole, ImageUrlRole});
        },
        [](const std::exception &) {
            // The rows keep their schedules' uids as the clients' names.
        });
}

QFuture<void> ActiveSchedulesForTemplateListModel::fetchSchedulesByTemplate()
{
    setLoading(true);
    auto promise = startedPromise<void>();
    whenDone(
        this, futureOf([&] { return m_services.fetchSchedulesByTemplate(m_templateId); }),
        [this, promise](const std::vector<SchedulePtr> &schedules) {
            replaceRows(schedules);
            setLoading(false);
            promise->finish();
        },
        [this, promise](const std::exception &error) {
            log().warning(std::string("[ActiveSchedulesForTemplate] Error fetching schedules: ") + error.what());
            setLoading(false);
            promise->finish();
        });
    return promise->future();
}

QFuture<SchedulePtr> ActiveSchedulesForTemplateListModel::templateWithPhases()
{
    const SchedulePtr current = m_services.currentTemplate ? m_services.currentTemplate() : nullptr;
    if (!current)
        return QtFuture::makeReadyFuture(SchedulePtr());
    const bool relational = m_services.isRelationalBackend && m_services.isRelationalBackend();
    if (!relational || !hasNoPhases(*current) || !current->id)
        return QtFuture::makeReadyFuture(current);
    return m_services.getScheduleStatus(*current->id);
}

QFuture<void> ActiveSchedulesForTemplateListModel::startFor(SchedulePtr source,
                                                            std::shared_ptr<std::vector<std::string>> uids, size_t next)
{
    if (next >= uids->size())
        return QtFuture::makeReadyFuture();
    auto started = std::make_shared<SequentialSchedule>(SequentialSchedule::startScheduleForUser(*source, (*uids)[next]));
    return chainFor<void>(this, futureOf([&] { return m_services.updateScheduleStatus(started, false); }),
                          [this, source, uids, next] { return startFor(source, uids, next + 1); });
}

void ActiveSchedulesForTemplateListModel::failStart(const std::exception &error)
{
    log().severe(std::string(kStartError) + ": " + error.what());
    if (m_services.reportCaughtException)
        m_services.reportCaughtException(kStartError, error.what(), true);
    if (m_services.showError)
        m_services.showError(QString::fromUtf8(error.what()));
}

QFuture<void> ActiveSchedulesForTemplateListModel::startProgramForUsers()
{
    auto promise = startedPromise<void>();
    whenDone(
        this, futureOf([&] { return m_services.pickClients(); }),
        [this, promise](const std::optional<std::vector<std::string>> &chosen) {
            if (!chosen || chosen->empty()) {
                promise->finish();
                return;
            }
            setStarting(true);
            auto uids = std::make_shared<std::vector<std::string>>(*chosen);
            QFuture<void> run = chainFor<void>(this, templateWithPhases(), [this, uids](const SchedulePtr &source) {
                if (!source)
                    return QtFuture::makeReadyFuture();
                return thenFor<void>(this, startFor(source, uids, 0), [this] {
                    // Nobody waits for the reload: the starts are done.
                    (void)fetchSchedulesByTemplate();
                });
            });
            whenDone(
                this, run,
                [this, promise] {
                    setStarting(false);
                    promise->finish();
                },
                [this, promise](const std::exception &error) {
                    failStart(error);
                    setStarting(false);
                    promise->finish();
                });
        },
        [promise](const std::exception &error) {
            log().warning(std::string("The clients page failed: ") + error.what());
            promise->finish();
        });
    return promise->future();
}

void ActiveSchedulesForTemplateListModel::open(int row)
{
    if (row < 0 || row >= rowCount() || m_rows[static_cast<size_t>(row)].placeholder || !m_services.openSchedule)
        return;
    m_services.openSchedule(m_rows[static_cast<size_t>(row)].schedule);
}

} // namespace movara
