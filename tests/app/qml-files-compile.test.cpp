#include "root/qml-registration.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

/// Compiles every view of the App's modules in a new engine; the number compiled, with the errors of those
/// that did not.
int compileEveryView(QStringList &errors)
{
    QQmlEngine engine;
    movara::configureEngine(engine);
    int compiled = 0;
    QDirIterator files(QStringLiteral(":/qt/qml/Movara"), {QStringLiteral("*.qml")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc") + file), QQmlComponent::PreferSynchronous);
        if (component.isError())
            errors << component.errorString();
        ++compiled;
    }
    return compiled;
}

// Each view the App's modules ship compiles against the types it names: a view that does not is only
// found when a user opens it and sees an empty page (a misspelt import, a type of another module that
// is not imported, a property that clashes with its base's).
TEST(QmlFiles, EveryViewOfTheAppsModulesCompiles)
{
    movara::registerQmlTypes();
    QStringList errors;
    const int compiled = compileEveryView(errors);
    for (const QString &error : errors)
        ADD_FAILURE() << error.toStdString();
    EXPECT_GT(compiled, 100) << "the App's modules were not found in the resources";
}

// The App registers no module up front: each registers its types as a view first imports it. So every view
// compiles in a process where nothing was registered before, or a view that names a type of a module it does
// not import would show up empty for the user who opens it first.
TEST(QmlFiles, EveryViewCompilesWithItsModulesRegisteredAsTheyAreImported)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            movara::prepareQmlModules();
            QStringList errors;
            const int compiled = compileEveryView(errors);
            for (const QString &error : errors)
                std::fprintf(stderr, "%s\n", qPrintable(error));
            std::exit(errors.isEmpty() && compiled > 100 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
