// The developer pages on the root: the live repetition classifier over the App's camera and model files, the
// pose test page over the camera, the video picker and the host's frame extraction, and the multi-device
// capture page over the App's capture sessions and camera.
#include "root/services/app-services.h"
#include "auto_router/client-routes.h"
#include "auto_router/page-catalog.h"
#include "components/pages/dev/ml-rep-classifier-page/ml-rep-classifier-page.view-model.h"
#include "components/pages/follow-along-video-player-page/qt-video.controller.h"
#include "components/pages/ml-capture-page/ml-capture-page.view-model.h"
#include "components/pages/pose-estimation-test-page/pose-estimation-test-page.view-model.h"
#include "sdk/file-picker.client.h"
#include "root/services/workout-runtime.h"
#include "root/root-context.h"

#include <QStandardPaths>
#include <QSysInfo>
#include <QTimer>

namespace movara {

namespace {

MlRepClassifierPageViewModel *makeMlRepClassifierPage(RootContext &root)
{
    WorkoutRuntime &runtime = root.app().workout();
    MlRepClassifierPageViewModel::Services s{
        .classifier = MlRepClassifier::Services{
        .core = runtime.repCoreServices(),
        .makeDetector = [&runtime](bool accurate) { return runtime.createPoseDetector(accurate); },
        .catalogEntries = [&runtime] { return runtime.repCatalog().entries(); },
        // Spoken although no workout plays.
        .speak = [&runtime](const std::string &word) { (void)runtime.audio().speak(word, false); },
        .singleShot = [](std::chrono::milliseconds delay, std::function<void()> callback) {
            QTimer::singleShot(delay, std::move(callback));
        },
        },
        .cameras = &runtime.cameraService(),
        .refreshCatalog = [&runtime] { return runtime.repCatalog().refresh(); },
    };
    auto *page = new MlRepClassifierPageViewModel(std::move(s));
    QObject::connect(&runtime.repCatalog(), &MlRepCatalog::changed, page, &MlRepClassifierPageViewModel::catalogChanged);
    return page;
}

PoseEstimationTestPageViewModel *makePoseEstimationTestPage(RootContext &root)
{
    AppServices &app = root.app();
    PoseEstimationTestPageViewModel::Services s;
    s.cameras = &app.workout().cameraService();
    s.pickVideo = [&app] {
        return AppImagePicker(app.filePicker).pickVideo().then([](const std::optional<PickedFile> &picked) {
            return picked ? std::optional<std::string>(picked->path) : std::nullopt;
        });
    };
    s.makeVideo = followalong::QtVideoController::factory();
    s.makeTimer = followalong::QtPageTimer::factory();
    s.frames = &app.mediaProcessing;
    s.makeDetector = [] { return std::make_unique<PoseTrackDetector>(); };
    return new PoseEstimationTestPageViewModel(std::move(s));
}

MlCapturePageViewModel *makeMlCapturePage(RootContext &root)
{
    AppServices &app = root.app();
    MlCapturePageViewModel::Services s;
    s.sessions = &app.mlCapture();
    s.ownCameras = app.workout().createRecordingCameraService("ml-capture-replay");
    // Where the capture sessions holder looks for the recordings it may delete after their upload.
    s.camera.documentsDirectory = [] { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString(); };
    s.wakeLock = &app.wakeLock;
    s.deviceName = QSysInfo::prettyProductName().toStdString();
    return new MlCapturePageViewModel(std::move(s));
}

} // namespace

void installDeveloperPages(PageCatalog &catalog, RootContext &root)
{
    catalog.add({MlCaptureRoute::kName, [&root](const RouteData &) {
                        return PageSpec{QUrl(QStringLiteral("qrc:/qt/qml/Movara/MlCapturePage/MlCapturePage.qml")),
                                        {{QStringLiteral("model"), QVariant::fromValue<QObject *>(makeMlCapturePage(root))}}};
                    }});
    // No screen links to the pose test page: it opens by its path.
    catalog.add({PoseEstimationTestRoute::kName, [&root](const RouteData &) {
                        return PageSpec{QUrl(QStringLiteral("qrc:/qt/qml/Movara/PoseEstimationTestPage/PoseEstimationTestPage.qml")),
                                        {{QStringLiteral("model"), QVariant::fromValue<QObject *>(makePoseEstimationTestPage(root))}}};
                    }});
    catalog.add({MlRepClassifierRoute::kName, [&root](const RouteData &) {
                        return PageSpec{QUrl(QStringLiteral("qrc:/qt/qml/Movara/MlRepClassifierPage/MlRepClassifierPage.qml")),
                                        {{QStringLiteral("model"), QVariant::fromValue<QObject *>(makeMlRepClassifierPage(root))}}};
                    }});
}

} // namespace movara
