#pragma once

#include <QByteArray>
#include <QFuture>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class SingleFileInputViewModel;

/// One tile of the workout actions grid.
class WorkoutActionLook {
    Q_GADGET
    QML_VALUE_TYPE(workoutActionLook)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    /// A Material icon name.
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
public:
    QString id;
    QString label;
    QString icon;

    bool operator==(const WorkoutActionLook &) const = default;
};

/// The actions offered when the caller names none: a cardio session while the cardio flag is on, the
/// generator outside the coaching platform, then the library, an empty workout and the routine list.
std::vector<std::string> defaultWorkoutActionOptions(bool cardioActionEnabled, bool isCoachingPlatform);
/// The tiles of the named actions in their order; unknown names, and "cardio" while its flag is off, are
/// left out.
std::vector<WorkoutActionLook> workoutActionsFor(const std::vector<std::string> &options, bool cardioActionEnabled);
/// The tiles in rows of two; an odd last tile sits alone in its row.
std::vector<std::vector<WorkoutActionLook>> workoutActionRows(const std::vector<WorkoutActionLook> &actions);

/// What a confirmed transcribe dialog sends to the workout assistant.
struct TranscribeRequest {
    std::string description;
    /// Standard Base64 of the picked image's bytes; empty without one.
    std::vector<std::string> images;

    bool operator==(const TranscribeRequest &) const = default;
};
/// None when the dialog holds neither text nor image. Without text the image goes with a fixed request.
std::optional<TranscribeRequest> transcribeRequest(const QString &text, const std::optional<QByteArray> &image);

/// The "start a workout" section: a heading over the action tiles, each of which starts a workout its own
/// way, for the signed-in user or, given `uid`, for a coach's client.
class WorkoutActionsGridViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// A list of action names; undefined for the default actions.
    Q_PROPERTY(QVariant options READ options WRITE setOptions NOTIFY changed)
    /// Empty for the signed-in user.
    Q_PROPERTY(QString uid READ uid WRITE setUid NOTIFY changed)
    Q_PROPERTY(QString heading READ heading NOTIFY changed)
    /// Lists of one or two WorkoutActionLook values.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
public:
    /// What the tiles do; the composition root installs them. A handler left empty does nothing.
    struct Services {
        bool cardioActionEnabled = false;
        bool isCoachingPlatform = false;
        std::function<void()> startCardioSession;
        std::function<void()> openWorkoutGenerator;
        std::function<void()> browseWorkouts;
        /// Opens the library picker and starts the picked routine for the athlete.
        std::function<void(const std::optional<std::string> &uid)> startFromLibrary;
        std::function<void(const std::optional<std::string> &uid)> startEmptyWorkout;
        /// True when a workout is running; then the user is asked before it is given up.
        std::function<bool()> hasRunningWorkout;
        /// The unfinished-workout question: true for "Start Anyways".
        std::function<QFuture<bool>()> confirmReplaceRunningWorkout;
        /// Stops the running workout as cancelled, dropping its recordings.
        std::function<QFuture<void>()> cancelRunningWorkout;
        /// Starts an empty workout for the athlete, sends the request to its assistant and opens the
        /// workout page; fails with the assistant's error.
        std::function<QFuture<void>(const TranscribeRequest &request, const std::optional<std::string> &uid)>
            createWorkoutFromDescription;
        std::function<void(const std::string &error)> showError;
    };

    explicit WorkoutActionsGridViewModel(QObject *parent = nullptr);
    WorkoutActionsGridViewModel(Services services, QObject *parent = nullptr);
    static void installServices(Services services);

    QVariant options() const { return m_options; }
    void setOptions(const QVariant &options);
    QString uid() const { return m_uid; }
    void setUid(const QString &uid);
    QString heading() const;
    QVariantList rows() const;
    std::vector<WorkoutActionLook> actions() const;

    /// Runs the tile's action; "transcribe" asks the page for its dialog through `transcribeRequested`.
    Q_INVOKABLE void trigger(const QString &actionId);
    /// The transcribe dialog's answer: its text and its image input.
    Q_INVOKABLE void transcribe(const QString &text, movara::SingleFileInputViewModel *image);
    /// The same with the image's bytes.
    QFuture<void> transcribe(const QString &text, const std::optional<QByteArray> &image);

signals:
    void changed();
    void transcribeRequested();

private:
    std::optional<std::string> athlete() const;

    Services m_services;
    QVariant m_options;
    QString m_uid;
};

} // namespace movara
