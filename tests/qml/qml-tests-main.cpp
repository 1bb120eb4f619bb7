#include "qml-registration.h"

#include <QObject>
#include <QQmlEngine>
#include <QtQuickTest>

void qml_register_types_Movara_TextsFixture();

/// Registers the App's modules once and lets every test engine find them.
class Setup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        movara::registerQmlTypes();
        qml_register_types_Movara_TextsFixture();
    }
    void qmlEngineAvailable(QQmlEngine *engine) { movara::configureEngine(*engine); }
};

QUICK_TEST_MAIN_WITH_SETUP(movara, Setup)

#include "qml-tests-main.moc"
