#pragma once

// Record services for tests that read the App's own English texts: the fakes of FakeModelServices, with
// the texts answered by the English text tree.

#include "i18n/locale-settings.h"
#include "i18n/tree-record-texts.h"
#include "support/fake-model-services.h"

namespace movara::test {

class EnglishRecordTexts {
public:
    FakeModelServices fakes;

private:
    TreeRecordTexts m_english{LocaleSettings::instance()};
    ModelServicesScope m_scope{[this] {
        ModelServices s = modelServices();
        s.texts = &m_english;
        return s;
    }()};
};

} // namespace movara::test
