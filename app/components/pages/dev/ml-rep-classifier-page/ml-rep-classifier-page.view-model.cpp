#include "components/pages/dev/ml-rep-classifier-page/ml-rep-classifier-page.view-model.h"

#include "components/pages/dev/ml-rep-classifier-page/ml-rep-classifier-readouts.h"
#include "components/shared/pose-estimation/pose-coordinates.h"
#include "i18n/translations.generated.h"
#include "utils/logging.h"
#include "utils/pose-features.h"

#include <QPointer>
#include <QVariantMap>

#include <utility>

namespace movara {

namespace {

QString text(const std::string &value) { return QString::fromStdString(value); }

QVariantList readouts(const std::vector<ClassifierReadout> &row)
{
    QVariantList list;
    for (const ClassifierReadout &readout : row)
        list.append(QVariantMap{{"key", text(readout.key)}, {"value", text(readout.value)}, {"color", readout.color}});
    return list;
}

} // namespace

MlRepClassifierPageViewModel::MlRepClassifierPageViewModel(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_classifier(m_services.classifier), m_camera(*m_services.cameras)
{
    connect(&m_classifier, &MlRepClassifier::changed, this, &MlRepClassifierPageViewModel::update);
    connect(&m_camera, &MlRepClassifierCameraController::changed, this, &MlRepClassifierPageViewModel::update);
    update();
    QPointer<MlRepClassifierPageViewModel> guard(this);
    m_started = m_classifier.init()
                    .then([guard] {
                        if (!guard)
                            return QtFuture::makeReadyFuture();
                        return guard->m_camera.initialize([guard](const CameraFrame &frame) {
                            if (guard)
                                guard->m_classifier.processFrame(frame, guard->m_camera.rotation());
                        });
                    })
                    .unwrap()
                    // Without a camera service the page says so, rather than that the camera is being opened.
                    .onFailed([guard](const std::exception &e) {
                        log().warning(std::string("The classifier page's start: ") + e.what());
                        if (!guard)
                            return;
                        guard->m_cameraProblem =
                            Texts::instance().devTools()->mlRepClassifier()->cameraNotAvailable(QString::fromUtf8(e.what()));
                        emit guard->changed();
                    });
}

MlRepClassifierPageViewModel::~MlRepClassifierPageViewModel()
{
    disconnect(&m_classifier, nullptr, this, nullptr);
    disconnect(&m_camera, nullptr, this, nullptr);
    (void)m_camera.dispose();
    m_classifier.dispose();
}

void MlRepClassifierPageViewModel::update()
{
    m_panel = classifierPanel(m_classifier);
    emit changed();
}

QString MlRepClassifierPageViewModel::title() const
{
    return Texts::instance().devTools()->mlRepClassifier()->title(text(m_classifier.label()));
}

QString MlRepClassifierPageViewModel::cameraText() const
{
    if (!m_cameraProblem.isEmpty())
        return m_cameraProblem;
    return Texts::instance().devTools()->mlRepClassifier()->initializingCamera();
}

bool MlRepClassifierPageViewModel::cameraReady() const
{
    return m_camera.controller() && m_camera.controller()->isInitialized();
}

double MlRepClassifierPageViewModel::aspectRatio() const
{
    const ICameraController *camera = m_camera.controller();
    return camera ? cameraBoxAspectRatio(camera->previewSize(), camera->description().sensorOrientation) : 0.75;
}

bool MlRepClassifierPageViewModel::showsOverlay() const
{
    return cameraReady() && m_classifier.lastImageSize() && m_classifier.lastRotation();
}

PoseList MlRepClassifierPageViewModel::poses() const
{
    return PoseList(std::make_shared<const std::vector<Pose>>(m_classifier.lastPoses()));
}

QSize MlRepClassifierPageViewModel::imageSize() const
{
    return m_classifier.lastImageSize().value_or(QSize());
}

int MlRepClassifierPageViewModel::imageRotation() const
{
    return m_classifier.lastRotation().value_or(0);
}

SkeletonPainterItem::LensDirection MlRepClassifierPageViewModel::lensDirection() const
{
    return SkeletonPainterItem::lensOf(m_camera.direction());
}

QStringList MlRepClassifierPageViewModel::chain() const
{
    QStringList names;
    for (PoseLandmarkType type : chainForSpec(m_classifier.spec(), m_classifier.core().visibleSide())) {
        const std::string_view name = poseLandmarkName(type);
        names.append(QString::fromUtf8(name.data(), qsizetype(name.size())));
    }
    return names;
}

double MlRepClassifierPageViewModel::minVisibility() const
{
    return m_classifier.spec() ? m_classifier.spec()->minVisibility : 0.5;
}

QString MlRepClassifierPageViewModel::message() const
{
    return m_panel.message ? text(*m_panel.message) : QString();
}

QVariantList MlRepClassifierPageViewModel::bars() const
{
    QVariantList list;
    for (const ClassifierProbabilityBar &bar : m_panel.bars)
        list.append(QVariantMap{{"label", text(bar.label)}, {"value", bar.value}, {"valueText", text(bar.valueText)},
                                {"color", bar.color}});
    return list;
}

QVariantList MlRepClassifierPageViewModel::rateRow() const { return readouts(m_panel.rateRow); }
QVariantList MlRepClassifierPageViewModel::featureRow() const { return readouts(m_panel.featureRow); }
QVariantList MlRepClassifierPageViewModel::sourceRow() const { return readouts(m_panel.sourceRow); }

QVariantList MlRepClassifierPageViewModel::exerciseMenu() const
{
    QVariantList list;
    if (!m_services.classifier.catalogEntries)
        return list;
    for (const ExerciseMenuEntry &entry : movara::exerciseMenu(m_services.classifier.catalogEntries(), m_classifier.spec()))
        list.append(QVariantMap{{"text", text(entry.text)}, {"checked", entry.checked}});
    return list;
}

void MlRepClassifierPageViewModel::chooseExercise(int index)
{
    if (!m_services.classifier.catalogEntries)
        return;
    const std::vector<MlRepModelSpec> entries = m_services.classifier.catalogEntries();
    if (index < 0 || index >= int(entries.size()))
        return;
    (void)m_classifier.setSpec(entries[size_t(index)]);
}

void MlRepClassifierPageViewModel::choosePoseModel(bool accurate)
{
    m_classifier.setPoseModel(accurate);
}

void MlRepClassifierPageViewModel::flipCamera()
{
    (void)m_camera.switchCamera().onFailed([](const std::exception &) {});
}

void MlRepClassifierPageViewModel::reset()
{
    m_classifier.resetCounting();
}

void MlRepClassifierPageViewModel::refreshCatalog()
{
    if (m_services.refreshCatalog)
        (void)m_services.refreshCatalog();
}

} // namespace movara
