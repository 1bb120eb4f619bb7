#include "toolkit-warm-up.h"

#include <QFileInfo>
#include <QLibrary>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <memory>

using movara::host::kFirstViewModules;
using movara::host::kStyleModules;
using movara::host::moduleLibraries;

namespace {

// The warm-up only helps while it names the files the engine loads: a Qt that renames a module's plugin
// would leave it loading nothing, silently.
TEST(ToolkitWarmUp, FindsTheLibraryOfEveryStyleModule)
{
    const QStringList libraries = moduleLibraries(kStyleModules);
    ASSERT_EQ(libraries.size(), kStyleModules.size()) << libraries.join(' ').toStdString();
    for (const QString &library : libraries) {
        EXPECT_TRUE(QFileInfo(library).isFile()) << library.toStdString();
        EXPECT_TRUE(QLibrary::isLibrary(library)) << library.toStdString();
    }
    EXPECT_TRUE(libraries.last().endsWith(QLatin1String("/QtQuick/Controls/Material/libqtquickcontrols2materialstyleplugin.so")))
        << libraries.last().toStdString();
    EXPECT_EQ(moduleLibraries(kFirstViewModules).size(), kFirstViewModules.size());
}

TEST(ToolkitWarmUp, SkipsAModuleThatIsNotInstalled)
{
    const QStringList libraries = moduleLibraries({QStringLiteral("No.Such.Module"), QStringLiteral("QtQuick.Controls")});
    ASSERT_EQ(libraries.size(), 1);
    EXPECT_TRUE(libraries.first().endsWith(QLatin1String("/QtQuick/Controls/libqtquickcontrols2plugin.so")))
        << libraries.first().toStdString();
}

// The worker loads the libraries while this thread's engine imports the same modules, as at a start.
TEST(ToolkitWarmUp, LeavesTheStyleLoadedAndImportableWhileAnImportRuns)
{
    movara::host::warmUpToolkitInBackground();
    QQmlEngine engine;
    QQmlComponent button(&engine);
    button.setData("import QtQuick.Controls.Material\nButton { text: \"x\" }\n", QUrl(QStringLiteral("warm-up.qml")));
    ASSERT_TRUE(button.isReady()) << button.errorString().toStdString();
    const std::unique_ptr<QObject> made(button.create());
    EXPECT_NE(made, nullptr);
    QThreadPool::globalInstance()->waitForDone();
    for (const QString &library : moduleLibraries(kStyleModules + kFirstViewModules))
        EXPECT_TRUE(QLibrary(library).isLoaded()) << library.toStdString();
}

} // namespace
