#pragma once

#include "assessment-form-use.h"
#include "assessment-forms-services.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>

namespace movara::assessments {

class AssessmentFormModel;

/// The form page in its three uses: a client fills a form and submits it, the editor previews a template
/// (answerable, never stored), and a coach views a submission read-only under a header naming who sent it.
/// Given only an id, it loads the submission first.
class AssessmentFormPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the router or the editor.")
    Q_MOC_INCLUDE("components/pages/assessment-forms/assessment-form.list-model.h")
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool notFound READ notFound NOTIFY stateChanged)
    Q_PROPERTY(QString title READ title NOTIFY stateChanged)
    Q_PROPERTY(movara::assessments::AssessmentFormModel *form READ form NOTIFY stateChanged)
    Q_PROPERTY(bool showSubmit READ showSubmit CONSTANT)
    Q_PROPERTY(bool headerVisible READ headerVisible NOTIFY headerChanged)
    Q_PROPERTY(QString headerName READ headerName NOTIFY headerChanged)
    Q_PROPERTY(QString headerLetter READ headerLetter NOTIFY headerChanged)
    Q_PROPERTY(QString headerEmail READ headerEmail NOTIFY headerChanged)
    Q_PROPERTY(QString headerTime READ headerTime NOTIFY headerChanged)
    Q_PROPERTY(bool showInvite READ showInvite NOTIFY headerChanged)
    Q_PROPERTY(bool headerTappable READ headerTappable NOTIFY headerChanged)
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
public:
    AssessmentFormPageViewModel(AssessmentFormsServices services, std::optional<Json> submission,
                                std::optional<std::string> submissionId, bool allowSubmit, QObject *parent = nullptr);
    ~AssessmentFormPageViewModel() override;

    bool isLoading() const { return m_isLoading; }
    bool notFound() const { return !m_isLoading && !m_form; }
    QString title() const;
    AssessmentFormModel *form() const { return m_form; }
    bool showSubmit() const { return m_allowSubmit; }
    bool headerVisible() const { return m_header.visible; }
    QString headerName() const { return m_header.displayName; }
    QString headerLetter() const { return m_header.avatarLetter; }
    QString headerEmail() const { return m_header.email; }
    QString headerTime() const { return m_header.submittedAt; }
    bool showInvite() const { return m_header.showInvite; }
    bool headerTappable() const { return m_header.userId.has_value(); }
    QVariantMap texts() const;

    Q_INVOKABLE void submit();
    Q_INVOKABLE void invite();
    Q_INVOKABLE void openSubmitter();

signals:
    void stateChanged();
    void headerChanged();

private:
    void show(const std::optional<Json> &form);
    void lookUpSubmitter();
    void setHeader(const std::optional<User> &found, bool pending);

    AssessmentFormsServices m_services;
    bool m_allowSubmit;
    bool m_isLoading = false;
    AssessmentFormModel *m_form = nullptr;
    Json m_shown;
    SubmitterHeader m_header;
    std::optional<User> m_submitter;
};

} // namespace movara::assessments
