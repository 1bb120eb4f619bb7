#include "components/pages/personal-program-questionnaire-page/questionnaire-explanation-info.page.h"

#include "components/pages/questionnaire-page/questionnaire-page-actions.h"
#include "components/pages/questionnaire-page/questionnaire-services.singleton.h"
#include "models/services/model-services.h"
#include "utils/logging.h"
#include "utils/when-done.h"

namespace movara {

namespace {

QString explanationText(const char *key)
{
    return QString::fromStdString(services::text(key));
}

template <typename F> auto call(const F &function, bool fallback)
{
    return function ? function() : fallback;
}

} // namespace

QuestionnaireExplanationInfoPageState::QuestionnaireExplanationInfoPageState(QObject *parent) : QObject(parent)
{
    const auto &consent = QuestionnaireServices::current().consent();
    const bool signedIn = call(consent.isSignedIn, false);
    const bool userAgreed = signedIn && consent.userAgreedToTerms && consent.userAgreedToTerms().value_or(false);
    m_requiresConsent = call(consent.requireAgreeTerms, false) && !userAgreed;
    m_agreeToTerms = readAgreement();
}

bool QuestionnaireExplanationInfoPageState::readAgreement() const
{
    const auto &consent = QuestionnaireServices::current().consent();
    if (call(consent.isSignedIn, false) && consent.userAgreedToTerms) {
        if (const std::optional<bool> agreed = consent.userAgreedToTerms())
            return *agreed;
    }
    return call(consent.deviceAgreedToTerms, false);
}

void QuestionnaireExplanationInfoPageState::setActions(QuestionnairePageActions *actions)
{
    if (m_actions == actions)
        return;
    m_actions = actions;
    emit actionsChanged();
}

QString QuestionnaireExplanationInfoPageState::title() const
{
    return QString::fromStdString(
        services::text("questionnaire.intro", {{"appName", QuestionnaireServices::current().appName().toStdString()}}));
}

QString QuestionnaireExplanationInfoPageState::hintText() const
{
    return m_requiresConsent && !m_agreeToTerms ? explanationText("questionnaire.terms") : explanationText("questionnaire.tapToContinue");
}

QString QuestionnaireExplanationInfoPageState::termsLead() const
{
    return m_requiresConsent ? explanationText("questionnaire.iAgree") : explanationText("questionnaire.byContinuing");
}

QString QuestionnaireExplanationInfoPageState::termsText() const
{
    return termsLead().toHtmlEscaped() + QStringLiteral("<a href=\"terms\">") +
           explanationText("questionnaire.termsOfService").toHtmlEscaped() + QStringLiteral("</a>") +
           explanationText("questionnaire.and").toHtmlEscaped() + QStringLiteral("<a href=\"privacy\">") +
           explanationText("questionnaire.privacyPolicy").toHtmlEscaped() + QStringLiteral("</a>");
}

void QuestionnaireExplanationInfoPageState::tap()
{
    if (!canContinue())
        return;
    answerQuestionnairePage(std::string(kPageId), [actions = m_actions] {
        if (actions)
            actions->next();
    });
}

void QuestionnaireExplanationInfoPageState::setAgreed(bool agreed)
{
    if (m_saving)
        return;
    const auto &consent = QuestionnaireServices::current().consent();
    const bool before = m_agreeToTerms;
    m_agreeToTerms = agreed;
    m_saving = true;
    m_errorText.clear();
    emit changed();
    const bool signedIn = call(consent.isSignedIn, false);
    const auto &save = signedIn ? consent.saveUserAgreedToTerms : consent.saveDeviceAgreedToTerms;
    // The consent is stored before the user is let in: a failed save must not pass for an agreement.
    QFuture<void> saving = save ? failedOnThrow([&] { return save(agreed); }) : QtFuture::makeReadyFuture();
    whenDone(
        this, saving,
        [this, agreed] {
            m_saving = false;
            emit changed();
            if (agreed && m_actions)
                m_actions->next();
        },
        [this, before](const std::exception &error) {
            log().severe(std::string("Error saving the terms consent: ") + error.what());
            m_agreeToTerms = before;
            m_saving = false;
            m_errorText = explanationText("questionnaire.error");
            emit changed();
        });
}

void QuestionnaireExplanationInfoPageState::openTermsOfService() const
{
    QuestionnaireServices::current().openWebLink(QuestionnaireServices::current().termsAddress());
}

void QuestionnaireExplanationInfoPageState::openPrivacyPolicy() const
{
    QuestionnaireServices::current().openWebLink(QuestionnaireServices::current().privacyAddress());
}

} // namespace movara
