#pragma once

#include "models/schedule/available-schedule-phase.model.h"
#include "models/schedule/warmup-exercise-config.model.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace movara {

class PhaseSelectionPageState;
class SingleWarmupConfigPageState;
class WarmupConfigListPageState;

/// A program's phases and warm-up configurations of its own, with the pages that edit them, for looking at
/// those pages outside the App.
class ProgramRecordPagesDemo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("components/pages/personal-program-questionnaire-page/questions-components-v4/phase-selection/phase-selection.page.h")
    Q_MOC_INCLUDE("components/pages/personal-program-questionnaire-page/questions-components-v4/warmup-config.page/warmup-config.page.h")
    Q_PROPERTY(movara::PhaseSelectionPageState *phasePage READ phasePage CONSTANT)
    Q_PROPERTY(movara::WarmupConfigListPageState *warmupListPage READ warmupListPage CONSTANT)
    Q_PROPERTY(movara::SingleWarmupConfigPageState *singleWarmupPage READ singleWarmupPage CONSTANT)
public:
    explicit ProgramRecordPagesDemo(QObject *parent = nullptr);
    ~ProgramRecordPagesDemo() override;

    PhaseSelectionPageState *phasePage() const { return m_phasePage; }
    WarmupConfigListPageState *warmupListPage() const { return m_warmupListPage; }
    SingleWarmupConfigPageState *singleWarmupPage() const { return m_singleWarmupPage; }

private:
    std::vector<AvailableSchedulePhase> m_phases;
    std::vector<WarmupExerciseConfig> m_warmupConfigs;
    PhaseSelectionPageState *m_phasePage;
    WarmupConfigListPageState *m_warmupListPage;
    SingleWarmupConfigPageState *m_singleWarmupPage;
};

} // namespace movara
