#include "engine-view-controller.h"
#include "host-menu.h"
#include "main-app-window.h"
#include "register-generated-plugins.h"
#include "simulated-device-menu.h"
#include "window-menu-bar.h"

#include "host/services/backend/backend-host.h"
#include "support/event-loop.h"

#include <QAction>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <string>
#include <vector>

using movara::embedding::BinaryMessenger;
using movara::embedding::PluginRegistrar;
using movara::embedding::PluginRegistry;
using movara::test_support::waitUntil;

namespace {

class RecordingRegistry : public PluginRegistry, public PluginRegistrar {
public:
    PluginRegistrar &registrarForPlugin(const std::string &key) override
    {
        keys.push_back(key);
        return *this;
    }
    BinaryMessenger &messenger() override { return hub.hostMessenger(); }
    void addPlugin(std::unique_ptr<movara::embedding::Plugin> plugin) override { plugins.push_back(std::move(plugin)); }

    std::vector<std::string> keys;
    movara::embedding::MessengerHub hub;
    // Declared after the hub: services go before the messenger they answer on.
    std::vector<std::unique_ptr<movara::embedding::Plugin>> plugins;
};

} // namespace

TEST(RegisterGeneratedPlugins, RegistersEveryServiceOnceInTheTableOrder)
{
    RecordingRegistry registry;
    RegisterGeneratedPlugins(registry);

    const std::vector<std::string> expected = {
        "amplitude_analytics", "audio_clips", "documents", "data_connect", "functions", "connectivity", "device_info",
        "media_processing", "file_picker", "file_dialogs", "generative_ai", "analytics", "app_check", "auth", "core",
        "crash_reporting", "push_messaging", "remote_config", "storage", "bluetooth", "local_notifications",
        "timezone", "text_to_speech", "gallery_saver", "google_sign_in", "in_app_review", "package_info",
        "posthog_analytics", "video_editing", "error_tracking", "share", "preferences", "apple_sign_in",
        "sqlite_access", "sqlite_library", "url_launcher", "video_compression", "video_player", "wake_lock",
        "web_view"};
    EXPECT_EQ(registry.keys, expected);
    // The SQLite library only asks for its registrar; nothing may be installed with it.
    const auto sqliteLibrary = std::find_if(kNativeServiceRegistrations.begin(), kNativeServiceRegistrations.end(),
                                            [](const auto &s) { return std::string(s.key) == "sqlite_library"; });
    ASSERT_NE(sqliteLibrary, kNativeServiceRegistrations.end());
    EXPECT_EQ(sqliteLibrary->registerWith, nullptr);
}

namespace {

/// Shows a plain root item in the window, as the App shows its pages.
QQuickItem *showRoot(QQuickView &view)
{
    auto *component = new QQmlComponent(view.engine(), &view);
    component->setData("import QtQuick\nItem { objectName: \"page\" }\n", QUrl());
    auto *root = qobject_cast<QQuickItem *>(component->create());
    view.setContent(QUrl(), component, root);
    root->setSize(view.size());
    return root;
}

/// The item of that object name in the tree under `item`.
QQuickItem *findItem(QQuickItem *item, const char *name)
{
    if (item->objectName() == QLatin1String(name))
        return item;
    for (QQuickItem *child : item->childItems())
        if (QQuickItem *found = findItem(child, name))
            return found;
    return nullptr;
}

/// Shows the window at 640 x 480 once its menu bar is made; the bar, null when it never came.
QQuickItem *shownWithItsMenuBar(MainAppWindow &window)
{
    window.window().resize(640, 480);
    if (!waitUntil([&] { return window.windowMenuBar().item() != nullptr; }))
        return nullptr;
    window.window().show();
    return window.windowMenuBar().item();
}

/// Evaluates a QML expression on an object of the window's, as a user's click would reach it.
QVariant evaluate(QObject *scope, const char *expression)
{
    QQmlExpression evaluated(qmlContext(scope), scope, QString::fromLatin1(expression));
    const QVariant value = evaluated.evaluate();
    EXPECT_FALSE(evaluated.hasError()) << evaluated.error().toString().toStdString();
    return value;
}

} // namespace

TEST(MainAppWindow, IsTheAppsViewKeepingItsFrame)
{
    MainAppWindow window;
    const QRect frame(40, 50, 900, 600);
    window.window().setGeometry(frame);
    const QString error = window.setUp("/nonexistent/libApp.so");

    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(window.window().geometry(), frame);
    ASSERT_NE(window.viewController(), nullptr);
    EXPECT_EQ(&window.window(), window.viewController()->view());
    EXPECT_EQ(window.window().title(), "Movara");
}

TEST(MainAppWindow, OpensWithinAScreenSmallerThanItsUsualSize)
{
    MainAppWindow window;
    QQuickView &view = window.window();
    const QSize available = view.screen()->availableGeometry().size();
    // The offscreen platform's screen is smaller than the window's usual 1280 x 800.
    ASSERT_LT(available.width(), 1280);
    EXPECT_LE(view.width(), available.width());
    EXPECT_LE(view.height(), available.height());
    window.setUp("/nonexistent/libApp.so");
    view.show();
    EXPECT_LE(view.width(), available.width()) << "the window reaches past the screen once shown";
}

TEST(MainAppWindow, KeepsEachRootOfTheAppBelowItsMenuBar)
{
    MainAppWindow window;
    QQuickView &view = window.window();
    QQuickItem *bar = shownWithItsMenuBar(window);
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->height(), WindowMenuBar::kHeight);
    const auto expectBelowTheBar = [&](const QQuickItem &root) {
        EXPECT_EQ(bar->y(), 0);
        EXPECT_EQ(bar->width(), view.width());
        EXPECT_EQ(root.y(), bar->height());
        EXPECT_EQ(root.width(), view.width());
        EXPECT_EQ(root.height(), view.height() - bar->height());
    };

    // Each page the App shows, sized to the whole window as the App and the view size it.
    expectBelowTheBar(*showRoot(view));
    QQuickItem *next = showRoot(view);
    expectBelowTheBar(*next);
    view.resize(560, 900);
    // The window takes the size as the platform tells it, and sizes the root as it does.
    ASSERT_TRUE(waitUntil([&] { return next->width() == 560 && bar->width() == 560; }));
    expectBelowTheBar(*next);
}

TEST(MainAppWindow, ItsMenusShowTheirEntriesAndHandClicksToThem)
{
    MainAppWindow window;
    QQuickView &view = window.window();
    QQuickItem *bar = shownWithItsMenuBar(window);
    ASSERT_NE(bar, nullptr);
    QQuickItem *application = findItem(bar, "hostMenuTitle0");
    QQuickItem *developer = findItem(bar, "hostMenuTitle1");
    ASSERT_NE(application, nullptr);
    ASSERT_NE(developer, nullptr);
    EXPECT_EQ(window.menuBar().menus().value(1)->shownTitle(), "<u>D</u>eveloper");
    EXPECT_EQ(window.menuBar().menus().value(1)->mnemonic(), "Alt+D");
    EXPECT_TRUE(evaluate(developer, "popup === null").toBool()) << "a menu waits for its first opening";

    // The developer menu: two switches, a separator and the simulated device's submenu.
    evaluate(developer, "open()");
    ASSERT_EQ(evaluate(developer, "popup.count").toInt(), 4);
    EXPECT_TRUE(evaluate(developer, "popup.visible").toBool());
    EXPECT_EQ(evaluate(developer, "popup.itemAt(0).text").toString(), "Program Generator Fails");
    EXPECT_EQ(evaluate(developer, "popup.itemAt(3).subMenu.title").toString(), "Simulated Device");
    auto &backend = movara::host::BackendHost::instance();
    evaluate(developer, "popup.itemAt(0).triggered()");
    EXPECT_TRUE(waitUntil([&] { return backend.programGeneratorFails(); }));
    EXPECT_TRUE(evaluate(developer, "popup.itemAt(0).checked").toBool());
    evaluate(developer, "popup.open()");
    evaluate(developer, "popup.itemAt(0).triggered()");
    EXPECT_TRUE(waitUntil([&] { return !backend.programGeneratorFails(); }));
    EXPECT_FALSE(evaluate(developer, "popup.itemAt(0).checked").toBool());
    evaluate(developer, "popup.close()");

    // An entry added later (the update entry) is there at the next opening.
    QAction *quit = window.findChild<QAction *>("quit");
    ASSERT_NE(quit, nullptr);
    ASSERT_FALSE(HostMenu::shortcutText(quit).isEmpty());
    evaluate(application, "open()");
    ASSERT_EQ(evaluate(application, "popup.count").toInt(), 3);
    EXPECT_EQ(evaluate(application, "popup.itemAt(2).text").toString(), "Quit Movara    " + HostMenu::shortcutText(quit));
    evaluate(application, "popup.close()");
    HostMenu &applicationMenu = *window.menuBar().menus().first();
    applicationMenu.insertAction(applicationMenu.actions().value(1), new QAction("Check", &window));
    evaluate(application, "open()");
    ASSERT_EQ(evaluate(application, "popup.count").toInt(), 4);
    EXPECT_EQ(evaluate(application, "popup.itemAt(1).text").toString(), "Check");

    // About shows its text in the window.
    evaluate(application, "popup.itemAt(0).triggered()");
    const QObject *about = nullptr;
    EXPECT_TRUE(waitUntil([&] { return (about = view.contentItem()->findChild<QObject *>("hostMessage")) != nullptr; }));
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->property("text").toString(), MainAppWindow::aboutText());
    EXPECT_EQ(about->property("title").toString(), "About Movara");
}

TEST(MainAppWindow, QuitsOnItsShortcutWhereverTheFocusIs)
{
    MainAppWindow window;
    QQuickView &view = window.window();
    ASSERT_TRUE(waitUntil([&] { return window.windowMenuBar().item() != nullptr; }));
    showRoot(view)->forceActiveFocus();
    view.show();
    view.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    auto *quit = window.findChild<QAction *>("quit");
    ASSERT_NE(quit, nullptr);
    const QKeySequence desktopQuit(QKeySequence::Quit);
    EXPECT_EQ(quit->shortcut(), desktopQuit.isEmpty() ? QKeySequence(Qt::CTRL | Qt::Key_Q) : desktopQuit);
    // The test goes on after the shortcut: the quit it asks for is only counted.
    QObject::disconnect(quit, &QAction::triggered, qApp, nullptr);
    QSignalSpy triggered(quit, &QAction::triggered);
    QTest::keyClick(&view, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(triggered.size(), 1);
}

TEST(MainAppWindow, TheDeveloperMenuMakesEachGeneratorFail)
{
    MainAppWindow window;
    auto &backend = movara::host::BackendHost::instance();
    const std::pair<const char *, bool (movara::host::BackendHost::*)() const> switches[] = {
        {"programGeneratorFails", &movara::host::BackendHost::programGeneratorFails},
        {"workoutGeneratorFails", &movara::host::BackendHost::workoutGeneratorFails}};
    for (const auto &[name, fails] : switches) {
        auto *action = window.findChild<QAction *>(name);
        ASSERT_NE(action, nullptr) << name;
        ASSERT_TRUE(action->isCheckable());
        action->trigger();
        EXPECT_TRUE((backend.*fails)()) << name;
        action->trigger();
        EXPECT_FALSE((backend.*fails)()) << name;
    }
}

TEST(SimulatedDeviceMenu, ChoosesEachDeviceWhileTheProgramRuns)
{
    HostMenu developer;
    std::vector<std::pair<std::string, std::string>> chosen;
    QString trace;
    SimulatedDeviceMenu::addTo(
        developer, [&](const std::string &machine, const std::string &sensor) { chosen.emplace_back(machine, sensor); },
        [&] { return trace; });
    const auto action = [&](const char *name) { return developer.findChild<QAction *>(name); };
    for (const char *name : {"simulatedDeviceNone", "simulatedBike", "simulatedTreadmill", "simulatedRower",
                             "simulatedDistanceSensor"})
        ASSERT_NE(action(name), nullptr) << name;
    EXPECT_TRUE(action("simulatedDeviceNone")->isChecked()) << "a start without settings finds no device";

    action("simulatedRower")->trigger();
    action("simulatedBike")->trigger();
    EXPECT_TRUE(action("simulatedBike")->isChecked());
    EXPECT_FALSE(action("simulatedRower")->isChecked());

    // A sensor without a trace given keeps the device that was chosen.
    action("simulatedDistanceSensor")->trigger();
    EXPECT_TRUE(action("simulatedBike")->isChecked());
    EXPECT_FALSE(action("simulatedDistanceSensor")->isChecked());
    trace = QStringLiteral("/tmp/five-reps.json");
    action("simulatedDistanceSensor")->trigger();
    EXPECT_TRUE(action("simulatedDistanceSensor")->isChecked());
    action("simulatedDeviceNone")->trigger();

    const std::vector<std::pair<std::string, std::string>> expected{
        {"simulated-rower", ""}, {"simulated-bike", ""}, {"system", "/tmp/five-reps.json"}, {"system", ""}};
    EXPECT_EQ(chosen, expected);
}
