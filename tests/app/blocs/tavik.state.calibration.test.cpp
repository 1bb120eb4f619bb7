#include "blocs/tavik.state.h"

#include "support/event-loop.h"
#include "support/fake-preferences.h"
#include "support/log-capture.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace movara;
using namespace movara::test_support;

namespace {

/// Preferences whose writes can be made to fail, as a full disk would.
class FailingPreferences : public FakePreferences {
public:
    bool failWrites = false;
    QFuture<void> set(const std::string &key, const PreferenceValue &value) override
    {
        if (failWrites)
            return QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::runtime_error("disk full")));
        return FakePreferences::set(key, value);
    }
};

TavikDeviceProperties calibrated()
{
    TavikDeviceProperties p;
    p.plateHeight = 20;
    p.totalPinSlots = 16;
    p.lowestPinPositionHeight = 80;
    p.maxHeight = 1000;
    p.weightSteps = 5;
    p.isSensorAbove = true;
    return p;
}

class TavikCalibration : public testing::Test {
protected:
    std::unique_ptr<TavikState> make()
    {
        auto made = std::make_unique<TavikState>(TavikState::Services{.nowMs = [] { return int64_t(0); },
                                                                      .preferences = &preferences});
        QObject::connect(made.get(), &TavikState::changed, [this] { ++notified; });
        EXPECT_TRUE(waitFor(made->loaded()));
        return made;
    }

    FailingPreferences preferences;
    LogCapture logs;
    int notified = 0;
};

struct StoredCase {
    const char *name;
    std::optional<PreferenceValue> stored;
    /// The calibration in use after loading; the defaults when it was refused.
    TavikDeviceProperties expected;
    const char *logged;
};

class TavikStoredCalibration : public TavikCalibration, public testing::WithParamInterface<StoredCase> {};

TEST_P(TavikStoredCalibration, LoadsAtCreationOrKeepsTheDefaults)
{
    if (GetParam().stored)
        preferences.values[TavikState::kDevicePropertiesKey] = *GetParam().stored;
    const auto tavik = make();
    EXPECT_EQ(tavik->deviceProperties(), GetParam().expected);
    EXPECT_TRUE(logs.has(GetParam().logged)) << GetParam().logged;
}

std::string storedText(const char *plate, const char *pinSlots, const char *lowest, const char *max)
{
    return std::string(R"({"plateHeight": )") + plate + R"(, "totalPinSlots": )" + pinSlots +
        R"(, "lowestPinPositionHeight": )" + lowest + R"(, "maxHeight": )" + max + R"(, "weightSteps": 5})";
}

constexpr const char *kLoadError = "TavikState: Error loading device properties: ";

INSTANTIATE_TEST_SUITE_P(
    , TavikStoredCalibration,
    testing::Values(
        StoredCase{"absent", std::nullopt, {}, "TavikState: No calibrated properties found, using defaults"},
        StoredCase{"valid", calibrated().toJson().dump(), calibrated(),
                   "TavikState: Loaded calibrated device properties from storage"},
        // Absent or null "isSensorAbove" reads as false.
        StoredCase{"sensorAboveAbsent", storedText("20", "16", "80", "1000"),
                   [] {
                       TavikDeviceProperties p = calibrated();
                       p.isSensorAbove = false;
                       return p;
                   }(),
                   "TavikState: Loaded calibrated device properties from storage"},
        // Each of these would divide by zero or clamp to nothing in the slot detection.
        StoredCase{"plateHeightZero", storedText("0", "16", "80", "1000"), {}, kLoadError},
        StoredCase{"noPinSlots", storedText("20", "0", "80", "1000"), {}, kLoadError},
        StoredCase{"negativeLowestPin", storedText("20", "16", "-1", "1000"), {}, kLoadError},
        StoredCase{"maxHeightZero", storedText("20", "16", "80", "0"), {}, kLoadError},
        StoredCase{"notAnInteger", storedText("20.5", "16", "80", "1000"), {}, kLoadError},
        StoredCase{"missingField", std::string(R"({"plateHeight": 20})"), {}, kLoadError},
        StoredCase{"notJson", std::string("{plate"), {}, kLoadError},
        StoredCase{"notAText", PreferenceValue(int64_t(3)), {}, kLoadError}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(TavikCalibration, UpdateUsesAndStoresTheCalibration)
{
    const auto tavik = make();
    EXPECT_TRUE(waitFor(tavik->updateDeviceProperties(calibrated())));
    EXPECT_EQ(tavik->deviceProperties(), calibrated());
    const auto &stored = std::get<std::string>(preferences.values.at(TavikState::kDevicePropertiesKey));
    EXPECT_EQ(TavikDeviceProperties::fromJson(Json::parse(stored)), calibrated());
    EXPECT_EQ(notified, 1);
    EXPECT_TRUE(logs.has("TavikState: Updated and saved device properties"));
}

TEST_F(TavikCalibration, AnUnusableUpdateFailsAndKeepsTheOldCalibration)
{
    const auto tavik = make();
    ASSERT_TRUE(waitFor(tavik->updateDeviceProperties(calibrated())));
    for (auto spoil : std::vector<std::function<void(TavikDeviceProperties &)>>{
             [](TavikDeviceProperties &p) { p.plateHeight = 0; }, [](TavikDeviceProperties &p) { p.totalPinSlots = -2; },
             [](TavikDeviceProperties &p) { p.lowestPinPositionHeight = -5; },
             [](TavikDeviceProperties &p) { p.maxHeight = 0; }}) {
        TavikDeviceProperties bad = calibrated();
        bad.weightSteps = 7;
        spoil(bad);
        QFuture<void> update = tavik->updateDeviceProperties(bad);
        waitFor(update);
        EXPECT_THROW(update.waitForFinished(), std::invalid_argument);
        EXPECT_EQ(tavik->deviceProperties(), calibrated());
    }
    EXPECT_EQ(TavikDeviceProperties::fromJson(
                  Json::parse(std::get<std::string>(preferences.values.at(TavikState::kDevicePropertiesKey)))),
              calibrated());
}

TEST_F(TavikCalibration, AFailedWriteKeepsTheNewCalibrationInMemoryAndTheOldOneStored)
{
    const auto tavik = make();
    preferences.failWrites = true;
    QFuture<void> update = tavik->updateDeviceProperties(calibrated());
    waitFor(update);
    EXPECT_THROW(update.waitForFinished(), std::runtime_error);
    EXPECT_EQ(tavik->deviceProperties(), calibrated());
    EXPECT_FALSE(preferences.values.count(TavikState::kDevicePropertiesKey));
    EXPECT_EQ(notified, 0);
    EXPECT_TRUE(logs.has("TavikState: Error saving device properties: disk full"));
}

} // namespace
