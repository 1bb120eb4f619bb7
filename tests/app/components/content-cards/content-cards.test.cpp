#include "backend/catalogue/catalogue-install.h"
#include "backend/catalogue/catalogue-media.h"
#include "components/content-cards/assigned-users.list-model.h"
#include "components/content-cards/content-cards.singleton.h"
#include "components/content-cards/program-preview.view-model.h"
#include "components/content-cards/routine-preview.view-model.h"
#include "components/shared/media/kit-services.singleton.h"
#include "models/app-theme.model.h"
#include "models/services/model-services.h"

#include "support/scoped-app-locale.h"
#include "support/english-record-texts.h"
#include "support/event-loop.h"
#include "support/future-results.h"
#include "support/text-switch.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPromise>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <map>
#include <memory>

using namespace movara;
using movara::test_support::drainEvents;

namespace {

ProgramRecord programOf(const Json &json)
{
    return ProgramRecord(std::make_shared<const Program>(Program::fromJson(json)));
}

RoutineRecord routineOf(const Json &json)
{
    return RoutineRecord(std::make_shared<const Routine>(Routine::fromJson(json)));
}

/// The installed card services, answering routines and users from what the test holds back or gives.
class CardServices : public ::testing::Test {
protected:
    ContentCards cards{nullptr};
    KitServices kit{nullptr};
    std::map<std::string, std::shared_ptr<QPromise<std::shared_ptr<const Routine>>>> routineAnswers;
    std::map<std::string, std::optional<User>> users;
    std::vector<QStringList> picked;
    std::optional<QStringList> pickerAnswer;

    void SetUp() override
    {
        ContentCards::install(&cards);
        KitServices::install(&kit);
        cards.setServices(ContentCards::Services{
            .getRoutine =
                [this](const std::string &id) {
                    auto promise = std::make_shared<QPromise<std::shared_ptr<const Routine>>>();
                    promise->start();
                    routineAnswers[id] = promise;
                    return promise->future();
                },
            .getUser = [this](const std::string &uid) { return QtFuture::makeReadyFuture(users[uid]); },
            .pickClients =
                [this](const QStringList &selected) {
                    picked.push_back(selected);
                    return QtFuture::makeReadyFuture(pickerAnswer);
                },
        });
    }
    void TearDown() override
    {
        ContentCards::install(nullptr);
        KitServices::install(nullptr);
    }

    void answerRoutine(const std::string &id, std::shared_ptr<const Routine> routine)
    {
        routineAnswers.at(id)->addResult(std::move(routine));
        routineAnswers.at(id)->finish();
        drainEvents();
    }

    static User user(const Json &json) { return User::fromJson(json); }
};

TEST(ContentCardRules, SliderColumnsAndViewportFractionFollowTheWidth)
{
    struct Case { qreal width; qreal fraction; };
    for (const Case &c : {Case{320, 0.9}, Case{575.9, 0.9}, Case{576, 0.6}, Case{991, 0.6}, Case{992, 0.4}, Case{1600, 0.4}})
        EXPECT_DOUBLE_EQ(ContentCards::sliderViewportFraction(c.width), c.fraction) << c.width;

    const auto columns = [](int count) {
        std::vector<std::vector<int>> result;
        for (const QVariant &column : ContentCards::sliderColumns(count)) {
            result.emplace_back();
            for (const QVariant &index : column.toList())
                result.back().push_back(index.toInt());
        }
        return result;
    };
    EXPECT_EQ(columns(5), (std::vector<std::vector<int>>{{0, 1}, {2, 3}, {4}}));
    EXPECT_EQ(columns(4), (std::vector<std::vector<int>>{{0, 1}, {2, 3}}));
    EXPECT_TRUE(columns(0).empty());
}

TEST(ContentCardRules, AvatarRowCountsTheMoreCircleInItsWidth)
{
    struct Case { int count; qreal size, spacing; int avatars, more; const char *moreText; qreal width; };
    for (const Case &c : {Case{0, 24, 16, 0, 0, "", 0}, Case{1, 24, 16, 1, 0, "", 24}, Case{3, 24, 16, 3, 0, "", 56},
                          Case{4, 24, 16, 3, 1, "+1", 72}, Case{12, 35, 20, 3, 9, "+9", 95}}) {
        const AvatarRowLayout row = ContentCards::avatarRow(c.count, 3, c.size, c.spacing);
        EXPECT_EQ(row.avatars, c.avatars) << c.count;
        EXPECT_EQ(row.more, c.more) << c.count;
        EXPECT_EQ(row.moreText, c.moreText) << c.count;
        EXPECT_DOUBLE_EQ(row.width, c.width) << c.count;
    }
}

TEST(ContentCardRules, ProgramBadgesPrivacyAndAuthorLine)
{
    const test::EnglishRecordTexts texts;
    const ProgramRecord counted = programOf({{"id", "p"}, {"name", "P"}, {"scheduleIds", {"s"}}, {"lectureIds", {"a", "b", "c"}},
                                             {"availability", "public"}});
    EXPECT_EQ(counted.schedulesText, "1 schedule");
    EXPECT_EQ(counted.lecturesText, "3 lectures");
    EXPECT_TRUE(counted.isPublic);

    const ProgramRecord bare = programOf({{"id", "p"}, {"name", "P"}, {"description", "plain"}});
    EXPECT_TRUE(bare.schedulesText.isEmpty());
    EXPECT_TRUE(bare.lecturesText.isEmpty());
    EXPECT_FALSE(bare.isPublic) << "an absent availability is private";
    EXPECT_EQ(bare.markdownText, "plain");
    EXPECT_EQ(bare.mediaType, "image");
    EXPECT_FALSE(programOf({{"id", "p"}, {"name", "P"}, {"availability", "organization"}}).isPublic);
    EXPECT_EQ(programOf({{"id", "p"}, {"name", "P"}, {"description", "plain"}, {"descriptionMarkdown", "**rich**"}}).markdownText,
              "**rich**");

    EXPECT_EQ(programOf({{"id", "p"}, {"name", "P"}, {"author", {{"title", "Anna"}}}}).byText, "By Anna");
    const ProgramRecord untitled = programOf({{"id", "p"}, {"name", "P"}, {"author", {{"imageUrl", "https://a/b.png"}}}});
    EXPECT_TRUE(untitled.hasAuthor);
    EXPECT_TRUE(untitled.byText.isEmpty()) << "no bare \"By \" for an author without a title";

    // The badges and the author line speak the App's language.
    test::ScopedAppLocale language;
    ASSERT_TRUE(language.switchTo(AppLocale::de));
    const ProgramRecord german = programOf({{"id", "p"}, {"name", "P"}, {"scheduleIds", {"s", "t"}}, {"lectureIds", {"a"}},
                                            {"author", {{"title", "Anna"}}}});
    EXPECT_EQ(german.schedulesText, "2 Zeitpläne");
    EXPECT_EQ(german.lecturesText, "1 Lektion");
    EXPECT_EQ(german.byText, "Von Anna");

    EXPECT_TRUE(ContentCards::isVerticalProgramCard(1199));
    EXPECT_FALSE(ContentCards::isVerticalProgramCard(1200));
}

// A shipped program's picture must be one of its own, served by the back end: the content placeholder would
// make its card look as if it had none, and a picture of an outside host would be fetched from outside.
TEST(ContentCardRules, TheShippedProgramsShowPicturesOfTheirOwnFromTheBackEnd)
{
    const std::string base = "http://127.0.0.1:4100";
    const Json catalogue = backend::catalogue::catalogueWithMediaAddresses(
        Json::parse(backend::catalogue::builtInCatalogueText()), base);
    const QDir media(QDir(QCoreApplication::applicationDirPath()).filePath("catalogue-media"));
    ASSERT_FALSE(catalogue["programs"].empty());
    for (const Json &program : catalogue["programs"]) {
        SCOPED_TRACE(program["name"].get<std::string>());
        const QString address = programOf(program).mediaUrl;
        const QString prefix = QString::fromStdString(base + "/") + QLatin1String(backend::catalogue::kCataloguePicturePrefix);
        ASSERT_TRUE(address.startsWith(prefix)) << address.toStdString();
        const QString file = media.filePath(address.mid(prefix.size()));
        EXPECT_FALSE(QImage(file).isNull()) << file.toStdString();
        EXPECT_FALSE(address.endsWith(QString::fromLatin1(AppTheme::kDefaultContentPlaceholder)));
    }
}

TEST(ContentCardRules, PresetRowPicksItsImageAndProgressionsLine)
{
    struct Case { Json json; const char *url; const char *type; int progressions; };
    const Json base = {{"id", "x"}, {"name", "Squat"}};
    const auto with = [&](Json extra) { Json j = base; j.update(extra); return j; };
    for (const Case &c : {
             Case{with({{"previewType", "video"}}), "", "video", -1},
             Case{with({{"previewType", "video"}, {"thumbnailUrl", "https://cdn/x/thumbnail.jpg"}, {"progressionCount", 3}}),
                  "https://cdn/x/preview.webp", "image", 3},
             Case{with({{"previewType", "image"}, {"previewUrl", "https://cdn/p.png"}, {"progressionCount", 0}}),
                  "https://cdn/p.png", "image", -1},
         }) {
        const PresetRecord row(std::make_shared<const ExercisePreset>(ExercisePreset::fromJson(c.json)));
        EXPECT_EQ(row.imageUrl, c.url) << c.json.dump();
        EXPECT_EQ(row.imageType, c.type) << c.json.dump();
        EXPECT_EQ(row.progressionCount, c.progressions) << c.json.dump();
    }
}

TEST(ContentCardRules, RoutineDateIsTheLastChangeElseTheCreation)
{
    const qint64 edited = QDateTime(QDate(2026, 3, 4), QTime(5, 6)).toMSecsSinceEpoch();
    const qint64 created = QDateTime(QDate(2025, 1, 2), QTime(7, 8)).toMSecsSinceEpoch();
    EXPECT_EQ(routineOf({{"id", "r"}, {"name", "R"}, {"editedAt", edited}, {"createdAt", created}}).lastChangeText, "04.03.2026 05:06");
    EXPECT_EQ(routineOf({{"id", "r"}, {"name", "R"}, {"createdAt", created}}).lastChangeText, "02.01.2025 07:08");
    EXPECT_TRUE(routineOf({{"id", "r"}, {"name", "R"}}).lastChangeText.isEmpty());
}

TEST_F(CardServices, RoutineCardLoadsItsIdOnceAndCollapsesOnAnEmptyAnswer)
{
    RoutinePreviewViewModel restDay;
    restDay.componentComplete();
    EXPECT_EQ(restDay.state(), RoutinePreviewViewModel::RestDay);

    RoutinePreviewViewModel found;
    found.setRoutineId("r1");
    found.componentComplete();
    EXPECT_EQ(found.state(), RoutinePreviewViewModel::Placeholder);
    answerRoutine("r1", std::make_shared<const Routine>(Routine::fromJson({{"id", "r1"}, {"name", "Legs"}})));
    EXPECT_EQ(found.state(), RoutinePreviewViewModel::Shown);
    EXPECT_EQ(found.current().name, "Legs");

    RoutinePreviewViewModel missing;
    missing.setRoutineId("gone");
    missing.componentComplete();
    answerRoutine("gone", nullptr);
    EXPECT_EQ(missing.state(), RoutinePreviewViewModel::Collapsed);

    {
        RoutinePreviewViewModel closed;
        closed.setRoutineId("late");
        closed.componentComplete();
    }
    answerRoutine("late", std::make_shared<const Routine>(Routine::fromJson({{"id", "late"}, {"name", "Late"}})));

    found.setRoutineId("other");
    EXPECT_EQ(routineAnswers.count("other"), 0u) << "a new id alone starts no load";
    found.setRoutine(routineOf({{"id", "r9"}, {"name", "Given"}}));
    EXPECT_EQ(found.current().name, "Given");
    found.setRoutine(RoutineRecord());
    EXPECT_EQ(found.current().name, "Given") << "an empty routine does not replace the shown one";
}

TEST_F(CardServices, CoachFormShowsClientsOnlyOnTheCoachingPlatformAndOpensTheEditor)
{
    RoutinePreviewViewModel card;
    card.setRoutine(routineOf({{"id", "r1"}, {"name", "R"}, {"assignedUserIds", {"u1"}}}));
    card.componentComplete();
    EXPECT_FALSE(card.showsAssignedUsers());
    kit.setIsCoachingPlatform(true);
    EXPECT_TRUE(card.showsAssignedUsers());
    card.setRoutine(routineOf({{"id", "r2"}, {"name", "R"}, {"assignedUserIds", Json::array()}}));
    EXPECT_FALSE(card.showsAssignedUsers());

    QSignalSpy editor(&cards, &ContentCards::routineEditorRequested);
    QSignalSpy opened(&cards, &ContentCards::routineRequested);
    card.edit();
    card.duplicate();
    card.open();
    ASSERT_EQ(editor.size(), 2);
    EXPECT_EQ(editor[0], (QVariantList{"r2", false}));
    EXPECT_EQ(editor[1], (QVariantList{"r2", true}));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0][0].value<RoutineRecord>().id, "r2");
}

TEST_F(CardServices, AssignedUsersCountThemselvesInTheLanguage)
{
    struct Case {
        AppLocale locale;
        int users;
        const char *header;
        const char *title;
    };
    for (const Case &c : {Case{AppLocale::en, 0, "0 Assigned users", "Assigned Users (0)"},
                          Case{AppLocale::en, 1, "1 Assigned user", "Assigned Users (1)"},
                          Case{AppLocale::en, 2, "2 Assigned users", "Assigned Users (2)"},
                          Case{AppLocale::de, 1, "1 zugewiesener Nutzer", "Zugewiesene Nutzer (1)"},
                          Case{AppLocale::de, 3, "3 zugewiesene Nutzer", "Zugewiesene Nutzer (3)"},
                          Case{AppLocale::fr, 0, "0 utilisateur assigné", "Utilisateurs assignés (0)"},
                          Case{AppLocale::fr, 2, "2 utilisateurs assignés", "Utilisateurs assignés (2)"}}) {
        test_support::TextsIn language(c.locale);
        QStringList ids;
        for (int i = 0; i < c.users; ++i)
            ids << QString("u%1").arg(i);
        AssignedUsersModel model;
        model.setUserIds(ids);
        drainEvents();
        EXPECT_EQ(model.headerText(), c.header);
        EXPECT_EQ(model.dialogTitle(), c.title);
    }
}

// Made before the chosen language's texts arrived (a routine editor opened at the start of a German session),
// the list names its users in that language once they do.
TEST_F(CardServices, AssignedUsersFollowASwitchOfLanguage)
{
    AssignedUsersModel model;
    model.setUserIds({"u0", "u1"});
    drainEvents();
    const test_support::TextSwitch switched = test_support::switchTextsOf(model, AppLocale::de);
    EXPECT_TRUE(switched.changed.contains("headerText")) << switched.changed.join(", ").toStdString();
    EXPECT_TRUE(switched.silent.isEmpty()) << switched.silent.join(", ").toStdString();
}

TEST_F(CardServices, AssignedUsersShowTenRowsTheirNamesAndTheRest)
{
    users["u0"] = user({{"uid", "u0"}, {"username", "Ann"}, {"userImageUrl", "https://img/ann.png"}});
    users["u1"] = user({{"uid", "u1"}, {"email", "bo@example.org"}});
    AssignedUsersModel model;
    model.setRowLimit(10);

    QStringList ten;
    for (int i = 0; i < 10; ++i)
        ten << QString("u%1").arg(i);
    model.setUserIds(ten);
    drainEvents();
    const auto dividers = [&] {
        int n = 0;
        for (int i = 0; i < model.rowCount(); ++i)
            n += model.data(model.index(i), AssignedUsersModel::ShowsDividerRole).toBool();
        return n;
    };
    EXPECT_EQ(model.rowCount(), 10);
    EXPECT_EQ(dividers(), 9);
    EXPECT_TRUE(model.moreText().isEmpty());
    EXPECT_EQ(model.data(model.index(0), AssignedUsersModel::NameRole), "Ann");
    EXPECT_EQ(model.data(model.index(0), AssignedUsersModel::ImageUrlRole), "https://img/ann.png");
    EXPECT_EQ(model.data(model.index(1), AssignedUsersModel::NameRole), "bo@example.org");
    EXPECT_EQ(model.data(model.index(1), AssignedUsersModel::ImageUrlRole), QString::fromStdString(services::defaultAvatarUrl()));
    EXPECT_EQ(model.data(model.index(2), AssignedUsersModel::NameRole), "Unknown");
    EXPECT_FALSE(model.data(model.index(2), AssignedUsersModel::FoundRole).toBool());

    model.setUserIds(ten + QStringList{"u10"});
    drainEvents();
    EXPECT_EQ(model.rowCount(), 10);
    EXPECT_EQ(dividers(), 10);
    EXPECT_EQ(model.moreText(), "... 1 more");
    EXPECT_EQ(model.dialogTitle(), "Assigned Users (11)");

    model.setUserIds({});
    EXPECT_EQ(model.headerText(), "0 Assigned users");
}

TEST_F(CardServices, TheClientPickerChangesTheAssignmentOnlyWhenConfirmed)
{
    AssignedUsersModel model;
    model.setUserIds({"u1", "u2"});
    QSignalSpy changed(&model, &AssignedUsersModel::changed);
    model.edit();
    drainEvents();
    EXPECT_EQ(picked.back(), (QStringList{"u1", "u2"}));
    EXPECT_EQ(changed.size(), 0) << "leaving the picker changes nothing";

    pickerAnswer = QStringList{"u3"};
    model.edit();
    drainEvents();
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toStringList(), QStringList{"u3"});
}

TEST_F(CardServices, OldProgramCardKeepsLoadingUntilAProgramIsFound)
{
    std::map<std::string, std::optional<Program>> programs{{"p1", Program::fromJson({{"id", "p1"}, {"name", "Found"}})}};
    ContentCards::Services services = cards.services();
    services.getProgram = [&](const std::string &id) { return QtFuture::makeReadyFuture(programs[id]); };
    cards.setServices(services);

    ProgramPreviewViewModel found, missing;
    found.setProgramId("p1");
    missing.setProgramId("nope");
    found.componentComplete();
    missing.componentComplete();
    drainEvents();
    EXPECT_TRUE(found.loaded());
    EXPECT_EQ(found.program().name, "Found");
    EXPECT_FALSE(missing.loaded());
}

} // namespace
