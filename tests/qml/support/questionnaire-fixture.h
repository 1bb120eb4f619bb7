#pragma once

#include "components/pages/personal-program-questionnaire-page/schedule-builder.page/schedule-split-builder.state.h"
#include "components/pages/questionnaire-page/questionnaire-page-actions.h"
#include "components/pages/questionnaire-page/questionnaire-services.singleton.h"
#include "components/pages/nutrition-page/nutrition-program.opener.h"
#include "blocs/questionnaire-answer-map.h"

#include <QPromise>

#include <QObject>
#include <QStringList>

namespace movara::test_support {

/// The questionnaire pages' services for the view tests: the consent switch and the stored consents, the
/// addresses opened, and a next move that counts its calls.
class QuestionnaireFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool requireAgreeTerms MEMBER m_require NOTIFY changed)
    Q_PROPERTY(bool deviceAgreed MEMBER m_deviceAgreed NOTIFY changed)
    Q_PROPERTY(QStringList opened MEMBER m_opened NOTIFY changed)
    Q_PROPERTY(int nexts MEMBER m_nexts NOTIFY changed)
    Q_PROPERTY(int previouses MEMBER m_previouses NOTIFY changed)
    Q_PROPERTY(movara::QuestionnairePageActions *actions READ actions CONSTANT)
    /// Where the screenshots go; empty (no screenshots) unless MOVARA_SCREENSHOT_DIR is set.
    Q_PROPERTY(QString screenshotDir READ screenshotDir CONSTANT)
public:
    explicit QuestionnaireFixture(QObject *parent = nullptr) : QObject(parent)
    {
        m_services.setAppName(QStringLiteral("Movara"));
        m_services.setTermsAddresses(QStringLiteral("https://movara.example/terms"),
                                     QStringLiteral("https://movara.example/privacy"));
        m_services.setLinkOpener([this](const QString &address) {
            m_opened.append(address);
            emit changed();
        });
        m_services.setConsent(QuestionnaireServices::Consent{
            .requireAgreeTerms = [this] { return m_require; },
            .isSignedIn = [] { return false; },
            .userAgreedToTerms = [] { return std::optional<bool>(); },
            .saveUserAgreedToTerms = [](bool) { return QtFuture::makeReadyFuture(); },
            .deviceAgreedToTerms = [this] { return m_deviceAgreed; },
            .saveDeviceAgreedToTerms =
                [this](bool agreed) {
                    m_deviceAgreed = agreed;
                    emit changed();
                    return QtFuture::makeReadyFuture();
                },
        });
        QuestionnaireServices::install(&m_services);
    }
    ~QuestionnaireFixture() override { QuestionnaireServices::install(nullptr); }

    QuestionnairePageActions *actions() { return &m_actions; }
    QString screenshotDir() const { return qEnvironmentVariable("MOVARA_SCREENSHOT_DIR"); }

    /// A nutrition page's save over `answers` whose opener cannot keep them (no program to put them on).
    Q_INVOKABLE movara::NutritionProgramSave *unkeptNutritionSave(movara::QuestionnaireAnswerMap *answers)
    {
        return new NutritionProgramSave(
            answers ? answers->answers() : Json::object(),
            [](const Json &) {
                return QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::runtime_error("no program")));
            },
            this);
    }

    /// A split builder on a stored week (JSON: a list of day lists), which therefore asks no split function.
    Q_INVOKABLE movara::ScheduleSplitBuilderState *splitBuilder(const QString &week, const QString &questionnaire = "{}")
    {
        std::optional<ScheduleSplitBuilderState::Split> initial;
        const Json days = Json::parse(week.toStdString(), nullptr, false);
        if (days.is_array())
            initial = days.get<ScheduleSplitBuilderState::Split>();
        return new ScheduleSplitBuilderState(initial, Json::parse(questionnaire.toStdString(), nullptr, false), {}, nullptr);
    }

signals:
    void changed();

private:
    QuestionnaireServices m_services{nullptr};
    QuestionnairePageActions m_actions{[this] {
                                           ++m_nexts;
                                           emit changed();
                                       },
                                       [this] {
                                           ++m_previouses;
                                           emit changed();
                                       }};
    bool m_require = false;
    bool m_deviceAgreed = false;
    QStringList m_opened;
    int m_nexts = 0;
    int m_previouses = 0;
};

} // namespace movara::test_support
