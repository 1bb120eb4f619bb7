#pragma once

#include "models/json.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <string>

namespace movara {

/// Where the answers a generator run starts from came from.
enum class WorkoutGeneratorAnswerSource { device, user, defaults };

/// What the workout questionnaire flow starts with: the signed-in user's id (none while nobody is signed
/// in) and answers of its own to fill in.
struct WorkoutQuestionnaireStart {
    std::optional<std::string> userId;
    Json answers;
    WorkoutGeneratorAnswerSource source = WorkoutGeneratorAnswerSource::defaults;
};

/// The page that asks for one generated workout: chooses the answers the questionnaire flow starts from
/// (those stored on the device, else the user's, else its own defaults) and hands the flow a copy, so that
/// the stored answers change only when the flow saves them.
class WorkoutGeneratorPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The router builds the workout generator page")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString subtitle READ subtitle CONSTANT)
    Q_PROPERTY(QString flowName READ flowName CONSTANT)
    Q_PROPERTY(QString flowIssue READ flowIssue CONSTANT)
    Q_PROPERTY(QString userIdText READ userIdText NOTIFY startChanged)
    Q_PROPERTY(QString sourceText READ sourceText NOTIFY startChanged)
    /// The chosen answers as {key, value} rows, the value in its compact JSON form.
    Q_PROPERTY(QVariantList answerRows READ answerRows NOTIFY startChanged)

public:
    struct Services {
        /// The answers stored on the device ("LOCAL_QUESTIONNAIRE"), decoded; null for none. Only a map counts.
        std::function<const Json *()> localQuestionnaire;
        /// The signed-in user's "questionnaire"; null for none or nobody signed in.
        std::function<const Json *()> userQuestionnaire;
        std::function<std::optional<std::string>()> signedInUid;
        /// The card texts of the edition's workout generator.
        std::string title;
        std::string subtitle;
    };

    explicit WorkoutGeneratorPageViewModel(Services services, QObject *parent = nullptr);

    /// The answers a run starts from when none are stored, key by key as the generator expects them.
    static Json defaultQuestionnaire();

    /// Chooses the answers again, as every build of the page does, and hands out a copy of them.
    WorkoutQuestionnaireStart build() const;
    /// What the flow was last started with.
    const WorkoutQuestionnaireStart &start() const { return m_start; }
    /// Builds again: after a sign-in, or when the page comes back into view.
    Q_INVOKABLE void refresh();

    QString title() const { return QString::fromStdString(m_services.title); }
    QString subtitle() const { return QString::fromStdString(m_services.subtitle); }
    QString flowName() const;
    QString flowIssue() const;
    QString userIdText() const;
    QString sourceText() const;
    QVariantList answerRows() const;

signals:
    void startChanged();

private:
    Services m_services;
    /// The page's own defaults, made with it; every run gets a copy.
    const Json m_defaultQuestionnaire;
    WorkoutQuestionnaireStart m_start;
};

} // namespace movara
