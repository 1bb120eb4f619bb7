#include "components/pages/edit-profile-page/edit-profile-page.view-model.h"
#include "components/pages/edit-profile-page/profile-units.h"

#include "support/event-loop.h"

#include <QPromise>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace movara;
using movara::test_support::drainEvents;

namespace {

/// The record, the device's units and what the page stored or showed.
struct EditProfilePageFixture {
    User user = [] {
        User made;
        made.uid = "u1";
        made.username = "anna";
        return made;
    }();
    bool userGone = false;
    bool isCurrentUser = true;
    bool lbs = false;
    bool inch = false;
    std::optional<QString> picked;
    std::shared_ptr<QPromise<QString>> upload;
    std::shared_ptr<QPromise<void>> write;
    int writes = 0;
    std::optional<User> written;
    std::string writtenUid;
    std::vector<std::string> shown;

    EditProfilePageViewModel::Services services()
    {
        EditProfilePageViewModel::Services s;
        s.user = [this]() -> User * { return userGone ? nullptr : &user; };
        s.isCurrentUser = isCurrentUser;
        s.deviceUsesLbs = [this] { return lbs; };
        s.deviceUsesInch = [this] { return inch; };
        s.setDeviceUsesLbs = [this](bool value) { lbs = value; };
        s.setDeviceUsesInch = [this](bool value) { inch = value; };
        s.pickImage = [this] { return QtFuture::makeReadyFuture(picked); };
        s.uploadImage = [this](const QString &) {
            upload = std::make_shared<QPromise<QString>>();
            upload->start();
            return upload->future();
        };
        const auto startWrite = [this] {
            ++writes;
            write = std::make_shared<QPromise<void>>();
            write->start();
            return write->future();
        };
        s.saveCurrentUser = [this, startWrite] {
            written = user;
            return startWrite();
        };
        s.saveUser = [this, startWrite](const std::string &uid, const User &record) {
            writtenUid = uid;
            written = record;
            return startWrite();
        };
        s.showError = [this](const QString &title, const QString &) { shown.push_back("error:" + title.toStdString()); };
        s.showSuccess = [this](const QString &message) { shown.push_back("success:" + message.toStdString()); };
        return s;
    }
};

void finish(const std::shared_ptr<QPromise<void>> &promise, bool fail = false)
{
    if (fail)
        promise->setException(std::make_exception_ptr(std::runtime_error("permission-denied")));
    promise->finish();
    drainEvents();
}

} // namespace

TEST(ProfileUnits, ConvertWithRoundingHalvesAwayFromZero)
{
    EXPECT_EQ(profile::kilogramsToPounds(80), 176);
    EXPECT_EQ(profile::poundsToKilograms(176), 80);
    EXPECT_EQ(profile::kilogramsToPounds(0), 0);
    struct Case {
        int64_t cm;
        profile::FeetInches feetInches;
    };
    // 30 cm is 11.81 in: the rounded inches make a whole foot.
    for (const Case c : {Case{180, {5, 11}}, Case{182, {6, 0}}, Case{183, {6, 0}}, Case{152, {5, 0}}, Case{30, {1, 0}}}) {
        EXPECT_EQ(profile::centimetresToFeetInches(c.cm), c.feetInches) << c.cm << " cm";
    }
    EXPECT_EQ(profile::feetInchesToCentimetres(5, 11), 180);
    EXPECT_EQ(profile::feetInchesToCentimetres(6, 0), 183);
}

struct UsernameCase {
    int length;
    const char *message;
};

class UsernameLength : public ::testing::TestWithParam<UsernameCase> {};

TEST_P(UsernameLength, Validates)
{
    EXPECT_EQ(EditProfilePageViewModel::validateUsername(QString(GetParam().length, QLatin1Char('a'))).toStdString(),
              GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(, UsernameLength,
                         ::testing::Values(UsernameCase{0, "Username is required"},
                                         UsernameCase{2, "Username must be at least 3 characters long"},
                                         UsernameCase{3, ""}, UsernameCase{30, ""},
                                         UsernameCase{31, "Username must be less than 30 characters"}));

TEST(EditProfilePage, UnitSwitchesConvertTheFieldsAndStoreTheDeviceUnit)
{
    EditProfilePageFixture f;
    EditProfilePageViewModel page(f.services());
    page.setWeight(QStringLiteral("80"));
    page.chooseWeightUnit(true);
    EXPECT_EQ(page.weight(), QStringLiteral("176"));
    EXPECT_TRUE(f.lbs);
    EXPECT_EQ(page.weightSuffix(), QStringLiteral("lb"));
    page.chooseWeightUnit(true);
    EXPECT_EQ(page.weight(), QStringLiteral("176")) << "choosing the unit in use changes nothing";
    page.chooseWeightUnit(false);
    EXPECT_EQ(page.weight(), QStringLiteral("80"));

    page.setHeight(QStringLiteral("180"));
    page.chooseHeightUnit(true);
    EXPECT_EQ(page.height(), QStringLiteral("5"));
    EXPECT_EQ(page.heightInch(), QStringLiteral("11"));
    EXPECT_EQ(page.heightSuffix(), QStringLiteral("Feet"));
    page.chooseHeightUnit(false);
    EXPECT_EQ(page.height(), QStringLiteral("180"));

    page.setHeight(QStringLiteral("182"));
    page.chooseHeightUnit(true);
    EXPECT_EQ(page.height() + " " + page.heightInch(), QStringLiteral("6 0"));
}

TEST(EditProfilePage, AnEmptyWeightSwitchesOnlyTheUnit)
{
    EditProfilePageFixture f;
    EditProfilePageViewModel page(f.services());
    page.chooseWeightUnit(true);
    EXPECT_EQ(page.weight(), QString());
    EXPECT_TRUE(f.lbs);
    page.chooseHeightUnit(true);
    EXPECT_EQ(page.height(), QString());
    EXPECT_TRUE(f.inch);
}

TEST(EditProfilePage, NumberFieldsKeepDigitsUpToTheirLength)
{
    EditProfilePageFixture f;
    EditProfilePageViewModel page(f.services());
    page.setAge(QStringLiteral("1a23"));
    EXPECT_EQ(page.age(), QStringLiteral("12"));
    page.setWeight(QStringLiteral("-8000"));
    EXPECT_EQ(page.weight(), QStringLiteral("800"));
    f.inch = true;
    page.setHeight(QStringLiteral("56"));
    EXPECT_EQ(page.height(), QStringLiteral("5"));
}

TEST(EditProfilePage, OpeningConvertsFromTheRecordsUnits)
{
    struct Case {
        const char *tag;
        std::optional<bool> recordLbs;
        bool deviceLbs;
        const char *weight;
    };
    for (const Case c : {Case{"kg record on lb device", false, true, "176"}, Case{"lb record on kg device", true, false, "36"},
                         Case{"no flag", std::nullopt, true, "80"}, Case{"same units", false, false, "80"}}) {
        EditProfilePageFixture f;
        f.user.weight = 80;
        f.user.useLbs = c.recordLbs;
        f.lbs = c.deviceLbs;
        EXPECT_EQ(EditProfilePageViewModel(f.services()).weight().toStdString(), c.weight) << c.tag;
    }
    EditProfilePageFixture f;
    f.user.height = 6;
    f.user.heightInch = 0;
    f.user.useInch = true;
    EditProfilePageViewModel cm(f.services());
    EXPECT_EQ(cm.height(), QStringLiteral("183"));
    EXPECT_EQ(cm.heightInch(), QString());
    f.user.height = 182;
    f.user.heightInch.reset();
    f.user.useInch = false;
    f.inch = true;
    EditProfilePageViewModel feet(f.services());
    EXPECT_EQ(feet.height() + " " + feet.heightInch(), QStringLiteral("6 0"));
}

TEST(EditProfilePage, SaveWaitsForTheWriteThenClosesWithSuccess)
{
    EditProfilePageFixture f;
    f.inch = true;
    EditProfilePageViewModel page(f.services());
    QSignalSpy closed(&page, &EditProfilePageViewModel::closed);
    page.setUsername(QStringLiteral("annab"));
    page.setAge(QStringLiteral("31"));
    page.setHeight(QStringLiteral("5"));
    page.setHeightInch(QStringLiteral("11"));
    page.setWeight(QStringLiteral("176"));
    page.save();
    EXPECT_FALSE(page.canSave());
    page.save();
    EXPECT_EQ(f.writes, 1) << "one save at a time";
    EXPECT_EQ(closed.count(), 0) << "not before the write ended";
    EXPECT_TRUE(f.shown.empty());
    ASSERT_TRUE(f.written);
    EXPECT_EQ(f.written->username, "annab");
    EXPECT_EQ(f.written->age, 31);
    EXPECT_EQ(f.written->height, 5);
    EXPECT_EQ(f.written->heightInch, 11);
    EXPECT_EQ(f.written->useInch, true);
    EXPECT_EQ(f.written->useLbs, false);

    finish(f.write);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(f.shown, std::vector<std::string>{"success:Profile successfully updated!"});
    EXPECT_TRUE(page.canSave());
}

TEST(EditProfilePage, AFailedWriteShowsTheErrorAndKeepsThePage)
{
    EditProfilePageFixture f;
    EditProfilePageViewModel page(f.services());
    QSignalSpy closed(&page, &EditProfilePageViewModel::closed);
    page.setAge(QStringLiteral("40"));
    page.save();
    finish(f.write, true);
    EXPECT_EQ(closed.count(), 0);
    EXPECT_EQ(f.shown, std::vector<std::string>{"error:Failed to save changes. Please try again or contact support."});
    EXPECT_EQ(page.age(), QStringLiteral("40"));
    EXPECT_TRUE(page.canSave());
}

TEST(EditProfilePage, AnInvalidUsernameStoresNothing)
{
    EditProfilePageFixture f;
    EditProfilePageViewModel page(f.services());
    page.setUsername(QStringLiteral("ab"));
    page.save();
    EXPECT_EQ(page.usernameError(), QStringLiteral("Username must be at least 3 characters long"));
    EXPECT_EQ(f.writes, 0);
    EXPECT_TRUE(page.canSave());
}

TEST(EditProfilePage, AFailedUploadIsShownAndTheRestIsSaved)
{
    EditProfilePageFixture f;
    f.user.userImageUrl = "https://cdn.example/old.jpg";
    f.picked = QStringLiteral("/home/anna/new.jpg");
    EditProfilePageViewModel page(f.services());
    page.pickImage();
    drainEvents();
    EXPECT_EQ(page.pictureUrl(), QStringLiteral("file:///home/anna/new.jpg"));
    page.save();
    ASSERT_TRUE(f.upload);
    EXPECT_EQ(f.writes, 0) << "the upload comes first";
    f.upload->setException(std::make_exception_ptr(std::runtime_error("offline")));
    f.upload->finish();
    drainEvents();
    EXPECT_EQ(f.shown, std::vector<std::string>{"error:Failed to upload image. Please try again."});
    ASSERT_EQ(f.writes, 1);
    EXPECT_EQ(f.written->userImageUrl, "https://cdn.example/old.jpg");
}

TEST(EditProfilePage, AnUploadedPictureIsStoredWithTheRecord)
{
    EditProfilePageFixture f;
    f.picked = QStringLiteral("/home/anna/new.jpg");
    EditProfilePageViewModel page(f.services());
    page.pickImage();
    drainEvents();
    page.save();
    f.upload->addResult(QStringLiteral("https://cdn.example/u1/new.jpg"));
    f.upload->finish();
    drainEvents();
    ASSERT_EQ(f.writes, 1);
    EXPECT_EQ(f.written->userImageUrl, "https://cdn.example/u1/new.jpg");
}

TEST(EditProfilePage, AnotherUsersProfileIsWrittenUnderTheirUid)
{
    EditProfilePageFixture f;
    f.isCurrentUser = false;
    f.user.uid = "client";
    EditProfilePageViewModel page(f.services());
    QSignalSpy closed(&page, &EditProfilePageViewModel::closed);
    page.save();
    EXPECT_EQ(f.writtenUid, "client");
    EXPECT_EQ(closed.count(), 0);
    finish(f.write);
    EXPECT_EQ(closed.count(), 1);
}

TEST(EditProfilePage, LeavingKeepsTheChosenGenderUnsaved)
{
    EditProfilePageFixture f;
    f.user.gender = 0;
    EditProfilePageViewModel page(f.services());
    QSignalSpy closed(&page, &EditProfilePageViewModel::closed);
    page.setGender(1);
    page.setExperienceLevel(2);
    page.leave();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(f.user.gender, 1);
    EXPECT_EQ(f.user.experienceLevel, 2);
    EXPECT_EQ(f.writes, 0);
}

TEST(EditProfilePage, ADismissedPickChangesNothing)
{
    EditProfilePageFixture f;
    f.user.userImageUrl = "https://cdn.example/old.jpg";
    EditProfilePageViewModel page(f.services());
    page.pickImage();
    drainEvents();
    page.save();
    EXPECT_EQ(f.upload, nullptr);
    EXPECT_EQ(page.pictureUrl(), QStringLiteral("https://cdn.example/old.jpg"));
}
