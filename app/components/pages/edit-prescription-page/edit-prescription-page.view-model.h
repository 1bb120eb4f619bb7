#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace movara {

class ExerciseBehavior;
class PrescriptionFormViewModel;

/// The page on which a coach creates, edits or duplicates a saved prescription: a private copy with its
/// name above the prescription form, handed back on confirm; going back hands back nothing.
class EditPrescriptionPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The opener of the page makes its view model.")
    Q_MOC_INCLUDE("components/pages/edit-prescription-page/prescription-form.view-model.h")
    Q_PROPERTY(QString nameText READ nameText NOTIFY nameTextChanged)
    Q_PROPERTY(QString nameError READ nameError NOTIFY nameErrorChanged)
    Q_PROPERTY(movara::PrescriptionFormViewModel *form READ form CONSTANT)
public:
    struct Services {
        /// The signed-in user, the creator of a duplicate.
        std::function<std::optional<std::string>()> userId;
        std::function<std::string()> newId;
        /// Closes the page with its result: the edited copy, or none.
        std::function<void(std::optional<ExerciseBehavior>)> close;
        std::function<void(const QString &)> showSuccess;
    };

    EditPrescriptionPageViewModel(const ExerciseBehavior &prescription, bool isDuplicate, Services services,
                                  QObject *parent = nullptr);
    ~EditPrescriptionPageViewModel() override;

    QString nameText() const { return m_nameText; }
    QString nameError() const { return m_nameError; }
    PrescriptionFormViewModel *form() const { return m_form; }
    const ExerciseBehavior &workingCopy() const { return *m_copy; }

    Q_INVOKABLE void editName(const QString &text);
    /// Confirms: with a name and valid ranges the page closes with the copy; otherwise the errors show.
    Q_INVOKABLE void save();
    Q_INVOKABLE void back();

signals:
    void nameTextChanged();
    void nameErrorChanged();

private:
    Services m_services;
    std::unique_ptr<ExerciseBehavior> m_copy;
    PrescriptionFormViewModel *m_form = nullptr;
    QString m_nameText;
    QString m_nameError;
    bool m_closed = false;
};

} // namespace movara
