#pragma once

#include "models/json.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class ListenerRegistration;

/// The card of the assessment form a coach assigned to the user: the first form the store delivers that the
/// user has not completed (else the first), with the way to fill it in. Nothing while no form is assigned.
class AssessmentFormButtonViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The home page makes it.")
    Q_PROPERTY(bool hasForm READ hasForm NOTIFY formsChanged)
    Q_PROPERTY(QString title READ title NOTIFY formsChanged)
    Q_PROPERTY(bool isCompleted READ isCompleted NOTIFY formsChanged)
public:
    struct Services {
        std::function<std::optional<std::string>()> uid;
        /// Delivers every list of the user's assigned forms until cancelled.
        std::function<std::unique_ptr<ListenerRegistration>(const std::string &uid,
                                                            std::function<void(const std::vector<Json> &)>)>
            listenAssignedAssessmentForms;
        /// Opens the form page with the whole form for the signed-in user.
        std::function<void(const Json &form)> openForm;
    };

    /// Listens at once when a user is loaded.
    explicit AssessmentFormButtonViewModel(Services services, QObject *parent = nullptr);
    ~AssessmentFormButtonViewModel() override;

    bool hasForm() const { return !m_forms.empty(); }
    QString title() const;
    bool isCompleted() const;

    Q_INVOKABLE void start();
    /// Forgets the forms and stops listening.
    void dispose();

signals:
    void formsChanged();

private:
    /// None while no form is assigned.
    const Json *shownForm() const;

    Services m_services;
    std::vector<Json> m_forms;
    std::unique_ptr<ListenerRegistration> m_formsSubscription;
};

} // namespace movara
