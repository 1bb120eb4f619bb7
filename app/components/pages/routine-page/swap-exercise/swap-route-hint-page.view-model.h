#pragma once

#include "components/pages/routine-page/swap-exercise/routine-swap-link.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace movara {

/// A swap's route opened without an exercise to swap (a link without its routine and exercise, a stack
/// restored after a restart): it says where that swap starts and leads there or back.
class SwapRouteHintPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the router for a swap route without its exercise.")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(QString openRoutinesText READ openRoutinesText CONSTANT)
public:
    struct Actions {
        /// The routine list, where every swap of a routine's exercise starts.
        std::function<void()> openRoutines;
        /// Back to the page below, or home when the page was opened first.
        std::function<void()> leave;
    };

    SwapRouteHintPageViewModel(RoutineSwapKind kind, Actions actions, QObject *parent = nullptr);

    QString title() const;
    QString message() const;
    QString openRoutinesText() const;

    Q_INVOKABLE void openRoutines();
    Q_INVOKABLE void leave();

private:
    RoutineSwapKind m_kind;
    Actions m_actions;
};

} // namespace movara
