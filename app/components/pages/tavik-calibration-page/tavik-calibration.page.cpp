#include "components/pages/tavik-calibration-page/tavik-calibration.page.h"

#include "i18n/translations.generated.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QPointer>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace movara {

namespace {

constexpr int kDefaultPlateHeight = 25;
constexpr int kDefaultPinSlots = 12;
constexpr int kFixedMaxHeight = 1200;
constexpr int kFixedWeightSteps = 10;

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

auto *calibrationTexts()
{
    return Texts::instance().workout()->tavik()->calibration();
}

} // namespace

std::optional<int> tavikCalibrationResult(const std::vector<double> &readings)
{
    if (readings.empty())
        return std::nullopt;
    const double mean = std::accumulate(readings.begin(), readings.end(), 0.0) / static_cast<double>(readings.size());
    return static_cast<int>(std::round(mean));
}

int tavikWholeNumberOr(const QString &text, int fallback)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : fallback;
}

TavikDeviceProperties tavikCalibratedProperties(const QString &plateHeight, const QString &pinSlots, int reference,
                                                bool isSensorAbove)
{
    TavikDeviceProperties properties;
    properties.plateHeight = tavikWholeNumberOr(plateHeight, kDefaultPlateHeight);
    properties.totalPinSlots = tavikWholeNumberOr(pinSlots, kDefaultPinSlots);
    properties.lowestPinPositionHeight = reference;
    properties.maxHeight = kFixedMaxHeight;
    properties.weightSteps = kFixedWeightSteps;
    properties.isSensorAbove = isSensorAbove;
    return properties;
}

TavikCalibrationPageViewModel::TavikCalibrationPageViewModel(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services))
{
    loadCurrentDeviceProperties();
}

void TavikCalibrationPageViewModel::setPlateHeightText(const QString &text)
{
    if (text == m_plateHeightText)
        return;
    m_plateHeightText = text;
    emit formChanged();
}

void TavikCalibrationPageViewModel::setPinSlotsText(const QString &text)
{
    if (text == m_pinSlotsText)
        return;
    m_pinSlotsText = text;
    emit formChanged();
}

void TavikCalibrationPageViewModel::setIsSensorAbove(bool above)
{
    if (above == m_isSensorAbove)
        return;
    m_isSensorAbove = above;
    emit formChanged();
}

// The page's texts are fixed English texts, outside the translated tree.
QString TavikCalibrationPageViewModel::stepTitle() const
{
    return m_isSensorAbove ? calibrationTexts()->referenceHighest() : calibrationTexts()->referenceLowest();
}

QString TavikCalibrationPageViewModel::stepDescription() const
{
    // The step names the button below it.
    return m_isSensorAbove ? calibrationTexts()->insertPinHighest() : calibrationTexts()->insertPinLowest();
}

QString TavikCalibrationPageViewModel::sensorPositionText() const
{
    return m_isSensorAbove ? calibrationTexts()->sensorAbove() : calibrationTexts()->sensorBelow();
}

QString TavikCalibrationPageViewModel::lowestPinText() const
{
    return calibrationTexts()->lowestPinHeight(int(m_services.deviceProperties().lowestPinPositionHeight));
}

QString TavikCalibrationPageViewModel::resultText() const
{
    const std::optional<int> result = tavikCalibrationResult(m_readings);
    return result ? calibrationTexts()->value(*result) : QString();
}

QString TavikCalibrationPageViewModel::actionText() const
{
    if (m_isMeasuring)
        return calibrationTexts()->measuring();
    return m_readings.empty() ? Texts::instance().workout()->tavik()->calibrate() : calibrationTexts()->calibrateAgain();
}

void TavikCalibrationPageViewModel::loadCurrentDeviceProperties()
{
    const TavikDeviceProperties properties = m_services.deviceProperties();
    m_plateHeightText = QString::number(properties.plateHeight);
    m_pinSlotsText = QString::number(properties.totalPinSlots);
    m_isSensorAbove = properties.isSensorAbove;
    emit formChanged();
    emit storedChanged();
    log().fine("TavikCalibration: Loaded current device properties:\n  - Plate Height: " +
                          std::to_string(properties.plateHeight) + " mm\n  - Total Pin Slots: " +
                          std::to_string(properties.totalPinSlots) + "\n  - Sensor Above: " +
                          boolText(properties.isSensorAbove).toStdString());
}

void TavikCalibrationPageViewModel::startCalibration()
{
    if (m_isMeasuring)
        return;
    if (!m_services.isConnected()) {
        failRun(calibrationTexts()->connectFirst());
        return;
    }
    log().fine("TavikCalibration: Starting continuous measurement calibration");
    m_isMeasuring = true;
    m_readings.clear();
    m_errorText.clear();
    emit runChanged();
    takeReading(1, m_services.samplesReceived());
}

void TavikCalibrationPageViewModel::takeReading(int number, uint64_t samplesAtStart)
{
    // The page may be closed while waiting: then the run ends there and nothing is stored.
    QPointer<TavikCalibrationPageViewModel> self(this);
    m_services.singleShot(kReadingInterval, [self, number, samplesAtStart] {
        if (!self)
            return;
        const double reading = self->m_services.latestDistance();
        log().fine("TavikCalibration: Measurement " + std::to_string(number) + "/10: " +
                              std::to_string(static_cast<int>(reading)) + " mm (raw)");
        self->m_readings.push_back(reading);
        emit self->runChanged();
        if (number < kReadings)
            self->takeReading(number + 1, samplesAtStart);
        else
            self->finishRun(samplesAtStart);
    });
}

void TavikCalibrationPageViewModel::finishRun(uint64_t samplesAtStart)
{
    // A sensor that did not report during the run, or reported nothing at all, would store a reference of
    // whatever stood before (0 before the first report): refuse it.
    const bool anyZero = std::any_of(m_readings.begin(), m_readings.end(), [](double r) { return r <= 0; });
    if (m_services.samplesReceived() == samplesAtStart || anyZero) {
        m_readings.clear();
        failRun(calibrationTexts()->noDistance());
        return;
    }
    const int result = *tavikCalibrationResult(m_readings);
    log().fine("TavikCalibration: Measurement complete. Average: " + std::to_string(result) + " mm");
    const TavikDeviceProperties properties =
        tavikCalibratedProperties(m_plateHeightText, m_pinSlotsText, result, m_isSensorAbove);
    log().fine("TavikCalibration: Final calibrated properties:\n  - Plate Height: " +
                          std::to_string(properties.plateHeight) + "\n  - Total Pin Slots: " +
                          std::to_string(properties.totalPinSlots) + "\n  - Lowest Pin Position Height: " +
                          std::to_string(result) + " mm (calibrated)\n  - Max Height: 1200 mm (default)\n" +
                          "  - Weight Steps: 10 (default)\n  - Sensor Above: " +
                          boolText(properties.isSensorAbove).toStdString());
    QFuture<void> saved;
    try {
        saved = m_services.updateDeviceProperties(properties);
    } catch (...) {
        saved = QtFuture::makeExceptionalFuture(std::current_exception());
    }
    whenDone(
        this, saved,
        [this] {
            log().fine("TavikCalibration: Properties saved to storage");
            m_isMeasuring = false;
            emit runChanged();
            emit storedChanged();
            m_services.showSuccess(calibrationTexts()->saved());
        },
        [this](const std::exception &error) {
            failRun(calibrationTexts()->saveFailed(QString::fromUtf8(error.what())));
        });
}

void TavikCalibrationPageViewModel::failRun(const QString &reason)
{
    log().warning("TavikCalibration: " + reason.toStdString());
    m_isMeasuring = false;
    m_errorText = reason;
    emit runChanged();
    emit storedChanged();
    m_services.showError(reason);
}

} // namespace movara
