#pragma once

#include "components/pages/personal-program-questionnaire-page/questionnaire-input.page.h"
#include "models/json.h"

#include <QStringList>
#include <QVariantMap>

#include <functional>

namespace movara::exercise_preferences_v4 {

/// The common part of the pages over "exercisePreferences": they read the section afresh after every write
/// (`changed`), run their drawing rule first whenever they are drawn, and an answer that completes the page
/// moves it on.
class ExercisePreferencesSectionPage : public QuestionnaireInputPage {
    Q_OBJECT
    QML_ANONYMOUS
    /// The back squat's and the deadlift's preview pictures, which the compound lift question shows.
    Q_PROPERTY(QStringList compoundPictures READ compoundPictures CONSTANT)
    /// The step-up's preview picture, which the step-up question shows.
    Q_PROPERTY(QString stepUpPicture READ stepUpPicture CONSTANT)
public:
    explicit ExercisePreferencesSectionPage(QObject *parent = nullptr);

    QStringList compoundPictures() const;
    QString stepUpPicture() const;

signals:
    void changed();

protected:
    /// The answers; an empty map while none is set.
    const Json &map() const;
    /// Writes through the shared map, which tells every page of the flow.
    void edit(const std::function<void(Json &)> &change);
    /// Writes an answer, then moves on when the page is answered.
    void answerAndAdvance(const std::function<void(Json &)> &change);
    /// Run once the page has its answers and again after each write, before its state is read.
    virtual void onDrawn() {}
    /// Without weights, a "weights" preference is rewritten to "bodyweight" (the readiness and lower-body
    /// pages' drawing rule); nothing is written when there is nothing to rewrite.
    void applyBodyweightRule();
    /// Run once, when the page first gets its answers, before it is shown.
    virtual void onOpened() {}

private:
    void redraw();

    bool m_opened = false;
    bool m_drawing = false;
};

/// An image-card option: {title, subtitle, imageUrl, value, badge}; subtitle and badge empty for none.
QVariantMap exerciseAbilityOption(const char *titleKey, const char *subtitleKey, const std::string &imageUrl,
                                  const char *value, const char *badgeKey = nullptr);

} // namespace movara::exercise_preferences_v4
