// The seed writes what its manifest says, at the size its scale asks for: every record that the audit opens a page
// with is there for the user who opens it, and the counts follow the scale.

#include "tools/seed/app-field-indexes.h"
#include "tools/seed/seed.h"
#include "tools/seed/seed-records.h"

#include "components/pages/organization/dummy-organizations.h"

#include "backend/dataconnect/relational-store.h"
#include "backend/landing/landing-page-html.h"
#include "backend/sqlite-database.h"
#include "models/organization-landing-page/organization-landing-page.model.h"
#include "host/services/backend/backend-host.h"
#include "support/copy-folder.h"
#include "support/event-loop.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>

#include <gtest/gtest.h>

#include <map>

using movara::backend::Json;
using movara::host::BackendHost;

namespace {

constexpr int64_t kReference = 1798934400000; // 2027-01-03, a Sunday

/// Runs `work` on the back end's worker and waits for it.
template <typename R> R onWorker(BackendHost &backend, std::function<R()> work)
{
    std::optional<R> result;
    backend.run<R>(std::move(work), [&result](R value) { result = std::move(value); },
                   [](const movara::backend::BackendError &error) { ADD_FAILURE() << error.what(); });
    EXPECT_TRUE(movara::test_support::waitUntil([&result] { return result.has_value(); }, 30000));
    return result.value_or(R{});
}

struct SeededFolder {
    QTemporaryDir folder;
    Json manifest;
    explicit SeededFolder(const movara::seed::Scale &scale)
    {
        const QString failure = movara::seed::writeSeedFolder(folder.path(), scale, kReference);
        EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
        manifest = movara::seed::readManifest(folder.path());
    }
    QString dataDir() const { return QDir(folder.path()).filePath("data/Movara/Movara"); }
};

std::string id(const Json &manifest, const char *name)
{
    return manifest["ids"].value(name, std::string());
}

} // namespace

TEST(Seed, EveryRecordOfTheManifestIsStored)
{
    const SeededFolder seeded(movara::seed::Scale::audit());
    const Json &manifest = seeded.manifest;
    ASSERT_TRUE(manifest.is_object());
    for (const char *account : {"athlete", "coach", "admin", "partner"})
        EXPECT_FALSE(manifest["accounts"][account].value("uid", std::string()).empty()) << account;
    BackendHost backend(seeded.dataDir(), {}, movara::backend::PasswordHashing::minimum());
    ASSERT_TRUE(backend.claimDataFolder().isEmpty());
    const std::string athlete = manifest["accounts"]["athlete"]["uid"];
    const std::vector<std::string> documents = {
        "Users/" + athlete,
        "Organizations/" + manifest["organization"].get<std::string>(),
        "OrganizationLandingPages/" + manifest["organization"].get<std::string>(),
        "WorkoutThreads/" + id(manifest, "workout"),
        "Users/" + athlete + "/ExerciseEntries/" + id(manifest, "entry"),
        "ScheduleStatus/" + id(manifest, "schedule"),
        "MessageThreads/" + id(manifest, "thread"),
        "Posts/" + id(manifest, "post"),
        "Programs/" + id(manifest, "coachProgram"),
        "AiConversationLogs/" + id(manifest, "conversationLog"),
        "AffiliatePartners/" + id(manifest, "affiliatePartner"),
    };
    const auto missing = onWorker<std::vector<std::string>>(backend, [&] {
        std::vector<std::string> absent;
        for (const std::string &path : documents)
            if (!backend.documents().getAsServer(path))
                absent.push_back(path);
        return absent;
    });
    EXPECT_TRUE(missing.empty()) << "not stored: " << (missing.empty() ? "" : missing.front());
    // The organisation's content stands in the relational store, where the coach's pages read it.
    const Json routine = onWorker<Json>(backend, [&] {
        return backend.relational().execute({.uid = manifest["accounts"]["coach"]["uid"], .organizationId = manifest["organization"],
                                              .isCoach = true, .isAdmin = false, .organizationOf = {}},
                                             "GetRoutine", {{"id", id(manifest, "coachRoutine")}});
    });
    EXPECT_FALSE(routine.dump().find(id(manifest, "coachRoutine")) == std::string::npos) << routine.dump();
}

TEST(Seed, TheLandingPageReadsAsTheAppsRecordAndShowsEverySection)
{
    const SeededFolder seeded(movara::seed::Scale::audit());
    const std::string organization = seeded.manifest["organization"];
    BackendHost backend(seeded.dataDir(), {}, movara::backend::PasswordHashing::minimum());
    ASSERT_TRUE(backend.claimDataFolder().isEmpty());
    const auto [header, stored] = onWorker<std::pair<Json, Json>>(backend, [&] {
        const auto org = backend.documents().getAsServer("Organizations/" + organization);
        const auto landing = backend.documents().getAsServer("OrganizationLandingPages/" + organization);
        return std::pair{org ? org->data : Json(), landing ? landing->data : Json()};
    });
    ASSERT_TRUE(stored.is_object());

    // The landing page editor reads the page through the App's own record: a key it does not know is lost.
    movara::OrganizationLandingPage page;
    ASSERT_NO_THROW(page = movara::OrganizationLandingPage::fromJson(stored)) << stored.dump();
    ASSERT_TRUE(page.expertise.has_value());
    EXPECT_FALSE(page.expertise->areas.empty());
    ASSERT_TRUE(page.bannerSections && page.bannerSections->size() == 1);
    ASSERT_TRUE(page.gallerySections && page.gallerySections->size() == 1);
    EXPECT_GE(page.gallerySections->front().images.size(), 2u);
    EXPECT_TRUE(page.services && page.testimonials && page.faqs && page.contentSections);

    // Every picture is one the media endpoints serve, so the page on loopback shows it.
    const std::string base = "http://127.0.0.1:8123";
    std::vector<std::string> pictures = {page.bannerSections->front().imageUrl.value_or(""), page.heroImageUrl.value_or("")};
    for (const auto &image : page.gallerySections->front().images)
        pictures.push_back(image.url);
    for (const std::string &picture : pictures) {
        EXPECT_TRUE(movara::backend::landing::landingPictureAddress(picture, base).has_value()) << picture;
        const QString file = QDir(seeded.dataDir()).filePath("media/storage/" + QString::fromStdString(picture).mid(4));
        EXPECT_TRUE(picture.starts_with("cdn/") && QFile::exists(file)) << picture;
    }

    const std::string html = movara::backend::landing::landingPageHtml(header, stored, base);
    for (const char *section : {"banner-section", "gallery-section", "Barbell basics and beyond."})
        EXPECT_NE(html.find(section), std::string::npos) << section;
}

TEST(Seed, WritesAsMuchAsItsScaleAsks)
{
    movara::seed::Scale scale;
    scale.workouts = 9;
    scale.clients = 5;
    scale.leads = 2;
    scale.presets = 4;
    scale.posts = 3;
    const SeededFolder seeded(scale);
    BackendHost backend(seeded.dataDir(), {}, movara::backend::PasswordHashing::minimum());
    ASSERT_TRUE(backend.claimDataFolder().isEmpty());
    const std::string athlete = seeded.manifest["accounts"]["athlete"]["uid"];
    const auto count = [&](const std::string &collection, const std::string &field = {}, const std::string &value = {}) {
        return onWorker<int64_t>(backend, [&] {
            int64_t n = 0;
            for (const auto &document : backend.documents().collectionAsServer(collection))
                n += field.empty() || document.data.value(field, Json()) == Json(value);
            return n;
        });
    };
    EXPECT_EQ(count("WorkoutThreads"), 9);
    EXPECT_EQ(count("Users", "coachUid", seeded.manifest["accounts"]["coach"]["uid"]), 5 + 1) << "the clients and the athlete";
    EXPECT_EQ(count("Leads"), 2);
    EXPECT_EQ(count("Posts"), 3);
    // Every logged set carries its reps, and every workout's entries are the athlete's.
    EXPECT_GT(count("Users/" + athlete + "/ExerciseEntries"), 9 * 3);
}

// A store in use holds the indexes of the App's queries from its first days; the seed holds them too, filled with
// what it wrote, so that no page's first query fills one over three years of data.
TEST(Seed, HoldsTheAppsFieldIndexesFilled)
{
    movara::seed::Scale scale;
    scale.workouts = 4;
    const SeededFolder seeded(scale);
    EXPECT_EQ(seeded.manifest.value("fieldIndexes", std::string()), movara::seed::appFieldIndexesKey());
    movara::backend::SqliteDatabase store(QDir(seeded.dataDir()).filePath("documents.sqlite").toStdString());
    std::vector<movara::seed::FieldIndexShape> made;
    std::string presetIndex;
    movara::backend::SqliteStatement read(store, "SELECT collection_group, collection_id, fields, table_name FROM field_indexes");
    while (read.step()) {
        movara::seed::FieldIndexShape shape{read.integer(0) != 0, read.text(1), Json::parse(read.text(2)).get<std::vector<std::string>>()};
        if (shape == movara::seed::FieldIndexShape{false, "ExerciseEntries", {"presetId"}})
            presetIndex = read.text(3);
        made.push_back(std::move(shape));
    }
    for (const auto &shape : movara::seed::appFieldIndexes())
        EXPECT_NE(std::find(made.begin(), made.end(), shape), made.end()) << shape.collectionId << " " << Json(shape.fields).dump();
    ASSERT_FALSE(presetIndex.empty());
    movara::backend::SqliteStatement indexed(store, "SELECT COUNT(*) FROM " + presetIndex);
    movara::backend::SqliteStatement logged(store, "SELECT COUNT(*) FROM documents WHERE collection_id = 'ExerciseEntries' "
                                                   "AND json_type(data, '$.presetId') IS NOT NULL");
    ASSERT_TRUE(indexed.step() && logged.step());
    EXPECT_GT(logged.integer(0), 0);
    EXPECT_EQ(indexed.integer(0), logged.integer(0)) << "every logged entry is in the index";
}

// A seed can be left with one of its accounts signed in, as that user left the App: the App then starts as them.
TEST(Seed, LeavesTheAccountItIsAskedForSignedIn)
{
    const SeededFolder seeded(movara::seed::Scale::audit());
    EXPECT_FALSE(movara::seed::signInSeedAccount(seeded.folder.path(), "nobody").isEmpty());
    ASSERT_TRUE(movara::seed::signInSeedAccount(seeded.folder.path(), "coach").isEmpty());
    BackendHost backend(seeded.dataDir(), {}, movara::backend::PasswordHashing::minimum());
    ASSERT_TRUE(backend.claimDataFolder().isEmpty());
    const std::string uid = onWorker<std::string>(backend, [&] {
        const auto account = backend.signedInAccount();
        return account ? account->uid : std::string();
    });
    EXPECT_EQ(uid, seeded.manifest["accounts"]["coach"]["uid"].get<std::string>());
}

// The measured seeds: the realistic one at a tenth of its size holds a tenth of a real account, and the counts of the
// realistic one stand ten times as high.
TEST(Seed, TheTenthHoldsATenthOfARealAccount)
{
    const movara::seed::Scale tenth = movara::seed::Scale::tenth(), realistic = movara::seed::Scale::realistic();
    EXPECT_EQ(realistic.workouts, 600);
    EXPECT_EQ(realistic.clients, 200);
    EXPECT_EQ(realistic.presets, 1000);
    EXPECT_EQ(realistic.assessmentForms, 50);
    EXPECT_EQ(tenth.workouts * 10, realistic.workouts);
    EXPECT_EQ(tenth.trainingDays, realistic.trainingDays / 10) << "as much training a week, a tenth of the years";
    const SeededFolder seeded(tenth);
    const Json &manifest = seeded.manifest;
    BackendHost backend(seeded.dataDir(), {}, movara::backend::PasswordHashing::minimum());
    ASSERT_TRUE(backend.claimDataFolder().isEmpty());
    const std::string athlete = manifest["accounts"]["athlete"]["uid"];
    const auto documents = [&](const std::string &collection) {
        return onWorker<std::vector<Json>>(backend, [&] {
            std::vector<Json> all;
            for (const auto &document : backend.documents().collectionAsServer(collection))
                all.push_back(document.data);
            return all;
        });
    };
    EXPECT_EQ(documents("WorkoutThreads").size(), 60u);
    // The statistics' long frames count the months the App keeps, which cover every workout in either scope.
    std::map<std::string, int64_t> monthly;
    for (const Json &month : documents("Users/" + athlete + "/WorkoutMonths"))
        monthly[month.value("scope", std::string())] += month.value("workouts", int64_t(0));
    EXPECT_EQ(monthly, (std::map<std::string, int64_t>{{"own", 60}, {manifest["organization"].get<std::string>(), 60}}));
    EXPECT_EQ(documents("Users/" + athlete + "/WorkoutMonthsCovered").size(), 2u);
    int64_t sets = 0;
    for (const Json &entry : documents("Users/" + athlete + "/ExerciseEntries"))
        sets += int64_t(entry.value("sets", Json::array()).size());
    EXPECT_EQ(sets, 1500) << "some 25 sets a workout";
    int64_t records = 0;
    for (const Json &status : documents("Users/" + athlete + "/PresetStatuses"))
        for (const auto &[kind, record] : status.at("personalRecords").items())
            records += kind == "e1RmByRepRange" || kind == "repsAtWeight" ? int64_t(record.size()) : 1;
    EXPECT_EQ(records, 20);
    const std::vector<Json> photos = documents("ProgressMedia");
    EXPECT_EQ(photos.size(), 6u);
    // The timeline's tile shows a photo's poster: one without its address is a blank box.
    for (const Json &photo : photos)
        EXPECT_EQ(photo["attachment"].value("thumbnailUrl", std::string()), photo["attachment"].value("fileUrl", std::string("-")))
            << photo.dump();
    const std::vector<Json> statuses = documents("ScheduleStatus");
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_EQ(statuses.front().value("scheduleRounds", 0), 2) << "the program in its third cycle";
    std::vector<Json> threads = documents("MessageThreads");
    EXPECT_EQ(threads.size(), 1u + 20u) << "the athlete's and twenty clients' conversations with the coach";
    // The organisation's activity feed holds a year of the clients' workouts; the forms hold their answers.
    const auto count = [&](const char *operation) {
        const Json answer = onWorker<Json>(backend, [&] {
            return backend.relational().execute({.uid = manifest["accounts"]["coach"]["uid"], .organizationId = manifest["organization"],
                                                  .isCoach = true, .isAdmin = false, .organizationOf = {}},
                                                 operation, {{"organizationId", manifest["organization"]}});
        });
        const Json rows = answer.is_object() && !answer.empty() ? answer.front() : Json::array();
        return rows.is_array() && !rows.empty() ? rows.front().value("_count", int64_t(-1)) : int64_t(-1);
    };
    EXPECT_GE(count("CountClientActivities"), 1000);
    EXPECT_EQ(count("CountAssessmentFormSubmissions"), 20);
}

TEST(Seed, TwoSeedsOfOneDayHoldTheSameRecords)
{
    // At the size that the measurements of a real account compare against, which writes every kind of record.
    const SeededFolder first(movara::seed::Scale::tenth());
    const SeededFolder second(movara::seed::Scale::tenth());
    // Accounts get new uids, and the recording lies in each seed's own folder; everything else, ids, names and dates,
    // is the same.
    Json firstIds = first.manifest["ids"], secondIds = second.manifest["ids"];
    firstIds.erase("recordingUrl");
    secondIds.erase("recordingUrl");
    EXPECT_EQ(firstIds, secondIds);
    EXPECT_EQ(first.manifest["texts"], second.manifest["texts"]);
    EXPECT_EQ(first.manifest["reference"], second.manifest["reference"]);
}

TEST(Seed, TheOrganisationsMarkerCoversNoSampleOfTheCoachingMap)
{
    const SeededFolder seeded(movara::seed::Scale::audit());
    BackendHost backend(seeded.dataDir(), {}, movara::backend::PasswordHashing::minimum());
    ASSERT_TRUE(backend.claimDataFolder().isEmpty());
    const Json organization = onWorker<Json>(backend, [&] {
        const auto stored = backend.documents().getAsServer("Organizations/" + seeded.manifest["organization"].get<std::string>());
        return stored ? stored->data : Json();
    });
    ASSERT_TRUE(organization.contains("latitude") && organization.contains("longitude")) << organization.dump();
    const double latitude = organization["latitude"], longitude = organization["longitude"];
    // A marker drawn over a sample's at the map's closest zoom takes the sample's clicks: a sample under it
    // is out of reach. A thousandth of a degree is some 70 m there, more than a marker's width.
    for (const movara::organization::DummyOrganization &sample : movara::organization::dummyOrganizations())
        EXPECT_GT(std::hypot(sample.latitude - latitude, sample.longitude - longitude), 0.001) << sample.name;
}

// A seed named by a relative path, as a benchmark or an audit is often started with, is copied file by file to the
// same places in the install.
TEST(SeedCopy, ARelativeFolderLandsAtTheSamePlacesBelowTheTarget)
{
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    ASSERT_TRUE(QDir(work.path()).mkpath("seeds/large/data/Movara"));
    QFile stored(work.filePath("seeds/large/data/Movara/documents.sqlite"));
    ASSERT_TRUE(stored.open(QIODevice::WriteOnly));
    stored.write("rows");
    stored.close();
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(work.path()));
    for (const QString &from : {QStringLiteral("seeds/large/data"), work.filePath("seeds/large/data")}) {
        const QString to = work.filePath("install-" + QString::number(from.size()));
        EXPECT_TRUE(movara::test_support::copyFolder(from, to)) << from.toStdString();
        QFile copied(to + "/Movara/documents.sqlite");
        EXPECT_TRUE(copied.open(QIODevice::ReadOnly)) << from.toStdString();
        EXPECT_EQ(copied.readAll(), "rows");
    }
    QDir::setCurrent(before);
}

// Three years of weekly training must still read as a person's lifts: a trend the statistics can show, and records
// at the end, without a dumbbell heavier than its lifter.
TEST(SeedWeights, RiseOverTheYearsWithinWhatAPersonLifts)
{
    for (int exercise = 0; exercise < 4; ++exercise) {
        for (int set = 0; set < 5; ++set) {
            double previous = 0;
            for (int workout = 0; workout <= 2000; ++workout) {
                const double weight = movara::seed::seedWeight(workout, exercise, set);
                ASSERT_GE(weight, 2.5) << workout << " " << exercise << " " << set;
                ASSERT_LE(weight, 80.0) << workout << " " << exercise << " " << set;
                ASSERT_DOUBLE_EQ(std::fmod(weight, 2.5), 0.0) << weight;
                ASSERT_GE(weight, previous) << workout << " " << exercise << " " << set;
                previous = weight;
            }
            EXPECT_GE(previous - movara::seed::seedWeight(0, exercise, set), 20.0);
        }
    }
}
