#pragma once

#include "auto_router/leave-guard.h"
#include "components/pages/knowledge/knowledge-services.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace movara {
class AssistantPageContext;
class SingleFileInputViewModel;
} // namespace movara

namespace movara::knowledge {

/// The lecture editor page: its editor state, the preview of the working copy, the layout by width and the
/// assigned-client picker.
class EditLecturePageViewModel : public QObject, public LeaveGuard {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the router.")
    Q_MOC_INCLUDE("blocs/edit-lecture.state.h")
    Q_MOC_INCLUDE("components/pages/ai-assistant-page/assistant-page-context.h")
    Q_MOC_INCLUDE("components/shared/media/single-file-input.view-model.h")
    Q_PROPERTY(movara::EditLectureState *state READ state CONSTANT)
    Q_PROPERTY(QVariantList previewItems READ previewItems NOTIFY previewChanged)
    Q_PROPERTY(QString availabilityText READ availabilityText NOTIFY previewChanged)
    Q_PROPERTY(QString assignedText READ assignedText NOTIFY previewChanged)
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
    /// The lecture's picture or video: picking or removing one changes the working copy; a picked file
    /// stays local until the lecture is saved.
    Q_PROPERTY(movara::SingleFileInputViewModel *attachmentInput READ attachmentInput CONSTANT)
    /// What the assistant's button over the page hands its conversation: the lecture being edited.
    Q_PROPERTY(movara::AssistantPageContext *assistantPageContext READ assistantPageContext CONSTANT)
public:
    static constexpr double kLargeLayoutWidth = 600;

    EditLecturePageViewModel(std::optional<Tutor> lecture, KnowledgeServices services, QObject *parent = nullptr);
    ~EditLecturePageViewModel() override;

    EditLectureState *state() const { return m_state; }
    QVariantList previewItems() const;
    QString availabilityText() const;
    QString assignedText() const;
    QVariantMap texts() const;
    SingleFileInputViewModel *attachmentInput() const { return m_attachmentInput; }
    AssistantPageContext *assistantPageContext() const { return m_assistantPageContext; }
    /// "Context aware of lecture " followed by the title.
    QString assistantContextLabel() const;

    /// Form and preview side by side from 600 px, else the Edit and Preview tabs.
    Q_INVOKABLE static bool isLargeLayout(double windowWidth) { return windowWidth >= kLargeLayoutWidth; }
    /// Opens the client picker; the clients chosen replace the assigned ones.
    Q_INVOKABLE void editAssignedUsers();
    /// The router's back and the back keys ask "Save changes?" as the page's back arrow does; the answer
    /// closes the page itself.
    bool interceptLeave() override;

Q_SIGNALS:
    void previewChanged();

private:
    KnowledgeServices m_services;
    EditLectureState *m_state = nullptr;
    SingleFileInputViewModel *m_attachmentInput = nullptr;
    AssistantPageContext *m_assistantPageContext = nullptr;
};

} // namespace movara::knowledge
