#include "null-sink-capture.h"

#include "support/event-loop.h"

#include <QtEndian>

#include <cstdlib>

namespace movara::test_support {

bool NullSinkCapture::start()
{
    const QByteArray sink = qgetenv("MOVARA_NULL_SINK");
    if (sink.isEmpty())
        return false;
    QObject::connect(&m_capture, &QProcess::readyReadStandardOutput, [this] { m_pcm += m_capture.readAllStandardOutput(); });
    m_capture.start("parec", {"-d", QString::fromUtf8(sink) + ".monitor", "--raw", "--format=s16le",
                              "--rate=" + QString::number(kSampleRate), "--channels=1"});
    if (!m_capture.waitForStarted(5000))
        return false;
    // The recorder connects to the sound server after it started; what plays before is not captured.
    waitUntil([] { return false; }, 500);
    return true;
}

QByteArray NullSinkCapture::stop()
{
    // The sink plays in real time; what is still buffered reaches the monitor shortly after.
    waitUntil([] { return false; }, 1000);
    m_capture.terminate();
    m_capture.waitForFinished(3000);
    m_pcm += m_capture.readAllStandardOutput();
    return m_pcm;
}

int NullSinkCapture::voicedSamples(const QByteArray &pcm)
{
    int voiced = 0;
    for (qsizetype at = 0; at + 1 < pcm.size(); at += 2)
        if (std::abs(qFromLittleEndian<qint16>(pcm.constData() + at)) > 500)
            ++voiced;
    return voiced;
}

} // namespace movara::test_support
