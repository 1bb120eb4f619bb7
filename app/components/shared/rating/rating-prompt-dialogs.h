#pragma once

#include "blocs/custom-rating-prompt.h"

#include <QObject>

#include <utility>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace movara {

class DialogStack;
class SnackbarHost;

/// The body of the "Do you enjoy" question: three answers in a column, each closing the dialog with itself.
class RatingQuestionViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the rating prompt's dialogs")
    Q_PROPERTY(QString subtitle READ subtitle CONSTANT)
    Q_PROPERTY(QString yesText READ yesText CONSTANT)
    Q_PROPERTY(QString noText READ noText CONSTANT)
    Q_PROPERTY(QString laterText READ laterText CONSTANT)
public:
    enum Answer { Yes, No, Later };
    Q_ENUM(Answer)

    RatingQuestionViewModel(DialogStack &stack, QObject *parent = nullptr);
    void setDialogId(int id) { m_dialogId = id; }

    QString subtitle() const { return QStringLiteral("Please help us improve our app and reach more users"); }
    QString yesText() const { return QStringLiteral("Yes"); }
    QString noText() const { return QStringLiteral("No"); }
    QString laterText() const { return QStringLiteral("Ask Later"); }

    Q_INVOKABLE void answer(movara::RatingQuestionViewModel::Answer answer);

private:
    DialogStack &m_stack;
    int m_dialogId = 0;
};

/// The body of the feedback and review dialogs: the text being written.
class RatingFeedbackViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the rating prompt's dialogs")
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString hintText READ hintText CONSTANT)
    Q_PROPERTY(int maxLines READ maxLines CONSTANT)
public:
    explicit RatingFeedbackViewModel(QString hintText = QStringLiteral("How can we improve?"), QObject *parent = nullptr)
        : QObject(parent), m_hintText(std::move(hintText))
    {
    }
    QString text() const { return m_text; }
    void setText(const QString &text);
    QString hintText() const { return m_hintText; }
    int maxLines() const { return 5; }

signals:
    void textChanged();

private:
    QString m_hintText;
    QString m_text;
};

/// The rating prompt's dialogs and snack bar drawn with the kit above the window.
class KitRatingPromptDialogs : public RatingPromptDialogs {
public:
    KitRatingPromptDialogs(DialogStack &stack, SnackbarHost &snackbars) : m_stack(stack), m_snackbars(snackbars) {}

    QFuture<RatingAnswer> askEnjoyment(const std::string &appName) override;
    QFuture<std::optional<std::string>> askFeedback(const std::string &appName) override;
    QFuture<std::optional<std::string>> askReview(const std::string &appName) override;
    std::string reviewThanks() const override;
    void showSnackbar(const std::string &text) override;

private:
    /// A text dialog with the title and the two buttons; the text on submit, none otherwise.
    QFuture<std::optional<std::string>> askText(const QString &title, const QString &hint, const QString &cancel,
                                                const QString &submit);

    DialogStack &m_stack;
    SnackbarHost &m_snackbars;
};

} // namespace movara
