// The distance sensor's calibration page: the ten-reading run, what it stores and when it stores nothing.
#include "components/pages/tavik-calibration-page/tavik-calibration.page.h"

#include "support/event-loop.h"
#include "support/text-switch.h"
#include "support/virtual-single-shots.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace movara;
using namespace movara::test_support;
using namespace std::chrono_literals;

namespace {

TEST(TavikCalibrationRulesTest, TheMeanRoundsHalvesUpAndFieldsFallBackToTheirDefaults)
{
    EXPECT_EQ(tavikCalibrationResult({100, 101, 100, 101, 100, 101, 100, 101, 100, 101}), 101);
    EXPECT_EQ(tavikCalibrationResult({100, 100, 101}), 100);
    EXPECT_EQ(tavikCalibrationResult({}), std::nullopt);

    const std::vector<std::pair<const char *, int>> plates = {{"30.5", 25}, {"", 25}, {"abc", 25}, {"40", 40}};
    for (const auto &[text, value] : plates)
        EXPECT_EQ(tavikCalibratedProperties(text, "12", 300, false).plateHeight, value) << text;
    EXPECT_EQ(tavikCalibratedProperties("25", "abc", 300, false).totalPinSlots, 12);
    EXPECT_EQ(tavikCalibratedProperties("25", "16", 300, false).totalPinSlots, 16);
}

class TavikCalibrationPageTest : public ::testing::Test {
protected:
    TavikCalibrationPageTest()
    {
        stored.maxHeight = 900;
        stored.weightSteps = 5;
        stored.lowestPinPositionHeight = 120;
    }

    std::unique_ptr<TavikCalibrationPageViewModel> makePage()
    {
        TavikCalibrationPageViewModel::Services services;
        services.deviceProperties = [this] { return stored; };
        services.updateDeviceProperties = [this](const TavikDeviceProperties &properties) {
            ++saves;
            if (saveFails)
                return QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::runtime_error("disk full")));
            stored = properties;
            return QtFuture::makeReadyFuture();
        };
        services.isConnected = [this] { return connected; };
        services.latestDistance = [this] { return distances.empty() ? 0 : distances[next++ % distances.size()]; };
        services.samplesReceived = [this] { return received; };
        services.singleShot = shots.singleShot();
        services.showSuccess = [this](const QString &text) { successes.append(text); };
        services.showError = [this](const QString &text) { errors.append(text); };
        return std::make_unique<TavikCalibrationPageViewModel>(std::move(services));
    }

    /// The two seconds of a run, with the sensor reporting on the way unless it is silent.
    void runFor(std::chrono::milliseconds span, bool reporting = true)
    {
        for (auto t = 0ms; t < span; t += 100ms) {
            if (reporting)
                ++received;
            shots.advance(100ms);
        }
        drainEvents();
    }

    TavikDeviceProperties stored;
    bool connected = true;
    bool saveFails = false;
    std::vector<int> distances{100, 101};
    size_t next = 0;
    uint64_t received = 5;
    int saves = 0;
    QStringList successes;
    QStringList errors;
    VirtualSingleShots shots;
};

TEST_F(TavikCalibrationPageTest, ARunStoresTheRoundedMeanWithTheFormAndTheFixedTravel)
{
    auto page = makePage();
    EXPECT_EQ(page->plateHeightText(), "25");
    EXPECT_EQ(page->pinSlotsText(), "12");
    EXPECT_EQ(page->actionText(), "Calibrate");
    EXPECT_EQ(page->lowestPinText(), "Lowest pin position height: 120 mm");
    page->setPlateHeightText("30");
    page->setIsSensorAbove(true);
    EXPECT_EQ(page->stepTitle(), "Reference Position (Highest)");
    EXPECT_EQ(page->stepDescription(), "Insert pin in the highest plate position, then click Calibrate");
    EXPECT_EQ(page->sensorPositionText(), "Sensor mounted above (measures downward)");

    page->startCalibration();
    EXPECT_TRUE(page->isMeasuring());
    EXPECT_FALSE(page->canCalibrate());
    EXPECT_EQ(page->actionText(), "Measuring...");
    runFor(1900ms);
    EXPECT_EQ(saves, 0);
    runFor(100ms);
    EXPECT_EQ(page->readings().size(), 10u);
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(page->isMeasuring());
    EXPECT_EQ(stored.lowestPinPositionHeight, 101);
    EXPECT_EQ(stored.plateHeight, 30);
    EXPECT_EQ(stored.totalPinSlots, 12);
    EXPECT_EQ(stored.maxHeight, 1200);
    EXPECT_EQ(stored.weightSteps, 10);
    EXPECT_TRUE(stored.isSensorAbove);
    EXPECT_EQ(successes, QStringList{"Calibration completed and saved!"});
    EXPECT_EQ(page->actionText(), "Calibrate Again");
    EXPECT_EQ(page->resultText(), "Value: 101 mm");
    EXPECT_EQ(page->lowestPinText(), "Lowest pin position height: 101 mm");

    // "Reset to Current" shows the stored values and keeps the result.
    page->setPlateHeightText("99");
    page->setIsSensorAbove(false);
    page->loadCurrentDeviceProperties();
    EXPECT_EQ(page->plateHeightText(), "30");
    EXPECT_TRUE(page->isSensorAbove());
    EXPECT_TRUE(page->hasResult());
}

TEST_F(TavikCalibrationPageTest, ThePageSpeaksTheLanguageChosen)
{
    test_support::TextsIn german(AppLocale::de);
    auto page = makePage();
    EXPECT_EQ(page->actionText(), "Kalibrieren");
    EXPECT_EQ(page->stepTitle(), "Referenzposition (unterste)");
    EXPECT_EQ(page->sensorPositionText(), "Sensor unten montiert (misst nach oben)");
    EXPECT_EQ(page->lowestPinText(), "Höhe der untersten Stiftposition: 120 mm");
    page->startCalibration();
    runFor(2000ms);
    EXPECT_EQ(successes, QStringList{"Kalibrierung abgeschlossen und gespeichert!"});
    EXPECT_EQ(page->actionText(), "Erneut kalibrieren");
    EXPECT_EQ(page->resultText(), "Wert: 101 mm");
}

TEST_F(TavikCalibrationPageTest, ClosingThePageDuringARunStoresNothing)
{
    auto page = makePage();
    page->startCalibration();
    runFor(1000ms);
    page.reset();
    runFor(2000ms);
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(stored.lowestPinPositionHeight, 120);
}

TEST_F(TavikCalibrationPageTest, ARunWithoutAConnectionOrFreshReadingsStoresNothingAndSaysSo)
{
    connected = false;
    auto page = makePage();
    EXPECT_FALSE(page->canCalibrate());
    page->startCalibration();
    EXPECT_FALSE(page->isMeasuring());
    EXPECT_EQ(errors.size(), 1);
    connected = true;
    EXPECT_TRUE(page->canCalibrate());

    // A sensor that has not reported yet reads 0.
    distances = {0};
    page->startCalibration();
    runFor(2000ms);
    EXPECT_EQ(saves, 0);
    EXPECT_FALSE(page->hasResult());
    EXPECT_FALSE(page->errorText().isEmpty());

    // Readings that did not change because no report came during the run.
    distances = {250};
    page->startCalibration();
    runFor(2000ms, false);
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(errors.size(), 3);
    EXPECT_TRUE(successes.isEmpty());
    EXPECT_EQ(stored.lowestPinPositionHeight, 120);
}

TEST_F(TavikCalibrationPageTest, AFailedSaveShowsAnErrorInsteadOfTheSuccess)
{
    saveFails = true;
    auto page = makePage();
    page->startCalibration();
    runFor(2000ms);
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(successes.isEmpty());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("disk full"));
    EXPECT_FALSE(page->isMeasuring());
    EXPECT_TRUE(page->canCalibrate());
}

} // namespace
