#pragma once

#include "blocs/ml-capture.sessions.h"
#include "components/pages/ml-capture-page/ml-capture-camera.controller.h"
#include "components/pages/ml-capture-page/ml-capture-force-complete.watch.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class IWakeLock;

/// The developer screen that records one take of an exercise on several devices at once: the lobby with the
/// live sessions, the create, join and edit sheets, the session screen of the joined session, and this
/// device's own recording, which follows every status the main device sets. Everything shown is ready to bind.
class MlCapturePageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The App builds the capture page's model.")
    Q_PROPERTY(bool hasSession READ hasSession NOTIFY changed)
    /// "ML Capture (dev)" in the lobby; the session's name, or "ML Capture", on the session screen.
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(bool cameraReady READ cameraReady NOTIFY changed)
    /// "Camera init failed: " and the error; empty without one.
    Q_PROPERTY(QString cameraError READ cameraError NOTIFY changed)
    Q_PROPERTY(QString createButtonText READ createButtonText NOTIFY changed)
    /// {title, subtitle, joinable, statusText} per live session, newest first.
    Q_PROPERTY(QVariantList liveSessions READ liveSessions NOTIFY liveSessionsChanged)
    Q_PROPERTY(QString noSessionsText READ noSessionsText CONSTANT)

    /// The session strip: "name · status", the exercise line, the clip chips {text, color}.
    Q_PROPERTY(QString stripTitle READ stripTitle NOTIFY changed)
    Q_PROPERTY(QString stripSubtitle READ stripSubtitle NOTIFY changed)
    Q_PROPERTY(bool editEnabled READ editEnabled NOTIFY changed)
    Q_PROPERTY(QVariantList chips READ chips NOTIFY chipsChanged)
    /// A camera is open: until then the preview says "Initializing camera…".
    Q_PROPERTY(bool previewReady READ previewReady NOTIFY changed)
    /// Height over width of the preview box, 0.75 without a preview size.
    Q_PROPERTY(double previewAspect READ previewAspect NOTIFY changed)
    Q_PROPERTY(bool switchCameraEnabled READ switchCameraEnabled NOTIFY changed)
    /// This device's clip is the session's main one: the bar shows the controls, else the status label.
    Q_PROPERTY(bool isMain READ isMain NOTIFY changed)
    /// {action, text, color, outlined, enabled}, left to right.
    Q_PROPERTY(QVariantList controls READ controls NOTIFY controlsChanged)
    Q_PROPERTY(QString statusLabel READ statusLabel NOTIFY changed)

    Q_PROPERTY(Sheet sheet READ sheet NOTIFY sheetChanged)
    Q_PROPERTY(QStringList angleOptions READ angleOptions CONSTANT)
    /// What the join and edit sheets start with (their fields are read when the sheet opens).
    Q_PROPERTY(QVariantMap sheetForm READ sheetForm NOTIFY sheetChanged)
    Q_PROPERTY(bool retakeAsked READ retakeAsked NOTIFY changed)
public:
    enum class Sheet { None, Create, Join, Edit };
    Q_ENUM(Sheet)

    struct Services {
        IMlCaptureSessions *sessions = nullptr;
        MlCaptureCameraController::Services camera;
        /// A camera service the page keeps while it lives, used in place of camera.cameras when given.
        std::unique_ptr<ICameraService> ownCameras;
        IWakeLock *wakeLock = nullptr;
        /// The name stored with this device's clips.
        std::string deviceName;
        std::function<int64_t()> nowMs;
        mlcapture::ForceCompleteWatch::SingleShot singleShot;
    };

    /// Keeps the screen awake and starts the device id, the live sessions and the camera, then follows the
    /// joined session.
    explicit MlCapturePageViewModel(Services services, QObject *parent = nullptr);
    /// Lets the screen sleep, releases the camera and stops watching the live sessions; the joined session stays.
    ~MlCapturePageViewModel() override;

    bool hasSession() const { return m_session.has_value(); }
    QString title() const;
    bool cameraReady() const { return m_cameraReady; }
    QString cameraError() const { return m_cameraError; }
    QString createButtonText() const;
    QVariantList liveSessions() const { return m_liveList; }
    QString noSessionsText() const;
    QString stripTitle() const;
    QString stripSubtitle() const;
    bool editEnabled() const;
    QVariantList chips() const { return m_chipList; }
    bool previewReady() const;
    double previewAspect() const;
    bool switchCameraEnabled() const;
    bool isMain() const;
    QVariantList controls() const { return m_controlList; }
    QString statusLabel() const;
    Sheet sheet() const { return m_sheet; }
    QStringList angleOptions() const;
    QVariantMap sheetForm() const { return m_sheetForm; }
    bool retakeAsked() const { return m_retakeAsked; }

    MlCaptureCameraController &camera() { return m_camera; }
    /// The start-up, settled when the session is followed.
    QFuture<void> started() const { return m_started; }

    Q_INVOKABLE void openCreateSheet();
    /// A blank exercise id keeps the sheet open and says nothing.
    Q_INVOKABLE void submitCreate(const QString &exerciseId, const QString &name, const QString &deviceLabel,
                                  int angleIndex, bool negative);
    /// The live session at the list's index; nothing while the camera is not ready.
    Q_INVOKABLE void openJoinSheet(int index);
    Q_INVOKABLE void submitJoin(const QString &deviceLabel, int angleIndex);
    Q_INVOKABLE void openEditSheet();
    Q_INVOKABLE void submitEdit(const QString &exerciseId, const QString &name, const QString &deviceLabel,
                                int angleIndex, bool negative);
    Q_INVOKABLE void closeSheet();
    /// A control of the bar or the screen: "start", "stop", "forceComplete", "retake" (asks first),
    /// "newTake", "leave", "switchCamera", "edit".
    Q_INVOKABLE void act(const QString &action);
    /// The retake dialog's answer; only yes goes on, and a dismissed dialog answers no.
    Q_INVOKABLE void answerRetake(bool discard);

signals:
    void changed();
    // The lists change only when their content does, so that their views keep their buttons meanwhile.
    void liveSessionsChanged();
    void chipsChanged();
    void controlsChanged();
    void sheetChanged();
    /// A snack bar's text.
    void snack(const QString &text);

private:
    void refreshLists();
    QVariantList makeLiveSessions() const;
    QVariantList makeChips() const;
    QVariantList makeControls() const;
    void bootstrap();
    void initCamera();
    void onSession(const std::optional<MlCaptureSession> &session);
    void handleSessionStatusChange(const MlCaptureSession &session);
    void clearTakeFlags();
    void onSecondaryStart();
    void onSecondaryStop();
    void onAbort();
    void runAction(QFuture<void> action, const QString &failurePrefix);
    void setSheet(Sheet sheet, QVariantMap form = {});
    std::optional<MlCaptureSessionStatus> status() const;
    MlCaptureDevice deviceOf(const QString &label, const char *blankLabel, int angleIndex) const;

    Services m_services;
    MlCaptureCameraController m_camera;
    mlcapture::ForceCompleteWatch m_forceComplete;
    std::optional<std::string> m_deviceId;
    std::optional<MlCaptureSession> m_session;
    std::vector<MlCaptureClip> m_clips;
    std::vector<MlCaptureSession> m_live;
    bool m_cameraReady = false;
    QString m_cameraError;
    // The per-take flags: set before a handler's first wait, so that each handler runs once per take.
    bool m_startHandled = false;
    bool m_stopHandled = false;
    bool m_uploadStarted = false;
    bool m_abortHandled = false;
    Sheet m_sheet = Sheet::None;
    QVariantMap m_sheetForm;
    std::optional<MlCaptureSession> m_joinTarget;
    bool m_retakeAsked = false;
    QFuture<void> m_started;
    QVariantList m_liveList;
    QVariantList m_chipList;
    QVariantList m_controlList;
};

} // namespace movara
