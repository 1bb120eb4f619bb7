#include "components/pages/cardio-workout-page/start-cardio-session.view-model.h"

#include "components/pages/cardio-workout-page/interval-format.h"
#include "models/services/model-services.h"
#include "utils/future-start.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QVariantMap>

namespace movara {

StartCardioSessionViewModel::StartCardioSessionViewModel(Services services, IFtmsConnectionState &connection,
                                                         QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_connection(&connection),
      m_scanView(connection.bluetoothState())
{
    connect(&m_scanView, &DeviceConnectionViewModel::deviceChosen, this, &StartCardioSessionViewModel::connectDevice);
    connect(&connection, &IFtmsConnectionState::changed, this, [this] {
        m_editor.setCapabilities(m_connection->capabilities());
        emit connectionChanged();
    });
    connect(&m_editor, &IntervalEditorModel::edited, this,
            [this](const std::vector<CardioInterval> &intervals) { m_program = intervals; });
    m_editor.setCapabilities(connection.capabilities());
    if (!connection.isConnected())
        connection.bluetoothState().startScanning();
    loadRecent();
}

StartCardioSessionViewModel::~StartCardioSessionViewModel()
{
    if (m_connection)
        m_connection->bluetoothState().stopScanning();
}

bool StartCardioSessionViewModel::connected() const
{
    return m_connection && m_connection->isConnected();
}

QString StartCardioSessionViewModel::connectedText() const
{
    if (!connected())
        return {};
    const std::string name = m_connection->deviceName().value_or(std::string());
    return QString::fromStdString(services::text(
        "app.cardioWorkout.connectedTo", {{"deviceName", name.empty() ? services::text("app.cardioWorkout.unknownDevice") : name}}));
}

QVariantList StartCardioSessionViewModel::cardioTypes()
{
    const auto entry = [](CardioType type, const char *key, const char *icon) {
        return QVariantMap{{QStringLiteral("value"), int(type)},
                           {QStringLiteral("label"), QString::fromStdString(services::text(key))},
                           {QStringLiteral("icon"), QString::fromLatin1(icon)}};
    };
    return {entry(CardioType::indoorBike, "app.cardioWorkout.cardioTypeIndoorBike", "directions_bike"),
            entry(CardioType::running, "app.cardioWorkout.cardioTypeRunning", "directions_run"),
            entry(CardioType::rowing, "app.cardioWorkout.cardioTypeRowing", "rowing")};
}

QVariantList StartCardioSessionViewModel::recentEntries() const
{
    QVariantList entries;
    const int64_t now = m_services.nowMs ? m_services.nowMs() : 0;
    for (const CardioIntervalHistoryEntry &entry : m_recent) {
        entries.append(QVariantMap{
            {QStringLiteral("machine"), QString::fromStdString(cardio::shortCardioTypeName(entry.cardioType))},
            {QStringLiteral("age"), QString::fromStdString(cardio::recentRelativeTime(entry.createdAt, now))},
            {QStringLiteral("summary"), QString::fromStdString(cardio::recentSummary(entry))}});
    }
    return entries;
}

void StartCardioSessionViewModel::chooseCardioType(int index)
{
    if (index < 0 || index > int(CardioType::rowing) || CardioType(index) == m_cardioType)
        return;
    m_cardioType = CardioType(index);
    m_editor.setCardioType(m_cardioType);
    emit cardioTypeChanged();
}

void StartCardioSessionViewModel::chooseRecent(int index)
{
    if (index < 0 || index >= int(m_recent.size()))
        return;
    const CardioIntervalHistoryEntry entry = m_recent[std::size_t(index)];
    chooseCardioType(int(entry.cardioType));
    m_program = entry.intervals;
    m_editor.replaceProgram(m_program);
}

void StartCardioSessionViewModel::startSession()
{
    // An empty program is a free session, not a session with no intervals to run.
    const std::optional<std::vector<CardioInterval>> intervals =
        m_program.empty() ? std::nullopt : std::optional(m_program);
    if (m_services.startCardioWorkout)
        m_services.startCardioWorkout(m_cardioType, intervals);
    if (m_services.openCardioPage)
        m_services.openCardioPage();
}

void StartCardioSessionViewModel::loadRecent()
{
    const auto uid = m_services.signedInUid ? m_services.signedInUid() : std::nullopt;
    if (!uid || !m_services.recentPrograms)
        return;
    whenDone(
        this, futureOf([&] { return m_services.recentPrograms(*uid); }),
        [this](const std::vector<CardioIntervalHistoryEntry> &entries) {
            m_recent = entries;
            emit recentChanged();
        },
        // The recent programs are an offer: without them the page works as before, and says nothing.
        [](const std::exception &error) { log().info(std::string("No recent cardio programs: ") + error.what()); });
}

void StartCardioSessionViewModel::connectDevice(const FtmsScanResult &device)
{
    if (!m_connection)
        return;
    whenDone(this, m_connection->connectDevice(device), [] {}, [this](const std::exception &error) {
        log().warning(std::string("Connecting the fitness machine failed: ") + error.what());
        m_scanView.setConnectionError(error.what());
    });
}

} // namespace movara
