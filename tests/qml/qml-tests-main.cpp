#include "qml-registration.h"
#include "support/animation-clock.h"
#include "support/fake-upload-queue.h"

#include <QCoreApplication>
#include <QObject>
#include <QQmlEngine>
#include <QtQuickTest>

void qml_register_types_Movara_TextsFixture();

/// Registers the App's modules once, runs animations on a clock the tests can freeze and advance
/// (`import Movara.Testing`, `AnimationClock`), offers the fakes that view tests drive, and lets every
/// test engine find the modules.
class Setup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        movara::registerQmlTypes();
        qml_register_types_Movara_TextsFixture();
        m_clock = new movara::testing::AnimationClock(QCoreApplication::instance());
        m_clock->install();
        qmlRegisterSingletonType<movara::testing::AnimationClock>(
            "Movara.Testing", 1, 0, "AnimationClock", [clock = m_clock](QQmlEngine *, QJSEngine *) -> QObject * {
                QJSEngine::setObjectOwnership(clock, QJSEngine::CppOwnership);
                return clock;
            });
        qmlRegisterType<movara::testing::FakeUploadQueue>("Movara.Testing", 1, 0, "FakeUploadQueue");
    }
    /// Called for each test file: a clock that the previous file froze runs again.
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        m_clock->thaw();
        movara::configureEngine(*engine);
    }

    /// Called once after the last test file: animations go back to Qt's own clock before the application ends.
    void cleanupTestCase() { m_clock->uninstall(); }

private:
    movara::testing::AnimationClock *m_clock = nullptr;
};

QUICK_TEST_MAIN_WITH_SETUP(movara, Setup)

#include "qml-tests-main.moc"
