#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/content/routine-workout/exercises/exercise-meta/progression.model.h"

#include "support/fake-model-services.h"

#include <gtest/gtest.h>

using namespace movara;

namespace {

ExercisePreset preset(const std::string &extra)
{
    return ExercisePreset::fromJson(Json::parse(R"({"id": "p", "name": "Push-up")" + extra + "}"));
}

// Every key of the preset, in the writer's order, with values that survive a round trip unchanged.
const char *const kFullPreset = R"({"id":"p1","parentPresetId":"p0","presetId":"cat-1","exerciseStatusId":"s1",
"nameLocalized":{"en":"Push-up","de":"Liegestütz"},"tagsLocalized":[{"en":"chest"}],"isWeighted":false,
"enableBandAssisted":true,"isBilateral":false,"isStatic":false,"isPushing":true,"isShortRange":false,"isActive":true,
"isMobility":false,"exerciseTimings":{"negatives":3,"rest":90},"behavior":{"repRange":"8-12","repRangeMetric":"Reps"},
"warmupSetBehaviors":[{"goal":5}],"noteLocalized":{"en":"Note"},"commonMistakes":[{"id":"m1","title":"Sagging hips"}],
"formCuesLocalized":{"en":"Cues"},"instructionsLocalized":{"en":"Steps"},"previewUrl":"https://x/p.mp4",
"thumbnailUrl":"https://x/thumbnail.jpg","previewType":"video","attachment":{"fileType":"video","fileUrl":"https://x/p.mp4"},
"audio_name":"a1","audio_formCues":"a2","audio_announcement":"a3","tutor":{"id":"t1","title":"How to"},"hasTutor":true,
"guideMdLocalized":{"en":"# Guide"},"hasGuide":true,
"progressions":[{"id":"l1","isDefault":true,"name":"Knee push-up","progressionGoal":3,"progressionPath":"Easier","hint":"h"}],
"progressionCount":1,"isProgression":false,"progressionScheme":"sequential","descriptionLocalized":{"en":"Desc"},
"equipment":["mat"],"optionalEquipment":["band"],"requireEquipmentNew":["bar#rings"],"optionalEquipmentNew":["box"],
"muscleGroups":["chest"],"secondaryMuscleGroups":["triceps"],"primaryStretchedMuscleGroups":["pecs"],
"secondaryStretchedMuscleGroups":["lats"],"abilities":["push"],"mainAbility":"upper_push","relatedPresetIds":["p2"],
"isDefault":true,"shouldUploadPreview":false,"createdBy":"u1","createdAt":1704067200000,"organizationId":"o1",
"availability":"public","assignedUserIds":["u2"],"repTrackingConfig":{"trackingJoint":"elbow","flexedThreshold":70.5,
"extendedThreshold":160.0,"isNegative":false,"isStatic":false,"startsFlexed":false,"detectHyperextension":true,
"gates":[{"type":"jointAngleRange","landmarks":["a","b"],"axis":"horizontal","maxDeviation":0.1,"joint":"knee",
"minAngle":10.0,"maxAngle":170.0,"maxMovement":0.2,"windowMs":300}]},
"equipmentSuggestions":{"title":"Gear","subtitle":"s","items":[{"name":"Mat","description":"d","productImageUrl":"i",
"productUrl":"u","productCta":"Buy"}]},"evolutionUnlocked":true,"evolutionCurrent":false,"evolutionOutdated":false,
"bodyweightStrengthRatios":{"beginnerFemale":0.5,"beginnerMale":0.75},"requiresEquipment":false,"isProvisional":false,
"isAiGenerated":false,"name":"Push-up","note":"Note","formCues":"Cues","instructions":"Steps","guideMd":"# Guide",
"description":"Desc","tags":["chest"]})";

} // namespace

TEST(ExercisePreset, RoundTripsEveryKeyInOrder)
{
    test::FakeModelServices services;
    services.language = "en";
    const Json stored = Json::parse(kFullPreset);
    EXPECT_EQ(ExercisePreset::fromJson(stored).toJson().dump(), stored.dump());
}

TEST(ExercisePreset, RequiredKeysAndMinimalForm)
{
    EXPECT_THROW(ExercisePreset::fromJson(Json::parse(R"({"name": "x"})")), JsonTypeError);
    EXPECT_THROW(ExercisePreset::fromJson(Json::parse(R"({"id": "p", "name": null})")), JsonTypeError);
    const auto minimal = preset("");
    EXPECT_FALSE(minimal.isProgression); // absent reads as none, not the constructor's false
    EXPECT_EQ(minimal.toJson().dump(), R"({"id":"p","name":"Push-up"})");
    EXPECT_EQ(ExercisePreset::empty("u").toJson()["isProgression"], false);
}

TEST(ExercisePreset, WrongTypesFailTheRead)
{
    for (const char *extra : {R"(, "isWeighted": 1)", R"(, "equipment": ["a", null])", R"(, "nameLocalized": "Push-up")",
                              R"(, "tagsLocalized": ["chest"])", R"(, "progressions": [{"id": "l"}])",
                              R"(, "bodyweightStrengthRatios": {"eliteMale": null})", R"(, "requireEquipmentNew": [1])",
                              R"(, "requireEquipmentNew": "bar")", R"(, "attachment": {"fileSize": "1"})",
                              R"(, "tutor": "t")", R"(, "commonMistakes": [{}])", R"(, "equipmentSuggestions": {})"}) {
        SCOPED_TRACE(extra);
        EXPECT_THROW(preset(extra), JsonTypeError);
    }
}

TEST(ExercisePreset, StoredTimesAndEquipmentConvert)
{
    struct Case {
        const char *createdAt;
        std::optional<int64_t> read;
    };
    for (const Case &c : {Case{R"("2024-01-01T00:00:00Z")", 1704067200000}, Case{R"({"_seconds": 5})", 5000},
                          Case{"1.5", std::nullopt}, Case{"[1]", std::nullopt}}) {
        SCOPED_TRACE(c.createdAt);
        const auto p = preset(std::string(R"(, "createdAt": )") + c.createdAt);
        EXPECT_EQ(p.createdAt, c.read);
        EXPECT_EQ(p.toJson().contains("createdAt"), c.read.has_value());
    }

    const auto p = preset(R"(, "requireEquipmentNew": [["bar", "rings"], "band#box", ""], "assignedUserIds": ["a", "b", "a"],
                          "progressionCount": 2.9)");
    EXPECT_EQ(p.requireEquipmentNew, (NestedEquipment{{"bar", "rings"}, {"band", "box"}, {""}}));
    const Json written = p.toJson();
    EXPECT_EQ(written["requireEquipmentNew"], Json::parse(R"(["bar#rings", "band#box", ""])"));
    EXPECT_EQ(written["assignedUserIds"], Json::parse(R"(["a", "b"])"));
    EXPECT_EQ(written["progressionCount"], 2);
}

TEST(ExercisePreset, LegacyPreviewMovesIntoAnAttachment)
{
    struct Case {
        const char *extra;
        std::optional<std::string> fileType, fileUrl, thumbnail;
    };
    const Case cases[] = {
        {R"(, "previewType": "image", "previewUrl": "https://h/x/thumbnail.jpg")", "image", "https://h/x/thumbnail.jpg",
         "https://h/x/preview.webp"},
        {R"(, "previewType": "video", "previewUrl": "https://h/v.mp4", "thumbnailUrl": "https://h/a/thumbnail_12.jpg")",
         "video", "https://h/v.mp4", "https://h/a/preview.webp"},
        {R"(, "previewUrl": "https://h/v.mp4")", std::nullopt, "https://h/v.mp4", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.extra);
        const auto p = preset(c.extra);
        ASSERT_TRUE(p.attachment);
        EXPECT_EQ(p.attachment->fileType, c.fileType);
        EXPECT_EQ(p.attachment->fileUrl, c.fileUrl);
        EXPECT_EQ(p.attachment->thumbnailUrl, c.thumbnail);
        EXPECT_TRUE(p.attachment->isUploaded);
        EXPECT_EQ(p.thumbnailAnimation(), c.thumbnail ? c.thumbnail : c.fileUrl);
        EXPECT_TRUE(p.toJson().contains("previewUrl")); // legacy fields stay
    }
    EXPECT_FALSE(preset(R"(, "thumbnailUrl": "https://h/thumbnail.jpg")").attachment);

    // A progression keeps the legacy fields only.
    const auto level = Progression::fromJson(Json::parse(
        R"({"id": "l", "name": "n", "previewType": "image", "previewUrl": "https://h/x/thumbnail.jpg"})"));
    EXPECT_FALSE(level.attachment);
    EXPECT_EQ(level.thumbnailAnimation(), "https://h/x/preview.webp");
}

TEST(ExercisePreset, LocalisedTextsAreWrittenInTheCurrentLanguage)
{
    test::FakeModelServices services;
    services.language = "de";
    const auto p = preset(R"(, "nameLocalized": {"en": "Push-up", "de": "Liegestütz"}, "noteLocalized": {"de": ""},
                          "note": "plain note", "description": "plain", "descriptionLocalized": {"fr": "Pompes"},
                          "tagsLocalized": [{"de": "Brust"}, {"en": "push"}], "tags": ["chest", "push"])");
    EXPECT_EQ(p.localizedName(), "Liegestütz");
    EXPECT_EQ(p.localizedNote(), "");
    EXPECT_EQ(p.localizedDescription(), "plain");
    EXPECT_EQ(p.localizedTags(), (std::vector<std::string>{"Brust", ""}));
    const Json written = p.toJson();
    EXPECT_EQ(written["name"], "Liegestütz");
    EXPECT_EQ(written["nameLocalized"]["en"], "Push-up");
    EXPECT_EQ(written["note"], "");
    EXPECT_EQ(written["tags"], Json::parse(R"(["Brust", ""])"));
    EXPECT_EQ(preset(R"(, "tagsLocalized": [], "tags": ["a"])").localizedTags(), std::vector<std::string>{});
}

TEST(ExercisePreset, MetricLabels)
{
    test::FakeModelServices services;
    services.texts = {{"routine.sec", "Sec."}, {"routine.seconds", "Seconds"}, {"routine.reps", "Reps"}};
    struct Case {
        const char *extra;
        bool yards;
        const char *metric, *full;
    };
    const Case cases[] = {
        {R"(, "behavior": {"repRangeMetric": "TM"})", false, "Sec.", "Reps"},
        {R"(, "behavior": {"repRangeMetric": "kcal"})", false, "kcal", "Reps"},
        {R"(, "behavior": {"useSecondsGoal": true})", false, "Sec.", "Seconds"},
        {R"(, "isStatic": true, "behavior": {"repRangeMetric": "Distance"})", false, "m", "Meters"},
        {R"(, "isStatic": true, "behavior": {"repRangeMetric": "Distance"})", true, "yd", "Yards"},
        {R"(, "isStatic": true)", false, "Sec.", "Seconds"},
        {"", false, "Reps", "Reps"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.extra);
        services.yards = c.yards;
        EXPECT_EQ(preset(c.extra).getMetric(), c.metric);
        EXPECT_EQ(preset(c.extra).getMetricFull(), c.full);
    }
}

TEST(ExercisePreset, SmallLookups)
{
    const auto p = preset(R"(, "bodyweightStrengthRatios": {"beginnerMale": 1, "eliteFemale": 1.5}, "mainAbility": "a_b_c_d")");
    EXPECT_EQ(p.getBodyweightRatio(false, "beginner"), 1.0);
    EXPECT_EQ(p.getBodyweightRatio(true, "elite"), 1.5);
    EXPECT_EQ(p.getBodyweightRatio(true, "beginner"), std::nullopt);
    EXPECT_EQ(preset("").getBodyweightRatio(true, "elite"), std::nullopt);
    EXPECT_EQ(p.correctedAbility(), "d");
    EXPECT_EQ(preset(R"(, "mainAbility": "a_b")").correctedAbility(), "b");
    EXPECT_EQ(preset(R"(, "mainAbility": "push")").correctedAbility(), "push");
    EXPECT_EQ(preset("").correctedAbility(), std::nullopt);
}

TEST(ExercisePreset, FirstFormCuesFromPresetOrProgressions)
{
    struct Case {
        const char *extra;
        std::optional<std::string> cues;
    };
    const Case cases[] = {
        {R"(, "formCues": "own", "progressions": [{"id": "l", "name": "n", "formCues": "level"}])", "own"},
        {R"(, "formCues": "", "previewUrl": "v", "progressions": [{"id": "a", "name": "n", "formCues": "first"},
            {"id": "b", "name": "n", "previewUrl": "v"}])", std::nullopt},
        {R"(, "progressions": [{"id": "a", "name": "n", "previewUrl": "other"},
            {"id": "b", "name": "n", "previewUrl": "x", "formCues": ""}])", ""},
        {R"(, "progressions": [{"id": "a", "name": "n", "previewUrl": "other", "formCues": "level"}])", "level"},
        {R"(, "previewUrl": "v", "progressions": [{"id": "a", "name": "n", "formCues": "first"}])", "first"},
        {"", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.extra);
        EXPECT_EQ(preset(c.extra).firstFormCuesProgressions(), c.cues);
    }
}

TEST(ExercisePreset, AccessRules)
{
    test::FakeModelServices services;
    struct Case {
        const char *name;
        const char *extra;
        std::optional<std::string> user;
        bool admin, coach;
        std::optional<std::string> organization;
        bool access, edit;
    };
    const char *privateOwned = R"(, "availability": "private", "createdBy": "owner", "organizationId": "o1",
                                 "assignedUserIds": ["client"])";
    const Case cases[] = {
        {"public, nobody signed in", R"(, "availability": "public")", std::nullopt, false, false, std::nullopt, true, false},
        {"no availability", "", std::nullopt, false, false, std::nullopt, true, false},
        {"private, nobody signed in", R"(, "availability": "private")", std::nullopt, false, false, std::nullopt, false, false},
        {"creator", privateOwned, "owner", false, false, std::nullopt, true, true},
        {"assigned user", privateOwned, "client", false, false, std::nullopt, true, false},
        {"administrator", privateOwned, "admin", true, false, std::nullopt, true, false},
        {"coach of the organisation", privateOwned, "coach", false, true, "o1", true, true},
        {"coach of another organisation", privateOwned, "coach", false, true, "o2", false, false},
        {"member of the organisation, not a coach", privateOwned, "member", false, false, "o1", false, false},
        {"stranger", privateOwned, "stranger", false, false, std::nullopt, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        services.user = c.user;
        services.admin = c.admin;
        services.coach = c.coach;
        services.organization = c.organization;
        EXPECT_EQ(preset(c.extra).hasAccess(), c.access);
        EXPECT_EQ(preset(c.extra).hasEditAccess(), c.edit);
    }
}

TEST(ExercisePreset, PlaceholderAndBlankPresets)
{
    test::FakeModelServices services;
    services.organization = "o1";
    const auto skeleton = ExercisePreset::skeleton();
    EXPECT_TRUE(skeleton.isSkeleton);
    EXPECT_EQ(skeleton.id.size(), 36u);
    EXPECT_NE(skeleton.presetId, skeleton.id);
    EXPECT_EQ(skeleton.previewType, "image");
    EXPECT_TRUE(skeleton.previewUrl->ends_with("/assets/images/jump.webp"));

    const auto blank = ExercisePreset::empty("u1");
    EXPECT_EQ(blank.toJson().dump(), R"({"id":")" + blank.id + R"(","presetId":")" + *blank.presetId +
              R"(","isWeighted":false,"isBilateral":false,"isStatic":false,"isPushing":false,"isShortRange":false,)"
              R"("isActive":false,"exerciseTimings":{},"isProgression":false,"createdBy":"u1","createdAt":1704067200000,)"
              R"("organizationId":"o1","availability":"private","name":""})");
}

TEST(Progression, OwnKeysAndDefaultFlag)
{
    const auto level = Progression::fromJson(Json::parse(
        R"({"id": "l", "name": "n", "isDefault": true, "progressionGoal": 3.7, "copiedExerciseValues": false})"));
    EXPECT_EQ(level.isDefault, true);
    EXPECT_EQ(level.progressionGoal, 3);
    EXPECT_EQ(level.toJson().dump(),
              R"({"id":"l","isDefault":true,"name":"n","copiedExerciseValues":false,"progressionGoal":3})");
    EXPECT_THROW(Progression::fromJson(Json::parse(R"({"id": "l"})")), JsonTypeError);

    auto copy = preset(R"(, "progressions": [{"id": "l", "name": "n", "hint": "h"}])");
    auto second = copy;
    (*second.progressions)[0]->hint = "changed";
    EXPECT_EQ((*copy.progressions)[0]->hint, "h"); // copies are deep
    EXPECT_EQ(second.toJson()["progressions"][0]["hint"], "changed");
}
