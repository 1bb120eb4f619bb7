#include "engine-view-controller.h"
#include "main-app-window.h"
#include "register-generated-plugins.h"
#include "simulated-device-menu.h"

#include "host/services/backend/backend-host.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <string>
#include <vector>

using movara::embedding::BinaryMessenger;
using movara::embedding::PluginRegistrar;
using movara::embedding::PluginRegistry;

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

TEST(MainAppWindow, KeepsItsFrameWhenTheAppViewIsInstalled)
{
    MainAppWindow window;
    const QRect frame(40, 50, 900, 600);
    window.setGeometry(frame);
    const QString error = window.setUp("/nonexistent/libApp.so");

    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(window.geometry(), frame);
    ASSERT_NE(window.viewController(), nullptr);
    EXPECT_EQ(window.centralWidget(), window.viewController()->container());
}

TEST(MainAppWindow, OpensWithinAScreenSmallerThanItsUsualSize)
{
    MainAppWindow window;
    const QSize available = window.screen()->availableGeometry().size();
    // The offscreen platform's screen is smaller than the window's usual 1280 x 800.
    ASSERT_LT(available.width(), 1280);
    EXPECT_LE(window.width(), available.width());
    EXPECT_LE(window.height(), available.height());
    window.setUp("/nonexistent/libApp.so");
    window.show();
    EXPECT_LE(window.width(), available.width()) << "the window reaches past the screen once shown";
    EXPECT_EQ(window.viewController()->container()->width(), window.width()) << "the App's view fills the window";
}

TEST(MainAppWindow, PaintsItsMenuBarButNothingUnderTheAppView)
{
    MainAppWindow window;
    window.resize(640, 480);
    window.setUp("/nonexistent/libApp.so");
    window.show();
    QWidget *view = window.viewController()->container();
    ASSERT_GT(view->height(), 100);

    // What the window paints lands on a marker; whatever it leaves unpainted keeps the marker.
    const QRgb marker = qRgb(0x12, 0x34, 0x56);
    QImage painted(window.size(), QImage::Format_RGB32);
    painted.fill(marker);
    window.render(&painted);

    const QPoint menuBar = window.menuBar()->geometry().center();
    const QRect under = view->geometry();
    EXPECT_NE(painted.pixel(menuBar), marker);
    for (const QPoint point : {under.center(), under.topLeft() + QPoint(2, 2), under.bottomRight() - QPoint(2, 2)})
        EXPECT_EQ(painted.pixel(point), marker) << point.x() << "," << point.y();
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
    QMenu developer;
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
