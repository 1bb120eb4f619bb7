#include "components/shared/exercises/form-cues-play-button.state.h"

#include "players/audio-callbacks.h"

namespace movara {

namespace {

/// The workout audio cues' remote audio, looked up at each use: the cues are replaced with the workout
/// runtime, and a button must not hold on to an old one.
class FormCuesAudioCallbacks : public IFormCuesAudio {
public:
    LatestValue<std::optional<std::string>> &currentRemoteUrl() override
    {
        return AudioCallbacks::instance().playingServerAudioSubject();
    }
    QFuture<void> playRemoveFile(const std::string &url) override { return AudioCallbacks::instance().playRemoveFile(url); }
    void stopServerAudio() override { AudioCallbacks::instance().stopServerAudio(); }
};

} // namespace

IFormCuesAudio *IFormCuesAudio::current()
{
    if (IFormCuesAudio *installed = Instance::find())
        return installed;
    static FormCuesAudioCallbacks callbacks;
    return AudioCallbacks::Instance::find() ? &callbacks : nullptr;
}

FormCuesPlayButtonState::FormCuesPlayButtonState(QObject *parent) : QObject(parent), m_audio(IFormCuesAudio::current())
{
    if (m_audio)
        m_audio->currentRemoteUrl().listen(this, [this](const std::optional<std::string> &current) { follow(current); });
}

FormCuesPlayButtonState::FormCuesPlayButtonState(IFormCuesAudio &audio, QObject *parent) : QObject(parent), m_audio(&audio)
{
    m_audio->currentRemoteUrl().listen(this, [this](const std::optional<std::string> &current) { follow(current); });
}

void FormCuesPlayButtonState::setUrl(const QString &url)
{
    if (url == m_url)
        return;
    m_url = url;
    emit urlChanged();
    follow(m_audio ? m_audio->currentRemoteUrl().value().value_or(std::nullopt) : std::nullopt);
}

void FormCuesPlayButtonState::follow(const std::optional<std::string> &current)
{
    const bool playing = !m_url.isEmpty() && current && *current == m_url.toStdString();
    if (playing == m_playing)
        return;
    m_playing = playing;
    emit playingChanged();
}

void FormCuesPlayButtonState::press()
{
    if (!m_audio || m_url.isEmpty())
        return;
    // The flag is left to the stream: it carries the address while the file plays and none afterwards.
    if (m_playing)
        m_audio->stopServerAudio();
    else
        m_audio->playRemoveFile(m_url.toStdString());
}

} // namespace movara
