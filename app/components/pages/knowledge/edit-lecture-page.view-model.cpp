#include "components/pages/knowledge/edit-lecture-page.view-model.h"

#include "components/pages/ai-assistant-page/assistant-page-context.h"
#include "components/pages/knowledge/tutor-content-builder.h"
#include "components/shared/media/single-file-input.view-model.h"
#include "i18n/translations.generated.h"
#include "utils/when-done.h"

#include <QPointer>

namespace movara::knowledge {

EditLecturePageViewModel::EditLecturePageViewModel(std::optional<Tutor> lecture, KnowledgeServices services, QObject *parent)
    : QObject(parent), m_services(std::move(services))
{
    m_state = new EditLectureState(std::move(lecture), m_services.editorServices(), this);
    connect(m_state, &EditLectureState::changed, this, &EditLecturePageViewModel::previewChanged);

    // Pictures and videos, neither a video link nor the tutorial mark.
    m_attachmentInput = new SingleFileInputViewModel(this);
    m_attachmentInput->setAllowYoutube(false);
    m_attachmentInput->setShowTutorialToggle(false);
    m_attachmentInput->setAttachment(m_state->lecture().attachment);
    m_attachmentInput->setOnAttachmentChanged([this](const std::optional<FileAttachment> &attachment) {
        m_attachmentInput->setAttachment(attachment);
        m_state->updateAttachment(attachment);
    });

    QPointer<EditLecturePageViewModel> self(this);
    AssistantPageContext::Parts assistant;
    assistant.provider = [self]() -> QFuture<std::string> {
        if (!self)
            return QtFuture::makeReadyFuture(std::string());
        return self->m_state->assistantContext().then([](const QString &context) { return context.toStdString(); });
    };
    // The assistant's answers change nothing on this page.
    assistant.handler = [](ChatMessage &) {};
    assistant.label = [self] { return self ? self->assistantContextLabel() : QString(); };
    m_assistantPageContext = new AssistantPageContext(std::move(assistant), this);
}

QString EditLecturePageViewModel::assistantContextLabel() const
{
    return Texts::instance().knowledge()->editor()->contextAware(QString::fromStdString(m_state->lecture().title.value_or("")));
}

EditLecturePageViewModel::~EditLecturePageViewModel() = default;

QVariantList EditLecturePageViewModel::previewItems() const
{
    // The preview carries no link buttons and its overview entries do not react.
    return TutorContentBuilder(m_state->lecture(), false).buildContentItems();
}

QString EditLecturePageViewModel::availabilityText() const
{
    auto *texts = Texts::instance().knowledge()->editor();
    return m_state->isPublic() ? texts->publicText() : texts->privateText();
}

QString EditLecturePageViewModel::assignedText() const
{
    return Texts::instance().app()->assignedUsers()->header(int(m_state->assignedUserIds().size()));
}

QVariantMap EditLecturePageViewModel::texts() const
{
    auto *t = Texts::instance().knowledge()->editor();
    auto *availability = Texts::instance().editRoutine()->generalForm()->availability();
    return {{QStringLiteral("title"), t->title()},
            {QStringLiteral("editTab"), t->editTab()},
            {QStringLiteral("previewTab"), t->previewTab()},
            {QStringLiteral("lectureInformation"), t->lectureInformation()},
            {QStringLiteral("titleLabel"), t->titleLabel()},
            {QStringLiteral("titleHint"), t->titleHint()},
            {QStringLiteral("aiKnowledgeBase"), t->aiKnowledgeBase()},
            {QStringLiteral("aiKnowledgeBaseText"), t->aiKnowledgeBaseText()},
            {QStringLiteral("content"), t->content()},
            {QStringLiteral("contentLabel"), t->contentLabel()},
            {QStringLiteral("lecturePreview"), t->lecturePreview()},
            {QStringLiteral("availability"), t->availability()},
            {QStringLiteral("private"), availability->private_()},
            {QStringLiteral("public"), availability->public_()}};
}

void EditLecturePageViewModel::editAssignedUsers()
{
    if (!m_services.pickClients)
        return;
    std::vector<std::string> initial;
    for (const QString &id : m_state->assignedUserIds())
        initial.push_back(id.toStdString());
    whenDone(
        this, m_services.pickClients(initial),
        [this](const std::optional<std::vector<std::string>> &chosen) {
            if (chosen)
                m_state->updateAssignedUserIds(*chosen);
        },
        [](const std::exception &) {});
}

bool EditLecturePageViewModel::interceptLeave()
{
    if (!m_state->hasChanges())
        return false;
    m_state->requestClose();
    return true;
}

} // namespace movara::knowledge
