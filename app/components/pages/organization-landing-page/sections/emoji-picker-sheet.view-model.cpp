#include "components/pages/organization-landing-page/sections/emoji-picker-sheet.view-model.h"

#include "components/pages/organization-landing-page/sections/emoji-icons.h"

#include <QStringList>

namespace movara::landing {

EmojiPickerSheetViewModel::EmojiPickerSheetViewModel(QObject *parent) : QObject(parent) {}

QVariantList EmojiPickerSheetViewModel::categories() const
{
    QVariantList categories;
    for (const EmojiCategory &category : emojiIconCategories()) {
        QStringList emojis;
        for (const std::string &emoji : category.emojis)
            emojis.append(QString::fromStdString(emoji));
        categories.append(QVariantMap{{QStringLiteral("name"), QString::fromStdString(category.name)},
                                      {QStringLiteral("emojis"), emojis}});
    }
    return categories;
}

void EmojiPickerSheetViewModel::choose(const QString &emoji)
{
    emit chosen(emoji);
}

void EmojiPickerSheetViewModel::close()
{
    emit chosen(QString());
}

} // namespace movara::landing
