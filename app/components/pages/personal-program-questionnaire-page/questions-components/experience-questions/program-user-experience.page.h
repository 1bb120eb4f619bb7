#pragma once

#include "components/pages/personal-program-questionnaire-page/questionnaire-input.page.h"

#include <QStringList>

namespace movara::questions_components {

/// The older training experience page: the level only, in fixed English texts that every language shares,
/// stored under "experience". Every choice stores and moves on; Continue waits for a stored level.
class ProgramUserExperiencePageState : public QuestionnaireInputPage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int experienceAssessment READ experienceAssessment NOTIFY changed)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QStringList options READ options CONSTANT)
    Q_PROPERTY(QStringList optionSubtitles READ optionSubtitles CONSTANT)
public:
    explicit ProgramUserExperiencePageState(QObject *parent = nullptr);

    /// The stored level's index; -1 for none and for a value no option shows.
    int experienceAssessment() const;
    QString title() const;
    QStringList options() const;
    QStringList optionSubtitles() const;

    Q_INVOKABLE void choose(int index);
    /// Continue: the older layout raises the answered event itself, so this is the flow's next move alone.
    Q_INVOKABLE void goNext() const;

signals:
    void changed();

protected:
    bool isAnswered() const override;
};

} // namespace movara::questions_components
