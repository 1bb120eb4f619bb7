#pragma once

#include "components/pages/personal-program-questionnaire-page/questionnaire-list-answer.page.h"

#include <array>

namespace movara::injury_location_selection {

/// The sixteen movement patterns and body regions, as stored, in the order shown.
const std::array<const char *, 16> &injuryLocationKeys();

/// Which movements hurt or should be avoided, stored as "injuries" in the order ticked; a key no option
/// shows stays in the list untouched. Nothing ticked is an answer too: Continue is always offered.
class InjuryLocationSelectionPageState : public QuestionnaireListAnswerPage {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit InjuryLocationSelectionPageState(QObject *parent = nullptr);

    /// {key, title, subtitle} rows.
    QVariantList options() const override;
};

} // namespace movara::injury_location_selection
