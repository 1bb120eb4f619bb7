#include "components/pages/routine-page/follow-along/follow-along-content.h"
#include "components/pages/routine-page/follow-along/follow-along-device-connection.h"

#include "support/english-record-texts.h"
#include "support/event-loop.h"
#include "support/fake-ftms-connection.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace movara;
using movara::test_support::drainEvents;

namespace {

Routine followAlongRoutine(const std::string &json)
{
    return Routine::fromJson(Json::parse(json));
}

TEST(FollowAlongContentTest, EmptyRoutineShowsNoSection)
{
    const auto content = FollowAlongContent::of(followAlongRoutine(R"({"id": "r", "name": "Ride", "workoutType": "FOLLOW_ALONG"})"));
    EXPECT_FALSE(content.hasCoach);
    EXPECT_TRUE(content.chapters.isEmpty());
    EXPECT_TRUE(content.equipment.isEmpty());
    EXPECT_TRUE(content.relatedRoutineIds.isEmpty());
}

TEST(FollowAlongContentTest, CoachDetailsAndSocialLabels)
{
    struct Case {
        const char *coach;
        bool hasDetails;
        std::vector<std::pair<QString, QString>> socials;
    };
    const std::vector<Case> cases{
        {R"({"name": "Ana"})", false, {}},
        {R"({"name": "Ana", "description": "", "socialAccounts": []})", false, {}},
        {R"({"description": "Ten years of rowing"})", true, {}},
        // An account with neither handle nor address shows no chip; the handle wins over the address.
        {R"({"socialAccounts": [{"service": "x", "handle": "@ana"}, {"url": "https://ana.example"},
             {"service": "y"}, {"handle": "@row", "url": "https://row.example"}]})",
         true,
         {{"@ana", ""}, {"https://ana.example", "https://ana.example"}, {"@row", "https://row.example"}}},
        {R"({"socialAccounts": [{"service": "y"}]})", true, {}},
    };
    for (const Case &c : cases) {
        const auto content = FollowAlongContent::of(followAlongRoutine(std::string(R"({"id": "r", "name": "Ride", "coachInfo": )") + c.coach + "}"));
        EXPECT_TRUE(content.hasCoach) << c.coach;
        EXPECT_EQ(content.coachHasDetails, c.hasDetails) << c.coach;
        ASSERT_EQ(content.coachSocials.size(), qsizetype(c.socials.size())) << c.coach;
        for (size_t i = 0; i < c.socials.size(); ++i) {
            const auto chip = content.coachSocials[qsizetype(i)].toMap();
            EXPECT_EQ(chip["label"].toString(), c.socials[i].first) << c.coach;
            EXPECT_EQ(chip["url"].toString(), c.socials[i].second) << c.coach;
        }
    }
}

TEST(FollowAlongContentTest, ChapterTimesEquipmentNamesAndRelatedIds)
{
    const auto content = FollowAlongContent::of(followAlongRoutine(R"({"id": "r", "name": "Ride",
        "chapters": [{"name": "Warm-up", "startTimeInSec": 0}, {"name": "Climb", "startTimeInSec": 3725},
                     {"startTimeInSec": 59}, {"name": "Cool-down"}],
        "equipmentDetails": [{"name": "Bike", "localizedName": "Fahrrad", "manufacturer": "Acme",
                              "productImageUrl": "https://img.example/b.png", "shopUrl": "https://shop.example/b"},
                             {"name": "Mat"}, {"manufacturer": "Acme"}],
        "relatedRoutineIds": ["r2", "r3"]})"));
    std::vector<std::tuple<QString, QString, bool>> chapters;
    for (const QVariant &chapter : content.chapters) {
        const auto map = chapter.toMap();
        chapters.emplace_back(map["time"].toString(), map["name"].toString(), map["isLast"].toBool());
    }
    EXPECT_EQ(chapters, (std::vector<std::tuple<QString, QString, bool>>{{"00:00", "Warm-up", false},
                                                                          {"62:05", "Climb", false},
                                                                          {"00:59", "", false},
                                                                          {"--:--", "Cool-down", true}}));
    ASSERT_EQ(content.equipment.size(), 3);
    const auto bike = content.equipment[0].toMap();
    EXPECT_EQ(bike["name"].toString(), "Fahrrad");
    EXPECT_EQ(bike["shopUrl"].toString(), "https://shop.example/b");
    EXPECT_EQ(content.equipment[1].toMap()["name"].toString(), "Mat");
    EXPECT_EQ(content.equipment[1].toMap()["shopUrl"].toString(), "");
    EXPECT_EQ(content.equipment[2].toMap()["name"].toString(), "");
    EXPECT_EQ(content.relatedRoutineIds, (QStringList{"r2", "r3"}));
}

using test::FakeFtmsConnection;

TEST(FollowAlongDeviceConnectionTest, ScansWhileShownUnconnectedAndAlwaysStopsWhenGone)
{
    FakeFtmsConnection machine;
    auto panel = std::make_unique<FollowAlongDeviceConnection>(machine);
    EXPECT_EQ(machine.scan.starts, 0);
    panel->setShown(true);
    EXPECT_EQ(machine.scan.starts, 1);
    EXPECT_TRUE(panel->isScanning());
    ASSERT_EQ(panel->scanView()->results().size(), 1);

    panel->scanView()->choose(panel->scanView()->results()[0].toMap()["deviceId"].toString());
    drainEvents();
    EXPECT_TRUE(panel->connected());
    EXPECT_EQ(machine.scan.stops, 1) << "a connected machine ends the scan";
    EXPECT_EQ(panel->deviceName(), "Connected");
    machine.name = "KICKR";
    EXPECT_EQ(panel->deviceName(), "KICKR");

    // Going away stops the scan, connected or not; the machine stays connected.
    panel.reset();
    EXPECT_EQ(machine.scan.stops, 2);
    EXPECT_FALSE(machine.scan.scanning);
    EXPECT_TRUE(machine.isConnected());

    // Shown again while connected: no scan. A disconnect leaves the scan view without a scan.
    panel = std::make_unique<FollowAlongDeviceConnection>(machine);
    panel->setShown(true);
    EXPECT_EQ(machine.scan.starts, 1);
    panel->disconnect();
    EXPECT_FALSE(panel->connected());
    EXPECT_FALSE(panel->isScanning());
    EXPECT_EQ(machine.scan.starts, 1);
    panel->setShown(false);
    EXPECT_EQ(machine.scan.stops, 3);
    panel->setShown(true);
    EXPECT_EQ(machine.scan.starts, 2);
}

TEST(FollowAlongDeviceConnectionTest, AScanAlreadyRunningIsNotStartedAgain)
{
    FakeFtmsConnection machine;
    machine.scan.scanning = true;
    FollowAlongDeviceConnection panel(machine);
    panel.setShown(true);
    EXPECT_EQ(machine.scan.starts, 0);
}

TEST(FollowAlongDeviceConnectionTest, CapabilityBadges)
{
    FtmsDeviceCapabilities all;
    all.providesPower = all.providesCadence = all.providesHeartRate = all.providesDistance = true;
    // Flags the badges do not name stay out of them.
    all.providesCalories = all.providesResistance = all.supportsPowerTarget = true;
    FtmsDeviceCapabilities hrOnly;
    hrOnly.providesHeartRate = true;
    FtmsDeviceCapabilities cadenceDistance;
    cadenceDistance.providesCadence = true;
    cadenceDistance.providesDistance = true;
    const std::vector<std::pair<std::optional<FtmsDeviceCapabilities>, QStringList>> cases{
        {all, {"Power", "Cadence", "HR", "Distance"}},
        {hrOnly, {"HR"}},
        {cadenceDistance, {"Cadence", "Distance"}},
        {FtmsDeviceCapabilities{}, {}},
        {std::nullopt, {}},
    };
    for (const auto &[capabilities, badges] : cases)
        EXPECT_EQ(FollowAlongDeviceConnection::badgesOf(capabilities), badges) << badges.join(',').toStdString();
}

TEST(FollowAlongDeviceConnectionTest, TheDesktopHolderReportsNoBluetooth)
{
    movara::test::EnglishRecordTexts texts;
    NoFtmsConnectionState desktop;
    FollowAlongDeviceConnection panel(desktop);
    panel.setShown(true);
    EXPECT_FALSE(panel.connected());
    EXPECT_FALSE(panel.isScanning());
    EXPECT_EQ(panel.scanView()->errorText(), "Bluetooth not supported on this device");
    EXPECT_EQ(panel.scanView()->body(), DeviceConnectionViewModel::Error);
}

} // namespace
