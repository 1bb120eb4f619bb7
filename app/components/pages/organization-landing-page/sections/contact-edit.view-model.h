#pragma once

#include "components/pages/organization-landing-page/landing-editor-frame.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace movara::landing {

/// The landing page's contact data and social links, typed whole: every text is stored exactly as typed,
/// an empty one as an empty text.
class LandingContactEditPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its route.")
    Q_PROPERTY(movara::landing::LandingEditorFrame *frame READ frame CONSTANT)
    /// The texts as the editor opened with them.
    Q_PROPERTY(QString email READ email CONSTANT)
    Q_PROPERTY(QString phone READ phone CONSTANT)
    Q_PROPERTY(QString instagram READ instagram CONSTANT)
    Q_PROPERTY(QString linkedin READ linkedin CONSTANT)
    Q_PROPERTY(QString twitter READ twitter CONSTANT)
    Q_PROPERTY(QString facebook READ facebook CONSTANT)
public:
    explicit LandingContactEditPageViewModel(LandingEditorServices services, QObject *parent = nullptr);

    LandingEditorFrame *frame() const { return m_frame; }
    QString email() const { return m_email; }
    QString phone() const { return m_phone; }
    QString instagram() const { return m_instagram; }
    QString linkedin() const { return m_linkedin; }
    QString twitter() const { return m_twitter; }
    QString facebook() const { return m_facebook; }

    Q_INVOKABLE void setEmail(const QString &text);
    Q_INVOKABLE void setPhone(const QString &text);
    Q_INVOKABLE void setInstagram(const QString &text);
    Q_INVOKABLE void setLinkedin(const QString &text);
    Q_INVOKABLE void setTwitter(const QString &text);
    Q_INVOKABLE void setFacebook(const QString &text);
    /// "Provide at least an email or phone number" when both are blank; none otherwise.
    std::optional<QString> validate() const;
    Q_INVOKABLE void save();

private:
    OrganizationContact &contact();
    OrganizationSocialLinks &socialLinks();

    LandingEditorFrame *m_frame;
    QString m_email, m_phone, m_instagram, m_linkedin, m_twitter, m_facebook;
};

} // namespace movara::landing
