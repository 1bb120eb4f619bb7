#pragma once

#include "assessment-forms-services.h"
#include "models/assessment-form-template.model.h"

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace movara {
class AssessmentFormEditState;
} // namespace movara

namespace movara::assessments {

class AssessmentFormPageViewModel;
class AssessmentQuestionCardsModel;
class AssessmentQuestionEditorViewModel;

/// The form editor: the title, the question cards, the question dialog's editor and the live preview over a
/// deep copy of the template, made again after every change so that answers typed into it never reach the
/// template. Save gives the template back only with a visible title.
class AssessmentFormEditPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the router.")
    Q_MOC_INCLUDE("components/pages/assessment-forms/assessment-form-page.view-model.h")
    Q_MOC_INCLUDE("components/pages/assessment-forms/assessment-question-cards.list-model.h")
    Q_MOC_INCLUDE("components/pages/assessment-forms/assessment-question-editor.view-model.h")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString titleError READ titleError NOTIFY titleErrorChanged)
    Q_PROPERTY(QString questionCountText READ questionCountText NOTIFY changed)
    Q_PROPERTY(bool hasQuestions READ hasQuestions NOTIFY changed)
    Q_PROPERTY(movara::assessments::AssessmentQuestionCardsModel *questions READ questions CONSTANT)
    Q_PROPERTY(movara::assessments::AssessmentFormPageViewModel *preview READ preview NOTIFY previewChanged)
    Q_PROPERTY(QVariantList kinds READ kinds CONSTANT)
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
public:
    /// onSave receives the edited template.
    AssessmentFormEditPageViewModel(AssessmentFormTemplate formTemplate, std::function<void(const AssessmentFormTemplate &)> onSave,
                                    QObject *parent = nullptr);
    ~AssessmentFormEditPageViewModel() override;

    const AssessmentFormTemplate &formTemplate() const;
    QString title() const;
    QString titleError() const { return m_titleError; }
    QString questionCountText() const;
    bool hasQuestions() const;
    AssessmentQuestionCardsModel *questions() const { return m_cards; }
    AssessmentFormPageViewModel *preview() const { return m_preview; }
    QVariantList kinds() const;
    QVariantMap texts() const;

    Q_INVOKABLE void setTitle(const QString &title);
    /// Appends a question of the kind; its index, for the dialog that opens on it.
    Q_INVOKABLE int addQuestion(const QString &type);
    Q_INVOKABLE void removeQuestion(int index);
    /// newIndex counts the positions before the card is taken out, as a drop reports it.
    Q_INVOKABLE void moveQuestion(int index, int newIndex);
    /// Moves the card held by the pointer, its upper edge at top in the list of cards step apart, into the
    /// slot under it, while it is dragged; its index afterwards.
    Q_INVOKABLE int dragQuestion(int index, qreal top, qreal step);
    /// The question dialog's editor; the caller (the dialog) owns it.
    Q_INVOKABLE movara::assessments::AssessmentQuestionEditorViewModel *editorFor(int index);
    /// A preview of its own over a new copy, for the preview sheet; the caller owns it.
    Q_INVOKABLE movara::assessments::AssessmentFormPageViewModel *makePreview();
    /// False, with the title's error shown, when the title has no visible character.
    Q_INVOKABLE bool save();

signals:
    void changed();
    void titleErrorChanged();
    void previewChanged();

private:
    void renewPreview();

    AssessmentFormEditState *m_state;
    AssessmentQuestionCardsModel *m_cards;
    AssessmentFormPageViewModel *m_preview = nullptr;
    std::function<void(const AssessmentFormTemplate &)> m_onSave;
    QString m_titleError;
};

} // namespace movara::assessments
