#include "road-steps.h"

#include "host/services/pickers/quick-file-dialogs.h"

#include "backend/documents/document-store.h"
#include "host/services/backend/backend-host.h"
#include "support/event-loop.h"
#include "tools/seed/personal-program-row.h"

#include <QColor>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QUrl>
#include <QWindow>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <set>

namespace movara::test_support {

FreshInstall::FreshInstall()
{
    // A walk's install stays for a look in the real App afterwards when MOVARA_KEEP_INSTALL is set.
    if (qEnvironmentVariableIsSet("MOVARA_KEEP_INSTALL")) {
        m_home.setAutoRemove(false);
        std::fprintf(stderr, "The install stays in %s\n", qPrintable(m_home.path()));
    }
    qputenv("XDG_DATA_HOME", QByteArray(m_home.filePath("data").toUtf8()));
    qputenv("XDG_CONFIG_HOME", QByteArray(m_home.filePath("config").toUtf8()));
    qputenv("XDG_CACHE_HOME", QByteArray(m_home.filePath("cache").toUtf8()));
}

bool FreshInstall::writeSettings(const QByteArray &settings) const
{
    const QString folder = filePath("config/Movara");
    if (!QDir().mkpath(folder))
        return false;
    QFile file(folder + "/Movara.conf");
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(settings) == settings.size();
}

testing::AssertionResult runUntilMarkedThenKill(const FreshInstall &install, const char *markerVariable, const QString &test)
{
    const QString marker = install.filePath(QString::fromLatin1(markerVariable));
    QProcess firstRun;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(markerVariable), marker);
    firstRun.setProcessEnvironment(environment);
    firstRun.setProcessChannelMode(QProcess::ForwardedChannels);
    firstRun.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + test});
    if (!firstRun.waitForStarted())
        return testing::AssertionFailure() << "the first run did not start";
    // Long enough for a first half of two workouts on a loaded two-core machine. Meanwhile this process sleeps
    // on the first run instead of spinning its event loop, which would take a core from the run it waits for.
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(marker) && firstRun.state() != QProcess::NotRunning && waited.elapsed() < 240000) {
        firstRun.waitForFinished(20);
        QCoreApplication::processEvents();
    }
    const bool marked = QFile::exists(marker);
    // QProcess's own kill: a first run that already ended has no pid, and kill(0, ...) would end this test's
    // whole process group, the test runner with it.
    firstRun.kill();
    firstRun.waitForFinished();
    if (!marked)
        return testing::AssertionFailure() << "the first run did not come as far as " << test.toStdString() << " should";
    if (firstRun.exitStatus() != QProcess::CrashExit)
        return testing::AssertionFailure() << "the first run ended by itself instead of being killed";
    return testing::AssertionSuccess();
}

std::string roadPicture(const FreshInstall &install, const QString &name, const QColor &color)
{
    QImage picture(480, 360, QImage::Format_RGB32);
    picture.fill(color);
    QPainter painter(&picture);
    painter.setPen(Qt::white);
    painter.setFont(QFont("DejaVu Sans", 36, QFont::Bold));
    painter.drawText(picture.rect(), Qt::AlignCenter, name);
    painter.end();
    const QString path = install.filePath(name + ".png");
    picture.save(path);
    return QUrl::fromLocalFile(path).toString().toStdString();
}

bool joinRoadOrganisation()
{
    return updateSignedInUser({{"organizationId", "road-gym"}, {"isCoach", false}});
}

bool runForSignedInUser(std::function<void(host::BackendHost &backend, const std::string &uid)> work)
{
    auto &backend = host::BackendHost::instance();
    bool done = false;
    backend.run<bool>(
        [&backend, work = std::move(work)] {
            const std::string uid = backend.callerUid();
            if (uid.empty())
                return false;
            work(backend, uid);
            return true;
        },
        [&done](bool ran) { done = ran; },
        [](const backend::BackendError &error) { ADD_FAILURE() << "the server's work failed: " << error.what(); });
    return waitUntil([&done] { return done; });
}

bool updateSignedInUser(const backend::Json &fields)
{
    return runForSignedInUser([fields](host::BackendHost &backend, const std::string &uid) {
        backend.documents().commitAsServer({
            {backend::DocumentWrite::Kind::set, "Organizations/road-gym", {{"id", "road-gym"}, {"name", "Road Gym"}}, true},
            {backend::DocumentWrite::Kind::update, "Users/" + uid, fields, false},
        });
    });
}

bool storePersonalProgram(const backend::Json &questionnaire)
{
    return runForSignedInUser([questionnaire](host::BackendHost &backend, const std::string &uid) {
        const backend::Json day = {{"routineId", "road-day"}};
        backend.executeRelational("UpsertSchedule",
                                  {{"id", "ACADEMY_SCHEDULE_BUILDER_ID"},
                                   {"title", "Road Program"},
                                   {"creatorUid", uid},
                                   {"uid", uid},
                                   {"organizationId", "road-gym"},
                                   {"scheme", "sequential"},
                                   {"phases", backend::Json::array({{{"id", "road-phase"}, {"schedule", {day, day}}}})},
                                   {"questionnaire", questionnaire}});
    });
}

bool storeGeneratedPersonalProgram(const backend::Json &questionnaire, const ProgramChange &change)
{
    return runForSignedInUser([questionnaire, change](host::BackendHost &backend, const std::string &uid) {
        backend::Json schedule = seed::personalProgramRow(backend.generatePersonalProgram({{"questionnaire", questionnaire}}, uid),
                                                          questionnaire, uid, "road-gym", QDateTime::currentMSecsSinceEpoch());
        if (change)
            change(backend, uid, schedule);
        backend.executeRelational("UpsertSchedule", schedule);
    });
}

bool signUpToOrganisationStart(RoadDriver &app, const QString &email, std::string &failure)
{
    const auto failed = failedStep(app, failure);
    if (!app.waitFor("movaraLandingPage", {}, 60000))
        return failed("the landing page never showed");
    app.screenshot("01-landing");
    if (!app.clickNamed("signUpButton"))
        return failed("no sign-up button");
    if (!app.type(app.waitFor("emailField"), email) || !app.type(app.find("usernameField"), "roadrunner")
        || !app.type(app.find("passwordField"), kRoadPassword) || !app.type(app.find("confirmPasswordField"), kRoadPassword))
        return failed("the sign-up form did not take the typing");
    app.screenshot("02-sign-up");
    if (!app.clickNamed("signUpButton"))
        return failed("no register button");
    if (!app.waitFor("movaraStartPage", {}, 20000))
        return failed("the new account did not reach the organisation's start");
    return true;
}

bool signUpAndJoin(RoadDriver &app, const QString &email, std::string &failure)
{
    const auto failed = failedStep(app, failure);
    if (!signUpToOrganisationStart(app, email, failure))
        return false;
    if (!joinRoadOrganisation())
        return failed("joining the organisation failed");
    if (!app.waitFor("homePage", {}, 20000))
        return failed("the home tab never showed");
    return true;
}

bool signOut(RoadDriver &app, std::string &failure, bool fromProfileTab)
{
    const auto failed = failedStep(app, failure);
    if (fromProfileTab && !app.clickNamed("largeTab3"))
        return failed("no profile tab");
    const std::pair<const char *, const char *> clicks[] = {{"profileMenuButton", "no account menu"},
                                                            {"profileMenuItem_logout", "no log-out entry"},
                                                            {"dialogButton_Logout", "no confirmation"}};
    for (const auto &[name, missing] : clicks)
        if (!app.clickNamed(QString::fromLatin1(name)))
            return failed(missing);
    if (!app.waitFor("movaraLandingPage", {}, 20000))
        return failed("the landing page did not follow");
    return true;
}

bool signIn(RoadDriver &app, const QString &email, const QString &password, std::string &failure, const QString &home)
{
    const auto failed = failedStep(app, failure);
    // The landing page opens its login form in place.
    if (!app.clickNamed("loginButton"))
        return failed("no way to the login form");
    if (!app.type(app.waitFor("emailField"), email) || !app.type(app.find("passwordField"), password))
        return failed("the login form did not take the typing");
    if (!app.clickNamed("loginButton"))
        return failed("no login button");
    if (!app.waitFor(home, {}, 30000))
        return failed("the signed-in home never showed");
    return true;
}

namespace {

/// Every set object under `node` that carries reps, depth first, so in the workout's order.
void collectLoggedSets(const backend::Json &node, std::vector<std::pair<double, double>> &sets)
{
    if (node.is_object() && node.contains("sets") && node["sets"].is_array()) {
        for (const auto &set : node["sets"])
            if (set.is_object() && set.contains("reps") && set["reps"].is_number())
                sets.emplace_back(set["reps"].get<double>(), set.value("weight", 0.0));
    }
    if (node.is_structured())
        for (const auto &child : node)
            collectLoggedSets(child, sets);
}

} // namespace

std::vector<HistoryEntry> workoutHistory()
{
    auto &backend = host::BackendHost::instance();
    std::optional<std::vector<HistoryEntry>> history;
    backend.run<std::vector<HistoryEntry>>(
        [&backend] {
            const std::string uid = backend.callerUid();
            std::vector<HistoryEntry> found;
            backend::DocumentQuery query{.collection = "WorkoutThreads"};
            query.filters.push_back({"creatorUid", "==", uid});
            for (const auto &thread : backend.documents().query(uid, query)) {
                HistoryEntry entry{thread.id(), thread.data["workout"].value("name", ""), {}};
                if (const auto exercises = backend.documents().get(uid, thread.path + "/Exercises/Exercises"))
                    collectLoggedSets(exercises->data, entry.loggedSets);
                found.push_back(std::move(entry));
            }
            return found;
        },
        [&history](std::vector<HistoryEntry> done) { history = std::move(done); },
        [&history](const backend::BackendError &) { history = std::vector<HistoryEntry>{}; });
    waitUntil([&history] { return history.has_value(); });
    return history.value_or(std::vector<HistoryEntry>{});
}

testing::AssertionResult chooseInRow(RoadDriver &app, const char *row, const QString &entry, QString shown)
{
    if (shown.isEmpty())
        shown = entry;
    QQuickItem *rowItem = app.waitFor(row, {}, 5000);
    QQuickItem *box = rowItem ? rowItem->findChild<QQuickItem *>("choice") : nullptr;
    if (!app.click(box))
        return testing::AssertionFailure() << "no " << row;
    if (!app.click(app.waitForText(entry, 3000)))
        return testing::AssertionFailure() << row << " lists no \"" << entry.toStdString() << "\"";
    // A language chosen renames the entries: the row may be made anew, and is looked for again.
    const auto chosen = [&] {
        QQuickItem *now = app.find(row);
        QQuickItem *choice = now ? now->findChild<QQuickItem *>("choice") : nullptr;
        return choice && choice->property("currentText").toString() == shown;
    };
    if (app.waitUntil(chosen, 5000))
        return testing::AssertionSuccess();
    rowItem = app.find(row);
    box = rowItem ? rowItem->findChild<QQuickItem *>("choice") : nullptr;
    return testing::AssertionFailure()
           << row << " shows \"" << (box ? box->property("currentText").toString().toStdString() : "no box")
           << "\" at index " << (box ? box->property("currentIndex").toInt() : -1) << ", not \""
           << shown.toStdString() << "\"";
}

bool openSupersetsRoutine(RoadDriver &app, std::string &failure)
{
    const auto failed = failedStep(app, failure);
    if (!app.clickNamed("largeTab2"))
        return failed("no Search tab");
    if (!app.clickNamed("pagedRoutine_catalogue-routine-upper-body-supersets"))
        return failed("the catalogue's routine is not listed");
    if (!app.waitFor("startWorkout"))
        return failed("the routine page has no start");
    return true;
}

bool startSupersetsWorkout(RoadDriver &app, std::string &failure)
{
    const auto failed = failedStep(app, failure);
    if (!openSupersetsRoutine(app, failure))
        return false;
    if (!app.clickNamed("startWorkout"))
        return failed("the routine page has no start");
    if (!app.waitFor("workoutPage"))
        return failed("the workout page did not open");
    return true;
}

bool showExercise(RoadDriver &app, const QString &name)
{
    QQuickItem *overview = app.waitFor("overviewList");
    if (!overview)
        return false;
    for (QQuickItem *row : app.findAll("exerciseName", overview))
        if (row->property("text").toString() == name)
            return app.click(row);
    return false;
}

namespace {

/// The first item with this name in row `set` of the workout page named `page`; null, with the failure
/// said, when the page, the row or the item is not shown.
QQuickItem *inSetRow(RoadDriver &app, const QString &page, int set, const char *name, std::string &failure)
{
    const auto failed = failedStep(app, failure);
    QQuickItem *pageItem = app.waitFor(page);
    if (!pageItem) {
        failed("no page " + page.toStdString());
        return nullptr;
    }
    const QList<QQuickItem *> rows = app.findAll("setRowBody", pageItem);
    if (set >= rows.size()) {
        failed("the page shows " + std::to_string(rows.size()) + " sets");
        return nullptr;
    }
    const QList<QQuickItem *> found = app.findAll(QString::fromLatin1(name), rows.at(set));
    return found.isEmpty() ? nullptr : found.first();
}

} // namespace

bool enterSet(RoadDriver &app, const QString &page, int set, const QString &reps, const QString &weight,
              std::string &failure)
{
    const auto failed = failedStep(app, failure);
    if (!app.type(inSetRow(app, page, set, "repField", failure), reps))
        return failed("the reps field did not take " + reps.toStdString());
    // A bodyweight exercise has no weight to give: its rows show no weight field.
    if (!weight.isEmpty() && !app.type(inSetRow(app, page, set, "weightField", failure), weight))
        return failed("the weight field did not take " + weight.toStdString());
    return true;
}

QQuickItem *setTick(RoadDriver &app, const QString &page, int set)
{
    // The running set has a button that stops it; any other set a box that ticks it done.
    std::string failure;
    QQuickItem *stop = inSetRow(app, page, set, "setStop", failure);
    return stop ? stop : inSetRow(app, page, set, "setDone", failure);
}

bool tickSet(RoadDriver &app, const QString &page, int set, std::string &failure)
{
    return app.click(setTick(app, page, set)) || failedStep(app, failure)("no way to tick the set done");
}

bool logSet(RoadDriver &app, const QString &page, int set, const QString &reps, const QString &weight,
            std::string &failure)
{
    return enterSet(app, page, set, reps, weight, failure) && tickSet(app, page, set, failure);
}

bool openLocation(RoadDriver &app, const QString &location)
{
    QQuickItem *rootNavigator = app.find("rootNavigator");
    QObject *navigator = rootNavigator ? rootNavigator->property("router").value<QObject *>() : nullptr;
    bool opened = false;
    return navigator && navigator->parent()
           && QMetaObject::invokeMethod(navigator->parent(), "navigate", Q_RETURN_ARG(bool, opened),
                                        Q_ARG(QString, location))
           && opened;
}

QQuickItem *firstNamedLike(QQuickItem *item, const QString &prefix)
{
    if (!item || !item->isVisible())
        return nullptr;
    if (item->objectName().startsWith(prefix))
        return item;
    for (QQuickItem *child : item->childItems())
        if (QQuickItem *found = firstNamedLike(child, prefix))
            return found;
    return nullptr;
}

bool tickLibraryFilters(RoadDriver &app, const QString &muscle, const QString &equipment, std::string &failure)
{
    const auto failed = failedStep(app, failure);
    if (!app.clickNamed("filterButton") || !app.clickNamed("muscleSection") || !app.clickNamed("muscle_" + muscle))
        return failed("the muscle group could not be ticked");
    if (!app.clickNamed("equipmentSection") || !app.clickNamed("equipment_" + equipment))
        return failed("the equipment could not be ticked");
    return true;
}

void scrollIntoView(RoadDriver &app, QQuickItem *item)
{
    for (QQuickItem *parent = item->parentItem(); parent; parent = parent->parentItem()) {
        if (!parent->inherits("QQuickFlickable"))
            continue;
        // A list's content may start above 0 (its header, rows made above the first): its origin says where.
        const double top = item->mapToItem(parent->property("contentItem").value<QQuickItem *>(), QPointF()).y();
        const double origin = parent->property("originY").toDouble();
        const double maxY = parent->property("contentHeight").toDouble() - parent->height();
        // A list laid out at its full height inside a page's scroll view does not scroll: the page does.
        if (maxY <= 0)
            continue;
        const double contentY = origin + std::clamp(top - origin - 40, 0.0, std::max(0.0, maxY));
        // Already there, nothing moves and there is nothing to let settle.
        if (std::abs(parent->property("contentY").toDouble() - contentY) < 0.5)
            return;
        parent->setProperty("contentY", contentY);
        // The rows laid out at the new place settle; a list that keeps moving is given no longer than before.
        app.waitStill(item, 300);
        return;
    }
}

bool scrollIntoView(RoadDriver &app, const QString &name)
{
    QQuickItem *item = app.waitFor(name);
    if (!item)
        return false;
    scrollIntoView(app, item);
    return true;
}

bool scrollToClientFeed(RoadDriver &app, int timeoutMs)
{
    // The blocks above the feed fill in while it loads and push it down again: it is scrolled to at each look.
    return app.waitUntil(
        [&app] {
            if (QQuickItem *feed = app.find(QStringLiteral("clientActivitiesWidget")))
                scrollIntoView(app, feed);
            return app.find(QStringLiteral("clientActivityListItem")) != nullptr;
        },
        timeoutMs);
}

namespace {

bool outlined(QQuickItem *figure, int region)
{
    bool result = false;
    QMetaObject::invokeMethod(figure, "isRegionOutlined", Q_RETURN_ARG(bool, result), Q_ARG(int, region));
    return result;
}

} // namespace

bool tapTrainedMuscle(RoadDriver &app, const QString &figureName, const QString &shotName, std::string &failure)
{
    const auto failed = failedStep(app, failure);
    QQuickItem *figure = app.waitFor(figureName);
    if (!figure)
        return failed("the page shows no muscle map");
    scrollIntoView(app, figure);
    const int region = tapTintedRegion(app, figure);
    if (region == 0)
        return failed("no region of the back figure is tinted");
    if (!app.waitFor("muscleGroupName"))
        return failed("a tap on a tinted region opened no sheet");
    if (!app.waitUntil([&] { return outlined(figure, region); }))
        return failed("the tapped region is not outlined");
    app.screenshot(shotName);
    // A press above the sheet closes it, as a user's would.
    QQuickItem *root = app.appRoot();
    app.clickAt(root, QPointF(root->width() / 2, root->height() * 0.2));
    if (!app.waitUntil([&] { return !outlined(figure, region); }))
        return failed("the outline stayed after the sheet closed");
    return true;
}

int tapTintedRegion(RoadDriver &app, QQuickItem *figure)
{
    const QColor grey(0x67, 0x6D, 0x71);
    for (int region = 1; region <= 61; ++region) {
        QVariant centre;
        QColor fill;
        QMetaObject::invokeMethod(figure, "regionTapPoint", Q_RETURN_ARG(QVariant, centre), Q_ARG(int, region));
        QMetaObject::invokeMethod(figure, "regionFill", Q_RETURN_ARG(QColor, fill), Q_ARG(int, region));
        if (!centre.isValid() || fill == grey)
            continue;
        app.clickAt(figure, centre.toPointF());
        return region;
    }
    return 0;
}

void writeFirstHalfMarker(const char *markerVariable)
{
    writeMarkerWhole(qEnvironmentVariable(markerVariable), {});
}

bool writeMarkerWhole(const QString &path, const QByteArray &contents)
{
    const QString aside = path + QStringLiteral(".part");
    QFile file(aside);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        return false;
    file.close();
    return QFile::rename(aside, path);
}

FileDialogAnswer::FileDialogAnswer(const QString &path)
    : m_timer(std::make_unique<QTimer>())
    , m_answered(std::make_shared<bool>(false))
    , m_refusal(std::make_shared<QString>())
{
    m_timer->setInterval(100);
    // As a user does: opens the file's folder in the dialog, picks the file once the folder is listed, and
    // accepts; the dialog answers with what it has picked. A dialog that does not take the file is refused.
    QObject::connect(m_timer.get(), &QTimer::timeout, [answered = m_answered, refusal = m_refusal, path,
                                                       ticks = std::make_shared<int>(0)] {
        QObject *dialog = host::QuickFileDialogs::shownDialog();
        if (!dialog || !dialog->property("visible").toBool())
            return;
        if (!refusal->isEmpty() || *answered) {
            QMetaObject::invokeMethod(dialog, "reject");
            return;
        }
        // What the user sees and picks in: the dialog's drawn implementation.
        QObject *shown = nullptr;
        for (QWindow *window : QGuiApplication::topLevelWindows())
            for (QObject *object : window->findChildren<QObject *>())
                if (object->inherits("QQuickFileDialogImpl") && object->property("visible").toBool())
                    shown = object;
        if (!shown) {
            *refusal = QStringLiteral("the file dialog is not drawn");
            return;
        }
        const QFileInfo info(path);
        const QUrl folder = QUrl::fromLocalFile(info.absolutePath());
        const QUrl file = QUrl::fromLocalFile(info.absoluteFilePath());
        if (shown->property("currentFolder").toUrl() != folder) {
            shown->setProperty("currentFolder", folder);
            return;
        }
        // The folder's listing comes in the background.
        if (++*ticks < 3)
            return;
        if (shown->property("selectedFile").toUrl() != file) {
            shown->setProperty("selectedFile", file);
            if (shown->property("selectedFile").toUrl() != file)
                *refusal = QStringLiteral("the file dialog did not take ") + path;
            return;
        }
        *answered = true;
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    m_timer->start();
}

} // namespace movara::test_support
