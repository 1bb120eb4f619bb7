// The frame every question page builds on, the first page's terms consent and the preview pictures.
#include "../../../api/analytics-event-sink.h"
#include "blocs/questionnaire-answer-map.h"
#include "components/pages/personal-program-questionnaire-page/questionnaire-explanation-info.page.h"
#include "components/pages/personal-program-questionnaire-page/questionnaire-input.page.h"
#include "components/pages/questionnaire-page/questionnaire-page-actions.h"
#include "components/pages/questionnaire-page/questionnaire-services.singleton.h"
#include "support/english-record-texts.h"
#include "support/event-loop.h"

#include <QPromise>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace movara;

namespace {

class QuestionnaireFrameTest : public testing::Test {
protected:
    test::EnglishRecordTexts english;
    test_support::AnalyticsEventSink sink;
    int nexts = 0;
    QuestionnairePageActions actions{[this] { ++nexts; }, [] {}};
    QuestionnaireServices services{nullptr};

    void SetUp() override { QuestionnaireServices::install(&services); }
    void TearDown() override
    {
        QuestionnaireServices::install(nullptr);
        movara::test_support::drainEvents();
    }

    std::vector<std::string> events() { return sink.names(); }
};

TEST_F(QuestionnaireFrameTest, APageIsAnsweredOnceItsRequiredAnswersAreInTheMapAndOnlyThenContinues)
{
    QuestionnaireAnswerMap answers;
    QuestionnaireInputPage page;
    page.setActions(&actions);
    page.setQuestionnaire(&answers);
    page.setPageId("experience");
    page.setRequiredAnswers({"experience.level", "experience.recentTraining"});
    EXPECT_FALSE(page.canContinue());

    QSignalSpy changes(&page, &QuestionnaireInputPage::answeredChanged);
    answers.set({"experience", "level"}, 0);
    EXPECT_FALSE(page.answered()) << "one of two answers";
    answers.set({"experience", "recentTraining"}, nullptr);
    EXPECT_FALSE(page.answered()) << "a null answer is no answer";
    answers.set({"experience", "recentTraining"}, 1);
    EXPECT_TRUE(page.canContinue()) << "the same page turns answered in place";
    EXPECT_GE(changes.count(), 1);

    page.handleAnswer();
    EXPECT_EQ(nexts, 1);
    EXPECT_EQ(events(), std::vector<std::string>{"experience answered"});

    // Going back to an answered page: a new state over the same map is answered at once.
    QuestionnaireInputPage again;
    again.setRequiredAnswers({"experience.level"});
    again.setQuestionnaire(&answers);
    EXPECT_TRUE(again.answered());
}

TEST_F(QuestionnaireFrameTest, APageWithoutNextOrIdRaisesNoEvent)
{
    QuestionnaireAnswerMap answers;
    QuestionnaireInputPage outside; // shown outside a flow: no moves, no id
    outside.setQuestionnaire(&answers);
    outside.setShowBottomNavigation(false);
    EXPECT_TRUE(outside.answered());
    EXPECT_FALSE(outside.canContinue());
    outside.handleAnswer();

    QuestionnaireInputPage unnamed;
    unnamed.setActions(&actions);
    unnamed.handleAnswer();
    EXPECT_EQ(nexts, 1) << "a page without id still moves on";
    EXPECT_EQ(events(), std::vector<std::string>{});
}

/// A preview address, the configured host, and the picture that loads ("" is the bundled placeholder).
struct PreviewCase {
    const char *tag;
    const char *imageUrl;
    const char *host;
    const char *loaded;
};

class PreviewPictureSource : public testing::TestWithParam<PreviewCase> {};

TEST_P(PreviewPictureSource, LoadsOnlyOverHttpsElseThePlaceholder)
{
    QuestionnaireServices services{nullptr};
    services.setPreviewHost(QString::fromUtf8(GetParam().host));
    const QString loaded = QString::fromUtf8(GetParam().loaded);
    EXPECT_EQ(services.previewImageSource(QString::fromUtf8(GetParam().imageUrl)),
              loaded.isEmpty() ? services.previewPlaceholder() : QUrl(loaded));
}

INSTANTIATE_TEST_SUITE_P(
    , PreviewPictureSource,
    testing::Values(PreviewCase{"noAddress", "", "https://media.example", ""},
                    PreviewCase{"blankAddress", "   ", "https://media.example", ""},
                    PreviewCase{"pathWithoutHost", "exercises/pull-up.jpg", "", ""},
                    PreviewCase{"pathUnderHost", "/exercises/pull-up.jpg", "https://media.example/",
                                "https://media.example/exercises/pull-up.jpg"},
                    PreviewCase{"pathWithoutSlash", "exercises/pull-up.jpg", "https://media.example",
                                "https://media.example/exercises/pull-up.jpg"},
                    PreviewCase{"doubleSlashStaysOnTheHost", "//elsewhere.example/a.jpg", "https://media.example",
                                "https://media.example/elsewhere.example/a.jpg"},
                    PreviewCase{"plainHttpHost", "exercises/pull-up.jpg", "http://media.example", ""},
                    PreviewCase{"fileHost", "pull-up.jpg", "file:///srv/media", ""},
                    PreviewCase{"httpsAddress", "https://cdn.example/a.jpg", "", "https://cdn.example/a.jpg"},
                    PreviewCase{"httpsAddressUpperCase", "HTTPS://cdn.example/a.jpg", "", "https://cdn.example/a.jpg"},
                    PreviewCase{"httpAddress", "http://cdn.example/a.jpg", "https://media.example", ""},
                    PreviewCase{"fileAddress", "file:///etc/passwd", "https://media.example", ""},
                    PreviewCase{"qrcAddress", "qrc:/qt/qml/Movara/Shared/x.svg", "https://media.example", ""},
                    PreviewCase{"dataAddress", "data:image/png;base64,AAAA", "https://media.example", ""},
                    PreviewCase{"httpsWithoutHost", "https:///a.jpg", "", ""}),
    [](const testing::TestParamInfo<PreviewCase> &info) { return std::string(info.param.tag); });

/// The consent as the App keeps it: on the signed-in user's document or on the device, saved by hand.
struct ConsentStore {
    bool require = false;
    bool signedIn = false;
    std::optional<bool> user;
    bool device = false;
    std::vector<std::string> saves;
    std::shared_ptr<QPromise<void>> pending;

    QuestionnaireServices::Consent consent()
    {
        return QuestionnaireServices::Consent{
            .requireAgreeTerms = [this] { return require; },
            .isSignedIn = [this] { return signedIn; },
            .userAgreedToTerms = [this] { return user; },
            .saveUserAgreedToTerms = [this](bool agreed) { return save("user", agreed); },
            .deviceAgreedToTerms = [this] { return device; },
            .saveDeviceAgreedToTerms = [this](bool agreed) { return save("device", agreed); },
        };
    }
    QFuture<void> save(const std::string &where, bool agreed)
    {
        saves.push_back(where + (agreed ? " true" : " false"));
        pending = std::make_shared<QPromise<void>>();
        pending->start();
        return pending->future();
    }
    void settle(bool ok)
    {
        if (!ok)
            pending->setException(std::make_exception_ptr(std::runtime_error("offline")));
        pending->finish();
        movara::test_support::drainEvents();
    }
};

TEST_F(QuestionnaireFrameTest, WithoutTheConsentSwitchAnyTapContinuesWithTheAnswerEvent)
{
    ConsentStore store;
    services.setConsent(store.consent());
    services.setAppName("Movara");
    QuestionnaireExplanationInfoPageState page;
    page.setActions(&actions);
    EXPECT_FALSE(page.requiresConsent());
    EXPECT_EQ(page.hintText(), "Tap to continue");
    EXPECT_EQ(page.termsText().toStdString(), "By continuing you agree to the <a href=\"terms\">Terms of Service</a> and "
                                              "the <a href=\"privacy\">Privacy Policy</a>");
    EXPECT_EQ(page.title(), "With the following questions Movara will learn about your goals and preferences to "
                            "create a personalized program for you.");
    page.tap();
    EXPECT_EQ(nexts, 1);
    EXPECT_EQ(events(), std::vector<std::string>{"start-info answered"});
}

TEST_F(QuestionnaireFrameTest, WithTheSwitchOnTapsWaitForAStoredConsentThatMovesOnWithoutAnEvent)
{
    ConsentStore store{.require = true, .signedIn = true, .user = false};
    services.setConsent(store.consent());
    QuestionnaireExplanationInfoPageState page;
    page.setActions(&actions);
    ASSERT_TRUE(page.requiresConsent());
    EXPECT_EQ(page.termsLead(), "I agree to the ");
    EXPECT_EQ(page.hintText(), "You need to agree to the Terms of Service and Privacy Policy to continue");
    page.tap();
    EXPECT_EQ(nexts, 0);

    page.setAgreed(true);
    EXPECT_EQ(store.saves, std::vector<std::string>{"user true"});
    EXPECT_EQ(nexts, 0) << "the consent is stored before the user is let in";
    page.tap();
    EXPECT_EQ(nexts, 0) << "no tap passes while the consent is being saved";
    store.settle(false);
    EXPECT_EQ(nexts, 0);
    EXPECT_FALSE(page.agreeToTerms()) << "the box shows what is stored";
    EXPECT_EQ(page.errorText().toStdString(),
              "Something went wrong. Please try again or contact the support if the error remains.");

    page.setAgreed(true);
    store.settle(true);
    EXPECT_EQ(nexts, 1);
    EXPECT_TRUE(page.errorText().isEmpty());
    EXPECT_EQ(events(), std::vector<std::string>{}) << "leaving by the box raises no answer event";

    page.setAgreed(false);
    store.settle(true);
    EXPECT_EQ(store.saves.back(), "user false");
    EXPECT_EQ(page.hintText(), "You need to agree to the Terms of Service and Privacy Policy to continue");
    page.tap();
    EXPECT_EQ(nexts, 1) << "unticked, taps stop continuing";
}

TEST_F(QuestionnaireFrameTest, ASignedOutDeviceAgreementShowsTheBoxTickedAndTapsContinue)
{
    ConsentStore store{.require = true, .signedIn = false, .device = true};
    services.setConsent(store.consent());
    QuestionnaireExplanationInfoPageState page;
    page.setActions(&actions);
    EXPECT_TRUE(page.requiresConsent()) << "a signed-out user counts as not agreed";
    EXPECT_TRUE(page.agreeToTerms());
    EXPECT_EQ(page.hintText(), "Tap to continue");
    page.tap();
    EXPECT_EQ(nexts, 1);
    page.setAgreed(false);
    EXPECT_EQ(store.saves, std::vector<std::string>{"device false"});
}

TEST_F(QuestionnaireFrameTest, TermsLinksOpenOnlyWebAddressesAndDoNotContinue)
{
    std::vector<QString> opened;
    services.setLinkOpener([&opened](const QString &address) { opened.push_back(address); });
    services.setTermsAddresses("https://movara.example/terms", "file:///etc/passwd");
    QuestionnaireExplanationInfoPageState page;
    page.setActions(&actions);
    page.openTermsOfService();
    page.openPrivacyPolicy();
    EXPECT_EQ(opened, std::vector<QString>{"https://movara.example/terms"});
    EXPECT_EQ(nexts, 0);
}

} // namespace
