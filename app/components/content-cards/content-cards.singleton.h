#pragma once

#include "components/content-cards/content-records.h"
#include "models/user.model.h"

#include <QFuture>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QQmlEngine;
class QJSEngine;

namespace movara {

/// How a row of overlapping avatars is laid out: the avatars drawn, the "+n" circle after them, the width.
class AvatarRowLayout {
    Q_GADGET
    QML_VALUE_TYPE(avatarRowLayout)
    Q_PROPERTY(int avatars MEMBER avatars CONSTANT)
    /// The users beyond the drawn avatars; 0 draws no more-users circle.
    Q_PROPERTY(int more MEMBER more CONSTANT)
    Q_PROPERTY(QString moreText MEMBER moreText CONSTANT)
    Q_PROPERTY(qreal width MEMBER width CONSTANT)
public:
    int avatars = 0;
    int more = 0;
    QString moreText;
    qreal width = 0;
};

/// What the content cards reach beyond themselves: the holders that load their records by id and the pages
/// they open. The composition root installs one; views read it as a singleton, and every page asked for is
/// announced as a signal whether or not an opener is set.
class ContentCards : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    struct Services {
        /// Null for a routine that cannot be found.
        std::function<QFuture<std::shared_ptr<const Routine>>(const std::string &id)> getRoutine;
        std::function<QFuture<std::optional<Program>>(const std::string &id)> getProgram;
        /// None for a user that does not exist or cannot be loaded.
        std::function<QFuture<std::optional<User>>(const std::string &uid)> getUser;
        std::function<void(const RoutineRecord &routine)> openRoutine;
        /// The routine editor on the routine, or on a copy of it.
        std::function<void(const QString &routineId, bool isDuplicating)> openRoutineEditor;
        std::function<void(const ProgramRecord &program)> openProgram;
        std::function<void(const PresetRecord &preset)> openPreset;
        std::function<void(const QString &uid)> openClient;
        /// The coach's client list in selection mode; none when the coach leaves it without confirming.
        std::function<QFuture<std::optional<QStringList>>(const QStringList &selected)> pickClients;
    };

    /// No default constructor: Qt 6.4 would build the singleton with it instead of using create().
    explicit ContentCards(QObject *parent);

    static ContentCards *create(QQmlEngine *, QJSEngine *);
    static void install(ContentCards *cards);
    /// The installed instance, or the process's default one, which loads nothing and opens nothing.
    static ContentCards &current();

    const Services &services() const { return m_services; }
    void setServices(Services services) { m_services = std::move(services); }

    QFuture<std::shared_ptr<const Routine>> getRoutine(const std::string &id) const;
    QFuture<std::optional<Program>> getProgram(const std::string &id) const;
    QFuture<std::optional<User>> getUser(const std::string &uid) const;

    Q_INVOKABLE void openRoutine(const movara::RoutineRecord &routine);
    Q_INVOKABLE void openRoutineEditor(const QString &routineId, bool isDuplicating);
    Q_INVOKABLE void openProgram(const movara::ProgramRecord &program);
    Q_INVOKABLE void openPreset(const movara::PresetRecord &preset);
    Q_INVOKABLE void openClient(const QString &uid);
    /// Runs the client picker; done(ids) only when the coach confirmed a selection.
    void pickClients(const QStringList &selected, std::function<void(const QStringList &)> done);

    /// Records from their stored JSON, for views that are handed JSON (and for galleries and tests); an
    /// invalid record when the JSON does not read.
    Q_INVOKABLE movara::RoutineRecord routineFromJson(const QVariantMap &json) const;
    Q_INVOKABLE movara::ProgramRecord programFromJson(const QVariantMap &json) const;
    Q_INVOKABLE movara::PresetRecord presetFromJson(const QVariantMap &json) const;
    Q_INVOKABLE movara::RoutineRecord routineSkeleton() const;
    Q_INVOKABLE movara::ProgramRecord programSkeleton() const;
    Q_INVOKABLE movara::PresetRecord presetSkeleton() const;

    /// The share of the width one page column of the routine slider takes: 0.9 below 576, 0.6 below 992,
    /// else 0.4.
    Q_INVOKABLE static qreal sliderViewportFraction(qreal width);
    /// The slider's page columns: indexes of the routines two by two in their order, the last maybe alone.
    Q_INVOKABLE static QVariantList sliderColumns(int count);
    /// The program card stands upright below the medium breakpoint (1200), else lies wide.
    Q_INVOKABLE static bool isVerticalProgramCard(qreal windowWidth);
    Q_INVOKABLE static movara::AvatarRowLayout avatarRow(int count, int maxVisible, qreal size, qreal spacing);

signals:
    void routineRequested(const movara::RoutineRecord &routine);
    void routineEditorRequested(const QString &routineId, bool isDuplicating);
    void programRequested(const movara::ProgramRecord &program);
    void presetRequested(const movara::PresetRecord &preset);
    void clientRequested(const QString &uid);

private:
    Services m_services;
};

} // namespace movara
