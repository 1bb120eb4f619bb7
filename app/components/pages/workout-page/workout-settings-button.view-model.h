#pragma once

#include <QFuture>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace movara {

/// The "Player Settings" button's way to the workout settings: `closed` follows each opening once the page
/// has been left, whether or not anything changed, so that its owner shows the new preferences.
class WorkoutSettingsButtonViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the view that shows the button")
public:
    /// Opens the settings page; settles when it closes.
    explicit WorkoutSettingsButtonViewModel(std::function<QFuture<void>()> openSettings, QObject *parent = nullptr);

    Q_INVOKABLE void open();

signals:
    void closed();

private:
    std::function<QFuture<void>()> m_openSettings;
};

} // namespace movara
