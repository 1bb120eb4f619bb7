#include "blocs/unified-timeline.state.h"
#include "components/pages/statistics-page/activity-timeline.rules.h"
#include "components/pages/statistics-page/timeline-rows.list-model.h"
#include "components/pages/statistics-page/unified-activity-calendar.view-model.h"
#include "components/pages/statistics-page/unified-activity-timeline.view-model.h"
#include "models/timeline-entry.model.h"
#include "models/user.model.h"

#include "support/log-capture.h"
#include "support/statistics-fixture.h"
#include "support/text-switch.h"

#include <QDateTime>
#include <QPromise>
#include <QSignalSpy>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace movara;
using namespace movara::test_support;

// Named, since the test files of a batch share one translation unit.
namespace activity_timeline_test {

using movara::statistics::TimelineRowsModel;
using movara::statistics::UnifiedActivityCalendarViewModel;
using movara::statistics::UnifiedActivityTimelineViewModel;
namespace timeline = movara::statistics::timeline;

constexpr int64_t kSecond = 1000, kMinute = 60 * kSecond, kHour = 60 * kMinute, kDay = 24 * kHour;

QTimeZone berlin()
{
    return QTimeZone(QByteArrayLiteral("Europe/Berlin"));
}

int64_t berlinMs(int y, int m, int d, int h, int min)
{
    return QDateTime(QDate(y, m, d), QTime(h, min), berlin()).toMSecsSinceEpoch();
}

std::shared_ptr<const TimelineEntry> workoutEntry(const std::string &id, int64_t finishedAt,
                                                  std::optional<int64_t> durationMs = std::nullopt,
                                                  std::vector<BaseExerciseWorkout> exercises = {})
{
    WorkoutThread thread;
    thread.id = id;
    thread.lastEdit = finishedAt;
    Workout workout = Workout::fromJson({{"id", id}, {"name", "Workout " + id}});
    workout.finishedAt = finishedAt;
    if (durationMs)
        workout.startedAt = finishedAt - *durationMs;
    ExerciseWorkoutList list;
    for (BaseExerciseWorkout &exercise : exercises)
        list.push_back(ValuePtr<ExerciseWorkout>(std::move(exercise)));
    workout.storedExercises = std::move(list);
    thread.workout = std::move(workout);
    return std::make_shared<WorkoutTimelineEntry>(std::move(thread));
}

std::shared_ptr<const TimelineEntry> photoEntry(const std::string &id, int64_t createdAt,
                                                std::optional<std::string> caption = std::nullopt)
{
    FileAttachment attachment;
    attachment.fileUrl = "https://media.test/" + id + ".jpg";
    ProgressMedia media("me", attachment, std::nullopt, std::nullopt, std::move(caption));
    media.id = id;
    media.createdAt = createdAt;
    return std::make_shared<OrphanProgressMediaEntry>(std::move(media));
}

ExerciseSet recordedSet(const std::string &id, std::optional<double> reps, int mistakes)
{
    ExerciseSet set;
    set.id = id;
    set.reps = reps;
    FileAttachment attachment;
    attachment.fileUrl = "https://media.test/" + id + ".mp4";
    set.attachment = attachment;
    if (mistakes > 0) {
        std::vector<CommonMistake> list;
        list.resize(std::size_t(mistakes));
        for (int i = 0; i < mistakes; ++i)
            list[std::size_t(i)].id = "m" + std::to_string(i);
        set.classifiedMistakes = list;
    }
    return set;
}

std::shared_ptr<const TimelineEntry> recordingEntry(const std::string &id, int64_t finishedAt, std::vector<ExerciseSet> sets)
{
    BaseExerciseWorkout exercise;
    exercise.id = id;
    exercise.entryId = id;
    exercise.name = "Push-up";
    exercise.workoutFinishedAt = finishedAt;
    exercise.sets = std::move(sets);
    return std::make_shared<OrphanRecordingEntry>(std::move(exercise));
}

/// The rows of a model, as their view reads them.
struct TimelineRowsFixture {
    int64_t now = kStatisticsNow;
    std::optional<std::string> signedIn = std::string("me");
    std::map<std::string, std::vector<ProgressMedia>> photos;
    std::vector<std::string> openedLogs;
    std::vector<std::string> openedSets;

    TimelineRowsModel::Services services()
    {
        TimelineRowsModel::Services s;
        s.nowMs = [this] { return now; };
        s.signedInUid = [this] { return signedIn; };
        s.photosForWorkout = [this](const std::string &, const std::string &workoutId) { return photos[workoutId]; };
        s.openWorkoutLog = [this](std::shared_ptr<const WorkoutThread> thread) { openedLogs.push_back(thread->id); };
        s.openExerciseSet = [this](std::shared_ptr<const BaseExerciseWorkout> exercise,
                                   std::shared_ptr<const ExerciseSet> set) {
            openedSets.push_back(exercise->id + "/" + set->id.value_or(""));
        };
        return s;
    }
    static QVariant role(const TimelineRowsModel &model, int row, TimelineRowsModel::Role role)
    {
        return model.data(model.index(row), role);
    }
};

// ---- relative time ----------------------------------------------------------------------------------------

struct RelativeTimeRow {
    int64_t ago;
    const char *text;
};

class TimelineRelativeTimeTest : public ::testing::TestWithParam<RelativeTimeRow> {};

TEST_P(TimelineRelativeTimeTest, ReadsThePhraseOfTheFirstBandThatHolds)
{
    EXPECT_EQ(timeline::relativeTimeText(kStatisticsNow, kStatisticsNow - GetParam().ago).toStdString(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Bands, TimelineRelativeTimeTest,
    ::testing::Values(RelativeTimeRow{-30 * kSecond, "a moment ago"}, RelativeTimeRow{44 * kSecond, "a moment ago"},
                      RelativeTimeRow{45 * kSecond, "a minute ago"}, RelativeTimeRow{89 * kSecond, "a minute ago"},
                      RelativeTimeRow{90 * kSecond, "2 minutes ago"}, RelativeTimeRow{44 * kMinute, "44 minutes ago"},
                      RelativeTimeRow{45 * kMinute, "about an hour ago"}, RelativeTimeRow{89 * kMinute, "about an hour ago"},
                      RelativeTimeRow{90 * kMinute, "2 hours ago"}, RelativeTimeRow{23 * kHour, "23 hours ago"},
                      RelativeTimeRow{24 * kHour, "a day ago"}, RelativeTimeRow{47 * kHour, "a day ago"},
                      RelativeTimeRow{48 * kHour, "2 days ago"}, RelativeTimeRow{29 * kDay, "29 days ago"},
                      RelativeTimeRow{30 * kDay, "about a month ago"}, RelativeTimeRow{59 * kDay, "about a month ago"},
                      RelativeTimeRow{60 * kDay, "2 months ago"}, RelativeTimeRow{364 * kDay, "12 months ago"},
                      RelativeTimeRow{365 * kDay, "about a year ago"}, RelativeTimeRow{730 * kDay, "2 years ago"}));

// ---- rows -------------------------------------------------------------------------------------------------

TEST(TimelineRowTexts, StatsLineSubtitleAndUnreadDot)
{
    const ExerciseSet set = recordedSet("s1", 8.7, 1);
    EXPECT_EQ(timeline::statsLine(set).value_or("-"), QString::fromUtf8("8 reps · 1 mistake"));
    EXPECT_EQ(timeline::statsLine(recordedSet("s2", std::nullopt, 3)).value_or("-"), QString("3 mistakes"));
    EXPECT_FALSE(timeline::statsLine(recordedSet("s3", std::nullopt, 0)));
    const QString subtitle = timeline::submissionSubtitle("Push-up", set);
    EXPECT_EQ(subtitle, QString::fromUtf8("Push-up · 8 reps · 1 mistake detected"));

    BaseExerciseWorkout exercise;
    exercise.createdBy = "me";
    ExerciseSet closed = set;
    closed.submissionClosed = true;
    EXPECT_TRUE(timeline::showsUnreadDot(closed, exercise, std::string("me")));
    EXPECT_FALSE(timeline::showsUnreadDot(closed, exercise, std::string("coach"))) << "not the author";
    EXPECT_FALSE(timeline::showsUnreadDot(closed, exercise, std::nullopt));
    EXPECT_FALSE(timeline::showsUnreadDot(set, exercise, std::string("me"))) << "still open";
    closed.feedbackSeenAt = kStatisticsNow;
    EXPECT_FALSE(timeline::showsUnreadDot(closed, exercise, std::string("me"))) << "already seen";
}

TEST(TimelineRowTexts, HeaderLinesTakeTheTypeLabelWithoutAnOwnTitle)
{
    const auto withTitle = timeline::headerRow("5 minutes ago", QString("Squat"), QString("01h 05min"), QString("Submission"));
    EXPECT_EQ(withTitle.title, "Squat");
    EXPECT_EQ(withTitle.subtitle, QString::fromUtf8("5 minutes ago  ·  01h 05min"));
    EXPECT_EQ(withTitle.label, "Submission");
    const auto emptyTitle = timeline::headerRow("a day ago", QString(), std::nullopt, QString("Progress Photos"));
    EXPECT_EQ(emptyTitle.title, "Progress Photos");
    EXPECT_EQ(emptyTitle.subtitle, "a day ago");
    EXPECT_EQ(emptyTitle.label, "") << "the label is the title, not repeated in italics";
}

TEST(TimelineRowsModelTest, WorkoutRowsShowTimeDurationAndOpenTheirLog)
{
    TimelineRowsFixture f;
    TimelineRowsModel model(f.services());
    WorkoutThread bare;
    bare.id = "bare";
    bare.lastEdit = kStatisticsNow - 2 * kDay;
    model.setEntries({workoutEntry("long", kStatisticsNow - 10 * kMinute, 3'900'000),
                      workoutEntry("zero", kStatisticsNow - 3 * kHour, 0),
                      std::make_shared<WorkoutTimelineEntry>(bare)},
                     "me");
    ASSERT_EQ(model.count(), 3);
    using R = TimelineRowsModel;
    EXPECT_EQ(f.role(model, 0, R::TitleRole).toString(), "Workout long");
    EXPECT_EQ(f.role(model, 0, R::SubtitleRole).toString(), QString::fromUtf8("10 minutes ago  ·  01h 05min"));
    EXPECT_EQ(f.role(model, 1, R::SubtitleRole).toString(), "3 hours ago") << "a zero duration has no separator";
    EXPECT_EQ(f.role(model, 2, R::TitleRole).toString(), "");
    EXPECT_EQ(f.role(model, 2, R::SubtitleRole).toString(), "2 days ago");
    EXPECT_FALSE(f.role(model, 2, R::TappableRole).toBool());
    EXPECT_EQ(f.role(model, 2, R::BodyRole).value<R::Body>(), R::Body::None);
    EXPECT_TRUE(f.role(model, 0, R::IsFirstRole).toBool());
    EXPECT_FALSE(f.role(model, 0, R::IsLastRole).toBool());
    EXPECT_TRUE(f.role(model, 2, R::IsLastRole).toBool());

    model.open(2);
    model.open(0);
    EXPECT_EQ(f.openedLogs, std::vector<std::string>{"long"}) << "a thread without a workout takes no tap";
}

TEST(TimelineRowsModelTest, ASingleRowIsFirstAndLast)
{
    TimelineRowsFixture f;
    TimelineRowsModel model(f.services());
    model.setEntries({photoEntry("p1", kStatisticsNow - kDay)}, "me");
    EXPECT_TRUE(f.role(model, 0, TimelineRowsModel::IsFirstRole).toBool());
    EXPECT_TRUE(f.role(model, 0, TimelineRowsModel::IsLastRole).toBool());
}

struct RowChangeCase {
    const char *name;
    std::vector<std::string> before;
    std::vector<std::string> after;
    /// Workouts of `after` read again: new entries of the same keys.
    std::set<std::string> readAgain;
    int inserted;
    int removed;
    std::vector<int> announced;
};

class TimelineRowChanges : public ::testing::TestWithParam<RowChangeCase> {};

TEST_P(TimelineRowChanges, KeepTheRowsWhoseKeysStayAndAnnounceOnlyWhatChanged)
{
    const RowChangeCase &c = GetParam();
    TimelineRowsFixture f;
    TimelineRowsModel model(f.services());
    std::map<std::string, std::shared_ptr<const TimelineEntry>> made;
    const auto entriesOf = [&](const std::vector<std::string> &ids, const std::set<std::string> &fresh) {
        TimelineRowsModel::Entries entries;
        for (const std::string &id : ids) {
            if (!made.count(id) || fresh.count(id))
                made[id] = workoutEntry(id, kStatisticsNow - kHour * int64_t(id[0]));
            entries.push_back(made[id]);
        }
        return entries;
    };
    model.setEntries(entriesOf(c.before, {}), "me");

    // A mirror of what a view holds, moved only by the model's announcements.
    std::vector<QString> mirror;
    for (int i = 0; i < model.count(); ++i)
        mirror.push_back(f.role(model, i, TimelineRowsModel::KeyIdRole).toString());
    int inserted = 0, removed = 0, resets = 0;
    std::vector<int> announced;
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, [&](const QModelIndex &, int first, int last) {
        inserted += last - first + 1;
        for (int i = first; i <= last; ++i)
            mirror.insert(mirror.begin() + i, f.role(model, i, TimelineRowsModel::KeyIdRole).toString());
    });
    QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [&](const QModelIndex &, int first, int last) {
        removed += last - first + 1;
        mirror.erase(mirror.begin() + first, mirror.begin() + last + 1);
    });
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { ++resets; });
    QObject::connect(&model, &QAbstractItemModel::dataChanged, [&](const QModelIndex &from, const QModelIndex &to) {
        for (int i = from.row(); i <= to.row(); ++i)
            announced.push_back(i);
    });

    model.setEntries(entriesOf(c.after, c.readAgain), "me");
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(inserted, c.inserted);
    EXPECT_EQ(removed, c.removed);
    EXPECT_EQ(announced, c.announced);
    std::vector<QString> expected;
    for (const std::string &id : c.after)
        expected.push_back(QString::fromStdString("w:" + id));
    EXPECT_EQ(mirror, expected);
    ASSERT_EQ(model.count(), int(c.after.size()));
    for (int i = 0; i < model.count(); ++i) {
        EXPECT_EQ(f.role(model, i, TimelineRowsModel::IsFirstRole).toBool(), i == 0);
        EXPECT_EQ(f.role(model, i, TimelineRowsModel::IsLastRole).toBool(), i == model.count() - 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    , TimelineRowChanges,
    ::testing::Values(RowChangeCase{"NewerWorkoutOnTop", {"b", "c"}, {"a", "b", "c"}, {}, 1, 0, {1}},
                      RowChangeCase{"OlderPageBelow", {"a", "b"}, {"a", "b", "c", "d"}, {}, 2, 0, {1}},
                      RowChangeCase{"OneGoneInBetween", {"a", "b", "c"}, {"a", "c"}, {}, 0, 1, {}},
                      RowChangeCase{"ReadAgainWithTheirExercises", {"a", "b", "c"}, {"a", "b", "c"}, {"a", "c"}, 0, 0, {0, 2}},
                      RowChangeCase{"SameList", {"a", "b"}, {"a", "b"}, {}, 0, 0, {}},
                      RowChangeCase{"NothingLeft", {"a", "b"}, {}, {}, 0, 2, {}},
                      RowChangeCase{"FirstRows", {}, {"a", "b"}, {}, 2, 0, {}},
                      RowChangeCase{"AllOthers", {"a", "b"}, {"c", "d"}, {}, 2, 2, {}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(TimelineRowsModelTest, AnotherUsersRowsReplaceTheShownOnes)
{
    TimelineRowsFixture f;
    TimelineRowsModel model(f.services());
    model.setEntries({workoutEntry("a", kStatisticsNow - kHour)}, "me");
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.setEntries({workoutEntry("a", kStatisticsNow - kHour)}, "client");
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(f.role(model, 0, TimelineRowsModel::KeyIdRole).toString(), "w:a");
}

TEST(TimelineRowsModelTest, WorkoutTilesMergePhotosAndRecordingsNewestFirst)
{
    TimelineRowsFixture f;
    BaseExerciseWorkout exercise = statisticsEntry("e1", "p1", 0);
    exercise.createdBy = "me";
    ExerciseSet first = recordedSet("s1", 8.7, 1);
    first.timestamp = kStatisticsNow - 50 * kMinute;
    first.submissionClosed = true;
    ExerciseSet plain;
    plain.id = "s2";
    plain.reps = 10;
    ExerciseSet last = recordedSet("s3", 5, 0);
    last.timestamp = kStatisticsNow - 30 * kMinute;
    exercise.sets = {first, plain, last};
    FileAttachment photoFile;
    photoFile.fileUrl = "https://media.test/photo.jpg";
    ProgressMedia photo("me", photoFile, std::string("w1"));
    photo.id = "ph1";
    photo.createdAt = kStatisticsNow - 40 * kMinute;
    f.photos["w1"] = {photo};

    TimelineRowsModel model(f.services());
    model.setEntries({workoutEntry("w1", kStatisticsNow - 20 * kMinute, 3'600'000, {exercise})}, "me");
    const QVariantList tiles = f.role(model, 0, TimelineRowsModel::TilesRole).toList();
    ASSERT_EQ(tiles.size(), 3) << "the set without a recording makes no tile";
    EXPECT_EQ(tiles[0].toMap()["stats"].toString(), "5 reps");
    EXPECT_TRUE(tiles[1].toMap()["isPhoto"].toBool());
    EXPECT_EQ(tiles[2].toMap()["stats"].toString(), QString::fromUtf8("8 reps · 1 mistake"));
    EXPECT_TRUE(tiles[2].toMap()["unread"].toBool());
    EXPECT_FALSE(tiles[0].toMap()["unread"].toBool());

    model.openTile(0, 1);
    model.openTile(0, 2);
    EXPECT_EQ(f.openedSets, std::vector<std::string>{"e1/s1"}) << "a photo tile opens in the view, not a set page";

    // A new photo of the workout makes the tiles again.
    QSignalSpy changed(&model, &TimelineRowsModel::dataChanged);
    f.photos["w1"].push_back(photo);
    model.photosChanged("me", "w1");
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(f.role(model, 0, TimelineRowsModel::TilesRole).toList().size(), 4);
}

TEST(TimelineRowsModelTest, AWorkoutWithoutMediaHasNoStrip)
{
    TimelineRowsFixture f;
    TimelineRowsModel model(f.services());
    model.setEntries({workoutEntry("w1", kStatisticsNow - kHour, 60'000, {statisticsEntry("e1", "p1", 3)})}, "me");
    EXPECT_EQ(f.role(model, 0, TimelineRowsModel::BodyRole).value<TimelineRowsModel::Body>(), TimelineRowsModel::Body::None);
    EXPECT_TRUE(f.role(model, 0, TimelineRowsModel::TappableRole).toBool());
}

TEST(TimelineRowsModelTest, OrphanRowsReadAsSubmissionsAndPhotos)
{
    TimelineRowsFixture f;
    ExerciseSet noFile;
    noFile.id = "s0";
    TimelineRowsModel model(f.services());
    model.setEntries({recordingEntry("r1", kStatisticsNow - 2 * kHour, {noFile, recordedSet("s1", 8.7, 1)}),
                      photoEntry("blank", kStatisticsNow - 3 * kHour, std::string("   ")),
                      photoEntry("named", kStatisticsNow - 4 * kHour, std::string(" Week 4 ")),
                      recordingEntry("empty", kStatisticsNow - 5 * kHour, {})},
                     "me");
    using R = TimelineRowsModel;
    EXPECT_EQ(f.role(model, 0, R::TitleRole).toString(), "Push-up");
    EXPECT_EQ(f.role(model, 0, R::LabelRole).toString(), "Submission");
    EXPECT_EQ(f.role(model, 0, R::BodyRole).value<R::Body>(), R::Body::RecordingThumb);
    const QString subtitle = f.role(model, 0, R::BodyTextRole).toString();
    EXPECT_TRUE(subtitle.startsWith("Push-up")) << subtitle.toStdString();
    EXPECT_TRUE(subtitle.endsWith(" detected")) << subtitle.toStdString();

    EXPECT_EQ(f.role(model, 1, R::TitleRole).toString(), "Progress Photos");
    EXPECT_EQ(f.role(model, 1, R::LabelRole).toString(), "");
    EXPECT_EQ(f.role(model, 2, R::TitleRole).toString(), "Week 4");
    EXPECT_EQ(f.role(model, 2, R::LabelRole).toString(), "Progress Photos");

    EXPECT_EQ(f.role(model, 3, R::BodyRole).value<R::Body>(), R::Body::None);
    EXPECT_FALSE(f.role(model, 3, R::TappableRole).toBool()) << "an exercise without sets has nothing to open";

    model.open(3);
    model.open(1);
    model.open(0);
    EXPECT_EQ(f.openedSets, std::vector<std::string>{"r1/s1"}) << "the first set with an attachment";
}

// ---- media strip ------------------------------------------------------------------------------------------

struct StripRow {
    double width;
    int tiles;
    int first, second, hidden;
    const char *more;
};

class TimelineMediaStripTest : public ::testing::TestWithParam<StripRow> {};

TEST_P(TimelineMediaStripTest, PacksTwoRowsAndCountsTheRest)
{
    const StripRow &row = GetParam();
    const statistics::MediaStripLayoutValue layout = TimelineRowsModel::stripLayout(row.width, row.tiles);
    EXPECT_EQ(layout.firstRow, row.first);
    EXPECT_EQ(layout.secondRow, row.second);
    EXPECT_EQ(layout.hidden, row.hidden);
    EXPECT_EQ(layout.moreText.toStdString(), row.more);
}

INSTANTIATE_TEST_SUITE_P(Widths, TimelineMediaStripTest,
                         ::testing::Values(StripRow{600, 11, 4, 3, 4, "+4"}, StripRow{600, 6, 4, 2, 0, ""},
                                           StripRow{600, 3, 3, 0, 0, ""}, StripRow{120, 3, 1, 1, 1, "+1"},
                                           StripRow{120, 2, 1, 1, 0, ""}, StripRow{145, 5, 1, 1, 3, "+3"},
                                           StripRow{600, 0, 0, 0, 0, ""}));

// ---- days -------------------------------------------------------------------------------------------------

TEST(TimelineDayGroups, LocalMidnightSplitsTheDays)
{
    const std::vector<int64_t> times{berlinMs(2024, 3, 31, 0, 1), berlinMs(2024, 3, 30, 23, 59),
                                     berlinMs(2024, 3, 30, 8, 0), berlinMs(2024, 3, 29, 23, 59)};
    const timeline::DayGroups groups = timeline::groupByLocalDay(times, berlin());
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups.at(QDate(2024, 3, 31)), std::vector<std::size_t>{0});
    EXPECT_EQ(groups.at(QDate(2024, 3, 30)), (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(groups.at(QDate(2024, 3, 29)), std::vector<std::size_t>{3});
}

struct YesterdayRow {
    QDate today;
    QDate selected;
    const char *text;
};

class TimelineSelectedDateTest : public ::testing::TestWithParam<YesterdayRow> {};

TEST_P(TimelineSelectedDateTest, NamesTodayAndYesterdayByCalendarDate)
{
    const YesterdayRow &row = GetParam();
    EXPECT_EQ(timeline::selectedDateText(row.selected, row.today, QLocale(QLocale::English, QLocale::UnitedStates)).toStdString(),
              row.text);
}

// The days after the clock changes in spring and autumn were 23 and 25 hours long.
INSTANTIATE_TEST_SUITE_P(
    Days, TimelineSelectedDateTest,
    ::testing::Values(YesterdayRow{QDate(2024, 4, 1), QDate(2024, 4, 1), "Today"},
                      YesterdayRow{QDate(2024, 4, 1), QDate(2024, 3, 31), "Yesterday"},
                      YesterdayRow{QDate(2024, 10, 28), QDate(2024, 10, 27), "Yesterday"},
                      YesterdayRow{QDate(2024, 4, 1), QDate(2024, 3, 30), "Mar 30, 2024"},
                      YesterdayRow{QDate(2024, 4, 1), QDate(2024, 4, 2), "Apr 2, 2024"}));

TEST(TimelineSelectedDate, TodayYesterdayAndTheDateFollowTheLanguage)
{
    const QDate today(2024, 4, 1);
    {
        test_support::TextsIn shown(AppLocale::de);
        const QLocale german(QLocale::German, QLocale::Germany);
        EXPECT_EQ(timeline::selectedDateText(today, today, german), "Heute");
        EXPECT_EQ(timeline::selectedDateText(today.addDays(-1), today, german), "Gestern");
        EXPECT_TRUE(timeline::selectedDateText(today.addDays(-2), today, german).contains(u"März"));
    }
    test_support::TextsIn shown(AppLocale::fr);
    EXPECT_EQ(timeline::selectedDateText(today, today, QLocale(QLocale::French, QLocale::France)), "Aujourd'hui");
    EXPECT_EQ(timeline::selectedDateText(today.addDays(-1), today, QLocale(QLocale::French, QLocale::France)), "Hier");
}

// ---- calendar ---------------------------------------------------------------------------------------------

class ActivityCalendarTest : public ::testing::Test {
protected:
    TimelineRowsFixture rows;
    int64_t now = berlinMs(2024, 4, 1, 10, 0);
    std::vector<int64_t> loadsFrom;
    std::vector<std::shared_ptr<QPromise<std::vector<WorkoutThread>>>> loads;
    bool failLoads = false;

    std::unique_ptr<UnifiedActivityCalendarViewModel> calendar()
    {
        UnifiedActivityCalendarViewModel::Services s;
        s.nowMs = [this] { return now; };
        s.timeZone = berlin();
        s.locale = QLocale(QLocale::English, QLocale::UnitedStates);
        s.fetchWorkoutThreadUntilTimestamp = [this](int64_t from) {
            loadsFrom.push_back(from);
            if (failLoads)
                return QtFuture::makeExceptionalFuture<std::vector<WorkoutThread>>(
                    std::make_exception_ptr(std::runtime_error("offline")));
            auto promise = std::make_shared<QPromise<std::vector<WorkoutThread>>>();
            promise->start();
            loads.push_back(promise);
            return promise->future();
        };
        rows.now = now;
        s.rows = rows.services();
        return std::make_unique<UnifiedActivityCalendarViewModel>(std::move(s));
    }
};

TEST_F(ActivityCalendarTest, DaysOfActivityAreCircledAndListedNewestFirst)
{
    auto cal = calendar();
    cal->setEntries({workoutEntry("late", berlinMs(2024, 3, 29, 23, 59)), workoutEntry("early", berlinMs(2024, 3, 29, 7, 0)),
                     photoEntry("ph", berlinMs(2024, 3, 28, 12, 0)),
                     recordingEntry("rec", berlinMs(2024, 3, 27, 0, 1), {recordedSet("s", 5, 0)})},
                    "me");
    cal->start();
    EXPECT_TRUE(cal->cell(2024, 3, 29, 2024, 3, 0).completed);
    EXPECT_TRUE(cal->cell(2024, 3, 28, 2024, 3, 0).completed) << "a photo-only day";
    EXPECT_TRUE(cal->cell(2024, 3, 27, 2024, 3, 0).completed) << "a submission-only day";
    EXPECT_FALSE(cal->cell(2024, 3, 26, 2024, 3, 0).completed) << "00:01 belongs to the day it starts";
    EXPECT_TRUE(cal->cell(2024, 4, 1, 2024, 4, 0).today);
    EXPECT_TRUE(cal->cell(2024, 4, 1, 2024, 4, 0).selected);

    EXPECT_TRUE(cal->selectedDayEmpty());
    cal->tapDay(2024, 3, 29);
    ASSERT_EQ(cal->dayRows()->count(), 2);
    using R = TimelineRowsModel;
    EXPECT_EQ(TimelineRowsFixture::role(*cal->dayRows(), 0, R::KeyIdRole).toString(), "w:late");
    EXPECT_TRUE(TimelineRowsFixture::role(*cal->dayRows(), 0, R::IsFirstRole).toBool());
    EXPECT_TRUE(TimelineRowsFixture::role(*cal->dayRows(), 1, R::IsLastRole).toBool());
    EXPECT_EQ(cal->selectedDateText(), "Mar 29, 2024");

    // A new list (after a month load) regroups.
    cal->setEntries({workoutEntry("new", berlinMs(2024, 3, 26, 18, 0))}, "me");
    EXPECT_TRUE(cal->cell(2024, 3, 26, 2024, 3, 0).completed);
    EXPECT_FALSE(cal->cell(2024, 3, 29, 2024, 3, 0).completed);
    EXPECT_TRUE(cal->selectedDayEmpty());
}

TEST_F(ActivityCalendarTest, TappingTheSelectedDayChangesNothingAndYesterdayIsACalendarDay)
{
    auto cal = calendar();
    cal->start();
    QSignalSpy selection(cal.get(), &UnifiedActivityCalendarViewModel::selectionChanged);
    cal->tapDay(2024, 4, 1);
    EXPECT_EQ(selection.count(), 0);
    EXPECT_EQ(cal->selectedDateText(), "Today");
    cal->tapDay(2024, 3, 31);
    EXPECT_EQ(selection.count(), 1);
    EXPECT_EQ(cal->selectedDateText(), "Yesterday") << "the day after the spring clock change";
    EXPECT_EQ(cal->focusedDay().month(), 3) << "a day of the month before turns the grid";
}

TEST_F(ActivityCalendarTest, DaysOutsideTheRangeAreFadedAndTakeNoTap)
{
    auto cal = calendar();
    cal->start();
    EXPECT_TRUE(cal->cell(2019, 12, 31, 2019, 12, 0).outsideRange);
    EXPECT_FALSE(cal->cell(2020, 1, 1, 2020, 1, 0).outsideRange);
    const QDate last = QDate(2024, 4, 1).addDays(365);
    EXPECT_FALSE(cal->cell(last.year(), last.month(), last.day(), last.year(), last.month(), 0).outsideRange);
    const QDate beyond = last.addDays(1);
    EXPECT_TRUE(cal->cell(beyond.year(), beyond.month(), beyond.day(), beyond.year(), beyond.month(), 0).outsideRange);
    EXPECT_TRUE(cal->cell(2024, 3, 31, 2024, 4, 0).outsideRange) << "a day of the month before in April's grid";
    QSignalSpy selection(cal.get(), &UnifiedActivityCalendarViewModel::selectionChanged);
    cal->tapDay(2019, 12, 31);
    EXPECT_EQ(selection.count(), 0);
}

TEST_F(ActivityCalendarTest, PagingBackLoadsTheMonthAndTheStripShowsUntilEveryLoadEnds)
{
    auto cal = calendar();
    cal->start();
    ASSERT_EQ(loadsFrom.size(), 1u);
    EXPECT_EQ(loadsFrom[0], berlinMs(2024, 4, 1, 0, 0)) << "the current month at local midnight of its first day";
    cal->previousMonth();
    cal->previousMonth();
    ASSERT_EQ(loadsFrom.size(), 3u);
    EXPECT_EQ(loadsFrom[2], berlinMs(2024, 2, 1, 0, 0));
    EXPECT_EQ(cal->loadsInFlight(), 3);
    for (int i = 0; i < 2; ++i) {
        loads[std::size_t(i)]->addResult(std::vector<WorkoutThread>());
        loads[std::size_t(i)]->finish();
    }
    drainEvents();
    EXPECT_TRUE(cal->isLoading());
    loads[2]->addResult(std::vector<WorkoutThread>());
    loads[2]->finish();
    drainEvents();
    EXPECT_FALSE(cal->isLoading());
}

TEST_F(ActivityCalendarTest, AFailingLoadIsLoggedAndTheStripGoes)
{
    failLoads = true;
    LogCapture logs;
    auto cal = calendar();
    cal->setEntries({workoutEntry("w", berlinMs(2024, 3, 31, 9, 0))}, "me");
    cal->start();
    drainEvents();
    EXPECT_FALSE(cal->isLoading());
    EXPECT_TRUE(logs.has("Calendar history fetch failed")) << ::testing::PrintToString(logs.messages);
    EXPECT_TRUE(cal->cell(2024, 3, 31, 2024, 3, 0).completed) << "the entries it had stay";
}

TEST_F(ActivityCalendarTest, ALoadOfALeftViewChangesNothing)
{
    auto cal = calendar();
    cal->start();
    cal->stop();
    EXPECT_FALSE(cal->isLoading());
    cal->start();
    EXPECT_EQ(cal->loadsInFlight(), 1);
    loads[0]->addResult(std::vector<WorkoutThread>());
    loads[0]->finish();
    drainEvents();
    EXPECT_EQ(cal->loadsInFlight(), 1) << "the earlier view's load leaves the new view's counter";
}

// ---- the section ------------------------------------------------------------------------------------------

class ActivityTimelineSectionTest : public ::testing::Test {
protected:
    StatisticsStateFixture fixture;
    TimelineRowsFixture rows;
    std::vector<ProgressMedia> orphanPhotos;
    std::map<std::string, std::unique_ptr<UnifiedTimelineState>> holders;
    std::vector<std::string> fetchedUsers;
    std::optional<std::string> userImage;

    void TearDown() override { holders.clear(); }

    std::unique_ptr<UnifiedActivityTimelineViewModel> section(std::shared_ptr<statistics::ExerciseEntriesState> state)
    {
        UnifiedActivityTimelineViewModel::Services s;
        s.signedInUid = [this] { return fixture.signedIn; };
        s.nowMs = [this] { return fixture.now; };
        s.timeZone = berlin();
        s.locale = QLocale(QLocale::English, QLocale::UnitedStates);
        s.cachedUser = [](const std::string &) { return std::optional<User>(); };
        s.fetchUser = [this](const std::string &uid) {
            fetchedUsers.push_back(uid);
            std::optional<User> user;
            if (userImage) {
                user.emplace();
                user->uid = uid;
                user->userImageUrl = userImage;
            }
            return QtFuture::makeReadyFuture(user);
        };
        s.timelineFor = [this](const std::string &uid) -> UnifiedTimelineState & {
            auto &holder = holders[uid];
            if (!holder) {
                UnifiedTimelineState::OrphanLoads loads;
                loads.media = [this](const std::string &) { return QtFuture::makeReadyFuture(orphanPhotos); };
                loads.recordings = [](const std::string &) {
                    return QtFuture::makeReadyFuture(std::vector<BaseExerciseWorkout>());
                };
                holder = std::make_unique<UnifiedTimelineState>(uid, std::move(loads));
            }
            return *holder;
        };
        s.defaultAvatarUrl = "qrc:/default-avatar.svg";
        rows.now = fixture.now;
        s.rows = rows.services();
        return std::make_unique<UnifiedActivityTimelineViewModel>(std::move(state), std::move(s));
    }
};

TEST_F(ActivityTimelineSectionTest, ShowsTheStateUsersWorkoutsAndOrphansNewestFirst)
{
    fixture.addWorkout("w1", kStatisticsNow - 2 * kDay, {statisticsEntry("e1", "p1", 3)});
    fixture.addWorkout("w2", kStatisticsNow - kDay, {statisticsEntry("e2", "p1", 3)});
    fixture.presets.cached["p1"] = StatisticsStateFixture::preset("p1");
    FileAttachment file;
    file.fileUrl = "https://media.test/orphan.jpg";
    ProgressMedia photo("me", file);
    photo.id = "ph";
    photo.createdAt = kStatisticsNow - 36 * kHour;
    orphanPhotos = {photo};
    userImage = "https://media.test/me.jpg";

    std::shared_ptr<statistics::ExerciseEntriesState> state = fixture.makeState();
    state->init();
    auto view = section(state);
    drainEvents();
    EXPECT_TRUE(view->isShown());
    EXPECT_EQ(fetchedUsers, std::vector<std::string>{"me"});
    EXPECT_EQ(view->avatarUrl(), "https://media.test/me.jpg");
    std::vector<std::string> keys;
    for (int i = 0; i < view->rows()->count(); ++i)
        keys.push_back(TimelineRowsFixture::role(*view->rows(), i, TimelineRowsModel::KeyIdRole).toString().toStdString());
    EXPECT_EQ(keys, (std::vector<std::string>{"w:w2", "p:ph", "w:w1"}));

    view->rebuild();
    EXPECT_EQ(fetchedUsers.size(), 1u) << "the same user is fetched once";
    view->rows()->open(0);
    EXPECT_EQ(rows.openedLogs, std::vector<std::string>{"w2"});
}

TEST_F(ActivityTimelineSectionTest, AnEmptyListSaysSoInBothViews)
{
    std::shared_ptr<statistics::ExerciseEntriesState> state = fixture.makeState();
    state->init();
    auto view = section(state);
    drainEvents();
    EXPECT_TRUE(view->isShown());
    EXPECT_TRUE(view->isEmpty());
    EXPECT_EQ(view->emptyText(), "No Activities Yet!");
    EXPECT_EQ(view->title(), "Latest Activities");
    EXPECT_EQ(view->avatarUrl(), "qrc:/default-avatar.svg") << "no user record";
    view->showCalendar();
    EXPECT_TRUE(view->isCalendar());
    EXPECT_TRUE(view->isEmpty());
    view->showList();
    EXPECT_FALSE(view->isCalendar());
}

TEST_F(ActivityTimelineSectionTest, NothingWithoutAUser)
{
    fixture.signedIn.reset();
    std::shared_ptr<statistics::ExerciseEntriesState> state = fixture.makeState();
    auto view = section(state);
    EXPECT_FALSE(view->isShown());
    EXPECT_TRUE(fetchedUsers.empty());
}

TEST(ActivityTimelineWidth, RowContentLeavesTheRailAndInset)
{
    EXPECT_EQ(UnifiedActivityTimelineViewModel::contentWidth(640), 600);
    EXPECT_EQ(UnifiedActivityTimelineViewModel::contentWidth(20), 0);
}

} // namespace activity_timeline_test
