#pragma once

#include "app/components/pages/cardio-workout-page/fake-cardio-session.h"
#include "components/pages/cardio-workout-page/cardio-workout-page.view-model.h"
#include "components/pages/cardio-workout-page/start-cardio-session.view-model.h"
#include "support/fake-ftms-connection.h"

#include <QObject>

#include <memory>

namespace movara::test_support {

/// The cardio pages over fakes: the running page over a session whose machine and readings a test sets,
/// and the set-up page over a machine holder that connects at once.
class CardioPagesFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(movara::CardioWorkoutPageViewModel *page READ page CONSTANT)
    Q_PROPERTY(movara::StartCardioSessionViewModel *startPage READ startPage NOTIFY startPageChanged)
    Q_PROPERTY(int starts READ starts NOTIFY changed)
    Q_PROPERTY(QString screenshotDir READ screenshotDir CONSTANT)
public:
    explicit CardioPagesFixture(QObject *parent = nullptr) : QObject(parent)
    {
        auto session = std::make_unique<test::FakeCardioSession>();
        m_session = session.get();
        CardioWorkoutPageViewModel::Services s;
        m_page = std::make_unique<CardioWorkoutPageViewModel>(std::move(s), std::move(session));
        makeStartPage(false);
    }

    CardioWorkoutPageViewModel *page() { return m_page.get(); }
    StartCardioSessionViewModel *startPage() { return m_startPage.get(); }
    /// The levels the page commanded, in order.
    Q_INVOKABLE QVariantList levels() const
    {
        QVariantList out;
        for (int level : m_session->levels)
            out << level;
        return out;
    }
    int starts() const { return m_starts; }
    Q_INVOKABLE int scanRequests() const { return m_session->scans; }
    QString screenshotDir() const { return qEnvironmentVariable("MOVARA_SCREENSHOT_DIR"); }

    /// A bike connected with resistance control, at the level, with a sample of every further reading.
    Q_INVOKABLE void connectBike(int level)
    {
        m_session->machine = true;
        m_session->device = "Movara Sim Bike";
        m_session->type = "Indoor Bike";
        m_session->caps = FtmsDeviceCapabilities{.deviceType = "Indoor Bike", .supportsResistanceTarget = true,
                                                 .providesCadence = true, .providesPower = true};
        m_session->level = level;
        FtmsWorkoutDataPoint sample;
        sample.power = 180;
        sample.cadence = 86;
        sample.speed = 29.4;
        sample.averagePower = 172;
        sample.totalDistance = 1234.5;
        sample.metabolicEquivalent = 45;
        sample.elapsedTime = 3725;
        sample.totalEnergy = 95;
        m_session->live = {.latest = sample, .distanceKm = 1.23, .durationMs = 3'725'000};
        m_session->targets = cardio::MachineTargets{.resistanceLevel = level};
        m_session->notify();
    }
    Q_INVOKABLE void setMachineState(bool scanning, const QString &error)
    {
        m_session->machine = true;
        m_session->scanning = scanning;
        m_session->error = error.isEmpty() ? std::nullopt : std::optional(error.toStdString());
        m_session->notify();
    }
    Q_INVOKABLE void setCapabilitiesWithoutControl()
    {
        m_session->caps = FtmsDeviceCapabilities{.deviceType = "Indoor Bike", .providesPower = true};
        m_session->notify();
    }
    /// Three intervals, the second running with 40 s of 90 left.
    Q_INVOKABLE void runIntervals()
    {
        CardioInterval warm;
        warm.endValue = 60;
        warm.targetType = IntervalTargetType::resistance;
        warm.targetValue = 4;
        CardioInterval hard;
        hard.endValue = 90;
        hard.targetType = IntervalTargetType::power;
        hard.targetValue = 220;
        CardioInterval ride;
        ride.endType = IntervalEndType::distance;
        ride.endValue = 1000;
        m_session->running.intervals = std::vector<CardioInterval>{warm, hard, ride};
        m_session->running.currentIntervalIndex = 1;
        m_session->remaining = 40;
        m_session->progress = 50.0 / 90;
        m_session->notify();
    }
    /// A new set-up page, with one saved running program to offer when asked.
    Q_INVOKABLE void makeStartPage(bool withRecent)
    {
        m_startPage.reset();
        StartCardioSessionViewModel::Services s;
        s.signedInUid = [] { return std::optional<std::string>("athlete-1"); };
        s.recentPrograms = [withRecent](const std::string &) {
            std::vector<CardioIntervalHistoryEntry> entries;
            if (withRecent) {
                CardioIntervalHistoryEntry entry;
                entry.cardioType = CardioType::running;
                entry.intervals.resize(2);
                entry.createdAt = 0;
                entries.push_back(entry);
            }
            return QtFuture::makeReadyFuture(entries);
        };
        s.startCardioWorkout = [this](CardioType, const std::optional<std::vector<CardioInterval>> &) {
            ++m_starts;
            emit changed();
        };
        s.nowMs = [] { return int64_t(90'000); };
        m_startPage = std::make_unique<StartCardioSessionViewModel>(std::move(s), m_connection);
        emit startPageChanged();
    }

signals:
    void changed();
    void startPageChanged();

private:
    test::FakeCardioSession *m_session = nullptr;
    std::unique_ptr<CardioWorkoutPageViewModel> m_page;
    test::FakeFtmsConnection m_connection;
    std::unique_ptr<StartCardioSessionViewModel> m_startPage;
    int m_starts = 0;
};

} // namespace movara::test_support
