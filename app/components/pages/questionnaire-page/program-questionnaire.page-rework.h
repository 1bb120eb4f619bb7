#pragma once

#include "models/json.h"
#include "components/pages/questionnaire-page/questionnaire-page-entry.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class CommonDialogs;
class IQuestionnaireProgramCreation;
class QuestionnaireAnswerMap;
class QuestionnairePageActions;
struct User;

/// What a questionnaire flow hands its pager.
struct ProgramQuestionnairePageRework {
    /// The user the program is made for (a coach's client); none is the signed-in user.
    std::optional<std::string> uid;
    /// The flow's one answer map, shared with every page; the pager never reads an answer itself.
    QuestionnaireAnswerMap *questionnaire = nullptr;
    /// Passed on to program creation as it is.
    std::optional<Json> exercisePreferenceStatus;
    /// The ordered page list for the current answers; called on every build with the pager's moves.
    std::function<std::vector<QuestionnairePageEntry>(QuestionnairePageActions &actions)> buildPages;
    /// The app bar's title; none shows "Creating Individual Program".
    std::optional<QString> title;
    /// A flow that generates a single workout rather than a program.
    bool isWorkoutGeneration = false;
    /// The first page shows the back arrow too, which leaves the flow: to the page it was opened from, or home
    /// when it was opened with nothing below it (by a link into the App).
    bool leavableFromFirstPage = false;
    /// Runs after the last page in place of program creation.
    std::function<void()> onFinish;
};

/// What the pager uses of the rest of the App; an absent entry is skipped.
struct ProgramQuestionnaireServices {
    /// Stores the answers as the device's questionnaire; not awaited.
    std::function<void(const Json &answers)> setLocalQuestionnaire;
    std::function<std::optional<std::string>()> signedInUid;
    /// The signed-in user's loaded document, or null.
    std::function<User *()> signedInUser;
    std::function<QFuture<void>()> saveUserChanges;
    IQuestionnaireProgramCreation *creation = nullptr;
    CommonDialogs *dialogs = nullptr;
    /// Asks the router to close the questionnaire's route; false when it declines, having nothing to go back to.
    std::function<bool()> closeQuestionnaire;
    /// Replaces the questionnaire's route with the home page.
    std::function<void()> goHome;
    std::function<QFuture<std::string>(const std::string &error, const std::string &stackTrace, const Json &data,
                                       const std::optional<std::string> &userId)>
        saveError;
    std::function<void(const std::string &message, const std::string &error, const std::string &stackTrace, bool fatal)>
        reportCaughtException;
};

/// The pager of a questionnaire: shows one page of the flow's list at a time under an app bar with a back
/// arrow and a progress bar, raises the questionnaire's events, keeps the answers on the device while the
/// user goes on, and after the last page creates the personal program (or runs the flow's own finish).
/// The page list is built again from the answers on every change while the index stays where it is.
class ProgramQuestionnairePageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a questionnaire flow makes its pager")
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY pagesChanged)
    Q_PROPERTY(int pagesRevision READ pagesRevision NOTIFY pagesChanged)
    Q_PROPERTY(bool showBackArrow READ showBackArrow NOTIFY currentIndexChanged)
    Q_PROPERTY(bool showProgress READ showProgress NOTIFY currentIndexChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(bool isCreatingSchedule READ isCreatingSchedule NOTIFY isCreatingScheduleChanged)
public:
    ProgramQuestionnairePageState(ProgramQuestionnairePageRework arguments, ProgramQuestionnaireServices services,
                                  QObject *parent = nullptr);
    ~ProgramQuestionnairePageState() override;

    int currentIndex() const { return m_currentIndex; }
    int pageCount() const { return static_cast<int>(m_pages.size()); }
    int pagesRevision() const { return m_pagesRevision; }
    bool showBackArrow() const { return m_currentIndex >= 1 || m_arguments.leavableFromFirstPage; }
    bool showProgress() const { return m_currentIndex > 0; }
    /// index ÷ (pages − 1); 0 while there is one page or none.
    double progress() const;
    QString title() const;
    bool isCreatingSchedule() const { return m_isCreatingSchedule; }
    bool didLogFirstPage() const { return m_didLogFirstPage; }
    const std::vector<QuestionnairePageEntry> &pages() const { return m_pages; }
    QuestionnairePageActions &actions() const { return *m_actions; }

    /// The view of a page and what it is made with: the page's own values, the answer map, the moves and the
    /// page id.
    Q_INVOKABLE QUrl pageSourceAt(int index) const;
    Q_INVOKABLE QVariantMap pagePropertiesAt(int index) const;
    /// Changes when the page at the index becomes another one, so that the view makes it anew only then.
    Q_INVOKABLE QString pageKeyAt(int index) const;

    Q_INVOKABLE void nextPage();
    Q_INVOKABLE void previousQuestion();
    /// Builds the page list again for the current answers.
    Q_INVOKABLE void rebuild();

    /// Program creation after the last page; a second start while one runs returns at once.
    void createSchedule();

signals:
    void currentIndexChanged();
    void pagesChanged();
    void progressChanged();
    void isCreatingScheduleChanged();
    /// The view takes the keyboard focus from whatever holds it.
    void clearFocusRequested();

private:
    void onCreateSchedule();
    void setIndex(int index);
    void setCreatingSchedule(bool creating);
    void logShown(int index) const;
    void failCreation(const std::exception &error);
    const Json &answers() const;

    ProgramQuestionnairePageRework m_arguments;
    ProgramQuestionnaireServices m_services;
    std::unique_ptr<QuestionnairePageActions> m_actions;
    std::vector<QuestionnairePageEntry> m_pages;
    int m_currentIndex = 0;
    int m_pagesRevision = 0;
    bool m_isCreatingSchedule = false;
    bool m_didLogFirstPage = false;
};

} // namespace movara
