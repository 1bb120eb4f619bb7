#include "components/pages/dev/ml-rep-classifier-page/ml-rep-classifier.h"

#include "utils/logging.h"
#include "utils/when-done.h"

#include <QPointer>

#include <chrono>
#include <utility>

namespace movara {

MlRepClassifier::MlRepClassifier(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_core(m_services.core)
{
}

MlRepClassifier::~MlRepClassifier()
{
    if (!m_disposed)
        dispose();
}

QFuture<void> MlRepClassifier::init()
{
    m_detector = m_services.makeDetector(m_accurate);
    const std::optional<MlRepModelSpec> first = defaultSpec();
    if (!first) {
        emit changed();
        return QtFuture::makeReadyFuture();
    }
    QPointer<MlRepClassifier> guard(this);
    return m_core.setSpec(*first).then(this, [guard] {
        if (guard)
            emit guard->changed();
    });
}

QFuture<void> MlRepClassifier::setSpec(const MlRepModelSpec &spec)
{
    QPointer<MlRepClassifier> guard(this);
    return m_core.setSpec(spec).then(this, [guard] {
        if (guard)
            emit guard->changed();
    });
}

void MlRepClassifier::setPoseModel(bool accurate)
{
    if (accurate == m_accurate)
        return;
    m_accurate = accurate;
    std::unique_ptr<IPoseDetector> old = std::exchange(m_detector, m_services.makeDetector(accurate));
    if (old) {
        try {
            old->close();
        } catch (const std::exception &e) {
            log().warning(std::string("[MlRepClassifier] closing the previous detector failed: ") + e.what());
        }
    }
    m_core.resetState();
    emit changed();
}

void MlRepClassifier::processFrame(const CameraFrame &frame, std::optional<int> rotation)
{
    if (m_disposed || m_busy || !rotation || !m_detector)
        return;
    if (frame.planes.empty())
        return;
    m_busy = true;
    m_lastImageSize = QSize(frame.width, frame.height);
    m_lastRotation = rotation;
    const PoseInputImage image{frame.planes.front().bytes, *m_lastImageSize, *rotation,
                               frame.planes.front().bytesPerRow};
    // A detection that hangs counts as a frame without anybody after 2 s: whichever of the answer and the
    // time-out comes first decides the frame.
    auto decided = std::make_shared<bool>(false);
    QPointer<MlRepClassifier> guard(this);
    const auto decide = [guard, decided](const std::vector<DetectedPose> &poses) {
        if (!guard || *decided)
            return;
        *decided = true;
        guard->finishFrame(poses);
    };
    m_services.singleShot(std::chrono::seconds(2), [decide] { decide({}); });
    try {
        whenDone(this, m_detector->processImage(image), decide, [guard, decided](const std::exception &) {
            if (!guard || *decided)
                return;
            *decided = true;
            guard->m_busy = false;
        });
    } catch (const std::exception &) {
        *decided = true;
        m_busy = false;
    }
}

void MlRepClassifier::finishFrame(const std::vector<DetectedPose> &poses)
{
    try {
        if (!m_disposed) {
            m_lastPoses = poses;
            m_core.processPose(poses.empty() ? nullptr : &poses.front());
            if (m_core.enteredFlexedThisFrame() && m_services.speak)
                m_services.speak("flexed");
            emit changed();
        }
    } catch (const std::exception &e) {
        log().warning(std::string("[MlRepClassifier] frame lost: ") + e.what());
    }
    m_busy = false;
}

void MlRepClassifier::resetCounting()
{
    m_core.resetState();
    emit changed();
}

bool MlRepClassifier::hasCountingState() const
{
    return repCount() > 0 || state() != "neutral" || m_core.windowRows() > 0;
}

void MlRepClassifier::dispose()
{
    if (m_disposed)
        return;
    m_disposed = true;
    if (m_detector)
        m_detector->close();
    m_core.dispose();
}

std::string MlRepClassifier::label() const
{
    return m_core.spec() ? m_core.spec()->label : std::string("—");
}

std::string MlRepClassifier::state() const
{
    return m_core.counter() ? m_core.counter()->phase : std::string("neutral");
}

int64_t MlRepClassifier::repCount() const
{
    return m_core.counter() ? m_core.counter()->count : 0;
}

bool MlRepClassifier::trackingLost() const
{
    return m_core.counter() && m_core.counter()->trackingLost;
}

std::optional<MlRepModelSpec> MlRepClassifier::defaultSpec() const
{
    std::vector<MlRepModelSpec> entries = m_services.catalogEntries ? m_services.catalogEntries()
                                                                    : std::vector<MlRepModelSpec>{};
    if (entries.empty())
        return std::nullopt;
    return entries.front();
}

} // namespace movara
