#include "engine-view-controller.h"
#include "host-frame.h"
#include "host-menu.h"
#include "main-app-window.h"
#include "register-generated-plugins.h"
#include "simulated-device-menu.h"
#include "window-menu-bar.h"

#include "host/services/backend/backend-host.h"
#include "host/services/pickers/quick-file-dialogs.h"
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
#include <QTimer>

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

/// Shows a root item in the App's place, as the App shows its pages: made at the place's size and kept at it.
QQuickItem *showRoot(MainAppWindow &window, const QByteArray &qml = "import QtQuick\nItem { objectName: \"page\" }\n")
{
    QQuickItem *place = window.frame().appPlace();
    auto *component = new QQmlComponent(window.window().engine(), place);
    component->setData(qml, QUrl());
    auto *root = qobject_cast<QQuickItem *>(component->create());
    EXPECT_NE(root, nullptr) << component->errorString().toStdString();
    if (!root)
        return nullptr;
    root->setParent(place);
    root->setParentItem(place);
    root->setSize(place->size());
    QObject::connect(place, &QQuickItem::heightChanged, root, [root, place] { root->setSize(place->size()); });
    QObject::connect(place, &QQuickItem::widthChanged, root, [root, place] { root->setSize(place->size()); });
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

/// The item a popup is drawn as: its content item's parent.
QQuickItem *popupItemOf(const QObject &popup)
{
    auto *content = popup.property("contentItem").value<QQuickItem *>();
    return content ? content->parentItem() : nullptr;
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

TEST(MainAppWindow, TheViewSizesOnlyItsFrameWhichKeepsTheAppBelowTheMenuBar)
{
    MainAppWindow window;
    QQuickView &view = window.window();
    QQuickItem *bar = shownWithItsMenuBar(window);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(view.rootObject(), static_cast<QQuickItem *>(&window.frame()));
    QQuickItem *root = showRoot(window);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(window.appRoot(), root);
    // Every height the App's root takes as the window resizes: only the App's place below the bar, never the
    // whole window's for a moment, which would have its pages lay out twice a resize, or without end.
    std::vector<qreal> heights;
    QObject::connect(root, &QQuickItem::heightChanged, root, [&] { heights.push_back(root->height()); });
    const auto expectBelowTheBar = [&](QSize size) {
        EXPECT_EQ(bar->position(), QPointF(0, 0));
        EXPECT_EQ(bar->size(), QSizeF(size.width(), WindowMenuBar::kHeight));
        EXPECT_EQ(root->mapToScene(QPointF()), QPointF(0, WindowMenuBar::kHeight));
        EXPECT_EQ(root->size(), QSizeF(size.width(), size.height() - WindowMenuBar::kHeight));
    };
    const auto appSize = [](QSize size) { return QSizeF(size.width(), size.height() - WindowMenuBar::kHeight); };
    ASSERT_TRUE(waitUntil([&] { return root->size() == appSize(view.size()); }));
    expectBelowTheBar(view.size());
    heights.clear();
    std::vector<qreal> expected;
    for (const QSize size : {QSize(560, 900), QSize(780, 800), QSize(780, 700)}) {
        view.resize(size);
        // The window takes the size as the platform tells it.
        ASSERT_TRUE(waitUntil([&] { return view.size() == size && root->size() == appSize(size); })) << size.width();
        expectBelowTheBar(size);
        expected.push_back(size.height() - WindowMenuBar::kHeight);
    }
    EXPECT_EQ(heights, expected);
}

TEST(MainAppWindow, PopupsAndMessagesCoverAndCentreInTheAppNotTheMenuBar)
{
    MainAppWindow window;
    QQuickView &view = window.window();
    ASSERT_NE(shownWithItsMenuBar(window), nullptr);
    QQuickItem *root = showRoot(window, "import QtQuick\nimport QtQuick.Controls\nItem {\n"
                                        "    property alias sheet: sheet\n"
                                        "    Popup { id: sheet; parent: Overlay.overlay; modal: true\n"
                                        "            width: parent.width; height: parent.height }\n}\n");
    ASSERT_NE(root, nullptr);
    auto *sheet = root->property("sheet").value<QObject *>();
    ASSERT_NE(sheet, nullptr);
    QMetaObject::invokeMethod(sheet, "open");
    const auto sceneRect = [](const QQuickItem &item) { return item.mapRectToScene(item.boundingRect()); };
    const auto appRect = [&] {
        return QRectF(0, WindowMenuBar::kHeight, view.width(), view.height() - WindowMenuBar::kHeight);
    };
    QQuickItem *sheetItem = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        sheetItem = popupItemOf(*sheet);
        return sheetItem && sheetItem->isVisible() && sceneRect(*sheetItem) == appRect();
    })) << (sheetItem ? sceneRect(*sheetItem).y() : -1);
    // The toolkit puts its overlay back over the whole window at each resize; it stays over the App.
    view.resize(560, 900);
    ASSERT_TRUE(waitUntil([&] { return view.size() == QSize(560, 900); }));
    EXPECT_TRUE(waitUntil([&] { return sceneRect(*sheetItem) == appRect(); }))
        << sceneRect(*sheetItem).y() << " " << sceneRect(*sheetItem).height();
    QMetaObject::invokeMethod(sheet, "close");

    // A file dialog, centred over the App; it is answered as soon as it stands, as a user would cancel it.
    QRectF dialogShown;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        for (QObject *object : view.findChildren<QObject *>()) {
            QQuickItem *item = object->inherits("QQuickFileDialogImpl") ? popupItemOf(*object) : nullptr;
            if (!item || !object->property("opened").toBool())
                continue;
            dialogShown = sceneRect(*item);
            QMetaObject::invokeMethod(movara::host::QuickFileDialogs::shownDialog(), "reject");
        }
    });
    answer.start(20);
    EXPECT_FALSE(movara::host::QuickFileDialogs().openFiles("Picture", {"Pictures (*.png)"}, false));
    answer.stop();
    ASSERT_FALSE(dialogShown.isEmpty());
    EXPECT_NEAR(dialogShown.center().x(), appRect().center().x(), 1);
    EXPECT_NEAR(dialogShown.center().y(), appRect().center().y(), 1);

    // About, centred over the App.
    QAction *about = window.findChild<QAction *>("about");
    ASSERT_NE(about, nullptr);
    about->trigger();
    QObject *message = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        message = view.contentItem()->findChild<QObject *>("hostMessage");
        return message && message->property("opened").toBool();
    }));
    QQuickItem *messageItem = popupItemOf(*message);
    ASSERT_NE(messageItem, nullptr);
    const QRectF shown = sceneRect(*messageItem);
    EXPECT_NEAR(shown.center().x(), appRect().center().x(), 1);
    EXPECT_NEAR(shown.center().y(), appRect().center().y(), 1);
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
    showRoot(window)->forceActiveFocus();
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
