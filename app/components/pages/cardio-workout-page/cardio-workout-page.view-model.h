#pragma once

#include "components/pages/cardio-workout-page/cardio-session.interface.h"
#include "components/pages/cardio-workout-page/interval-display.view-model.h"
#include "components/pages/cardio-workout-page/metrics-grid.list-model.h"
#include "utils/tick-source.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace movara {

/// The page of a running cardio session: which body shows (scanning, the machine's error, the content),
/// the machine's connection in the app bar and its dialogs, the resistance steps, the further readings,
/// and the finish that hands over to the workout's log. Everything it shows comes from the session.
class CardioWorkoutPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(Body body READ body NOTIFY changed)
    Q_PROPERTY(bool hasSession READ hasSession NOTIFY changed)
    Q_PROPERTY(bool connected READ connected NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(bool showsResistance READ showsResistance NOTIFY changed)
    Q_PROPERTY(QString levelText READ levelText NOTIFY changed)
    Q_PROPERTY(bool canIncreaseResistance READ canIncreaseResistance NOTIFY changed)
    Q_PROPERTY(bool canDecreaseResistance READ canDecreaseResistance NOTIFY changed)
    Q_PROPERTY(bool showsIntervals READ showsIntervals NOTIFY changed)
    /// The session is paused: the app bar offers its resume.
    Q_PROPERTY(bool paused READ isPaused NOTIFY changed)
    /// The pause control shows with a machine, and while paused so that a pause outlives no machine.
    Q_PROPERTY(bool showsPauseControl READ showsPauseControl NOTIFY changed)
    /// Maps with "label" and "value" of the latest sample's further readings; empty without any.
    Q_PROPERTY(QVariantList additionalData READ additionalData NOTIFY changed)
    Q_PROPERTY(IntervalDisplayViewModel *intervalDisplay READ intervalDisplay CONSTANT)
    Q_PROPERTY(MetricsGridModel *metrics READ metrics CONSTANT)
public:
    enum Body { NoSession, Scanning, MachineError, Content };
    Q_ENUM(Body)

    struct Services {
        /// The finish dialog with the page's own finish in place of the strength workout's.
        std::function<QFuture<void>(std::function<std::optional<QFuture<void>>()> onFinish)> showFinishDialog;
        std::function<QFuture<std::optional<WorkoutThread>>(QFuture<std::optional<WorkoutThread>>)> showSpinnerWhile;
        /// Lets go of the finished workout, its stored record with it.
        std::function<QFuture<bool>()> stopWorkout;
        /// The log of the finished workout in this page's place.
        std::function<void(const WorkoutThread &)> replaceWithLog;
        std::function<void(const QString &)> showMessage;
        std::function<void(const QString &)> showError;
        std::function<void()> close;
        std::function<std::unique_ptr<ITickSource>()> makeTicker;
    };

    /// No session: the page says so and offers only its back action.
    CardioWorkoutPageViewModel(Services services, std::unique_ptr<ICardioSession> session, QObject *parent = nullptr);
    ~CardioWorkoutPageViewModel() override;

    /// The session that now runs, or none once it has gone; the start hands it over after the page opened.
    void setSession(std::unique_ptr<ICardioSession> session);
    ICardioSession *session() const { return m_session.get(); }

    Body body() const;
    bool hasSession() const { return m_session != nullptr; }
    bool connected() const;
    QString errorText() const;
    bool showsResistance() const;
    QString levelText() const;
    bool canIncreaseResistance() const;
    bool canDecreaseResistance() const;
    bool showsIntervals() const;
    bool isPaused() const { return m_session && m_session->isPaused(); }
    bool showsPauseControl() const { return connected() || isPaused(); }
    QVariantList additionalData() const;
    IntervalDisplayViewModel *intervalDisplay() const { return m_intervalDisplay; }
    MetricsGridModel *metrics() const { return m_metrics; }

    /// The Bluetooth dialog's form, taken as it opens: "connected", "deviceName", "machineType",
    /// "hasCapabilities".
    Q_INVOKABLE QVariantMap bluetoothStatus() const;
    /// The capabilities dialog: "deviceType", "controls" and "data" (lists of texts); empty without a record.
    Q_INVOKABLE QVariantMap capabilityList() const;

    Q_INVOKABLE void increaseResistance();
    Q_INVOKABLE void decreaseResistance();
    Q_INVOKABLE void pauseMachine();
    Q_INVOKABLE void resumeMachine();
    /// The pause control: resumes a paused session, pauses a running one.
    Q_INVOKABLE void togglePause();
    Q_INVOKABLE void scanAgain();
    Q_INVOKABLE void disconnectMachine();
    Q_INVOKABLE void finish();
    Q_INVOKABLE void close();

signals:
    void changed();

private:
    void onSessionChanged();
    void stepResistance(int step);
    QFuture<void> finishAndOpenLog();

    Services m_services;
    std::unique_ptr<ICardioSession> m_session;
    MetricsGridModel *m_metrics;
    IntervalDisplayViewModel *m_intervalDisplay;
    Body m_lastBody = NoSession;
};

} // namespace movara
