#pragma once

#include "blocs/program-page.state.h"
#include "components/content-cards/program-day-host.h"

#include <QPointer>

#include <functional>

namespace movara {

/// The day cards' host on a program page: the page's state holder answers for the program, the selection
/// and the question about unsaved changes; the page shows the preview sheet.
class ProgramPageDayHost : public ProgramDayHost {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A program page provides it.")
public:
    ProgramPageDayHost(ProgramPageState &state, std::function<void()> showPreviewSheet, QObject *parent = nullptr);

    IProgramPageState *programPageState() override { return m_state.data(); }
    void selectDay(const DayPointer &day, const std::optional<std::string> &routineId) override;
    QFuture<bool> confirmUnsavedChangesBeforeStartWorkout() override;
    void showSelectedRoutinePreviewBottomSheet() override;

private:
    QPointer<ProgramPageState> m_state;
    std::function<void()> m_showPreviewSheet;
};

} // namespace movara
