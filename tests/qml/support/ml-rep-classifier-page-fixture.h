#pragma once

#include "components/pages/dev/ml-rep-classifier-page/ml-rep-classifier-page.view-model.h"
#include "players/armnn-classifier-runner.h"
#include "players/replay-camera.service.h"

// moc reads the headers it can find and loses count of their nested namespaces; it needs none of them.
#ifndef Q_MOC_RUN
#include "support/ml-rep-fixtures.h"
#include "support/shipped-squat.h"
#endif

#include <QCoreApplication>
#include <QObject>
#include <QTimer>

#include <memory>

namespace movara::test_support {

/// The classifier page's model over the replay camera and the shipped squat model and recording, the frames
/// shown one by one on the test's word and the rate measured on a clock that moves one frame each; or, with
/// `noCamera`, over a desktop that lists no camera.
class MlRepClassifierPageFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool noCamera READ noCamera WRITE setNoCamera)
    Q_PROPERTY(movara::MlRepClassifierPageViewModel *model READ model NOTIFY modelChanged)
    Q_PROPERTY(int frameCount READ frameCount CONSTANT)
    Q_PROPERTY(QString screenshotDir READ screenshotDir CONSTANT)
public:
    explicit MlRepClassifierPageFixture(QObject *parent = nullptr)
        : QObject(parent), m_squat(ShippedSquat::load(MOVARA_SOURCE_DIR))
    {
        m_replay->recording = m_squat.recording;
        m_bytes.bytes = m_squat.modelBytes;
    }

    bool noCamera() const { return m_noCamera; }
    void setNoCamera(bool value) { m_noCamera = value; }
    int frameCount() const { return int(m_squat.recording->frames.size()); }
    QString screenshotDir() const { return qEnvironmentVariable("MOVARA_SCREENSHOT_DIR"); }

    MlRepClassifierPageViewModel *model()
    {
        if (!m_model) {
            if (m_noCamera)
                m_cameras = std::make_unique<NoCameraService>();
            else
                m_cameras = std::make_unique<ReplayCameraService>(m_replay, false);
            const auto specs = m_squat.specs;
            const auto replay = m_replay;
            MlRepClassifierPageViewModel::Services services{
                .classifier = MlRepClassifier::Services{
                .core = MlRepCore::Services{.bytes = m_bytes, .createRunner = createArmnnClassifierRunner,
                                            .nowMicros = [this] { return m_nowMicros; }},
                .makeDetector = [replay](bool) { return std::make_unique<ReplayPoseDetector>(replay); },
                .catalogEntries = [specs] { return specs; },
                .speak = [](const std::string &) {},
                .singleShot = [](std::chrono::milliseconds delay, std::function<void()> callback) {
                    QTimer::singleShot(delay, std::move(callback));
                },
                },
                .cameras = m_cameras.get(),
                .refreshCatalog = {},
            };
            m_model = std::make_unique<MlRepClassifierPageViewModel>(std::move(services));
            emit modelChanged();
        }
        return m_model.get();
    }

    /// Shows the next frames of the recording; false when the camera is not streaming.
    Q_INVOKABLE bool showFrames(int count)
    {
        auto *replay = dynamic_cast<ReplayCameraService *>(m_cameras.get());
        for (int i = 0; i < count; ++i) {
            if (!replay || !replay->controller() || !replay->controller()->showNextFrame())
                return false;
            QCoreApplication::processEvents();
            m_nowMicros += int64_t(1e6 / m_squat.recording->fps);
        }
        return true;
    }

signals:
    void modelChanged();

private:
    ShippedSquat m_squat;
    std::shared_ptr<ReplayPosition> m_replay = std::make_shared<ReplayPosition>();
    FixedModelBytes m_bytes;
    int64_t m_nowMicros = 0;
    bool m_noCamera = false;
    std::unique_ptr<ICameraService> m_cameras;
    std::unique_ptr<MlRepClassifierPageViewModel> m_model;
};

} // namespace movara::test_support
