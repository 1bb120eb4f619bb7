// Start-up to the first frame of the first route: the time from the program's start, as the host starts
// the App, until the window has drawn the root view on its first route. Beside it, the same in plain
// Qt Quick in the same run: a fresh view drawing a page of the same kind (a filled page with a few texts)
// to its first frame. Prints both and their ratio.
//
//   xvfb-run -a build/bin/start_up_benchmark [--grab first-route.png]     (or QT_QPA_PLATFORM=offscreen)
//
// With --grab, the window as the first route shows it is saved as an image.

#include "support/host-window.h"

#include <QElapsedTimer>
#include <QPixmap>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <fstream>

namespace {

/// Runs the event loop until the view has drawn a frame with its root named `root`; the time it took.
qint64 untilFirstFrameOf(QQuickWidget &view, const QString &root, const QElapsedTimer &clock)
{
    qint64 drawn = -1;
    QEventLoop loop;
    const auto check = [&] {
        if (drawn < 0 && view.rootObject() && view.rootObject()->objectName() == root) {
            drawn = clock.elapsed();
            loop.quit();
        }
    };
    // The widget's scene is drawn offscreen and then shown; its frame is drawn once this has run.
    QObject::connect(view.quickWindow(), &QQuickWindow::afterRendering, &loop, check, Qt::QueuedConnection);
    QTimer::singleShot(60'000, &loop, &QEventLoop::quit);
    loop.exec();
    return drawn;
}

} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer clock;
    clock.start();
    const movara::ConsoleLogging logging("host", stderr);
    QApplication application(argc, argv);
    auto window = movara::test_support::openHostWindow();
    const qint64 app = untilFirstFrameOf(*window->viewController()->view(), QStringLiteral("myApp"), clock);
    if (app < 0) {
        std::fprintf(stderr, "the root view was never drawn\n");
        return 1;
    }
    const QStringList arguments = QCoreApplication::arguments();
    if (const auto grab = arguments.indexOf(QStringLiteral("--grab")); grab >= 0 && grab + 1 < arguments.size())
        window->grab().save(arguments.at(grab + 1));

    QTemporaryDir dir;
    const QString page = dir.filePath("Page.qml");
    std::ofstream(page.toStdString()) << "import QtQuick\n"
                                         "Rectangle { objectName: \"page\"; color: \"#fafafa\"\n"
                                         "  Column { anchors.centerIn: parent; spacing: 8\n"
                                         "    Text { text: \"Work in Progress\"; font.pixelSize: 22 }\n"
                                         "    Text { text: \"This feature will soon be available.\" } } }\n";
    QQuickWidget plain;
    plain.setResizeMode(QQuickWidget::SizeRootObjectToView);
    plain.resize(window->size());
    QElapsedTimer plainClock;
    plainClock.start();
    plain.setSource(QUrl::fromLocalFile(page));
    plain.show();
    const qint64 direct = untilFirstFrameOf(plain, QStringLiteral("page"), plainClock);

    std::printf("start-up to the first frame of the first route: %lld ms\n", static_cast<long long>(app));
    std::printf("a plain Qt Quick page to its first frame:       %lld ms\n", static_cast<long long>(direct));
    if (direct > 0)
        std::printf("ratio: %.1f\n", static_cast<double>(app) / static_cast<double>(direct));
    window.reset();
    return 0;
}
