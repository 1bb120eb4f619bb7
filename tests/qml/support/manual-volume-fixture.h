#pragma once

#include "support/done-recorder.h"

#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/dialogs/manual-volume-dialog.h"
#include "i18n/translations.generated.h"
#include "models/schedule/sequential-schedule.model.h"

#include <algorithm>
#include <memory>

namespace movara::test_support {

/// A schedule with volumes set by hand whose workout duration the test changes, asked about on a real
/// dialog stack; records "kept" or "overwritten" once the question is answered.
class ManualVolumeFixture : public DoneRecorder {
    Q_OBJECT
    Q_PROPERTY(movara::DialogStack *dialogs READ dialogs CONSTANT)
public:
    explicit ManualVolumeFixture(QObject *parent = nullptr)
        : DoneRecorder(parent), m_common(m_stack, Texts::instance(), DialogRoutes{})
    {
    }

    DialogStack *dialogs() { return &m_stack; }

    /// From 45 to 60 minutes, with as many abilities set by hand in the phase "Strength".
    Q_INVOKABLE void changeDuration(int manualAbilities)
    {
        auto schedule = std::make_shared<SequentialSchedule>();
        schedule->questionnaire = answers(1);
        AbilityCategorieConfig category;
        category.abilities = std::vector<AbilityConfig>{};
        for (int index = 0; index < manualAbilities; ++index) {
            AbilityConfig ability;
            ability.name = "Ability " + std::to_string(index + 1);
            ability.totalVolume = 10 + index;
            ability.isManualVolume = true;
            category.abilities->push_back(ability);
        }
        SchedulePhase phase;
        phase.title = "Strength";
        phase.abilityConfig = AbilityConfigGroup{};
        phase.abilityConfig->categories = std::vector<AbilityCategorieConfig>{category};
        schedule->phases = std::vector<SchedulePhase>{phase};
        questionnaire::userPromptOverwriteManualVolume(answers(2), schedule, askOverwriteManualVolume(m_common))
            .then(this, [this, schedule] {
                const auto &abilities = *schedule->phases->front().abilityConfig->categories->front().abilities;
                const bool overwritten = std::any_of(abilities.begin(), abilities.end(), [](const AbilityConfig &ability) {
                    return ability.isManualVolume == std::optional<bool>(false);
                });
                record(overwritten ? "overwritten" : "kept");
            });
    }

private:
    static Json answers(int durationStep)
    {
        return {{"priorities", {{"goals", {"Build Muscle"}}}}, {"schedule", {{"duration", durationStep}, {"specifyDuration", 0}}}};
    }

    DialogStack m_stack;
    CommonDialogs m_common;
};

} // namespace movara::test_support
