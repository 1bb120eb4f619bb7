#include "app-delegate.h"
#include "host-menu.h"
#include "host-language.h"
#include "main-app-window.h"

#include "host/services/preferences/preferences-fixture.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <map>

using movara::test_support::PreferencesOverChannels;
using movara::test_support::settled;

namespace {

const QLocale kEnglishDesktop(QLocale::English, QLocale::UnitedStates);

/// The host's window and delegate as the program makes them, the update entry added.
struct HostMenus {
    MainAppWindow window;
    AppDelegate delegate{[this] { return &window.menuBar(); }};
    HostMenus() { delegate.applicationDidBecomeActive(); }

    /// The titles of the menu entries, by object name.
    std::map<QString, QString> titles() const
    {
        std::map<QString, QString> result;
        for (const char *name : {"about", "quit", "checkForUpdates", "programGeneratorFails", "simulatedDeviceNone",
                                 "simulatedBike", "simulatedTreadmill", "simulatedRower", "simulatedDistanceSensor"})
            if (const auto *action = window.findChild<QAction *>(QLatin1String(name)))
                result[QLatin1String(name)] = action->text();
        for (const char *name : {"developer", "simulatedDevice"})
            if (const auto *menu = window.findChild<HostMenu *>(QLatin1String(name)))
                result[QLatin1String(name)] = menu->title();
        return result;
    }
};

std::map<QString, QString> titlesIn(const char *language)
{
    if (QString::fromUtf8(language) == QLatin1String("de"))
        return {{"about", QString::fromUtf8("Über Movara")},
                {"quit", "Movara beenden"},
                {"checkForUpdates", QString::fromUtf8("Nach Updates suchen…")},
                {"programGeneratorFails", QString::fromUtf8("Programmgenerator schlägt fehl")},
                {"developer", "&Entwickler"},
                {"simulatedDevice", QString::fromUtf8("Simuliertes Gerät")},
                {"simulatedDeviceNone", "Keines (System-Bluetooth)"},
                {"simulatedBike", "Simuliertes Fahrrad"},
                {"simulatedTreadmill", "Simuliertes Laufband"},
                {"simulatedRower", QString::fromUtf8("Simuliertes Rudergerät")},
                {"simulatedDistanceSensor", "Simulierter Distanzsensor..."}};
    if (QString::fromUtf8(language) == QLatin1String("fr"))
        return {{"about", QString::fromUtf8("À propos de Movara")},
                {"quit", "Quitter Movara"},
                {"checkForUpdates", QString::fromUtf8("Rechercher des mises à jour…")},
                {"programGeneratorFails", QString::fromUtf8("Le générateur de programmes échoue")},
                {"developer", QString::fromUtf8("&Développeur")},
                {"simulatedDevice", QString::fromUtf8("Appareil simulé")},
                {"simulatedDeviceNone", QString::fromUtf8("Aucun (Bluetooth du système)")},
                {"simulatedBike", QString::fromUtf8("Vélo simulé")},
                {"simulatedTreadmill", QString::fromUtf8("Tapis de course simulé")},
                {"simulatedRower", QString::fromUtf8("Rameur simulé")},
                {"simulatedDistanceSensor", QString::fromUtf8("Capteur de distance simulé...")}};
    return {{"about", "About Movara"},
            {"quit", "Quit Movara"},
            {"checkForUpdates", QString::fromUtf8("Check for Updates…")},
            {"programGeneratorFails", "Program Generator Fails"},
            {"developer", "&Developer"},
            {"simulatedDevice", "Simulated Device"},
            {"simulatedDeviceNone", "None (System Bluetooth)"},
            {"simulatedBike", "Simulated Bike"},
            {"simulatedTreadmill", "Simulated Treadmill"},
            {"simulatedRower", "Simulated Rower"},
            {"simulatedDistanceSensor", "Simulated Distance Sensor..."}};
}

class HostLanguageOverChannels : public PreferencesOverChannels {};

} // namespace

TEST(HostLanguage, TakesTheChosenLanguageElseTheDesktopsElseEnglish)
{
    struct Case {
        std::optional<QString> selected;
        QLocale desktop;
        QString expected;
    };
    const Case cases[] = {
        {QStringLiteral("de"), kEnglishDesktop, "de"},
        {QStringLiteral("fr_CA"), kEnglishDesktop, "fr"},
        {QStringLiteral("de-AT"), QLocale(QLocale::French), "de"},
        {QStringLiteral("en"), QLocale(QLocale::German), "en"},
        {QStringLiteral("es"), QLocale(QLocale::German), "en"},
        {std::nullopt, QLocale(QLocale::German, QLocale::Austria), "de"},
        {std::nullopt, QLocale(QLocale::French, QLocale::Canada), "fr"},
        {std::nullopt, QLocale(QLocale::Italian), "en"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(HostLanguage::languageFor(c.selected, c.desktop), c.expected)
            << c.selected.value_or("(none)").toStdString() << " on " << c.desktop.name().toStdString();
}

TEST_F(HostLanguageOverChannels, AStartWithGermanChosenTitlesTheMenusInGerman)
{
    settled(client.set("SELECTED_LOCALE", std::string("de")));
    HostLanguage language;
    language.follow(path, kEnglishDesktop);
    HostMenus menus;

    EXPECT_EQ(menus.titles(), titlesIn("de"));
    // The update check answers in German too.
    UpdaterController &updater = menus.delegate.updaterController();
    updater.setFeedUrl(QUrl());
    QSignalSpy finished(&updater, &UpdaterController::checkFinished);
    updater.checkForUpdates();
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished.at(0).at(1).toString(), "Es ist keine Update-Quelle festgelegt.");
}

TEST_F(HostLanguageOverChannels, TheMenusFollowTheAppsChoiceAtOnce)
{
    HostLanguage language;
    language.follow(path, kEnglishDesktop);
    HostMenus menus;
    EXPECT_EQ(menus.titles(), titlesIn("en"));

    // The toolkit's dialog buttons (a file dialog's, a message's) speak the same language.
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    EXPECT_EQ(cancel(), "Cancel");
    settled(client.set("SELECTED_LOCALE", std::string("de")));
    EXPECT_EQ(menus.titles(), titlesIn("de"));
    EXPECT_EQ(cancel(), "Abbrechen");
    settled(client.set("SELECTED_LOCALE", std::string("fr_CA")));
    EXPECT_EQ(menus.titles(), titlesIn("fr"));
    EXPECT_EQ(cancel(), "Annuler");
    // Another key leaves the language alone; forgetting the choice brings back the desktop's.
    settled(client.set("SELECTED_THEME", std::string("de")));
    EXPECT_EQ(menus.titles(), titlesIn("fr"));
    settled(client.remove("SELECTED_LOCALE"));
    EXPECT_EQ(menus.titles(), titlesIn("en"));
    EXPECT_EQ(cancel(), "Cancel");
}

TEST_F(HostLanguageOverChannels, AnUnreadableFileStartsInTheDesktopsLanguageAndIsLeftToTheStore)
{
    service.reset();
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\"SELECTED_LOCALE\": ");
    file.close();

    HostLanguage language;
    language.follow(path, QLocale(QLocale::French));
    HostMenus menus;
    EXPECT_EQ(menus.titles(), titlesIn("fr"));
    EXPECT_EQ(movara::test_support::readAll(path), "{\"SELECTED_LOCALE\": ");
}
