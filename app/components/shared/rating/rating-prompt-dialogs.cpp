#include "components/shared/rating/rating-prompt-dialogs.h"

#include "components/shared/dialogs/dialog-stack.h"
#include "components/shared/feedback/snackbar-host.h"
#include "i18n/translations.generated.h"
#include "utils/when-done.h"

#include <QJSEngine>

namespace movara {

namespace {

template <typename Model> Model *ratingDialogModel(Model *model)
{
    QJSEngine::setObjectOwnership(model, QJSEngine::CppOwnership);
    return model;
}

} // namespace

RatingQuestionViewModel::RatingQuestionViewModel(DialogStack &stack, QObject *parent) : QObject(parent), m_stack(stack)
{
}

void RatingQuestionViewModel::answer(Answer answer)
{
    if (m_stack.isOpen(m_dialogId))
        m_stack.close(m_dialogId, static_cast<int>(answer));
}

void RatingFeedbackViewModel::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
}

QFuture<RatingAnswer> KitRatingPromptDialogs::askEnjoyment(const std::string &appName)
{
    auto *model = ratingDialogModel(new RatingQuestionViewModel(m_stack));
    DialogStack::Request request;
    request.kind = DialogStack::Kind::Custom;
    request.title = QStringLiteral("Do you enjoy %1?").arg(QString::fromStdString(appName));
    request.body = QUrl(QStringLiteral("qrc:/qt/qml/Movara/Shared/rating/RatingQuestionBody.qml"));
    request.bodyModel = model;
    DialogStack::Shown shown = m_stack.show(std::move(request));
    model->setDialogId(shown.id);
    return shown.outcome.then(continuationAnchor(), [model](const DialogOutcome &outcome) {
        // The dialog's view may still be going down; it lets go of the model before the next event turn.
        model->deleteLater();
        // Closing beside the dialog asks again later, as "Ask Later" does.
        if (outcome.value.isNull())
            return RatingAnswer::later;
        switch (outcome.value.toInt()) {
        case RatingQuestionViewModel::Yes: return RatingAnswer::yes;
        case RatingQuestionViewModel::No: return RatingAnswer::no;
        default: return RatingAnswer::later;
        }
    });
}

QFuture<std::optional<std::string>> KitRatingPromptDialogs::askFeedback(const std::string &appName)
{
    // The prompt's own dialogs keep their texts in every language.
    return askText(QStringLiteral("Please tell us how we can improve %1").arg(QString::fromStdString(appName)),
                   QStringLiteral("How can we improve?"), QStringLiteral("Cancel"), QStringLiteral("Submit"));
}

QFuture<std::optional<std::string>> KitRatingPromptDialogs::askReview(const std::string &appName)
{
    // The review form stands in for a phone store's page: it is the App's own and speaks the App's language.
    const Texts &texts = Texts::instance();
    const auto *profile = texts.app()->profilePage();
    return askText(profile->writeReviewTitle(QString::fromStdString(appName)), profile->writeReviewHint(),
                   texts.app()->general()->cancel(), profile->writeReviewSubmit());
}

std::string KitRatingPromptDialogs::reviewThanks() const
{
    return Texts::instance().app()->profilePage()->writeReviewThanks().toStdString();
}

QFuture<std::optional<std::string>> KitRatingPromptDialogs::askText(const QString &title, const QString &hint,
                                                                    const QString &cancel, const QString &submit)
{
    auto *model = ratingDialogModel(new RatingFeedbackViewModel(hint));
    DialogStack::Request request;
    request.kind = DialogStack::Kind::Custom;
    request.title = title;
    request.buttons = {DialogButton{cancel, DialogButtonStyle::Neutral, false},
                       DialogButton{submit, DialogButtonStyle::FilledAccent, true}};
    request.body = QUrl(QStringLiteral("qrc:/qt/qml/Movara/Shared/rating/RatingFeedbackBody.qml"));
    request.bodyModel = model;
    return m_stack.show(std::move(request)).outcome.then(continuationAnchor(), [model](const DialogOutcome &outcome) {
        const std::string text = model->text().toStdString();
        model->deleteLater();
        return outcome.value.toBool() ? std::optional<std::string>(text) : std::nullopt;
    });
}

void KitRatingPromptDialogs::showSnackbar(const std::string &text)
{
    m_snackbars.showSuccess(QString::fromStdString(text));
}

} // namespace movara
