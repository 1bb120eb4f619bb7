#include "i18n/texts-base.h"

#include "i18n/locale-settings.h"
#include "i18n/text-tree.h"

namespace movara {

TextsBase::TextsBase(LocaleSettings &settings, QObject *parent) : QObject(parent), m_settings(settings)
{
    connect(&settings, &LocaleSettings::currentTreeChanged, this, &TextsBase::treeChanged);
    connect(&settings, &LocaleSettings::localeChanges, this, &TextsBase::localeChanged);
}

TextTree *TextsBase::tree() const
{
    return &m_settings.currentTree();
}

QString TextsBase::locale() const
{
    return languageCode(m_settings.activeLocale());
}

QString TextsBase::inSentence(const QString &name) const
{
    return m_settings.activeLocale() == AppLocale::de ? name : name.toLower();
}

void TextsBase::setLocale(const QString &raw)
{
    // A failed load leaves the active locale as it was, which the views already show.
    m_settings.setLocaleRaw(raw);
}

} // namespace movara
