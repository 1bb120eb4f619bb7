#pragma once

#include "components/pages/onboarding/jory5-onboarding-page.view-model.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace movara::onboarding {

/// The partner carousel with the HOLMGARD edition's banner and content, for looking at it in the page
/// preview; its buttons lead nowhere.
class Jory5OnboardingGalleryState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movara::onboarding::Jory5OnboardingViewModel *page READ page CONSTANT)
public:
    explicit Jory5OnboardingGalleryState(QObject *parent = nullptr);

    Jory5OnboardingViewModel *page() const { return m_page; }

private:
    Jory5OnboardingViewModel *m_page;
};

} // namespace movara::onboarding
