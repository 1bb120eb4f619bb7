#pragma once

#include "components/pages/personal-program-questionnaire-page/questionnaire-input.page.h"
#include "models/json.h"

#include <QRegularExpression>

namespace movara {

/// The body data question: gender, age, height and weight in the "meta" section. The page keeps the typed
/// texts and writes each change into the map at once (null for an empty field); the unit menus set the
/// device preference and the map's unit flag together, and the height menu converts a stored height. A
/// stored unit flag is the unit of the stored number, so it wins over the preference for what is shown.
/// Continue needs gender and age; height and weight are optional.
class ProgramUserDataPageState : public QuestionnaireInputPage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showValidationErrors READ showValidationErrors WRITE setShowValidationErrors NOTIFY showValidationErrorsChanged)
    Q_PROPERTY(int gender READ gender NOTIFY stateChanged)
    Q_PROPERTY(QString ageText READ ageText NOTIFY stateChanged)
    Q_PROPERTY(QString heightText READ heightText NOTIFY stateChanged)
    Q_PROPERTY(QString heightInchText READ heightInchText NOTIFY stateChanged)
    Q_PROPERTY(QString weightText READ weightText NOTIFY stateChanged)
    Q_PROPERTY(bool useInch READ useInch NOTIFY stateChanged)
    Q_PROPERTY(bool useLbs READ useLbs NOTIFY stateChanged)
    /// "cm" or "feet"; "kg" or "lb".
    Q_PROPERTY(QString heightUnit READ heightUnit NOTIFY stateChanged)
    Q_PROPERTY(QString weightUnit READ weightUnit NOTIFY stateChanged)
    Q_PROPERTY(QString heightHint READ heightHint NOTIFY stateChanged)
    Q_PROPERTY(QString heightSuffix READ heightSuffix NOTIFY stateChanged)
    Q_PROPERTY(QString weightSuffix READ weightSuffix NOTIFY stateChanged)
    /// The unit menus' {label, value} entries.
    Q_PROPERTY(QVariantList heightUnits READ heightUnits CONSTANT)
    Q_PROPERTY(QVariantList weightUnits READ weightUnits CONSTANT)
    Q_PROPERTY(QRegularExpression heightFormat READ heightFormat NOTIFY stateChanged)
    Q_PROPERTY(QRegularExpression twoDigits READ twoDigits CONSTANT)
    Q_PROPERTY(QRegularExpression threeDigits READ threeDigits CONSTANT)
    /// The required-field notes, one per question.
    Q_PROPERTY(bool genderMissing READ genderMissing NOTIFY stateChanged)
    Q_PROPERTY(bool ageMissing READ ageMissing NOTIFY stateChanged)
    Q_PROPERTY(bool heightMissing READ heightMissing NOTIFY stateChanged)
    Q_PROPERTY(bool weightMissing READ weightMissing NOTIFY stateChanged)
public:
    explicit ProgramUserDataPageState(QObject *parent = nullptr);

    bool showValidationErrors() const { return m_showValidationErrors; }
    void setShowValidationErrors(bool show);
    int gender() const;
    QString ageText() const { return m_ageText; }
    QString heightText() const { return m_heightText; }
    QString heightInchText() const { return m_heightInchText; }
    QString weightText() const { return m_weightText; }
    bool useInch() const;
    bool useLbs() const;
    QString heightUnit() const;
    QString weightUnit() const;
    QString heightHint() const;
    QString heightSuffix() const;
    QString weightSuffix() const;
    QVariantList heightUnits() const;
    QVariantList weightUnits() const;
    QRegularExpression heightFormat() const;
    QRegularExpression twoDigits() const;
    QRegularExpression threeDigits() const;
    bool genderMissing() const { return missing("gender"); }
    bool ageMissing() const { return missing("age"); }
    bool heightMissing() const { return missing("height"); }
    bool weightMissing() const { return missing("weight"); }

    Q_INVOKABLE void chooseGender(int index);
    Q_INVOKABLE void typeAge(const QString &text);
    Q_INVOKABLE void typeHeight(const QString &text);
    Q_INVOKABLE void typeHeightInch(const QString &text);
    Q_INVOKABLE void typeWeight(const QString &text);
    /// "feet" or "cm".
    Q_INVOKABLE void chooseHeightUnit(const QString &unit);
    /// "lb" or "kg"; the typed number is taken in the new unit as it is.
    Q_INVOKABLE void chooseWeightUnit(const QString &unit);

signals:
    void showValidationErrorsChanged();
    void stateChanged();
    /// After each stored change of gender, age, height, inches or weight; not after a unit change.
    void edited();

protected:
    bool isAnswered() const override;

private:
    void loadTexts();
    /// Answers written elsewhere (a stored map loaded, another page) show in the fields.
    void followAnswers();
    const Json *meta(const char *key) const;
    bool missing(const char *key) const;
    void store(const char *key, Json value);
    void storeTyped(const char *key, QString &field, const QString &text);

    bool m_showValidationErrors = false;
    bool m_loaded = false;
    QString m_ageText;
    QString m_heightText;
    QString m_heightInchText;
    QString m_weightText;
};

} // namespace movara
