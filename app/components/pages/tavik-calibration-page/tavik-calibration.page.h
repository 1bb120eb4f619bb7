#pragma once

#include "models/tavik-device-properties.model.h"
#include "players/player-services.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace movara {

/// The mean of the readings, rounded to the nearest millimetre (halves away from zero); none without one.
std::optional<int> tavikCalibrationResult(const std::vector<double> &readings);
/// The field as a whole number, else the fallback.
int tavikWholeNumberOr(const QString &text, int fallback);
/// The calibration a finished run stores: the form's values, the measured reference and the fixed travel
/// and weight step.
TavikDeviceProperties tavikCalibratedProperties(const QString &plateHeight, const QString &pinSlots, int reference,
                                                bool isSensorAbove);

/// The calibration page of the distance sensor: the plate height, the pin slots and the mounting in a
/// form, and a run of ten readings 200 ms apart whose mean becomes the reference distance. A run stores
/// only when the sensor is connected, reported during the run and gave no zero; leaving the page during a
/// run stores nothing.
class TavikCalibrationPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(QString plateHeightText READ plateHeightText WRITE setPlateHeightText NOTIFY formChanged)
    Q_PROPERTY(QString pinSlotsText READ pinSlotsText WRITE setPinSlotsText NOTIFY formChanged)
    Q_PROPERTY(bool isSensorAbove READ isSensorAbove WRITE setIsSensorAbove NOTIFY formChanged)
    Q_PROPERTY(QString stepTitle READ stepTitle NOTIFY formChanged)
    Q_PROPERTY(QString stepDescription READ stepDescription NOTIFY formChanged)
    Q_PROPERTY(QString sensorPositionText READ sensorPositionText NOTIFY formChanged)
    /// The stored calibration's reference, not the form's.
    Q_PROPERTY(QString lowestPinText READ lowestPinText NOTIFY storedChanged)
    Q_PROPERTY(bool isMeasuring READ isMeasuring NOTIFY runChanged)
    Q_PROPERTY(bool hasResult READ hasResult NOTIFY runChanged)
    Q_PROPERTY(QString resultText READ resultText NOTIFY runChanged)
    Q_PROPERTY(QString actionText READ actionText NOTIFY runChanged)
    Q_PROPERTY(bool canCalibrate READ canCalibrate NOTIFY runChanged)
    /// Why the last run stored nothing; empty otherwise.
    Q_PROPERTY(QString errorText READ errorText NOTIFY runChanged)
public:
    static constexpr int kReadings = 10;
    static constexpr std::chrono::milliseconds kReadingInterval{200};

    struct Services {
        std::function<TavikDeviceProperties()> deviceProperties;
        /// Uses and stores the calibration; fails when it could not be stored.
        std::function<QFuture<void>(const TavikDeviceProperties &)> updateDeviceProperties;
        std::function<bool()> isConnected = [] { return false; };
        /// The last distance the sensor reported in mm, 0 before the first.
        std::function<int()> latestDistance = [] { return 0; };
        /// Counts every distance the sensor reported, so a run sees whether any came meanwhile.
        std::function<uint64_t()> samplesReceived = [] { return uint64_t(0); };
        SingleShot singleShot;
        std::function<void(const QString &)> showSuccess = [](const QString &) {};
        std::function<void(const QString &)> showError = [](const QString &) {};
        /// Closes the page; a run in progress ends without storing.
        std::function<void()> close = [] {};
    };

    explicit TavikCalibrationPageViewModel(Services services, QObject *parent = nullptr);

    QString plateHeightText() const { return m_plateHeightText; }
    void setPlateHeightText(const QString &text);
    QString pinSlotsText() const { return m_pinSlotsText; }
    void setPinSlotsText(const QString &text);
    bool isSensorAbove() const { return m_isSensorAbove; }
    void setIsSensorAbove(bool above);
    QString stepTitle() const;
    QString stepDescription() const;
    QString sensorPositionText() const;
    QString lowestPinText() const;
    bool isMeasuring() const { return m_isMeasuring; }
    bool hasResult() const { return !m_readings.empty(); }
    QString resultText() const;
    QString actionText() const;
    bool canCalibrate() const { return !m_isMeasuring && m_services.isConnected(); }
    QString errorText() const { return m_errorText; }
    const std::vector<double> &readings() const { return m_readings; }

    /// "Reset to Current": the form from the stored calibration; the last result stays.
    Q_INVOKABLE void loadCurrentDeviceProperties();
    Q_INVOKABLE void startCalibration();
    Q_INVOKABLE void leave() { m_services.close(); }

public slots:
    /// The sensor connected or went away.
    void connectionChanged() { emit runChanged(); }

signals:
    void formChanged();
    void storedChanged();
    void runChanged();

private:
    void takeReading(int number, uint64_t samplesAtStart);
    void finishRun(uint64_t samplesAtStart);
    void failRun(const QString &reason);

    Services m_services;
    QString m_plateHeightText;
    QString m_pinSlotsText;
    bool m_isSensorAbove = false;
    bool m_isMeasuring = false;
    std::vector<double> m_readings;
    QString m_errorText;
};

} // namespace movara
