// The English texts of the set review, the recording library, the form check and the landing showcase: the
// arguments their screens pass, the texts that must stay empty, and the packaged media their keys name.
#include "i18n/locale-settings.h"
#include "i18n/translations.generated.h"
#include "listed-keys.h"
#include "text-by-key.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

using namespace movara;
using movara::test::KeyCase;
using movara::test::TextByKey;

namespace {

INSTANTIATE_TEST_SUITE_P(
    App, TextByKey,
    testing::Values(
        KeyCase{u"app.supportPage.selectedFiles", {{"n", 1}}, "Selected one file"},
        KeyCase{u"app.supportPage.selectedFiles", {{"n", 3}}, "Selected 3 files"},
        KeyCase{u"app.exerciseSetNotePage.mistakesSelected", {{"n", 0}}, "0 mistakes selected"},
        KeyCase{u"app.exerciseSetNotePage.mistakesSelected", {{"n", 1}}, "1 mistake selected"},
        KeyCase{u"app.exerciseSetNotePage.mistakesSelected", {{"n", 4}}, "4 mistakes selected"},
        // The caller writes the numbers; whole ones stay without decimals.
        KeyCase{u"app.exerciseSetNotePage.averageDuration", {{"avg", 2.1}, {"min", 1.5}, {"max", 3}},
                "Average Duration: 2.1 s (min: 1.5 s, max: 3 s)"},
        KeyCase{u"app.exerciseSetNotePage.averageAmplitude", {{"avg", "12"}, {"min", "8.5"}, {"max", "15"}},
                "Average Amplitude: 12 cm (min: 8.5 cm, max: 15 cm)"},
        KeyCase{u"app.exerciseRecordingLibraryPage.mistakesCount", {{"count", "2"}}, "2 Mistakes"},
        KeyCase{u"app.exerciseSetNotePage.exerciseMistakesSuffix", {{"exerciseName", "Pull Up"}}, "Pull Up Mistakes"},
        KeyCase{u"app.exerciseSetNotePage.repLabel", {{"repNumber", 7}}, "Rep 7"},
        KeyCase{u"app.exerciseSetNotePage.submissionTitle", {{"exerciseName", "Squat"}}, "Squat Submission"},
        KeyCase{u"app.exerciseSetNotePage.submissionCompletedOn", {{"date", "03.05.2026 14:20"}},
                "submission completed on 03.05.2026 14:20"},
        KeyCase{u"app.exerciseSetNotePage.formChecksUsed", {{"used", "1"}, {"allowed", "3"}}, "1 of 3 Form Checks used"},
        KeyCase{u"app.exerciseSetNotePage.aiImageHighlightsSelected", {{"count", "2"}}, "AI Image Highlights (2 selected)"},
        KeyCase{u"app.exerciseSetNotePage.errorWithMessage", {{"error", "timeout"}}, "Error timeout"},
        KeyCase{u"app.formCheckReviewCard.reviewsUsed", {{"used", "0"}, {"allowed", "2"}}, "0 of 2 reviews used"},
        // Ellipsis character against three full stops.
        KeyCase{u"app.exerciseSetNotePage.annotatingImagesProgress", {}, "Annotating images\u2026"},
        KeyCase{u"app.exerciseSetNotePage.annotatingImages", {}, "Annotating images..."},
        KeyCase{u"app.exerciseSetNotePage.submissionCompleted", {}, "submission completed"},
        KeyCase{u"app.exerciseSetNotePage.problem", {}, "Problem:"},
        KeyCase{u"app.formCheckReviewCard.howToRecordBody", {},
                "In the workout player's top bar, tap the camera icon to turn on automatic recording, your phone will "
                "record each set as you perform it. Once a recording was made, a button \"Submit for review\" will "
                "appear"},
        // The band classes by their load.
        KeyCase{u"app.exerciseSetNotePage.resistanceBandTitles.none", {}, "None"},
        KeyCase{u"app.exerciseSetNotePage.resistanceBandTitles.ultraLight", {}, "Ultra Light (1-7 kg)"},
        KeyCase{u"app.exerciseSetNotePage.resistanceBandTitles.light", {}, "Light (7-15 kg)"},
        KeyCase{u"app.exerciseSetNotePage.resistanceBandTitles.medium", {}, "Medium (15-30 kg)"},
        KeyCase{u"app.exerciseSetNotePage.resistanceBandTitles.heavy", {}, "Heavy (30-45 kg)"},
        KeyCase{u"app.exerciseSetNotePage.resistanceBandTitles.superHeavy", {}, "Super Heavy (45+ kg)"},
        // Skills without a line of their own under their title.
        KeyCase{u"app.landing.exercisePreviews.row2_item1_subtitle", {}, ""},
        KeyCase{u"app.landing.exercisePreviews.row2_item2_subtitle", {}, ""},
        KeyCase{u"app.landing.exercisePreviews.row2_item3_subtitle", {}, ""},
        KeyCase{u"app.landing.featureSection.interactiveWorkouts_item4_name", {}, "Exercise Recorder"},
        KeyCase{u"app.landing.appFeatures.feature_appleWatch_eyebrow", {}, "Apple Watch Integration"}));

TEST(AppTexts, TypedMembersTakeWhatTheSetReviewPasses)
{
    auto *page = currentTree().app()->exerciseSetNotePage();
    EXPECT_EQ(page->mistakesSelected(2), "2 mistakes selected");
    EXPECT_EQ(page->repsDetected("12"), "12 reps detected");
    EXPECT_EQ(page->averageDuration("2.1", "1.5", "3"), "Average Duration: 2.1 s (min: 1.5 s, max: 3 s)");
    EXPECT_EQ(page->resistanceBandTitles()->superHeavy(), "Super Heavy (45+ kg)");
    // The recording library's tile and the review's heading word the count alike.
    EXPECT_EQ(currentTree().app()->exerciseRecordingLibraryPage()->mistakesCount("5"), "5 Mistakes");
}

TEST(AppTexts, AnEmptySubtitleIsATextWhileANeighbouringKeyIsNone)
{
    const TextTree &tree = currentTree();
    const std::optional<TextValue> empty = tree[u"app.landing.exercisePreviews.row2_item1_subtitle"];
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(std::get<QString>(*empty).isEmpty());
    EXPECT_EQ(currentTree().app()->landing()->exercisePreviews()->row2_item3_subtitle(), "");
    for (const char16_t *absent : {u"app.landing.exercisePreviews.row2_item5_subtitle",
                                   u"app.landing.exercisePreviews.Row2_item1_subtitle", u"app.landing.featureSection",
                                   u"app.exerciseSetNotePage.resistanceBandTitles"})
        EXPECT_FALSE(tree[absent].has_value()) << QString::fromUtf16(absent).toStdString();
}

TEST(AppTexts, TheFormCheckCardAndTheFeatureOverviewAnswerByKeyOnly)
{
    EXPECT_EQ(TranslationsAppEn::staticMetaObject.indexOfProperty("formCheckReviewCard"), -1);
    EXPECT_EQ(TranslationsAppLandingEn::staticMetaObject.indexOfProperty("appFeatures"), -1);
    EXPECT_GE(TranslationsAppLandingEn::staticMetaObject.indexOfProperty("featureSection"), 0);
    const TextTree &tree = currentTree();
    EXPECT_EQ(std::get<QString>(*tree[u"app.formCheckReviewCard.agreeAndSubmit"]), "Agree & submit");
    EXPECT_EQ(std::get<QString>(*tree[u"app.landing.appFeatures.title"]),
              "Powerful Features to elevate your training experience");
}

bool isMediaKey(const QString &key)
{
    const bool showcase = key.startsWith(u"app.landing.featureSection.") || key.startsWith(u"app.landing.exercisePreviews.");
    return showcase && (key.endsWith(u"_video") || key.endsWith(u"_thumbnail") || key.endsWith(u"_image"));
}

TEST(AppTexts, EveryMediaKeyNamesAPackagedPictureOrClip)
{
    QStringList media;
    for (const QString &key : movara::test::listedKeys("app-keys.txt")) {
        if (isMediaKey(key))
            media.append(key);
    }
    // Fifteen in the feature sections (three pictures, six clips with their stills), two per exercise preview.
    ASSERT_EQ(media.size(), 15 + 24);
    QStringList files;
    for (const QString &key : media) {
        SCOPED_TRACE(key.toStdString());
        const std::optional<TextValue> value = currentTree()[key];
        ASSERT_TRUE(value.has_value());
        const QString path = std::get<QString>(*value);
        EXPECT_TRUE(path.startsWith(u"assets/landing/")) << path.toStdString();
        QFile file(QStringLiteral(":/") + path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QByteArray bytes = file.readAll();
        if (key.endsWith(u"_video")) {
            // An MP4 file opens with its file-type box.
            EXPECT_TRUE(path.endsWith(u".mp4"));
            EXPECT_EQ(bytes.mid(4, 4), "ftyp");
        } else {
            EXPECT_FALSE(QImage::fromData(bytes).isNull()) << path.toStdString();
        }
        files.append(path);
    }
    // Each clip and picture shows its own subject.
    files.removeDuplicates();
    EXPECT_EQ(files.size(), media.size());
}

} // namespace
