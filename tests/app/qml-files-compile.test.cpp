#include "qml-registration.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QQmlComponent>
#include <QQmlEngine>

namespace {

// Each view the App's modules ship compiles against the types it names: a view that does not is only
// found when a user opens it and sees an empty page (a misspelt import, a type of another module that
// is not imported, a property that clashes with its base's).
TEST(QmlFiles, EveryViewOfTheAppsModulesCompiles)
{
    movara::registerQmlTypes();
    QQmlEngine engine;
    movara::configureEngine(engine);
    int compiled = 0;
    QDirIterator files(QStringLiteral(":/qt/qml/Movara"), {QStringLiteral("*.qml")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc") + file), QQmlComponent::PreferSynchronous);
        EXPECT_FALSE(component.isError()) << component.errorString().toStdString();
        ++compiled;
    }
    EXPECT_GT(compiled, 100) << "the App's modules were not found in the resources";
}

} // namespace
