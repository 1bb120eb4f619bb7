#pragma once

#include "models/json.h"

#include <QObject>
#include <QString>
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
/// (those stored on the device, else the user's, else its own defaults) and makes the flow once with a copy
/// of them, so that the stored answers change only when the flow saves them.
class WorkoutGeneratorPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The router builds the workout generator page")
    /// The questionnaire flow; the page shows its pager.
    Q_PROPERTY(QObject *flow READ flow CONSTANT)

public:
    struct Services {
        /// The answers stored on the device ("LOCAL_QUESTIONNAIRE"), decoded; null for none. Only a map counts.
        std::function<const Json *()> localQuestionnaire;
        /// The signed-in user's "questionnaire"; null for none or nobody signed in.
        std::function<const Json *()> userQuestionnaire;
        std::function<std::optional<std::string>()> signedInUid;
        /// Makes the questionnaire flow from what it starts with; the page owns what it returns.
        std::function<QObject *(const WorkoutQuestionnaireStart &start)> makeFlow;
    };

    explicit WorkoutGeneratorPageViewModel(Services services, QObject *parent = nullptr);

    /// The answers a run starts from when none are stored, key by key as the generator expects them.
    static Json defaultQuestionnaire();

    /// Chooses the answers as they stand now and hands out a copy of them.
    WorkoutQuestionnaireStart build() const;
    /// What the flow was started with.
    const WorkoutQuestionnaireStart &start() const { return m_start; }
    QObject *flow() const { return m_flow; }

private:
    Services m_services;
    /// The page's own defaults, made with it; every run gets a copy.
    const Json m_defaultQuestionnaire;
    WorkoutQuestionnaireStart m_start;
    QObject *m_flow = nullptr;
};

} // namespace movara
