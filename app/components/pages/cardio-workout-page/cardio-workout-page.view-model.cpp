#include "components/pages/cardio-workout-page/cardio-workout-page.view-model.h"

#include "i18n/translations.generated.h"
#include "models/services/model-services.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <algorithm>
#include <cmath>

namespace movara {

namespace {

constexpr int kMaxResistanceLevel = 32;

QString textOf(const char *key)
{
    return QString::fromStdString(services::text(key));
}

QString oneDecimal(double value)
{
    return QString::number(std::round(value * 10) / 10, 'f', 1);
}

QVariantList chipsOf(const FtmsWorkoutDataPoint &sample)
{
    QVariantList chips;
    const auto add = [&chips](const char *key, const QString &value) {
        chips.append(QVariantMap{{QStringLiteral("label"), textOf(key)}, {QStringLiteral("value"), value}});
    };
    const auto whole = [](int64_t value, const char *unit) { return QString::number(value) + QString::fromLatin1(unit); };
    if (sample.averagePower)
        add("app.cardioWorkout.avgPower", whole(*sample.averagePower, " W"));
    if (sample.averageCadence)
        add("app.cardioWorkout.avgCadence", whole(*sample.averageCadence, " RPM"));
    if (sample.averageSpeed)
        add("app.cardioWorkout.avgSpeed", oneDecimal(*sample.averageSpeed) + QStringLiteral(" km/h"));
    if (sample.totalDistance)
        add("app.cardioWorkout.deviceDistance", QString::number(std::llround(*sample.totalDistance)) + QStringLiteral(" m"));
    if (sample.resistanceLevel)
        add("app.cardioWorkout.resistance", QString::number(*sample.resistanceLevel));
    if (sample.heartRate)
        add("app.cardioWorkout.heartRateDevice", whole(*sample.heartRate, " BPM"));
    if (sample.totalEnergy)
        add("app.cardioWorkout.energy", whole(*sample.totalEnergy, " kcal"));
    if (sample.energyPerHour)
        add("app.cardioWorkout.energyPerHour", whole(*sample.energyPerHour, " kcal/h"));
    if (sample.metabolicEquivalent)
        add("app.cardioWorkout.met", oneDecimal(double(*sample.metabolicEquivalent) / 10));
    if (sample.elapsedTime)
        add("app.cardioWorkout.elapsed", QString::fromStdString(cardio::formatMmSs(*sample.elapsedTime)));
    if (sample.remainingTime)
        add("app.cardioWorkout.remaining", QString::fromStdString(cardio::formatMmSs(*sample.remainingTime)));
    return chips;
}

} // namespace

CardioWorkoutPageViewModel::CardioWorkoutPageViewModel(Services services, std::unique_ptr<ICardioSession> session,
                                                       QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_session(std::move(session)),
      m_metrics(new MetricsGridModel(this)),
      m_intervalDisplay(new IntervalDisplayViewModel(m_session.get(),
                                                     m_services.makeTicker ? m_services.makeTicker() : nullptr, this))
{
    if (m_session)
        connect(m_session.get(), &ICardioSession::changed, this, &CardioWorkoutPageViewModel::onSessionChanged);
    onSessionChanged();
}

CardioWorkoutPageViewModel::~CardioWorkoutPageViewModel() = default;

void CardioWorkoutPageViewModel::setSession(std::unique_ptr<ICardioSession> session)
{
    std::unique_ptr<ICardioSession> previous = std::exchange(m_session, std::move(session));
    m_intervalDisplay->setSession(m_session.get());
    if (m_session)
        connect(m_session.get(), &ICardioSession::changed, this, &CardioWorkoutPageViewModel::onSessionChanged);
    m_metrics->resetOrder();
    onSessionChanged();
}

void CardioWorkoutPageViewModel::onSessionChanged()
{
    const Body now = body();
    // The scanning and error bodies take the grid and the card down: shown again, they start afresh.
    if (now != Content && m_lastBody == Content)
        m_metrics->resetOrder();
    m_lastBody = now;
    m_intervalDisplay->setActive(now == Content && showsIntervals());
    if (m_session)
        m_metrics->setReadings(m_session->readings());
    emit changed();
}

CardioWorkoutPageViewModel::Body CardioWorkoutPageViewModel::body() const
{
    if (!m_session)
        return NoSession;
    if (m_session->hasMachine() && m_session->isScanning())
        return Scanning;
    if (m_session->hasMachine() && m_session->machineError() && !m_session->deviceName())
        return MachineError;
    return Content;
}

bool CardioWorkoutPageViewModel::connected() const
{
    return m_session && m_session->deviceName().has_value();
}

QString CardioWorkoutPageViewModel::errorText() const
{
    const auto error = m_session ? m_session->machineError() : std::nullopt;
    return error ? QString::fromStdString(*error) : QString();
}

bool CardioWorkoutPageViewModel::showsResistance() const
{
    const auto capabilities = m_session ? m_session->capabilities() : std::nullopt;
    return capabilities && capabilities->supportsResistanceTarget;
}

QString CardioWorkoutPageViewModel::levelText() const
{
    if (!m_session)
        return QStringLiteral("0");
    const LiveReadings readings = m_session->readings();
    if (readings.latest && readings.latest->resistanceLevel)
        return QString::number(*readings.latest->resistanceLevel);
    return QString::number(m_session->commandedResistanceLevel());
}

bool CardioWorkoutPageViewModel::canIncreaseResistance() const
{
    return m_session && m_session->commandedResistanceLevel() < kMaxResistanceLevel;
}

bool CardioWorkoutPageViewModel::canDecreaseResistance() const
{
    return m_session && m_session->commandedResistanceLevel() >= 1;
}

bool CardioWorkoutPageViewModel::showsIntervals() const
{
    const auto &intervals = m_session ? m_session->workout().intervals : std::nullopt;
    return intervals && !intervals->empty();
}

QVariantList CardioWorkoutPageViewModel::additionalData() const
{
    if (!m_session)
        return {};
    const LiveReadings readings = m_session->readings();
    return readings.latest ? chipsOf(*readings.latest) : QVariantList();
}

QVariantMap CardioWorkoutPageViewModel::bluetoothStatus() const
{
    const auto name = m_session ? m_session->deviceName() : std::nullopt;
    const auto type = m_session ? m_session->machineType() : std::nullopt;
    return {{QStringLiteral("connected"), name.has_value()},
            {QStringLiteral("deviceName"),
             name && !name->empty() ? QString::fromStdString(*name) : Texts::instance().app()->cardioWorkout()->unknownDevice()},
            {QStringLiteral("machineType"), type ? QString::fromStdString(*type) : QString()},
            {QStringLiteral("hasCapabilities"), m_session && m_session->capabilities().has_value()}};
}

QVariantMap CardioWorkoutPageViewModel::capabilityList() const
{
    const auto capabilities = m_session ? m_session->capabilities() : std::nullopt;
    if (!capabilities)
        return {};
    const FtmsDeviceCapabilities &c = *capabilities;
    const auto itemsOf = [](std::initializer_list<std::pair<bool, const char *>> flags) {
        QStringList items;
        for (const auto &[set, key] : flags) {
            if (set)
                items << textOf(key);
        }
        return items;
    };
    return {{QStringLiteral("deviceType"), QString::fromStdString(c.deviceType)},
            {QStringLiteral("controls"),
             itemsOf({{c.supportsResistanceTarget, "app.cardioWorkout.resistanceControl"},
                      {c.supportsPowerTarget, "app.cardioWorkout.powerControl"},
                      {c.supportsInclineTarget, "app.cardioWorkout.inclineControl"},
                      {c.supportsSpeedTarget, "app.cardioWorkout.speedControl"},
                      {c.supportsHeartRateTarget, "app.cardioWorkout.heartRateControl"}})},
            {QStringLiteral("data"),
             itemsOf({{c.providesPower, "app.cardioWorkout.providesPower"},
                      {c.providesCadence, "app.cardioWorkout.providesCadence"},
                      {c.providesHeartRate, "app.cardioWorkout.providesHeartRate"},
                      {c.providesCalories, "app.cardioWorkout.providesCalories"},
                      {c.providesDistance, "app.cardioWorkout.providesDistance"},
                      {c.providesResistance, "app.cardioWorkout.providesResistance"},
                      {c.providesIncline, "app.cardioWorkout.providesIncline"},
                      {c.providesElevationGain, "app.cardioWorkout.providesElevationGain"},
                      {c.providesMetabolicEquivalent, "app.cardioWorkout.providesMetabolicEquivalent"},
                      {c.providesElapsedTime, "app.cardioWorkout.providesElapsedTime"},
                      {c.providesRemainingTime, "app.cardioWorkout.providesRemainingTime"}})}};
}

void CardioWorkoutPageViewModel::stepResistance(int step)
{
    if (!m_session)
        return;
    // From the level last commanded, not the machine's reading, so that quick presses add up.
    const int level = std::clamp(m_session->commandedResistanceLevel() + step, 0, kMaxResistanceLevel);
    leaveRunning(this, m_session->setResistanceLevel(level), "Setting the resistance level");
}

void CardioWorkoutPageViewModel::increaseResistance()
{
    stepResistance(1);
}

void CardioWorkoutPageViewModel::decreaseResistance()
{
    stepResistance(-1);
}

void CardioWorkoutPageViewModel::pauseMachine()
{
    if (!m_session)
        return;
    whenDone(
        this, m_session->pauseFtmsDeviceWorkout(),
        [this] {
            if (m_services.showMessage)
                m_services.showMessage(Texts::instance().app()->cardioWorkout()->pausedOnDevice());
        },
        [this](const std::exception &error) {
            log().warning(std::string("Pausing the machine failed: ") + error.what());
            if (m_services.showError)
                m_services.showError(Texts::instance().app()->cardioWorkout()->errorPausingDevice(QString::fromUtf8(error.what())));
        });
}

void CardioWorkoutPageViewModel::resumeMachine()
{
    if (!m_session)
        return;
    whenDone(
        this, m_session->resumeFtmsDeviceWorkout(),
        [this] {
            if (m_services.showMessage)
                m_services.showMessage(Texts::instance().app()->cardioWorkout()->resumedOnDevice());
        },
        [this](const std::exception &error) {
            log().warning(std::string("Resuming the machine failed: ") + error.what());
            if (m_services.showError)
                m_services.showError(Texts::instance().app()->cardioWorkout()->errorResumingDevice(QString::fromUtf8(error.what())));
        });
}

void CardioWorkoutPageViewModel::togglePause()
{
    if (isPaused())
        resumeMachine();
    else
        pauseMachine();
}

void CardioWorkoutPageViewModel::scanAgain()
{
    if (m_session)
        leaveRunning(this, m_session->scanForDevices(), "Scanning for a fitness machine");
}

void CardioWorkoutPageViewModel::disconnectMachine()
{
    if (m_session)
        leaveRunning(this, m_session->disconnect(), "Disconnecting the fitness machine");
}

void CardioWorkoutPageViewModel::close()
{
    if (m_services.close)
        m_services.close();
}

void CardioWorkoutPageViewModel::finish()
{
    if (!m_session || !m_services.showFinishDialog)
        return;
    QPointer<CardioWorkoutPageViewModel> self(this);
    leaveRunning(this,
                 m_services.showFinishDialog([self]() -> std::optional<QFuture<void>> {
                     if (!self)
                         return QtFuture::makeReadyFuture();
                     return self->finishAndOpenLog();
                 }),
                 "Finishing the cardio workout");
}

QFuture<void> CardioWorkoutPageViewModel::finishAndOpenLog()
{
    auto done = std::make_shared<QPromise<void>>();
    done->start();
    QFuture<std::optional<WorkoutThread>> finished = m_session->finishWorkout();
    if (m_services.showSpinnerWhile)
        finished = m_services.showSpinnerWhile(finished);
    QPointer<CardioWorkoutPageViewModel> self(this);
    const auto fail = [done](const std::exception &error) {
        log().warning(std::string("Finishing the cardio workout failed: ") + error.what());
        done->finish();
    };
    whenDone(
        continuationAnchor(), finished,
        [self, done, fail](const std::optional<WorkoutThread> &thread) {
            // Nothing finished: the page stays, so the athlete can try again.
            if (!thread || !self) {
                done->finish();
                return;
            }
            // The finished session and its stored record go before the log takes the page's place, or Home
            // would still show the workout running and offer it again.
            const auto stopped = self->m_services.stopWorkout ? self->m_services.stopWorkout()
                                                               : QtFuture::makeReadyFuture(true);
            whenDone(
                continuationAnchor(), stopped,
                [self, done, thread](bool) {
                    if (self && self->m_services.replaceWithLog)
                        self->m_services.replaceWithLog(*thread);
                    done->finish();
                },
                fail);
        },
        fail);
    return done->future();
}

} // namespace movara
