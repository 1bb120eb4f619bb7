#pragma once

#include "components/pages/create-routine-page/edit-base-exercise-page/common-mistake-edit-dialog.view-model.h"
#include "components/pages/exercise-set-note.page/exercise-review.state.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// The mistake selection of a reviewed set as the coach sees it: placeholders while the preset loads, the
/// candidates as cards to tick while the review is open, read-only once it is closed, and the dialog that
/// adds a mistake (and, when asked, saves it to the exercise's preset).
class MistakesReviewViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The set note page makes its mistakes review.")
    Q_PROPERTY(Body body READ body NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    /// The one line of the body that has no cards: not in the library, the read's error, none identified.
    Q_PROPERTY(QString message READ message NOTIFY changed)
    /// Maps of "id", "title", "description", "solution", "selected" and "expanded", in order.
    Q_PROPERTY(QVariantList cards READ cards NOTIFY changed)
    Q_PROPERTY(bool isClosed READ isClosed NOTIFY changed)
    Q_PROPERTY(bool showsAddButton READ showsAddButton NOTIFY changed)
    Q_PROPERTY(movara::CommonMistakeEditDialogViewModel *dialog READ dialog NOTIFY dialogChanged)
    /// The tile that stands for the selection on a narrow page: its heading, how many are selected (or what
    /// to do when none is) and the selected mistakes' titles; the dialog that it opens is titled dialogTitle.
    Q_PROPERTY(QString previewTitle READ previewTitle CONSTANT)
    Q_PROPERTY(QString previewLine READ previewLine NOTIFY changed)
    Q_PROPERTY(QStringList selectedTitles READ selectedTitles NOTIFY changed)
    Q_PROPERTY(QString dialogTitle READ dialogTitle CONSTANT)
public:
    enum Body { Loading, Message, Cards, Empty };
    Q_ENUM(Body)

    MistakesReviewViewModel(ExerciseReviewState &state, QObject *parent = nullptr);
    ~MistakesReviewViewModel() override;

    Body body() const;
    QString title() const;
    QString subtitle() const;
    QString message() const;
    QVariantList cards() const;
    bool isClosed() const;
    bool showsAddButton() const { return !m_state.availableMistakes().empty() && !isClosed(); }
    CommonMistakeEditDialogViewModel *dialog() const;
    static QString previewTitle();
    QString previewLine() const;
    QStringList selectedTitles() const;
    static QString dialogTitle();

    Q_INVOKABLE void toggle(const QString &id);
    Q_INVOKABLE void toggleExpanded(const QString &id) { m_state.toggleExpanded(id.toStdString()); }
    /// Opens the dialog for a new mistake; its result is added selected, and saved to the preset when asked.
    Q_INVOKABLE void openAddDialog();

signals:
    void changed();
    void dialogChanged();

private:
    void closeDialog();

    ExerciseReviewState &m_state;
    QPointer<CommonMistakeEditDialogViewModel> m_dialog;
};

} // namespace movara
