#pragma once

#include "blocs/ftms-connection.interface.h"
#include "components/pages/cardio-workout-page/interval-editor.list-model.h"
#include "components/shared/cardio/device-connection.view-model.h"
#include "models/content/routine-workout/exercises/exercise-workout/cardio-interval-history-entry.model.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// The set-up of a cardio session: the machine scan while none is connected, the kind of machine, the
/// interval program (composed, or one of the athlete's recent ones) and the start, which hands the page
/// over to the running session's.
class StartCardioSessionViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(DeviceConnectionViewModel *deviceConnection READ deviceConnection CONSTANT)
    Q_PROPERTY(IntervalEditorModel *intervals READ intervals CONSTANT)
    Q_PROPERTY(bool connected READ connected NOTIFY connectionChanged)
    /// "Connected to ..." while a machine is connected.
    Q_PROPERTY(QString connectedText READ connectedText NOTIFY connectionChanged)
    /// The index into cardioTypes.
    Q_PROPERTY(int cardioType READ cardioType NOTIFY cardioTypeChanged)
    /// Maps with "value", "label" and "icon", in the order of the kinds.
    Q_PROPERTY(QVariantList cardioTypes READ cardioTypes CONSTANT)
    /// Maps with "machine", "age" and "summary", newest first.
    Q_PROPERTY(QVariantList recentEntries READ recentEntries NOTIFY recentChanged)
    Q_PROPERTY(bool hasRecent READ hasRecent NOTIFY recentChanged)
public:
    struct Services {
        std::function<std::optional<std::string>()> signedInUid;
        std::function<QFuture<std::vector<CardioIntervalHistoryEntry>>(const std::string &uid)> recentPrograms;
        /// Not awaited: the cardio page follows the session as it starts.
        std::function<void(CardioType, const std::optional<std::vector<CardioInterval>> &)> startCardioWorkout;
        /// This page gives way to the running session's.
        std::function<void()> openCardioPage;
        std::function<int64_t()> nowMs;
    };

    StartCardioSessionViewModel(Services services, IFtmsConnectionState &connection, QObject *parent = nullptr);
    /// Stops the scan, whoever started it.
    ~StartCardioSessionViewModel() override;

    DeviceConnectionViewModel *deviceConnection() { return &m_scanView; }
    IntervalEditorModel *intervals() { return &m_editor; }
    bool connected() const;
    QString connectedText() const;
    int cardioType() const { return int(m_cardioType); }
    CardioType selectedCardioType() const { return m_cardioType; }
    static QVariantList cardioTypes();
    QVariantList recentEntries() const;
    bool hasRecent() const { return !m_recent.empty(); }
    const std::vector<CardioInterval> &program() const { return m_program; }

    Q_INVOKABLE void chooseCardioType(int index);
    /// A saved program replaces the kind and every interval.
    Q_INVOKABLE void chooseRecent(int index);
    Q_INVOKABLE void startSession();

signals:
    void connectionChanged();
    void cardioTypeChanged();
    void recentChanged();

private:
    void loadRecent();
    void connectDevice(const FtmsScanResult &device);

    Services m_services;
    QPointer<IFtmsConnectionState> m_connection;
    DeviceConnectionViewModel m_scanView;
    IntervalEditorModel m_editor;
    CardioType m_cardioType = CardioType::indoorBike;
    std::vector<CardioInterval> m_program;
    std::vector<CardioIntervalHistoryEntry> m_recent;
};

} // namespace movara
