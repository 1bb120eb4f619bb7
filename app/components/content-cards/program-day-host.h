#pragma once

#include "blocs/program-page.state.h"

#include <QFuture>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>

namespace movara {

/// What a program page offers the day cards in its lists: its program, the selected day, the question about
/// unsaved changes before a workout starts and the preview sheet of the selected day.
class ProgramDayHost : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A program page provides it.")
public:
    using QObject::QObject;

    /// The program page's state as the routine state of a day uses it; null outside a program page.
    virtual IProgramPageState *programPageState() = 0;
    virtual void selectDay(const DayPointer &day, const std::optional<std::string> &routineId) = 0;
    /// False when the user cancels; unsaved results and edits are saved or dropped on the way.
    virtual QFuture<bool> confirmUnsavedChangesBeforeStartWorkout() = 0;
    virtual void showSelectedRoutinePreviewBottomSheet() = 0;

signals:
    /// The program changed; today's day may be another one.
    void programChanged();
};

} // namespace movara
