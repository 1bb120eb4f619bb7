#include "road-driver.h"

#include "window-menu-bar.h"

#include "animation-clock.h"

#include "support/event-loop.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QElapsedTimer>
#include <QPointer>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <utility>
#include <vector>

namespace movara::test_support {
namespace {

bool shown(const QQuickItem *item)
{
    return item->isVisible() && item->width() > 0 && item->height() > 0 && item->opacity() > 0;
}

/// Depth-first over the visible items under `item`, the last child first where they overlap: popups and
/// later siblings are drawn over earlier ones, and a user sees and clicks those.
QQuickItem *firstShown(QQuickItem *item, const std::function<bool(QQuickItem *)> &matches)
{
    if (!shown(item))
        return nullptr;
    if (matches(item))
        return item;
    const QList<QQuickItem *> children = item->childItems();
    for (auto child = children.crbegin(); child != children.crend(); ++child)
        if (QQuickItem *found = firstShown(*child, matches))
            return found;
    return nullptr;
}

void collectNames(QQuickItem *item, QStringList &names)
{
    if (!shown(item))
        return;
    if (!item->objectName().isEmpty())
        names << item->objectName();
    for (QQuickItem *child : item->childItems())
        collectNames(child, names);
}

/// The opacity the item is drawn with: its own times its parents'.
qreal shownOpacity(const QQuickItem *item)
{
    qreal opacity = 1;
    for (; item; item = item->parentItem())
        opacity *= item->opacity();
    return opacity;
}

/// How many times as fast as a person's the App's transitions play in a walk; MOVARA_ROAD_ANIMATION_SPEED
/// sets another (1 plays them as a user sees them).
int animationSpeed()
{
    bool ok = false;
    const int speed = qEnvironmentVariableIntValue("MOVARA_ROAD_ANIMATION_SPEED", &ok);
    return ok ? speed : 4;
}

/// How often a wait looks again at most when nothing happens in the App meanwhile.
constexpr int kLookEveryMs = 5;

/// How long an item stands still before a click at a person's pace: a transition that starts a moment after
/// its item shows has begun by then. On the faster clock the same span of the App's animations is shorter.
constexpr int kStillAtUserPaceMs = 150;
/// The least a click waits for stillness on the faster clock, and across how many of its ticks: a look
/// between two steps of a running transition sees nothing move, a look across several does.
constexpr int kShortestStillMs = 50;
constexpr std::uint64_t kStillTicks = 3;
/// How long a click waits for something standing over its item to go.
constexpr int kObstructionWaitMs = 3000;

int stillMs()
{
    return animationSpeed() > 1 ? std::max(kShortestStillMs, kStillAtUserPaceMs / animationSpeed()) : kStillAtUserPaceMs;
}

/// Whether a page stack that holds the item is moving pages: it takes no input meanwhile.
bool inBusyStack(const QQuickItem *item)
{
    for (; item; item = item->parentItem())
        if (item->inherits("QQuickStackView") && item->property("busy").toBool())
            return true;
    return false;
}

/// Whether the item's middle lies outside a horizontal list that holds it: on a page of a pager beside the
/// one it shows.
bool onAPageBesideTheShownOne(const QQuickItem *item)
{
    const QPointF middle(item->width() / 2, item->height() / 2);
    for (const QQuickItem *parent = item->parentItem(); parent; parent = parent->parentItem()) {
        if (!parent->inherits("QQuickListView") || parent->property("orientation").toInt() != Qt::Horizontal)
            continue;
        const QPointF inList = item->mapToItem(parent, middle);
        if (inList.x() < 0 || inList.x() > parent->width())
            return true;
    }
    return false;
}

/// Scrolls the flickables that hold the item until its middle is inside each of them.
void scrollIntoView(QQuickItem *item)
{
    for (QQuickItem *parent = item->parentItem(); parent; parent = parent->parentItem()) {
        if (!parent->inherits("QQuickFlickable"))
            continue;
        const QPointF middle = item->mapToItem(parent, QPointF(item->width() / 2, item->height() / 2));
        const qreal contentY = parent->property("contentY").toReal();
        if (middle.y() < 0 || middle.y() > parent->height()) {
            const qreal target = contentY + middle.y() - parent->height() / 2;
            // A list's content may start above 0 (its header, rows made above the first): its origin says
            // where, and a list whose rows above the header shrank scrolls up past 0 to show it again.
            const qreal origin = parent->property("originY").toReal();
            const qreal most = parent->property("contentHeight").toReal() - parent->height();
            parent->setProperty("contentY", std::clamp(target, origin, origin + std::max(0.0, most)));
        }
    }
}

/// The popup a popup item draws, found among the objects under the window's root by the background it holds.
const QObject *popupOf(const QQuickItem *popupItem)
{
    QQuickWindow *window = popupItem->window();
    if (!window)
        return nullptr;
    // The scene's root item need not be a child object of the window's content item: each top item is searched.
    QObjectList roots{window, window->contentItem()};
    for (QQuickItem *top : window->contentItem()->childItems())
        roots << top;
    for (const QObject *root : roots)
        for (const QObject *object : root->findChildren<QObject *>()) {
            const auto *background = object->inherits("QQuickPopup") ? object->property("background").value<QQuickItem *>() : nullptr;
            if (background && background->parentItem() == popupItem)
                return object;
        }
    return nullptr;
}

/// Whether a press lands on the item itself: what takes a press are items that accept the mouse's buttons or
/// hold a pointer handler other than a hover handler.
bool takesPresses(const QQuickItem *item)
{
    // The overlay stays shown over the page once a sheet exists in the window, and passes on every press no
    // popup on it blocks: only a modal popup open on it keeps a press from the page.
    if (item->inherits("QQuickOverlay")) {
        const QList<QQuickItem *> onIt = item->childItems();
        return std::any_of(onIt.cbegin(), onIt.cend(), [](const QQuickItem *child) {
            const QObject *popup = child->isVisible() && child->inherits("QQuickPopupItem") ? popupOf(child) : nullptr;
            return popup && popup->property("modal").toBool();
        });
    }
    if (item->acceptedMouseButtons() & Qt::LeftButton)
        return true;
    const QObjectList handlers = item->children();
    return std::any_of(handlers.cbegin(), handlers.cend(), [](const QObject *child) {
        return child->inherits("QQuickPointerHandler") && !child->inherits("QQuickHoverHandler")
               && child->property("enabled").toBool();
    });
}

/// The item a press at this point of the scene reaches first: the topmost enabled and visible one that takes
/// presses, children drawn over their parent and in the order of their stacking.
QQuickItem *pressReceiver(QQuickItem *item, const QPointF &scenePoint)
{
    if (!item->isVisible() || !item->isEnabled())
        return nullptr;
    const QPointF point = item->mapFromScene(scenePoint);
    if (item->clip() && !item->contains(point))
        return nullptr;
    QList<QQuickItem *> children = item->childItems();
    std::stable_sort(children.begin(), children.end(), [](const QQuickItem *a, const QQuickItem *b) { return a->z() < b->z(); });
    for (auto child = children.crbegin(); child != children.crend(); ++child)
        if (QQuickItem *receiver = pressReceiver(*child, scenePoint))
            return receiver;
    return takesPresses(item) && item->contains(point) ? item : nullptr;
}

/// What stands over the item's middle and would take a click meant for it, or null. The item's own line
/// (parents and children) is not in the way, nor is an area that covers the whole item: a row's mouse area
/// laid over its label takes the label's clicks as the row's.
QQuickItem *obstructionOf(QQuickItem *item, const QPointF &scenePoint)
{
    QQuickItem *receiver = pressReceiver(item->window()->contentItem(), scenePoint);
    if (!receiver || receiver == item || item->isAncestorOf(receiver) || receiver->isAncestorOf(item))
        return nullptr;
    const QRectF itemInReceiver = item->mapRectToItem(receiver, item->boundingRect()).adjusted(1, 1, -1, -1);
    return receiver->boundingRect().contains(itemInReceiver) ? nullptr : receiver;
}

/// The name of an item for a report: its object name, else its type, and those of its parents.
QString nameOf(const QQuickItem *item)
{
    QStringList names;
    for (; item; item = item->parentItem())
        names << (item->objectName().isEmpty() ? QString::fromLatin1(item->metaObject()->className()) : item->objectName());
    return names.join(QLatin1String(" in "));
}

/// What the window's overlay holds while it takes a press: each item on it, and for a popup's item the popup's
/// name and state. A popup left open when it looked closed (faded out, off the window, a dimmer left behind)
/// names itself here.
QString overlayHolders(const QQuickItem *overlay)
{
    QStringList holders;
    for (const QQuickItem *child : overlay->childItems()) {
        QString holder = child->objectName().isEmpty() ? QString::fromLatin1(child->metaObject()->className())
                                                       : child->objectName();
        if (const QObject *popup = child->inherits("QQuickPopupItem") ? popupOf(child) : nullptr)
            holder = QStringLiteral("%1 (%2, opened %3, modal %4)")
                         .arg(popup->objectName().isEmpty() ? QString::fromLatin1(popup->metaObject()->className())
                                                            : popup->objectName(),
                              holder, popup->property("opened").toBool() ? u"yes" : u"no",
                              popup->property("modal").toBool() ? u"yes" : u"no");
        holders << QStringLiteral("%1 visible %2 opacity %3 at %4,%5 %6x%7")
                       .arg(holder, child->isVisible() ? u"yes" : u"no")
                       .arg(child->opacity())
                       .arg(child->x())
                       .arg(child->y())
                       .arg(child->width())
                       .arg(child->height());
    }
    return holders.isEmpty() ? QStringLiteral("nothing") : holders.join(QLatin1String("; "));
}

/// Where a click went instead of its item: the item's name, and when it is the overlay or on it, what holds it.
QString obstructionReport(const QQuickItem *inTheWay)
{
    QString report = nameOf(inTheWay);
    for (const QQuickItem *item = inTheWay; item; item = item->parentItem())
        if (item->inherits("QQuickOverlay"))
            return report + QLatin1String(", the overlay holding: ") + overlayHolders(item);
    return report;
}

/// A size as a report writes it.
std::string sizeText(const QSizeF &size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString();
}

} // namespace

RoadDriver::RoadDriver() : m_window(openHostWindow())
{
    runAnimationsFaster(animationSpeed());
    if (const testing::AssertionResult sized = resize(1280, 800); !sized)
        qFatal("%s", sized.message());
}

RoadDriver::~RoadDriver() = default;

QQuickItem *RoadDriver::find(const QString &name, const QString &text) const
{
    // A pager builds the pages beside the one shown: their items are visible but lie beside it, and the
    // user sees (and clicks) the one on the page shown. One beside it is found only when no other is.
    QQuickItem *besideThePage = nullptr;
    QQuickItem *found = firstShown(view().contentItem(), [&](QQuickItem *item) {
        if (item->objectName() != name || (!text.isEmpty() && item->property("text").toString() != text))
            return false;
        if (!onAPageBesideTheShownOne(item))
            return true;
        if (!besideThePage)
            besideThePage = item;
        return false;
    });
    return found ? found : besideThePage;
}

QList<QQuickItem *> RoadDriver::findAll(const QString &name, QQuickItem *within) const
{
    QList<QQuickItem *> found;
    const std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
        if (!shown(item))
            return;
        if (item->objectName() == name)
            found << item;
        for (QQuickItem *child : item->childItems())
            collect(child);
    };
    collect(within ? within : view().contentItem());
    std::stable_sort(found.begin(), found.end(), [](QQuickItem *a, QQuickItem *b) {
        const QPointF pa = a->mapToScene(QPointF()), pb = b->mapToScene(QPointF());
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return found;
}

QQuickItem *RoadDriver::findText(const QString &text) const
{
    return firstShown(view().contentItem(),
                      [&](QQuickItem *item) { return item->property("text").toString() == text; });
}

bool RoadDriver::waitUntil(const std::function<bool()> &condition, int timeoutMs) const
{
    // The App runs on this thread. Between looks the loop sleeps until the App has something to do or the
    // next look is due, rather than spinning a core that the App's own threads need, and on a shared
    // two-core machine a walk running beside this one.
    QTimer nextLook;
    nextLook.start(kLookEveryMs);
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        // As in the spinning wait: what was given up by a call made from the walk itself is deleted now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return condition();
}

QQuickItem *RoadDriver::waitFor(const QString &name, const QString &text, int timeoutMs) const
{
    QQuickItem *found = nullptr;
    // What a page makes only as the user scrolls near it is looked for there, as a user scrolls to find it.
    waitUntil([&] { return (found = find(name, text)) || (revealSectionsMadeNearView() && (found = find(name, text))); },
              timeoutMs);
    return found;
}

bool RoadDriver::revealSectionsMadeNearView() const
{
    const auto unmade = [this] {
        return firstShown(view().contentItem(), [](QQuickItem *item) {
            return item->inherits("movara::ViewReach") && !item->property("reached").toBool();
        });
    };
    std::vector<std::pair<QPointer<QQuickItem>, qreal>> scrolled;
    bool made = false;
    while (QQuickItem *section = unmade()) {
        for (QQuickItem *parent = section->parentItem(); parent; parent = parent->parentItem())
            if (parent->inherits("QQuickFlickable")
                && std::none_of(scrolled.begin(), scrolled.end(), [parent](const auto &view) { return view.first == parent; }))
                scrolled.emplace_back(parent, parent->property("contentY").toReal());
        scrollIntoView(section);
        const QPointer<QQuickItem> watched(section);
        if (!waitUntil([&] { return !watched || watched->property("reached").toBool(); }, 2000))
            break;
        made = true;
    }
    for (const auto &[flickable, contentY] : scrolled)
        if (flickable)
            flickable->setProperty("contentY", contentY);
    return made;
}

QQuickItem *RoadDriver::waitForText(const QString &text, int timeoutMs) const
{
    QQuickItem *found = nullptr;
    waitUntil([&] { return (found = findText(text)) != nullptr; }, timeoutMs);
    return found;
}

bool RoadDriver::waitStill(QQuickItem *item, int timeoutMs) const
{
    if (!item || !shown(item))
        return false;
    scrollIntoView(item);
    // A page that is still sliding in or fading moves its items under the pointer: the click waits until
    // the item stands still inside the window, as a user's eye would.
    QPointer<QQuickItem> target(item);
    QPoint middle(-1, -1);
    int opacity = -1;
    QElapsedTimer stillFor;
    stillFor.start();
    std::uint64_t ticksAtMove = animationTicks();
    const int stillSpanMs = stillMs();
    const bool settled = waitUntil(
        [&] {
            // A list that reloads replaces its items: the one found is gone, and the caller looks again.
            if (!target)
                return true;
            if (!shown(target))
                return false;
            const QPoint now = target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
            const int fade = qRound(shownOpacity(target) * 100);
            if (now != middle || fade != opacity) {
                // Rows laid out anew after the last look may carry it out of view: a user scrolls to it again.
                if (now != middle)
                    scrollIntoView(target);
                middle = now;
                opacity = fade;
                stillFor.restart();
                ticksAtMove = animationTicks();
            }
            const bool stillAcrossTicks = !animationsRunning() || animationTicks() - ticksAtMove >= kStillTicks;
            return stillFor.elapsed() >= stillSpanMs && stillAcrossTicks && !inBusyStack(target)
                   && QRect(QPoint(), view().size()).contains(now);
        },
        timeoutMs);
    if (!settled || !target)
        return false;
    // A snack bar, a bar over the page's edge or a page sliding over it may stand over the item: a user waits for
    // it to go, or scrolls. The click then goes ahead, as the user's tap would, and the report says where it went.
    QQuickItem *inTheWay = nullptr;
    waitUntil([&] { return !target || !(inTheWay = obstructionOf(target, QPointF(middle))); }, kObstructionWaitMs);
    if (target && inTheWay)
        qWarning().noquote() << "The click meant for" << nameOf(target) << "lands on" << obstructionReport(inTheWay);
    return bool(target);
}

void RoadDriver::clickNow(QQuickItem *item) const
{
    clickAt(item, QPointF(item->width() / 2, item->height() / 2));
}

void RoadDriver::clickAt(QQuickItem *item, const QPointF &point) const
{
    QTest::mouseClick(&view(), Qt::LeftButton, Qt::NoModifier, item->mapToScene(point).toPoint());
    test_support::drainEvents();
}

void RoadDriver::drag(QQuickItem *item, const QPointF &from, const QPointF &to, int steps) const
{
    const QPoint start = item->mapToScene(from).toPoint();
    QTest::mousePress(&view(), Qt::LeftButton, Qt::NoModifier, start);
    test_support::drainEvents();
    for (int step = 1; step <= steps; ++step) {
        const QPointF at = QPointF(start) + (to - QPointF(start)) * step / steps;
        // A move with the button held, sent to the view at once.
        QMouseEvent move(QEvent::MouseMove, at, view().mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&view(), &move);
        test_support::drainEvents();
        QTest::qWait(10);
    }
    QTest::mouseRelease(&view(), Qt::LeftButton, Qt::NoModifier, to.toPoint());
    test_support::drainEvents();
}

bool RoadDriver::click(QQuickItem *item) const
{
    if (!waitStill(item))
        return false;
    clickNow(item);
    return true;
}

bool RoadDriver::clickNamed(const QString &name, const QString &text, int timeoutMs) const
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        if (click(waitFor(name, text, static_cast<int>(std::max<qint64>(1, timeoutMs - clock.elapsed())))))
            return true;
    }
    return false;
}

bool RoadDriver::type(QQuickItem *field, const QString &text) const
{
    // A form's field is often a wrapper around the text input: the keys go to the input inside it.
    const auto inputOf = [](QQuickItem *field) {
        return field ? firstShown(field, [](QQuickItem *item) {
            return item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
        }) : nullptr;
    };
    QQuickItem *input = inputOf(field);
    // A field of a long list may show its text plainly and make its input only when pressed, as the athlete
    // would first tap it.
    if (!input && field && click(field))
        input = inputOf(field);
    if (!input || !click(input))
        return false;
    // Only the view asks to be activated: under a window system the main window's activation, asked for as
    // well, could come back after the view's and leave the main window with the keys and the input without
    // the focus.
    view().requestActivate();
    test_support::drainEvents();
    input->forceActiveFocus();
    if (!input->hasActiveFocus())
        return false;
    QTest::keyClick(&view(), Qt::Key_A, Qt::ControlModifier);
    // One click per character, as a widget's key clicks are typed.
    for (const QChar character : text)
        QTest::keyClick(&view(), character.toLatin1());
    test_support::drainEvents();
    return input->property("text").toString() == text;
}

void RoadDriver::pressKey(Qt::Key key) const
{
    QTest::keyClick(&view(), key);
    test_support::drainEvents();
}

testing::AssertionResult RoadDriver::resize(int width, int height, int timeoutMs) const
{
    view().resize(width, height);
    const auto rootSize = [this] {
        const QQuickItem *root = appRoot();
        return root ? root->size() : QSizeF(view().size());
    };
    if (waitUntil([&] { return view().size() == QSize(width, height) && rootSize() == appArea(); }, timeoutMs))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the window resized to " << sizeText(QSize(width, height)) << " is "
                                       << sizeText(view().size()) << ", the App's place below the menu bar "
                                       << sizeText(appArea().toSize()) << " and its root " << sizeText(rootSize())
                                       << " after " << timeoutMs << " ms";
}

QSizeF RoadDriver::appArea() const
{
    return {qreal(view().width()), view().height() - WindowMenuBar::kHeight};
}

QString RoadDriver::rootName() const
{
    QQuickItem *root = appRoot();
    return root ? root->objectName() : QString();
}

void RoadDriver::screenshot(const QString &name, int settleMs) const
{
    const QString folder = qEnvironmentVariable("MOVARA_ROAD_SHOTS");
    if (folder.isEmpty())
        return;
    // Pages fade and slide in; the picture shows them once they stand.
    if (settleMs > 0)
        waitUntil([] { return false; }, settleMs);
    QDir().mkpath(folder);
    test_support::drainEvents();
    // The menu bar is drawn in the App's window, so the window's picture holds it.
    view().grabWindow().save(QDir(folder).filePath(name + ".png"));
}

QString RoadDriver::shownNames() const
{
    QStringList names;
    collectNames(view().contentItem(), names);
    return names.join(' ');
}

} // namespace movara::test_support
