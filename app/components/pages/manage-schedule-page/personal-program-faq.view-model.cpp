#include "components/pages/manage-schedule-page/personal-program-faq.view-model.h"

#include "i18n/locale-settings.h"
#include "i18n/translations.generated.h"

#include <QVariantMap>

namespace movara {

namespace {

template <typename Entry> QVariant faqEntry(const Entry *entry)
{
    return QVariantMap{{"question", entry->question()}, {"answer", entry->answer()}};
}

} // namespace

PersonalProgramFaqViewModel::PersonalProgramFaqViewModel(QObject *parent) : QObject(parent)
{
    connect(&LocaleSettings::instance(), &LocaleSettings::currentTreeChanged, this,
            &PersonalProgramFaqViewModel::textsChanged);
}

QString PersonalProgramFaqViewModel::title() const
{
    return Texts::instance().program()->faq()->title();
}

QVariantList PersonalProgramFaqViewModel::entries() const
{
    const auto *faq = Texts::instance().program()->faq();
    return {faqEntry(faq->missedWorkout()),
            faqEntry(faq->noTimeToTrainToday()),
            faqEntry(faq->trainTomorrowsWorkoutToday()),
            faqEntry(faq->howToStopWorkoutsFromBeingRescheduledAutomatically()),
            faqEntry(faq->howDoISkipAWorkoutOrJumpForwardToAnotherWorkoutInTheProgram()),
            faqEntry(faq->howDoIAlterTheOrderOfMyWorkoutSplit()),
            faqEntry(faq->whatHappensAfterFinishingTheProgram()),
            faqEntry(faq->myProgramOrderWasMessedUpHowDoIFixIt()),
            faqEntry(faq->whatIfImOnVacation()),
            faqEntry(faq->havingOtherQuestions())};
}

} // namespace movara
