#pragma once

#include "components/pages/organization-landing-page/landing-editor-frame.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <string>

namespace movara::landing {

/// One content block's editor: title, optional subtitle, body and an optional picture. Edits of a record
/// that no longer exists are dropped.
class LandingContentEditPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its route.")
    Q_PROPERTY(movara::landing::LandingEditorFrame *frame READ frame CONSTANT)
    /// The texts as the editor opened with them.
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString subtitle READ subtitle CONSTANT)
    Q_PROPERTY(QString body READ body CONSTANT)
    Q_PROPERTY(QString imageUrl READ imageUrl NOTIFY recordChanged)
public:
    LandingContentEditPageViewModel(LandingEditorServices services, std::string contentId, QObject *parent = nullptr);

    LandingEditorFrame *frame() const { return m_frame; }
    QString title() const { return m_title; }
    QString subtitle() const { return m_subtitle; }
    QString body() const { return m_body; }
    QString imageUrl();

    Q_INVOKABLE void setTitle(const QString &text);
    Q_INVOKABLE void setSubtitle(const QString &text);
    Q_INVOKABLE void setBody(const QString &text);
    Q_INVOKABLE void chooseImage();
    Q_INVOKABLE void removeImage();
    Q_INVOKABLE void save();

signals:
    void recordChanged();

private:
    OrganizationContentSection *content();
    void updateSection(const std::function<void(OrganizationContentSection &)> &change);

    LandingEditorFrame *m_frame;
    std::string m_contentId;
    QString m_title;
    QString m_subtitle;
    QString m_body;
};

} // namespace movara::landing
