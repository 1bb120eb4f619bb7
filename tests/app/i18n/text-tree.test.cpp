// The generated tree of a small fixture (tests/support/texts-fixture/data): typed members of every kind,
// the lookup by dotted key, and the base locale standing in for what another locale lacks.
#include "i18n/text-modules.h"
#include "support/event-loop.h"
#include "texts-fixture/texts-fixture.generated.h"

#include "text-values.h"

#include <gtest/gtest.h>

using namespace movara;
using movara::test::functionOf;
using movara::test::textOf;
using Tree = movara::texts_fixture::Translations;

namespace {

std::unique_ptr<Tree> makeTree(AppLocale locale)
{
    const TextCatalog &catalog = texts_fixture::textCatalog();
    return std::unique_ptr<Tree>(static_cast<Tree *>(catalog.makeRoot(catalog, locale).release()));
}

TEST(TypedTextTree, GroupsAreMadeOnFirstReadAndKept)
{
    const auto tree = makeTree(AppLocale::en);
    auto *app = tree->app();
    EXPECT_EQ(app, tree->app());
    EXPECT_EQ(app->navigation(), tree->app()->navigation());
    EXPECT_EQ(app->title(), "Fixture");
    EXPECT_EQ(app->navigation()->settings(), "Settings");
    // Members whose names C++ reserves carry a trailing underscore; their keys do not.
    EXPECT_EQ(app->navigation()->delete_(), "Delete");
    EXPECT_EQ(app->navigation()->or_(), "or");
    EXPECT_EQ(textOf((*tree)[u"app.navigation.delete"]), "Delete");
}

TEST(TypedTextTree, FunctionsJoinTheirArgumentsInTheOrderOfTheText)
{
    const auto tree = makeTree(AppLocale::en);
    auto *app = tree->app();
    EXPECT_EQ(app->greeting("Ann"), "Hello Ann!");
    EXPECT_EQ(app->fromTo("2 May"), "From 2 May to 2 May");
    EXPECT_EQ(app->skipTo(3, "Squat"), "Skip to 3. Squat now?");
    EXPECT_EQ(app->weight(80.0), "80 kg");
    EXPECT_EQ(app->weight(2.5), "2.5 kg");
    EXPECT_EQ(app->inferred("a", "b"), "a and b");
    // Braces that do not name an argument are part of the text.
    EXPECT_EQ(app->braces(), "Keep {1} and { this } as they are");
}

TEST(TypedTextTree, PluralTextsChooseTheirFormByTheEnglishRule)
{
    const auto tree = makeTree(AppLocale::en);
    auto *app = tree->app();
    EXPECT_EQ(app->sets(0), "Sets");
    EXPECT_EQ(app->sets(1), "Set");
    EXPECT_EQ(app->sets(2), "Sets");
    EXPECT_EQ(app->seconds(0), "0 seconds");
    EXPECT_EQ(app->seconds(1), "1 second");
    EXPECT_EQ(app->seconds(1.0), "1 second");
    EXPECT_EQ(app->items(0), "No items");
    EXPECT_EQ(app->items(1), "One item");
    EXPECT_EQ(app->items(7), "7 items");
    EXPECT_EQ(app->setsOverWeeks("12", 1), "12 sets over 1 week");
    EXPECT_EQ(app->setsOverWeeks("12", 4), "12 sets over 4 weeks");
}

TEST(TypedTextTree, RichMapAndListLeaves)
{
    const auto tree = makeTree(AppLocale::en);
    EXPECT_EQ(tree->app()->finished({"Ann", "user"}, {"Leg Day", "workout"}),
              (RichText{{"Ann", "user"}, {" finished ", {}}, {"Leg Day", "workout"}}));

    const TextMap equipments = tree->constants()->equipments();
    ASSERT_EQ(equipments.size(), 2);
    EXPECT_EQ(equipments[0], std::make_pair(QString("Leg Curl"), QString("Seated Leg Curl Machine")));
    EXPECT_EQ(equipments[1].first, "Box / Bench / Step / Chair / etc.");
    EXPECT_EQ(tree->constants()->steps(), (QStringList{"First", "Second"}));
}

TEST(TextLookupByKey, GivesTextsFunctionsOrNothing)
{
    const auto tree = makeTree(AppLocale::en);
    const TextTree &root = *tree;
    EXPECT_EQ(textOf(root[u"app.navigation.settings"]), "Settings");
    EXPECT_EQ(textOf(root[u"constants.equipments.Leg Curl"]), "Seated Leg Curl Machine");
    EXPECT_EQ(textOf(root[u"constants.equipments.\"Box / Bench / Step / Chair / etc.\""]), "Box / Bench / Step / Chair / etc.");
    EXPECT_EQ(textOf(root[u"constants.steps.1"]), "Second");
    for (const char16_t *missing : {u"app.navigation", u"app", u"", u"app.navigation.Settings", u"app.navigation.settings ",
                                    u"constants.equipments.Box / Bench / Step / Chair / etc.", u"constants.steps.2"})
        EXPECT_FALSE(root[missing].has_value()) << QStringView(missing).toString().toStdString();

    EXPECT_EQ(textOf(root.metadata().flatMapFunction(u"app.title")), "Fixture");
    EXPECT_EQ(root.metadata().locale, AppLocale::en);
}

TEST(TextLookupByKey, FunctionsTakeNamedArgumentsAndFailWithoutOne)
{
    const auto tree = makeTree(AppLocale::en);
    const TextTree &root = *tree;

    const TextFunction skipTo = functionOf(root[u"app.skipTo"]);
    EXPECT_EQ(skipTo.kind(), TextKind::parameterised);
    EXPECT_EQ(skipTo.parameters(), (QStringList{"index", "name"}));
    EXPECT_EQ(skipTo({{"name", "Squat"}, {"index", 3}}), "Skip to 3. Squat now?");
    EXPECT_THROW(skipTo({{"index", 3}}), MissingTextArgument);

    const TextFunction weeks = functionOf(root[u"app.setsOverWeeks"]);
    EXPECT_EQ(weeks({{"totalVolume", "12"}, {"weekCount", 1}}), "12 sets over 1 week");
    EXPECT_EQ(weeks({{"totalVolume", "12"}, {"weekCount", 3.0}}), "12 sets over 3 weeks");
    EXPECT_THROW(weeks({{"totalVolume", "12"}}), MissingTextArgument);
    EXPECT_THROW(weeks({{"totalVolume", "12"}, {"weekCount", "many"}}), MissingTextArgument);

    const TextFunction finished = functionOf(root[u"app.finished"]);
    EXPECT_EQ(finished.kind(), TextKind::rich);
    const QVariantMap spans{{"user", QVariant::fromValue(TextSpan{"Ann", "user"})}, {"workoutName", "Leg Day"}};
    EXPECT_EQ(finished.rich(spans), (RichText{{"Ann", "user"}, {" finished ", {}}, {"Leg Day", {}}}));
    EXPECT_EQ(finished(spans), "Ann finished Leg Day");
}

TEST(TextLookupByKey, ViewsGetEmptyTextsForWhatTheyCannotShow)
{
    const auto tree = makeTree(AppLocale::en);
    EXPECT_EQ(tree->text("app.title"), "Fixture");
    EXPECT_EQ(tree->text("app.greeting"), "");
    EXPECT_EQ(tree->text("app.nothing"), "");
    EXPECT_EQ(tree->format("app.greeting", {{"name", "Ann"}}), "Hello Ann!");
    EXPECT_EQ(tree->format("app.title", {}), "Fixture");
    EXPECT_EQ(tree->format("app.greeting", {}), "");
    const QVariantList rich = tree->richText("app.finished", {{"user", QVariantMap{{"text", "Ann"}, {"style", "bold"}}},
                                                              {"workoutName", "Leg Day"}});
    ASSERT_EQ(rich.size(), 3);
    EXPECT_EQ(rich[0].toMap().value("style"), "bold");
    EXPECT_EQ(rich[1].toMap().value("text"), " finished ");
}

TEST(LocaleTextTree, TheBaseLocaleAnswersWhatALocaleLacks)
{
    const auto de = makeTree(AppLocale::de);
    EXPECT_EQ(de->metadata().locale, AppLocale::de);
    EXPECT_EQ(de->app()->title(), "Vorlage");
    EXPECT_EQ(de->app()->navigation()->settings(), "Einstellungen");
    EXPECT_EQ(de->app()->navigation()->delete_(), "Delete");
    EXPECT_EQ(de->app()->greeting("Ann"), "Hallo Ann!");
    EXPECT_EQ(de->app()->seconds(1), "1 Sekunde");
    EXPECT_EQ(de->app()->seconds(0), "0 Sekunden");
    EXPECT_EQ(de->app()->sets(1), "Set");
    EXPECT_EQ(de->app()->finished({"Ann", "user"}, {"Leg Day", {}}), (RichText{{"Leg Day", {}}, {" beendet von ", {}}, {"Ann", "user"}}));
    EXPECT_EQ(de->constants()->equipments()[0].second, "Beinbeuger");
    EXPECT_EQ(de->constants()->equipments()[1].second, "Box / Bench / Step / Chair / etc.");
    EXPECT_EQ(textOf((*de)[u"app.navigation.delete"]), "Delete");
    EXPECT_EQ(textOf((*de)[u"constants.equipments.Leg Curl"]), "Beinbeuger");

    const auto fr = makeTree(AppLocale::fr);
    EXPECT_EQ(fr->app()->title(), QString::fromUtf8("Modèle"));
    // French counts 0 as singular; the English forms a French tree falls back to keep the English rule.
    EXPECT_EQ(fr->app()->seconds(0), "0 seconde");
    EXPECT_EQ(fr->app()->sets(0), "Sets");
}

TEST(TextModules, ALocaleOtherThanTheBaseIsBuiltOnlyAfterItsTextsAreLoaded)
{
    TextModules modules;
    const TextCatalog &catalog = texts_fixture::textCatalog();
    EXPECT_NE(buildSync(AppLocale::en, catalog, modules), nullptr);
    EXPECT_THROW(buildSync(AppLocale::de, catalog, modules), TextModuleNotLoaded);

    QFuture<std::shared_ptr<TextTree>> first = build(AppLocale::de, catalog, modules);
    QFuture<std::shared_ptr<TextTree>> second = build(AppLocale::de, catalog, modules);
    EXPECT_FALSE(first.isFinished()); // never on the caller's stack
    ASSERT_TRUE(movara::test_support::waitFor(first));
    ASSERT_TRUE(movara::test_support::waitFor(second));
    EXPECT_NE(first.result(), second.result()); // every build makes a new root
    EXPECT_EQ(first.result()->locale(), AppLocale::de);
    EXPECT_TRUE(modules.isLoaded(catalog, AppLocale::de));
    EXPECT_FALSE(modules.isLoaded(catalog, AppLocale::fr));
    EXPECT_NE(buildSync(AppLocale::de, catalog, modules), nullptr);
}

TEST(TextModules, AFailedLoadFailsEveryWaitingBuildAndIsTriedAgainLater)
{
    int attempts = 0;
    TextModules modules([&attempts](const TextCatalog &, AppLocale locale) {
        if (++attempts == 1)
            throw TextModuleLoadFailed(locale, "the unit is damaged");
    });
    const TextCatalog &catalog = texts_fixture::textCatalog();

    QFuture<std::shared_ptr<TextTree>> first = build(AppLocale::fr, catalog, modules);
    QFuture<std::shared_ptr<TextTree>> second = build(AppLocale::fr, catalog, modules);
    ASSERT_TRUE(movara::test_support::waitFor(first));
    ASSERT_TRUE(movara::test_support::waitFor(second));
    for (QFuture<std::shared_ptr<TextTree>> *failed : {&first, &second}) {
        try {
            failed->result();
            ADD_FAILURE() << "a build over a failed load gave a tree";
        } catch (const TextModuleLoadFailed &error) {
            EXPECT_NE(std::string(error.what()).find("AppLocale.fr could not be loaded: the unit is damaged"), std::string::npos);
        }
    }
    EXPECT_EQ(attempts, 1); // one load for both callers
    EXPECT_FALSE(modules.isLoaded(catalog, AppLocale::fr));
    EXPECT_THROW(buildSync(AppLocale::fr, catalog, modules), TextModuleNotLoaded);

    QFuture<std::shared_ptr<TextTree>> retry = build(AppLocale::fr, catalog, modules);
    ASSERT_TRUE(movara::test_support::waitFor(retry));
    EXPECT_EQ(retry.result()->locale(), AppLocale::fr);
    EXPECT_EQ(attempts, 2);
}

TEST(TextModules, ALocaleWithoutTextsInItsCatalogFailsToLoad)
{
    TextModules modules;
    TextCatalog withoutFrench = texts_fixture::textCatalog();
    withoutFrench.locales[static_cast<std::size_t>(AppLocale::fr)] = nullptr;
    QFuture<std::shared_ptr<TextTree>> built = build(AppLocale::fr, withoutFrench, modules);
    ASSERT_TRUE(movara::test_support::waitFor(built));
    EXPECT_THROW(built.result(), TextModuleLoadFailed);
}

} // namespace
