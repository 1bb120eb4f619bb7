#pragma once

#include "components/pages/ml-capture-page/ml-capture-page.view-model.h"

// moc reads the headers it can find and loses count of their nested namespaces; it needs none of them.
#ifndef Q_MOC_RUN
#include "support/ml-capture-page-fakes.h"
#include "support/virtual-single-shots.h"
#endif

#include <QObject>
#include <QTemporaryDir>

#include <memory>

namespace movara::test_support {

/// The capture page's model over fake capture sessions and a fake camera (or, with `noCamera`, a desktop
/// without a camera service), on virtual time; the test publishes the session and its clips.
class MlCapturePageFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool noCamera READ noCamera WRITE setNoCamera)
    Q_PROPERTY(movara::MlCapturePageViewModel *model READ model NOTIFY modelChanged)
    Q_PROPERTY(QString screenshotDir READ screenshotDir CONSTANT)
public:
    using QObject::QObject;

    bool noCamera() const { return m_cameras.failListing; }
    void setNoCamera(bool value) { m_cameras.failListing = value; }
    QString screenshotDir() const { return qEnvironmentVariable("MOVARA_SCREENSHOT_DIR"); }

    MlCapturePageViewModel *model()
    {
        if (!m_model) {
            MlCapturePageViewModel::Services services;
            services.sessions = &m_sessions;
            services.camera = {.cameras = &m_cameras,
                               .documentsDirectory = [this] { return m_documents.path().toStdString(); },
                               .nowMs = [this] { return now(); },
                               .rename = {}};
            services.deviceName = "Test desktop";
            services.nowMs = [this] { return now(); };
            services.singleShot = m_shots.singleShot();
            m_model = std::make_unique<MlCapturePageViewModel>(std::move(services));
            emit modelChanged();
        }
        return m_model.get();
    }

    /// This device's clip (main or not) with a second device's, and the session in that status.
    Q_INVOKABLE void joined(bool isMain, const QString &status, const QString &otherClipStatus = "joined")
    {
        MlCaptureClip own = m_sessions.clip(FakeCaptureSessions::kDeviceId, isMain, "joined");
        own.angle = isMain ? "side" : "front";
        MlCaptureClip other = m_sessions.clip("device-2", !isMain, otherClipStatus.toStdString());
        other.angle = "angled";
        other.uploadProgress = 0.42;
        own.status = m_ownClipStatus.toStdString();
        m_sessions.clips.add(isMain ? std::vector<MlCaptureClip>{own, other} : std::vector<MlCaptureClip>{other, own});
        m_sessions.publishSession(status.toStdString(), "Pull-up take");
    }
    Q_INVOKABLE void setOwnClipStatus(const QString &status) { m_ownClipStatus = status; }
    /// An idle, a recording and a stopping session in the lobby.
    Q_INVOKABLE void listSessions() { m_sessions.live.add(FakeCaptureSessions::lobbySessions("pull-up-weighted", "Morning pull-ups")); }
    Q_INVOKABLE int calls(const QString &name) const { return m_sessions.count(name.toStdString()); }
    Q_INVOKABLE void advance(int ms) { m_shots.advance(std::chrono::milliseconds(ms)); }

signals:
    void modelChanged();

private:
    int64_t now() const { return 1'700'000'000'000 + m_shots.nowMs(); }

    FakeCaptureSessions m_sessions;
    FakeCaptureCameras m_cameras;
    QTemporaryDir m_documents;
    VirtualSingleShots m_shots;
    QString m_ownClipStatus = "joined";
    std::unique_ptr<MlCapturePageViewModel> m_model;
};

} // namespace movara::test_support
