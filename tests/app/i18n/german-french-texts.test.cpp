// The App's German and French trees: exact lookup by dotted key, typed reads that agree with it, the plural
// rules of each language on real texts, number insertion, the constants maps and the rich texts.
#include "locale-tree.h"
#include "text-values.h"

#include <gtest/gtest.h>

using namespace movara;
using movara::test::functionOf;
using movara::test::localeTree;
using movara::test::textOf;

// Named, not anonymous: the tests are compiled in batches of several files.
namespace german_french_texts {

struct LocaleCase {
    AppLocale locale;
    const char *settings;
    const char *cancel;
    const char *box;
    const char *subscapularis;
};

class GermanAndFrenchTree : public testing::TestWithParam<LocaleCase> {};

TEST_P(GermanAndFrenchTree, LooksUpExactKeysOnly)
{
    const LocaleCase &c = GetParam();
    const auto tree = localeTree(c.locale);
    const TextTree &root = *tree;
    EXPECT_EQ(root.metadata().locale, c.locale);
    EXPECT_EQ(textOf(root[u"app.navigation.settings"]), QString::fromUtf8(c.settings));
    EXPECT_EQ(textOf(root.metadata().flatMapFunction(u"app.navigation.settings")), QString::fromUtf8(c.settings));
    for (const char16_t *missing : {u"App.navigation.settings", u"app.navigation.settings ", u"app.navigation.settings.",
                                    u"app.navigation", u"app", u"", u"constants.equipments", u"constants.muscleGroups",
                                    u"constants.equipments.Box / Bench / Step / Chair / etc.",
                                    u"constants.equipments.dumbbells"})
        EXPECT_FALSE(root[missing].has_value()) << QStringView(missing).toString().toStdString();
    EXPECT_EQ(textOf(root[u"constants.equipments.\"Box / Bench / Step / Chair / etc.\""]), QString::fromUtf8(c.box));
}

TEST_P(GermanAndFrenchTree, TypedReadsMakeEachGroupOnceAndAgreeWithTheLookup)
{
    const LocaleCase &c = GetParam();
    const auto tree = localeTree(c.locale);
    // Lookups alone make no group.
    (void)(*tree)[u"app.general.cancel"];
    auto *app = tree->app();
    EXPECT_EQ(app, tree->app());
    EXPECT_EQ(app->general(), tree->app()->general());
    EXPECT_EQ(app->general()->cancel(), QString::fromUtf8(c.cancel));
    EXPECT_EQ(textOf((*tree)[u"app.general.cancel"]), app->general()->cancel());

    const TextMap equipments = tree->constants()->equipments();
    const TextMap muscles = tree->constants()->muscleGroups();
    ASSERT_EQ(equipments.size(), 61);
    ASSERT_EQ(muscles.size(), 43);
    EXPECT_EQ(tree->constants()->muscleGroups(), muscles); // rebuilt on each read, with the same entries
    for (const auto &[stored, shown] : equipments) {
        EXPECT_FALSE(shown.isEmpty()) << stored.toStdString();
        EXPECT_EQ(tree->mapEntry(u"constants.equipments", stored), shown) << stored.toStdString();
    }
    for (const auto &[stored, shown] : muscles)
        EXPECT_EQ(tree->mapEntry(u"constants.muscleGroups", stored), shown) << stored.toStdString();
    EXPECT_EQ(equipments[52].first, "Box / Bench / Step / Chair / etc.");
    EXPECT_EQ(equipments[52].second, QString::fromUtf8(c.box));
    // The muscle, not the bone.
    EXPECT_EQ(tree->mapEntry(u"constants.muscleGroups", u"Subscapularis"), QString::fromUtf8(c.subscapularis));
    EXPECT_EQ(tree->mapEntry(u"constants.muscleGroups", u"subscapularis"), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(, GermanAndFrenchTree,
    testing::Values(LocaleCase{AppLocale::de, "Einstellungen", "Abbrechen", "Box / Bank / Stufe / Stuhl / etc.", "Subscapularis"},
                    LocaleCase{AppLocale::fr, "Paramètres", "Annuler", "Box / banc / step / chaise / etc.", "Sous-scapulaire"}),
    [](const testing::TestParamInfo<LocaleCase> &info) { return languageCode(info.param.locale).toStdString(); });

struct PluralCase {
    AppLocale locale;
    const char16_t *key;
    double n;
    const char *expected;
};

class PluralTextsOfTheLanguage : public testing::TestWithParam<PluralCase> {};

TEST_P(PluralTextsOfTheLanguage, TakeTheFormItsRuleChooses)
{
    const PluralCase &c = GetParam();
    const auto tree = localeTree(c.locale);
    EXPECT_EQ(functionOf((*tree)[c.key])({{"n", c.n}}), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(, PluralTextsOfTheLanguage,
    testing::Values(
        PluralCase{AppLocale::de, u"app.exerciseLibrary.subEquipment", 1, "Unter-Equipment"},
        PluralCase{AppLocale::de, u"app.exerciseLibrary.subEquipment", 1.0, "Unter-Equipment"},
        PluralCase{AppLocale::de, u"app.exerciseLibrary.subEquipment", 3, "3 Unter-Equipmentens"},
        PluralCase{AppLocale::de, u"app.exerciseLibrary.subEquipment", 0, "0 Unter-Equipmentens"},
        PluralCase{AppLocale::de, u"routine.sets", 0, "Sätze"}, PluralCase{AppLocale::de, u"routine.sets", 1, "Satz"},
        PluralCase{AppLocale::de, u"routine.sets", 1.5, "Sätze"}, PluralCase{AppLocale::de, u"routine.sets", 0.5, "Sätze"},
        PluralCase{AppLocale::de, u"routine.sets", 2, "Sätze"}, PluralCase{AppLocale::de, u"routine.sets", -1, "Sätze"},
        PluralCase{AppLocale::de, u"app.supportPage.selectedFiles", 1, "Ein Datei ausgewählt"},
        PluralCase{AppLocale::de, u"app.supportPage.selectedFiles", 0, "0 Dateien ausgewählt"},
        PluralCase{AppLocale::de, u"workout.ttsAudio.seconds", 1500, "1500 Sekunden"},
        PluralCase{AppLocale::de, u"workout.ttsAudio.seconds", -3, "-3 Sekunden"},
        PluralCase{AppLocale::fr, u"routine.sets", 0, "Série"}, PluralCase{AppLocale::fr, u"routine.sets", 1, "Série"},
        PluralCase{AppLocale::fr, u"routine.sets", 1.0, "Série"}, PluralCase{AppLocale::fr, u"routine.sets", 1.5, "Série"},
        PluralCase{AppLocale::fr, u"routine.sets", 2, "Séries"}, PluralCase{AppLocale::fr, u"routine.sets", 0.5, "Séries"},
        PluralCase{AppLocale::fr, u"routine.sets", -1, "Séries"}, PluralCase{AppLocale::fr, u"routine.sets", 1000000, "Séries"},
        PluralCase{AppLocale::fr, u"workout.ttsAudio.seconds", 0, "0 seconde"},
        PluralCase{AppLocale::fr, u"workout.ttsAudio.seconds", 1, "1 seconde"},
        PluralCase{AppLocale::fr, u"workout.ttsAudio.seconds", 2, "2 secondes"},
        PluralCase{AppLocale::fr, u"app.exerciseLibrary.subEquipment", 1.5, "Sous-Équipement"},
        PluralCase{AppLocale::fr, u"app.exerciseLibrary.subEquipment", 0.5, "0.5 Sous-Équipements"},
        PluralCase{AppLocale::fr, u"app.supportPage.selectedFiles", 5, "5 fichiers sélectionnés"}));

TEST(GermanAndFrenchFunctions, AreNewOnEachLookupBuildEqualTextsAndNeedTheirArguments)
{
    const auto de = localeTree(AppLocale::de);
    const TextFunction first = functionOf((*de)[u"app.supportPage.selectedFiles"]);
    const TextFunction second = functionOf((*de)[u"app.supportPage.selectedFiles"]);
    EXPECT_EQ(first({{"n", 2}}), second({{"n", 2}}));
    EXPECT_EQ(first({{"n", 2}}), de->app()->supportPage()->selectedFiles(2));

    const auto fr = localeTree(AppLocale::fr);
    const TextFunction seconds = functionOf((*fr)[u"workout.ttsAudio.seconds"]);
    EXPECT_THROW(seconds({}), MissingTextArgument);
    EXPECT_THROW(seconds({{"count", 2}}), MissingTextArgument);
    EXPECT_EQ(fr->workout()->ttsAudio()->restFor(fr->workout()->ttsAudio()->minutes(2)), "Repos pour 2 minutes");
    EXPECT_EQ(de->workout()->ttsAudio()->restFor(de->workout()->ttsAudio()->minutes(1)), "1 Minute Pause");
}

TEST(GermanAndFrenchFunctions, InsertNumbersWithAPointAndWithoutGrouping)
{
    EXPECT_EQ(realText(24.0), "24.0");
    EXPECT_EQ(realText(24.5), "24.5");
    EXPECT_EQ(numberText(1500), "1500");
    EXPECT_EQ(numberText(-3), "-3");
    const auto fr = localeTree(AppLocale::fr);
    EXPECT_EQ(functionOf((*fr)[u"app.equipmentSelection.equipmentSelectedCount"])({{"n", 24.5}}), "24.5 équipements sélectionnés");
}

TEST(GermanAndFrenchRichTexts, KeepTheCallersSpansAndAddPlainPieces)
{
    const auto de = localeTree(AppLocale::de);
    const TextSpan user{"Ann", "user"}, workout{"Leg Day", "workout"};
    EXPECT_EQ(de->app()->profilePage()->workoutFinishedActivityUser(user, workout),
              (RichText{user, {" hat ", {}}, workout, {" abgeschlossen", {}}}));
    const auto fr = localeTree(AppLocale::fr);
    const TextFunction finished = functionOf((*fr)[u"app.profilePage.workoutFinishedActivityUser"]);
    EXPECT_EQ(finished.rich({{"user", QVariant::fromValue(user)}, {"workoutName", QVariant::fromValue(workout)}}),
              (RichText{user, {" a terminé ", {}}, workout}));
}

TEST(GermanAndFrenchRichTexts, BecomeMarkupInWhichEveryPieceStaysText)
{
    const auto de = localeTree(AppLocale::de);
    // A name may be written to look like markup; in the view it is the name, not an image from elsewhere.
    const QVariantMap args{{"user", QVariantMap{{"text", "<img src=\"http://example.invalid/x.png\"> & Co"}, {"style", "user"}}},
                           {"workoutName", QVariantMap{{"text", "Legs <b>"}, {"style", "workout"}}}};
    EXPECT_EQ(de->richMarkup("app.profilePage.workoutFinishedActivityUser", args),
              "<b>&lt;img src=&quot;http://example.invalid/x.png&quot;&gt; &amp; Co</b> hat <b>Legs &lt;b&gt;</b> abgeschlossen");
    EXPECT_EQ(styledMarkup({{"a < b", {}}}), "a &lt; b");
    EXPECT_EQ(de->richMarkup("app.profilePage.workoutFinishedActivityUser", {{"user", "Ann"}}), "");
}

TEST(GermanAndFrenchFallback, ATextNotTranslatedYetIsTheEnglishOneMarkedInDebugBuilds)
{
    // A catalog of its own, with one text that German lacks: the App's own groups are all translated, so
    // none of them can show the stand-in any more.
    static const TextKeyInfo keys[] = {{u"app.greeting", TextKind::plain, 0, 0}, {u"app.title", TextKind::plain, 0, 0}};
    static const int sorted[] = {0, 1};
    static const TextEntry english[] = {{u"Hello", nullptr}, {u"Movara", nullptr}};
    static const TextEntry german[] = {{nullptr, nullptr}, {u"Movara", nullptr}};
    static const LocaleTexts englishTexts{english};
    static const LocaleTexts germanTexts{german};
    for (bool mark : {true, false}) {
        TextCatalog catalog{keys, {}, sorted, {&englishTexts, &germanTexts, nullptr}, nullptr};
        catalog.markFallbacks = mark;
        const TextTree de(catalog, AppLocale::de);
        const TextTree fr(catalog, AppLocale::fr);
        EXPECT_EQ(textOf(de[u"app.greeting"]), mark ? "[en] Hello" : "Hello");
        EXPECT_EQ(textOf(fr[u"app.greeting"]), mark ? "[en] Hello" : "Hello") << "a locale without a data file";
        // English itself and translated texts are never marked.
        EXPECT_EQ(textOf(de[u"app.title"]), "Movara");
        EXPECT_EQ(textOf(TextTree(catalog, AppLocale::en)[u"app.greeting"]), "Hello");
    }
#ifdef NDEBUG
    EXPECT_FALSE(textCatalog().markFallbacks);
#else
    EXPECT_TRUE(textCatalog().markFallbacks);
#endif
    EXPECT_EQ(localeTree(AppLocale::de)->app()->navigation()->home(), "Startseite");
}

} // namespace german_french_texts
