#include "i18n/locale-settings.h"
#include "i18n/text-tree.h"
#include "support/event-loop.h"
#include "texts-fixture/texts-fixture.generated.h"

#include <gtest/gtest.h>

#include <QPromise>

#include <stdexcept>

using namespace movara;

namespace {

/// Builds of trees that the test completes or fails when it chooses.
class PendingBuilds {
public:
    QFuture<std::shared_ptr<TextTree>> operator()(AppLocale locale)
    {
        ++m_calls[locale];
        auto promise = std::make_shared<QPromise<std::shared_ptr<TextTree>>>();
        promise->start();
        m_pending.push_back({locale, promise});
        return promise->future();
    }

    int calls(AppLocale locale) const { return m_calls.count(locale) ? m_calls.at(locale) : 0; }

    void complete(std::size_t index)
    {
        const TextCatalog &catalog = texts_fixture::textCatalog();
        auto &[locale, promise] = m_pending.at(index);
        promise->addResult(std::shared_ptr<TextTree>(catalog.makeRoot(catalog, locale)));
        promise->finish();
    }

    void fail(std::size_t index)
    {
        auto &promise = m_pending.at(index).second;
        promise->setException(std::make_exception_ptr(std::runtime_error("texts not found")));
        promise->finish();
    }

private:
    std::map<AppLocale, int> m_calls;
    std::vector<std::pair<AppLocale, std::shared_ptr<QPromise<std::shared_ptr<TextTree>>>>> m_pending;
};

class LocaleSettingsTest : public ::testing::Test {
protected:
    LocaleSettingsTest() : settings(texts_fixture::textCatalog(), [this](AppLocale locale) { return builds(locale); })
    {
        QObject::connect(&settings, &LocaleSettings::localeChanges, [this](AppLocale locale) { announced.append(locale); });
        QObject::connect(&settings, &LocaleSettings::currentTreeChanged, [this]() { ++treeChanges; });
    }

    QString title() { return settings.currentTree().text("app.title"); }

    PendingBuilds builds;
    LocaleSettings settings;
    QList<AppLocale> announced;
    int treeChanges = 0;
};

TEST_F(LocaleSettingsTest, StartsInEnglishAndSwitchesOnceTheLocalesTreeIsBuilt)
{
    EXPECT_EQ(settings.activeLocale(), AppLocale::en);
    EXPECT_EQ(title(), "Fixture");
    EXPECT_EQ(builds.calls(AppLocale::en), 0);

    QFuture<AppLocale> toGerman = settings.setLocaleRaw("de");
    EXPECT_FALSE(toGerman.isFinished());
    EXPECT_TRUE(settings.isLoading(AppLocale::de));
    EXPECT_EQ(title(), "Fixture");

    builds.complete(0);
    ASSERT_TRUE(toGerman.isFinished());
    EXPECT_EQ(toGerman.result(), AppLocale::de);
    EXPECT_EQ(settings.activeLocale(), AppLocale::de);
    EXPECT_EQ(title(), "Vorlage");
    EXPECT_EQ(announced, QList<AppLocale>{AppLocale::de});
    EXPECT_EQ(treeChanges, 1);

    QFuture<AppLocale> toSpanish = settings.setLocaleRaw("es");
    ASSERT_TRUE(toSpanish.isFinished());
    EXPECT_EQ(toSpanish.result(), AppLocale::en);
    EXPECT_EQ(title(), "Fixture");

    // Back to German: the kept tree serves again, nothing is built.
    TextTree *german = &settings.currentTree();
    settings.setLocaleRaw("de_AT");
    EXPECT_NE(german, &settings.currentTree());
    EXPECT_EQ(title(), "Vorlage");
    EXPECT_EQ(builds.calls(AppLocale::de), 1);
    EXPECT_EQ(announced, (QList<AppLocale>{AppLocale::de, AppLocale::en, AppLocale::de}));
}

TEST_F(LocaleSettingsTest, ASecondSwitchWhileTheTreeIsBuiltDoesNotWaitAndEnglishAnswersMeanwhile)
{
    QFuture<AppLocale> first = settings.setLocaleRaw("fr");
    QFuture<AppLocale> second = settings.setLocaleRaw("fr");
    ASSERT_TRUE(second.isFinished());
    EXPECT_FALSE(first.isFinished());
    EXPECT_EQ(settings.activeLocale(), AppLocale::fr);
    EXPECT_EQ(title(), "Fixture");
    EXPECT_EQ(treeChanges, 0);

    builds.complete(0);
    EXPECT_TRUE(first.isFinished());
    EXPECT_EQ(builds.calls(AppLocale::fr), 1);
    EXPECT_EQ(title(), QString::fromUtf8("Modèle"));
    EXPECT_EQ(treeChanges, 1);
    EXPECT_EQ(announced, QList<AppLocale>{AppLocale::fr});
}

TEST_F(LocaleSettingsTest, AFailedBuildFailsTheSwitchKeepsTheLocaleAndIsTriedAgain)
{
    QFuture<AppLocale> failing = settings.switchLocale(AppLocale::de);
    builds.fail(0);
    ASSERT_TRUE(failing.isFinished());
    EXPECT_THROW(failing.result(), std::runtime_error);
    EXPECT_EQ(settings.activeLocale(), AppLocale::en);
    EXPECT_FALSE(settings.isLoading(AppLocale::de));
    EXPECT_FALSE(settings.hasTree(AppLocale::de));
    EXPECT_TRUE(announced.isEmpty());

    QFuture<AppLocale> retry = settings.switchLocale(AppLocale::de);
    EXPECT_EQ(builds.calls(AppLocale::de), 2);
    builds.complete(1);
    EXPECT_EQ(retry.result(), AppLocale::de);
    EXPECT_EQ(title(), "Vorlage");
}

TEST_F(LocaleSettingsTest, OnlyAChangedLocaleIsAnnounced)
{
    // The locale starts undefined, so the first switch to English is a change; the second is not.
    settings.switchLocale(AppLocale::en);
    settings.switchLocale(AppLocale::en);
    EXPECT_EQ(announced, QList<AppLocale>{AppLocale::en});
    EXPECT_EQ(treeChanges, 0);
}

TEST_F(LocaleSettingsTest, ABuildThatCompletesLateDoesNotUndoALaterSwitch)
{
    QFuture<AppLocale> toFrench = settings.setLocaleRaw("fr");
    settings.setLocaleRaw("en");
    builds.complete(0);
    EXPECT_EQ(toFrench.result(), AppLocale::fr);
    EXPECT_TRUE(settings.hasTree(AppLocale::fr));
    EXPECT_EQ(settings.activeLocale(), AppLocale::en);
    EXPECT_EQ(title(), "Fixture");
}

TEST(LocaleSettings, BuildsOtherLocalesAsynchronouslyFromTheirCatalog)
{
    const TextCatalog &catalog = texts_fixture::textCatalog();
    EXPECT_EQ(&LocaleSettings::instance(), &LocaleSettings::forCatalog(textCatalog()));
    EXPECT_EQ(&LocaleSettings::forCatalog(catalog), &LocaleSettings::forCatalog(catalog));

    LocaleSettings settings(catalog);
    QFuture<AppLocale> toGerman = settings.setLocaleRaw("de");
    EXPECT_FALSE(toGerman.isFinished());
    ASSERT_TRUE(movara::test_support::waitFor(toGerman));
    EXPECT_EQ(settings.currentTree().locale(), AppLocale::de);
    EXPECT_EQ(static_cast<texts_fixture::Translations &>(settings.currentTree()).app()->title(), "Vorlage");
}

} // namespace
