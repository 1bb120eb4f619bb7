// Crawls one route of the App, as a curious user does: from the route's page, in a fresh install of the seed, clicks
// every visible, enabled control once (buttons, menu items, list rows, chips, switches, tabs), then goes back to the
// page, and prints a line per click of what followed (see crawl.py, which runs a process per route and writes the
// report and the contact sheet):
//   CRAWL-CLICK <n> <control>          before the click; the App's log lines that follow belong to it
//   CRAWL-RESULT <n> <key=value>...    changed=0|1 warnings=... stand-in=... popup=open|unclosable busy=0|1 copied=1 link=URL left=...
//   CRAWL-END <count>
//   crawler --route NAME --out DIR [--from N] [--limit N]   (MOVARA_AUDIT_SEED names the seed folder)
//   crawler --sheet DIR                                      (the contact sheet of a report folder's pictures)

#include "audit-plan.h"
#include "audit-session.h"
#include "network-watch.h"
#include "page-inspector.h"

#include "tools/seed/seed.h"

#include "support/event-loop.h"
#include "host/services/pickers/quick-file-dialogs.h"

#include <QGuiApplication>
#include <QClipboard>
#include <QCommandLineParser>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>

using namespace movara::test_support;

namespace {

const QString kAuditDir = QStringLiteral(MOVARA_SOURCE_DIR "/tests/audit");

/// Whether the item holds an enabled tap handler: cards, rows and chips take their taps so.
bool tappable(const QQuickItem *item)
{
    const QObjectList children = item->children();
    return std::any_of(children.begin(), children.end(), [](const QObject *child) {
        return child->inherits("QQuickTapHandler") && child->property("enabled").toBool();
    });
}

/// Whether a mouse area is a handle that a user drags (its drag target set, or a grab or resize cursor): a
/// click on it rightly does nothing.
bool dragHandle(QQuickItem *item)
{
    const QObject *drag = item->property("drag").value<QObject *>();
    if (drag && drag->property("target").value<QObject *>())
        return true;
    switch (item->property("cursorShape").value<Qt::CursorShape>()) {
    case Qt::OpenHandCursor:
    case Qt::ClosedHandCursor:
    case Qt::SizeVerCursor:
    case Qt::SizeHorCursor:
    case Qt::SizeAllCursor:
        return true;
    default:
        return false;
    }
}

/// Whether the item is a scroll area or the content a scroll area moves: a tap handler there (one that takes the
/// focus from a text field, say) answers a tap on the page's background, which no user takes for a control.
bool scrollArea(const QQuickItem *item)
{
    if (item->inherits("QQuickFlickable"))
        return true;
    const QQuickItem *parent = item->parentItem();
    return parent && parent->inherits("QQuickFlickable") && parent->property("contentItem").value<QQuickItem *>() == item;
}

bool clickable(QQuickItem *item)
{
    if (!item->isEnabled() || scrollArea(item))
        return false;
    if (item->inherits("QQuickAbstractButton") || tappable(item))
        return true;
    if (item->inherits("QQuickMouseArea"))
        return item->property("enabled").toBool() && (item->acceptedMouseButtons() & Qt::LeftButton) && !dragHandle(item);
    return false;
}

/// A control that lies inside a button or a tappable item already counted is that control's part.
bool insideClickable(QQuickItem *item)
{
    for (QQuickItem *parent = item->parentItem(); parent; parent = parent->parentItem())
        if (parent->inherits("QQuickAbstractButton") || (tappable(parent) && !scrollArea(parent)))
            return true;
    return false;
}

/// Whether the item's middle lies outside an item above it that clips what it draws and cannot be scrolled to
/// it (a map's marker panned away): a user sees nothing there to click. A row scrolled off a list is still
/// one to scroll to and click.
bool clippedAway(QQuickItem *item)
{
    const QPointF middle = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    for (QQuickItem *parent = item->parentItem(); parent; parent = parent->parentItem()) {
        if (parent->inherits("QQuickFlickable"))
            return false;
        if (parent->clip() && !parent->contains(parent->mapFromScene(middle)))
            return true;
    }
    return false;
}

/// Scrolls a control that lies under an item drawn above its scroll area (a bar floating over the page's
/// bottom) to the middle of that area, as a user scrolls what they mean to tap out from under the bar: clicked
/// where it stands, it may take the click and change only what the bar hides. Whether it scrolled.
bool scrollFromUnderOverlays(QQuickItem *control)
{
    const QPointF middle = control->mapToScene(QPointF(control->width() / 2, control->height() / 2));
    for (QQuickItem *area = control->parentItem(); area; area = area->parentItem()) {
        if (!area->inherits("QQuickFlickable") || !area->parentItem())
            continue;
        bool above = false, covered = false;
        for (QQuickItem *sibling : area->parentItem()->childItems()) {
            if (sibling == area) {
                above = true;
                continue;
            }
            covered = covered || (above && sibling->isVisible() && sibling->opacity() > 0 && sibling->z() >= area->z()
                                  && sibling->contains(sibling->mapFromScene(middle)));
        }
        if (!covered)
            continue;
        const qreal inArea = control->mapToItem(area, QPointF(0, control->height() / 2)).y();
        const qreal origin = area->property("originY").toReal();
        const qreal most = area->property("contentHeight").toReal() - area->height();
        const qreal target = area->property("contentY").toReal() + inArea - area->height() / 2;
        area->setProperty("contentY", std::clamp(target, origin, origin + std::max(0.0, most)));
        return true;
    }
    return false;
}

/// The visible, enabled controls of the page, popups included, in reading order.
QList<QQuickItem *> controls(RoadDriver &app)
{
    QList<QQuickItem *> found;
    for (QQuickItem *item : shownItems(app.view().contentItem()))
        if (clickable(item) && !insideClickable(item) && !clippedAway(item))
            found << item;
    std::stable_sort(found.begin(), found.end(), [](QQuickItem *a, QQuickItem *b) {
        const QPointF pa = a->mapToScene(QPointF()), pb = b->mapToScene(QPointF());
        return qRound(pa.y()) != qRound(pb.y()) ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return found;
}

/// What a report calls a control: its object name, else its text, else its type, with the name of the nearest
/// named item above it.
QString describe(QQuickItem *item)
{
    if (!item->objectName().isEmpty())
        return item->objectName();
    QString text = item->property("text").toString().simplified();
    if (text.isEmpty())
        for (QQuickItem *child : shownItems(item))
            if (child != item && (text = child->property("text").toString().simplified()).size() > 0)
                break;
    QString within;
    for (QQuickItem *parent = item->parentItem(); parent && within.isEmpty(); parent = parent->parentItem())
        within = parent->objectName();
    const QString type = QString::fromLatin1(item->metaObject()->className()).section('_', 0, 0);
    return (text.isEmpty() ? type : '"' + text.left(40) + '"') + (within.isEmpty() ? QString() : " in " + within);
}

/// The popups open now: the overlay's items that are shown.
QList<QQuickItem *> openPopups(RoadDriver &app)
{
    QList<QQuickItem *> popups;
    for (QQuickItem *item : shownItems(app.view().contentItem()))
        if (item->inherits("QQuickPopupItem"))
            popups << item;
    return popups;
}

QByteArray pictureHash(RoadDriver &app)
{
    const QImage picture = app.view().grabWindow();
    return QCryptographicHash::hash(QByteArrayView(reinterpret_cast<const char *>(picture.constBits()), picture.sizeInBytes()),
                                    QCryptographicHash::Md5);
}

void pause(RoadDriver &app, int ms)
{
    app.waitUntil([] { return false; }, ms);
}

/// Closes what a click opened, as a user does: Escape, up to three times while a popup stays, then the
/// pointer moved off the control (a tooltip shown while the pointer rests on a control leaves with it).
bool closePopups(RoadDriver &app)
{
    for (int tries = 0; tries < 3 && !openPopups(app).isEmpty(); ++tries) {
        app.pressKey(Qt::Key_Escape);
        pause(app, 250);
    }
    if (!openPopups(app).isEmpty()) {
        QTest::mouseMove(&app.view(), QPoint(1, 1));
        pause(app, 400);
    }
    return openPopups(app).isEmpty();
}

/// Whether a popup offers a way out: an enabled control inside it.
bool offersAWayOut(RoadDriver &app, QQuickItem *popup)
{
    for (QQuickItem *item : shownItems(popup))
        if (item != popup && clickable(item))
            return true;
    Q_UNUSED(app);
    return false;
}

/// One sheet of the pictures, each captioned with its name.
bool writeSheet(const QList<QPair<QString, QString>> &shots, const QString &file)
{
    constexpr int kThumbWidth = 256, kThumbHeight = 160, kLabel = 28, kColumns = 8;
    if (shots.isEmpty())
        return true;
    const int rows = int((shots.size() + kColumns - 1) / kColumns);
    QImage contact(kColumns * kThumbWidth, rows * (kThumbHeight + kLabel), QImage::Format_RGB32);
    contact.fill(Qt::white);
    QPainter painter(&contact);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 7));
    for (int n = 0; n < shots.size(); ++n) {
        const QRect cell((n % kColumns) * kThumbWidth, (n / kColumns) * (kThumbHeight + kLabel), kThumbWidth, kThumbHeight + kLabel);
        const QImage thumb = QImage(shots[n].second).scaled(kThumbWidth - 4, kThumbHeight - 4, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        painter.drawImage(cell.topLeft() + QPoint(2, 2), thumb);
        painter.drawText(QRect(cell.left() + 2, cell.top() + kThumbHeight, kThumbWidth - 4, kLabel), Qt::TextWordWrap,
                         shots[n].first);
    }
    painter.end();
    return contact.save(file);
}

/// A contact sheet per route (its folder's contact-sheet.png: the page, then what each click left), and one of every
/// route's page (contact-sheet.png of the report folder).
/// Closes a window of its own that a click opened modally (a file or colour dialog, a message box): such a dialog
/// runs a loop of its own inside the click, which would hold the crawl until someone answers it. Counts what it closed.
class ModalDialogCloser {
public:
    ModalDialogCloser()
    {
        m_timer.setInterval(500);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (QObject *dialog = movara::host::QuickFileDialogs::shownDialog(); dialog && dialog->property("visible").toBool()) {
                m_closed << QString::fromLatin1(dialog->metaObject()->className());
                QMetaObject::invokeMethod(dialog, "reject");
            }
        });
        m_timer.start();
    }
    QStringList take() { return std::exchange(m_closed, {}); }

private:
    QTimer m_timer;
    QStringList m_closed;
};

/// Takes the links the App hands the desktop to open (a web page, a mail) in place of a browser, and tells of
/// what reached the clipboard: both are what a click did, though the page may show nothing of it.
class OutsideEffects : public QObject {
    Q_OBJECT
public:
    OutsideEffects()
    {
        for (const char *scheme : {"http", "https", "mailto"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
        connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] { m_copied = true; });
    }
    ~OutsideEffects() override
    {
        for (const char *scheme : {"http", "https", "mailto"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    QStringList takeLinks() { return std::exchange(m_links, {}); }
    bool takeCopied() { return std::exchange(m_copied, false); }

public slots:
    void open(const QUrl &url) { m_links << url.toString(); }

private:
    QStringList m_links;
    bool m_copied = false;
};

int sheet(const QString &folder)
{
    QStringList routes = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    routes.removeAll(QStringLiteral("seed"));
    routes.sort();
    QList<QPair<QString, QString>> pages;
    bool written = true;
    for (const QString &route : routes) {
        const QDir dir(QDir(folder).filePath(route));
        QStringList files = dir.entryList({QStringLiteral("[0-9]*.png")}, QDir::Files, QDir::Name);
        QList<QPair<QString, QString>> shots;
        for (const QString &file : files)
            shots << qMakePair(route + '/' + QFileInfo(file).completeBaseName(), dir.filePath(file));
        if (!shots.isEmpty())
            pages << shots.front();
        written = writeSheet(shots, dir.filePath(QStringLiteral("contact-sheet.png"))) && written;
    }
    return writeSheet(pages, QDir(folder).filePath(QStringLiteral("contact-sheet.png"))) && written ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addOption({"route", "The route to crawl, by its name in the audit's plan.", "name"});
    parser.addOption({"out", "The folder of this route's pictures.", "folder"});
    parser.addOption({"from", "The first control to click (after a crash at the one before).", "n", "0"});
    parser.addOption({"limit", "The most controls to click.", "n", "60"});
    parser.addOption({"language", "The App's language: en, de or fr.", "code", "en"});
    parser.addOption({"size", "The window's size, as 560x900; its pictures are then kept at that size.", "WxH"});
    parser.addOption({"sheet", "Writes the contact sheet of a report folder.", "folder"});
    parser.addOption({"list", "Prints the plan's routes, one a line, and ends."});
    parser.process(application);
    if (parser.isSet("sheet"))
        return sheet(parser.value("sheet"));

    QString error;
    const AuditPlan plan = AuditPlan::read(kAuditDir + "/route-plan.txt", error);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    if (parser.isSet("list")) {
        for (const PlannedRoute &route : plan.routes)
            std::printf("%s\n", qPrintable(route.name));
        return 0;
    }
    const PlannedRoute *route = plan.route(parser.value("route"));
    if (!route) {
        std::fprintf(stderr, "the plan has no route %s\n", qPrintable(parser.value("route")));
        return 2;
    }
    const QString out = parser.value("out");
    QDir().mkpath(out);
    const TextCatalogue texts = TextCatalogue::load(QStringLiteral(MOVARA_SOURCE_DIR), kAuditDir + "/same-words.txt",
                                                    contentTexts(movara::seed::readManifest(auditSeedFolder())));
    NetworkWatch::start();
    QmlWarningCapture warnings;
    const QString language = parser.value("language");
    AuditSession session(auditSeedFolder(), route->user, route->edition, language);
    RoadDriver &app = session.app();
    std::string failure;
    if (!session.started(failure)) {
        std::printf("CRAWL-FAILED %s\n", failure.c_str());
        return 1;
    }
    PageInspector inspector(app, texts);
    QString missing;
    const QString location = fillLocation(route->location, session.manifest(), missing);
    const auto reset = [&] {
        closePopups(app);
        const bool opened = session.open(location, route->steps, failure);
        inspector.settle(300, 5000);
        // The controls of what the page makes only as the user scrolls near it are clicked as well.
        if (app.revealSectionsMadeNearView())
            inspector.settle(300, 5000);
        return opened;
    };
    if (!missing.isEmpty() || !reset()) {
        std::printf("CRAWL-FAILED %s\n", missing.isEmpty() ? failure.c_str() : qPrintable("the seed has no " + missing));
        return 1;
    }
    warnings.take();
    NetworkWatch::takeOutsideHosts();
    ModalDialogCloser modalDialogs;
    OutsideEffects outside;
    const QStringList size = parser.value("size").split('x');
    if (size.size() == 2 && !app.resize(size[0].toInt(), size[1].toInt())) {
        std::printf("CRAWL-FAILED the window could not be given the size %s\n", qPrintable(parser.value("size")));
        return 1;
    }
    const auto savePicture = [&](const QString &name) {
        const QImage picture = app.view().grabWindow();
        (size.size() == 2 ? picture : picture.scaled(640, 400, Qt::KeepAspectRatio, Qt::SmoothTransformation))
            .save(QDir(out).filePath(name + ".png"));
    };
    savePicture(QStringLiteral("000-page"));

    const int from = parser.value("from").toInt();
    const int limit = parser.value("limit").toInt();
    const int total = int(std::min<qsizetype>(controls(app).size(), limit));
    for (int n = from; n < total; ++n) {
        if (n > from && !reset()) {
            std::printf("CRAWL-FAILED the page did not open again: %s\n", failure.c_str());
            return 1;
        }
        const QList<QQuickItem *> shown = controls(app);
        if (n >= shown.size())
            break;
        QQuickItem *control = shown[n];
        const QString name = describe(control);
        std::printf("CRAWL-CLICK %d %s\n", n, qPrintable(name));
        std::fflush(stdout);
        if (scrollFromUnderOverlays(control))
            pause(app, 350);
        warnings.take();
        outside.takeLinks();
        outside.takeCopied();
        const QByteArray before = pictureHash(app);
        const QString locationBefore = session.location();
        // A popup that stands before the click (a tooltip of the control last clicked, under the pointer) may go
        // with it: what counts is a popup that was not there before.
        // Guarded: a popup made for the moment is deleted once it closed, and a new one may be made where it was.
        QList<QPointer<QQuickItem>> popupsBefore;
        for (QQuickItem *popup : openPopups(app))
            popupsBefore << popup;
        const auto newPopups = [&] {
            QList<QQuickItem *> opened = openPopups(app);
            opened.removeIf([&](QQuickItem *popup) {
                return std::any_of(popupsBefore.cbegin(), popupsBefore.cend(),
                                   [popup](const QPointer<QQuickItem> &before) { return before == popup; });
            });
            return opened;
        };
        // A tab, a navigation entry or a choice that is already the current one does nothing when clicked again.
        const bool current = (control->property("checked").toBool() && !control->inherits("QQuickCheckBox")
                              && !control->inherits("QQuickSwitch"))
                             || control->property("active").toBool();
        if (!app.click(control)) {
            std::printf("CRAWL-RESULT %d unreachable=1\n", n);
            std::fflush(stdout);
            continue;
        }
        pause(app, 350);
        // A message that stands for a moment (a snack bar saying what was copied) is gone once the page settles.
        const bool changedAtOnce = pictureHash(app) != before;
        bool stood = inspector.settle(300, 8000);
        // What a click opens may come a moment after the page stood still (a dialog whose component is still
        // compiling on a loaded machine): a click that seems to have done nothing is given a second look.
        if (!changedAtOnce && pictureHash(app) == before) {
            pause(app, 1200);
            stood = inspector.settle(300, 8000);
        }
        const QStringList links = outside.takeLinks();
        const bool copied = outside.takeCopied();
        QStringList result;
        result << QStringLiteral("changed=%1").arg(current || changedAtOnce || pictureHash(app) != before
                                                           || session.location() != locationBefore || copied
                                                           || !links.isEmpty()
                                                       ? 1
                                                       : 0);
        if (copied)
            result << QStringLiteral("copied=1");
        for (const QString &link : links)
            result << "link=" + QString(link).replace(' ', '_');
        result << QStringLiteral("busy=%1").arg(stood ? 0 : 1);
        if (session.location() != locationBefore)
            result << "went=" + session.location();
        for (const Observation &observation : inspector.inspect(language))
            result << observation.check + '=' + QString(observation.detail).replace(' ', '_');
        const QList<QQuickItem *> popups = newPopups();
        if (!popups.isEmpty()) {
            savePicture(QStringLiteral("%1-popup").arg(n + 1, 3, 10, QChar('0')));
            const bool wayOut = offersAWayOut(app, popups.back());
            if (!closePopups(app) && !wayOut)
                result << QStringLiteral("popup=unclosable");
            else
                result << QStringLiteral("popup=closed");
        } else {
            savePicture(QStringLiteral("%1").arg(n + 1, 3, 10, QChar('0')));
        }
        for (const QString &warning : warnings.take())
            result << "warning=" + QString(warning).replace(' ', '_');
        for (const QString &host : NetworkWatch::takeOutsideHosts())
            result << "host=" + host;
        for (const QString &dialog : modalDialogs.take())
            result << "dialog=" + dialog;
        std::printf("CRAWL-RESULT %d %s\n", n, qPrintable(result.join(' ')));
        std::fflush(stdout);
        // A popup that Escape does not close (an editor that leaves only by its own back arrow) would cover the
        // page for every click after it: the next click starts over in a new App.
        if (!newPopups().isEmpty()) {
            std::printf("CRAWL-RESTART %d\n", n + 1);
            return 0;
        }
    }
    std::printf("CRAWL-END %d\n", total);
    return 0;
}

#include "crawler.moc"
