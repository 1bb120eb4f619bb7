#pragma once

#include "i18n/translations.generated.h"

#include <QString>

namespace movara {

/// The texts of the chat views in the language shown: one table, read by the view models that assemble
/// texts; the views bind to the same group of the text tree.
struct SocialText {
private:
    static auto *group() { return currentTree().coaching()->chat(); }
public:
    static QString messageReply() { return group()->messageReply(); }
    static QString send() { return group()->send(); }
    static QString attach() { return group()->attach(); }
    static QString addContent() { return group()->addContent(); }
    static QString addImages() { return group()->addImages(); }
    static QString addVideo() { return group()->addVideo(); }
    static QString attachmentsOpen() { return group()->attachmentsOpen(); }
    static QString attachmentsClose() { return group()->attachmentsClose(); }
    static QString uploadingFiles() { return group()->uploadingFiles(); }
    static QString fileSelectionFailed() { return group()->fileSelectionFailed(); }
    static QString failedToSelectFiles() { return group()->failedToSelectFiles(); }
    static QString uploadFailed() { return group()->uploadFailed(); }
    static QString failedToUploadFiles() { return group()->failedToUploadFiles(); }
    static QString read() { return group()->read(); }
    static QString readBy() { return group()->readBy(); }
    static QString sentUnread() { return group()->sentUnread(); }
    static QString noMessagesYet() { return group()->noMessagesYet(); }
    static QString you() { return group()->you(); }
    static QString noUsername() { return group()->noUsername(); }
    static QString partnerArchived() { return group()->partnerArchived(); }
    static QString replies() { return group()->replies(); }
    static QString notSent() { return group()->notSent(); }
    static QString showAll() { return group()->showAll(); }
    static QString submissions() { return group()->submissions(); }
    static QString exercise() { return group()->exercise(); }
    static QString noPartnerName() { return group()->noPartnerName(); }
    static QString selectExercise() { return group()->selectExercise(); }
    static QString tryAgain() { return group()->tryAgain(); }
};

} // namespace movara
