#include "components/pages/organization-landing-page/parts/add-section-sheet.view-model.h"

namespace movara::landing {

AddSectionSheetViewModel::AddSectionSheetViewModel(QVariantList options, QObject *parent)
    : QObject(parent), m_options(std::move(options))
{
}

void AddSectionSheetViewModel::choose(const QString &key)
{
    emit chosen(key);
}

} // namespace movara::landing
