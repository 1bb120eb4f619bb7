// Starts the App as the host does and closes its window at one moment of start-up, named by the only
// argument: "before-first-frame", "during-splash", "while-root-view-loads" (the splash still shows while
// the root view is being compiled) or "after-root-view". Closing ends the program as the
// user's quit does; it must exit with 0 at any of these moments. It exits with 2 when the moment never
// comes, which its test takes as a moment missed and tries again.

#include "support/host-window.h"

#include <QQmlComponent>
#include <QTimer>

#include <algorithm>

#include <cstdio>
#include <functional>

int main(int argc, char *argv[])
{
    const movara::ConsoleLogging logging("host", stdout);
    QGuiApplication application(argc, argv);
    const QString moment = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    std::function<bool(MainAppWindow &)> reached;
    if (moment == QLatin1String("before-first-frame"))
        reached = [](MainAppWindow &) { return true; };
    else if (moment == QLatin1String("during-splash"))
        reached = [](MainAppWindow &window) { return movara::test_support::shownRoot(window) == QLatin1String("macOSSplash"); };
    else if (moment == QLatin1String("while-root-view-loads"))
        reached = [](MainAppWindow &window) {
            QQuickView *view = window.viewController()->view();
            const auto components = view->findChildren<QQmlComponent *>();
            return movara::test_support::shownRoot(window) == QLatin1String("macOSSplash") &&
                   std::any_of(components.begin(), components.end(), [](QQmlComponent *c) { return c->isLoading(); });
        };
    else if (moment == QLatin1String("after-root-view"))
        reached = [](MainAppWindow &window) { return movara::test_support::shownRoot(window) == QLatin1String("myApp"); };
    else {
        std::fprintf(stderr, "usage: start-up-close-probe before-first-frame|during-splash|while-root-view-loads|"
                             "after-root-view\n");
        return 1;
    }

    auto window = movara::test_support::openHostWindow();
    if (moment == QLatin1String("before-first-frame")) {
        // Closed before the event loop has run once: nothing of the App has been drawn yet. The quit that
        // closing the last window asks for is lost before the loop runs, so it is asked for again.
        window->window().close();
        QTimer::singleShot(0, &application, &QCoreApplication::quit);
    } else {
        auto *poll = new QTimer(&application);
        QObject::connect(poll, &QTimer::timeout, &application, [&window, reached, poll] {
            if (!reached(*window))
                return;
            poll->stop();
            window->window().close();
        });
        poll->start(0);
        QTimer::singleShot(30'000, &application, [] {
            std::fprintf(stderr, "the moment never came\n");
            QCoreApplication::exit(2);
        });
    }
    const int status = application.exec();
    // As in the host: the window and the App's view go after the event loop has ended.
    window.reset();
    return status;
}
