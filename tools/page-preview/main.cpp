// Shows one page of the App in a window of its own, with the App's modules and assets, and can save a
// picture of it after a delay: for looking at a view without walking the App to it.
//   page-preview qrc:/qt/qml/Movara/Splash/MacOSSplash.qml [--grab out.png] [--after 1000] [--size 1280x800]
//                [--light | --dark] [--locale de] [--click objectName] [--set property=value]
#include "components/shared/theme.singleton.h"
#include "embedding/qt-message-route.h"
#include "i18n/locale-settings.h"
#include "i18n/tree-record-texts.h"
#include "models/services/model-services.h"
#include "root/qml-registration.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>

namespace {

/// The object of that name in the page, looked for among the items as well as the objects: an item a
/// Repeater or a view made is a child of its parent item only, so `findChild` alone misses it.
QObject *findNamed(QObject *parent, const QString &name)
{
    QObjectList children = parent->children();
    if (const auto *item = qobject_cast<QQuickItem *>(parent))
        for (QQuickItem *child : item->childItems())
            if (!children.contains(child))
                children.append(child);
    for (QObject *child : children)
        if (child->objectName() == name)
            return child;
    for (QObject *child : children)
        if (QObject *found = findNamed(child, name))
            return found;
    return nullptr;
}

} // namespace

int main(int argc, char *argv[])
{
    // The page's records, its Qt and QML messages included, print as the App's do in the host.
    const movara::ConsoleLogging logging("page-preview", stdout);
    QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addPositionalArgument("page", "The page's URL, e.g. qrc:/qt/qml/Movara/Splash/MacOSSplash.qml");
    parser.addOption({"grab", "Save a picture of the window to this file, then quit.", "file"});
    parser.addOption({"after", "Milliseconds to wait before the picture.", "ms", "1000"});
    parser.addOption({"size", "Window size as WIDTHxHEIGHT.", "size", "1280x800"});
    parser.addOption({"light", "Show the page in the theme's light brightness."});
    parser.addOption({"dark", "Show the page in the theme's dark brightness."});
    parser.addOption({"locale", "Show the page's texts in this language (en, de, fr).", "code"});
    parser.addOption({"click", "Click the button with this objectName once the page shows (to open a dialog, tick a box).",
                      "objectName"});
    parser.addOption({"set", "Set a property of the page's root once it is made (startPage=2), before any click.",
                      "property=value"});
    parser.process(application);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);

    movara::registerQmlTypes();
    // Records put their texts (units, rest, badges) in the current language, as they do in the App.
    const movara::TreeRecordTexts texts(movara::LocaleSettings::instance());
    movara::ModelServices services = movara::modelServices();
    services.texts = &texts;
    const movara::ModelServicesScope recordTexts(services);
    // The App reads its language before the first page, and view models take their texts when they are
    // made: the page waits for the language's tree as the App does.
    if (parser.isSet("locale")) {
        const QFuture<movara::AppLocale> switched = movara::LocaleSettings::instance().setLocaleRaw(parser.value("locale"));
        while (!switched.isFinished())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    QQuickView view;
    movara::configureEngine(*view.engine());
    if (parser.isSet("light") || parser.isSet("dark"))
        movara::Theme::create(view.engine(), view.engine())->setDark(parser.isSet("dark"));
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    const QStringList size = parser.value("size").split('x');
    view.resize(size.value(0).toInt(), size.value(1).toInt());
    view.setSource(QUrl(parser.positionalArguments().first()));
    if (view.status() != QQuickView::Ready)
        return 1;
    view.show();

    for (const QString &assignment : parser.values("set")) {
        const qsizetype equals = assignment.indexOf('=');
        if (equals <= 0 || !view.rootObject()->setProperty(assignment.left(equals).toUtf8(), assignment.mid(equals + 1)))
            return 1;
    }

    if (parser.isSet("click")) {
        QObject *button = findNamed(view.rootObject(), parser.value("click"));
        if (!button)
            return 1;
        // A check box or switch changes its state on a click before it reports one, and its page listens
        // to `toggled`: a bare `clicked` would leave it as it was.
        if (button->property("checkable").toBool() &&
            !(QMetaObject::invokeMethod(button, "toggle", Qt::QueuedConnection) &&
              QMetaObject::invokeMethod(button, "toggled", Qt::QueuedConnection)))
            return 1;
        if (!QMetaObject::invokeMethod(button, "clicked", Qt::QueuedConnection))
            return 1;
    }

    if (parser.isSet("grab")) {
        QTimer::singleShot(parser.value("after").toInt(), &view, [&view, &parser]() {
            const bool saved = view.grabWindow().save(parser.value("grab"));
            QCoreApplication::exit(saved ? 0 : 1);
        });
    }
    return QGuiApplication::exec();
}
