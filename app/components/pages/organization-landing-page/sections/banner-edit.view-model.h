#pragma once

#include "components/pages/organization-landing-page/landing-editor-frame.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <string>

namespace movara::landing {

/// One banner's editor: a single wide picture, uploaded and removed.
class LandingBannerEditPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its route.")
    Q_PROPERTY(movara::landing::LandingEditorFrame *frame READ frame CONSTANT)
    Q_PROPERTY(QString imageUrl READ imageUrl NOTIFY recordChanged)
public:
    LandingBannerEditPageViewModel(LandingEditorServices services, std::string bannerId, QObject *parent = nullptr);

    LandingEditorFrame *frame() const { return m_frame; }
    /// The banner's picture; empty without one or without the record.
    QString imageUrl();

    Q_INVOKABLE void chooseImage();
    Q_INVOKABLE void removeImage();
    Q_INVOKABLE void save();

signals:
    void recordChanged();

private:
    OrganizationBannerSection *banner();

    LandingEditorFrame *m_frame;
    std::string m_bannerId;
};

} // namespace movara::landing
