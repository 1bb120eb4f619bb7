#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <optional>
#include <string>

namespace movara {
struct AiConversationLog;
}

// The administrator console's fixed texts and the values its rows compute.
namespace movara::admin {

/// The console's fixed text of a key; the key itself for an unknown one.
QString adminText(const QString &key);

/// A log row's cost: none without turns; a single turn's ready-made "formatted" text; else "$" and the
/// sum of the turns' "totalUSD" with four decimals; none when no turn has one.
std::optional<QString> costSummary(const AiConversationLog &log);
/// "$" and the amount with exactly four decimals.
QString dollars(double amount);
/// The time a workout took, from its start to its end in epoch milliseconds, to the nearest second with
/// halves going up, as "05min" or "01h 05min".
QString workoutDurationText(int64_t startedAtMs, int64_t finishedAtMs);
/// "1 turn", "0 turns", "2 turns".
QString turnCountText(size_t turns);

/// The console's fixed texts for its views.
class AdminTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE QString get(const QString &key) const { return adminText(key); }
};

} // namespace movara::admin
