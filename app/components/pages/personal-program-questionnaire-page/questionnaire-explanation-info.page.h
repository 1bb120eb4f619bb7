#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace movara {

class QuestionnairePageActions;

/// The state of the first page of a questionnaire: what the questions are for, the terms links and, where
/// the edition asks for it, the consent to the terms before the first question. Whether the consent is
/// asked for is decided once, when the state is made: the edition requires it and the signed-in user (a
/// signed-out one counts as not agreed) has not agreed.
class QuestionnaireExplanationInfoPageState : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("components/pages/questionnaire-page/questionnaire-page-actions.h")
    QML_ELEMENT
    Q_PROPERTY(movara::QuestionnairePageActions *actions READ actions WRITE setActions NOTIFY actionsChanged)
    Q_PROPERTY(bool requiresConsent READ requiresConsent CONSTANT)
    Q_PROPERTY(bool agreeToTerms READ agreeToTerms NOTIFY changed)
    /// Taps on the page move on.
    Q_PROPERTY(bool canContinue READ canContinue NOTIFY changed)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString hintText READ hintText NOTIFY changed)
    /// The words before the terms link: "I agree to the " with the consent box, else "By continuing ...".
    Q_PROPERTY(QString termsLead READ termsLead CONSTANT)
    /// The terms line as styled text: the words before, the terms link ("terms"), " and the " and the privacy
    /// link ("privacy").
    Q_PROPERTY(QString termsText READ termsText CONSTANT)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
public:
    /// The page id of its answered event.
    static constexpr const char *kPageId = "start-info";

    explicit QuestionnaireExplanationInfoPageState(QObject *parent = nullptr);

    QuestionnairePageActions *actions() const { return m_actions; }
    void setActions(QuestionnairePageActions *actions);
    bool requiresConsent() const { return m_requiresConsent; }
    bool agreeToTerms() const { return m_agreeToTerms; }
    bool canContinue() const { return !m_saving && (!m_requiresConsent || m_agreeToTerms); }
    QString title() const;
    QString hintText() const;
    QString termsLead() const;
    QString termsText() const;
    bool saving() const { return m_saving; }
    QString errorText() const { return m_errorText; }

    /// A tap anywhere on the page: logs the answer and moves on unless the consent is still missing.
    Q_INVOKABLE void tap();
    /// The consent box: stores the new value (the user's document when someone is signed in, the device
    /// otherwise) and, once a consent is stored, moves on without an answer event. A failed save shows
    /// the error, keeps the page and the box as stored.
    Q_INVOKABLE void setAgreed(bool agreed);
    Q_INVOKABLE void openTermsOfService() const;
    Q_INVOKABLE void openPrivacyPolicy() const;

signals:
    void actionsChanged();
    void changed();

private:
    bool readAgreement() const;

    QPointer<QuestionnairePageActions> m_actions;
    bool m_requiresConsent = false;
    bool m_agreeToTerms = false;
    bool m_saving = false;
    QString m_errorText;
};

} // namespace movara
