#pragma once

#include "utils/latest-value.h"
#include "utils/static-instance.h"

#include <QFuture>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>

namespace movara {

/// The app's one stream of remote audio as the form-cue buttons use it: what plays now, and play and stop.
class IFormCuesAudio {
public:
    using Instance = StaticInstance<IFormCuesAudio>;
    virtual ~IFormCuesAudio() = default;

    /// The address playing now, none while nothing plays; published again whenever that changes.
    virtual LatestValue<std::optional<std::string>> &currentRemoteUrl() = 0;
    /// Settles when the file has finished, was stopped or failed.
    virtual QFuture<void> playRemoveFile(const std::string &url) = 0;
    virtual void stopServerAudio() = 0;

    /// The installed stream, else the workout audio cues' remote audio; null when neither exists.
    static IFormCuesAudio *current();
};

/// A speaker button that plays or stops one remote audio file and shows whether it is the file playing.
/// It follows the shared stream only, never its own presses, so every button of the same address switches
/// together and a file that ends or fails turns it back. Going away stops nothing: the file plays on.
class FormCuesPlayButtonState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
public:
    explicit FormCuesPlayButtonState(QObject *parent = nullptr);
    /// Follows the given stream instead of the process's one.
    FormCuesPlayButtonState(IFormCuesAudio &audio, QObject *parent = nullptr);

    QString url() const { return m_url; }
    void setUrl(const QString &url);
    bool playing() const { return m_playing; }

    /// Stops the file while it plays, else starts it.
    Q_INVOKABLE void press();

signals:
    void urlChanged();
    void playingChanged();

private:
    void follow(const std::optional<std::string> &current);

    IFormCuesAudio *m_audio = nullptr;
    QString m_url;
    bool m_playing = false;
};

} // namespace movara
