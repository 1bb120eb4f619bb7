#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>

namespace movara::test_support {

/// Records what the null sink of with-null-sink.sh plays, as 16 kHz mono samples.
class NullSinkCapture {
public:
    static constexpr int kSampleRate = 16000;

    /// False when the test does not run under with-null-sink.sh or the recorder cannot start.
    bool start();
    /// Stops recording after what is still buffered reached the monitor; gives every sample recorded.
    QByteArray stop();

    /// The samples louder than near silence.
    static int voicedSamples(const QByteArray &pcm);

private:
    QProcess m_capture;
    QByteArray m_pcm;
};

} // namespace movara::test_support
