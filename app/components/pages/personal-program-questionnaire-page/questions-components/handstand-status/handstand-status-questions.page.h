#pragma once

#include "components/pages/personal-program-questionnaire-page/questionnaire-input.page.h"
#include "models/json.h"

#include <QVariantList>

namespace movara::handstand_status {

// The handstand level answers under the top-level "status": option indexes, 0 "No", 1 "Yes", 2 "Unsure".

/// "status" → "canFreestand10Sec" is 1; a missing section or value is not.
bool canFreestand10Sec(const Json &answers);
/// The level is known: a free handstand of 10 seconds, or all three wall questions answered (not null).
bool answeredValid(const Json &answers);

/// The handstand level page ("handstand-status"): the free-standing question, and the three wall questions
/// unless its answer is "Yes". An answer that leaves the level known moves on at once, as continue does;
/// neither raises an answered event. Answers hidden by a "Yes" stay stored.
class HandstandStatusQuestionsPageState : public QuestionnaireInputPage {
    Q_OBJECT
    QML_ELEMENT
    /// The four questions in order: [{key, text, imageUrl, defaultImage, selectedIndex}], -1 for no answer.
    Q_PROPERTY(QVariantList questions READ questions NOTIFY changed)
    /// The first of them, alone, and the three wall questions, as the page shows them apart.
    Q_PROPERTY(QVariantList freestandingQuestion READ freestandingQuestion NOTIFY changed)
    Q_PROPERTY(QVariantList wallQuestions READ wallQuestions NOTIFY changed)
    /// The three wall questions are collapsed.
    Q_PROPERTY(bool canFreestand10Sec READ canFreestand10Sec NOTIFY changed)
public:
    explicit HandstandStatusQuestionsPageState(QObject *parent = nullptr);

    QVariantList questions() const;
    QVariantList freestandingQuestion() const { return questions().mid(0, 1); }
    QVariantList wallQuestions() const { return questions().mid(1); }
    bool canFreestand10Sec() const;

    /// Stores the tapped index under "status" (made a map first when it is none), then moves on when the
    /// level is known and the flow gave a next move.
    Q_INVOKABLE void answer(const QString &key, int index);
    /// Continue: the flow's next move itself.
    Q_INVOKABLE void goNext() const;

signals:
    void changed();

protected:
    bool isAnswered() const override;

private:
    const Json &map() const;
};

} // namespace movara::handstand_status
