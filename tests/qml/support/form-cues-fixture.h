#pragma once

#include "support/done-recorder.h"

#include "components/shared/exercises/form-cues-play-button.state.h"

#include <QObject>

#include <optional>
#include <string>

namespace movara::test_support {

/// The app's remote audio stream while the fixture lives: playing publishes the address, `finish` ends the
/// file by itself, and what the buttons asked for is listed in `done`.
class FormCuesFixture : public DoneRecorder, public IFormCuesAudio {
    Q_OBJECT
public:
    explicit FormCuesFixture(QObject *parent = nullptr) : DoneRecorder(parent), m_scope(*this) { m_current.add(std::nullopt); }

    LatestValue<std::optional<std::string>> &currentRemoteUrl() override { return m_current; }
    QFuture<void> playRemoveFile(const std::string &url) override
    {
        record("play " + QString::fromStdString(url));
        m_current.add(url);
        return QtFuture::makeReadyFuture();
    }
    void stopServerAudio() override
    {
        record("stop");
        m_current.add(std::nullopt);
    }

    Q_INVOKABLE void finish() { m_current.add(std::nullopt); }

private:
    LatestValue<std::optional<std::string>> m_current;
    IFormCuesAudio::Instance::Scope m_scope;
};

} // namespace movara::test_support
