#pragma once

#include <QFuture>
#include <QString>

#include <functional>
#include <string>

namespace movara::media {

/// Puts the clips of multi-device capture sessions into the storage zone's "ml-captures" folder, trying up
/// to three times.
class BunnyStorageUpload {
public:
    static constexpr int kAttempts = 3;

    /// Answers the clip's public address; any 2xx answer counts as success. onProgress may be empty.
    static QFuture<std::string> upload(const QString &file, std::function<void(double)> onProgress,
                                       const std::string &clipPath);
    /// The clip's public address.
    static QFuture<std::string> pullUrl(const std::string &clipPath);
};

/// Puts a file into the signed-in user's folder of object storage under the given name (made unique and
/// safe) and answers its download address.
QFuture<std::string> uploadFile(const QString &file, const std::string &name);

/// The folders of a name, each made safe ("/a/../b c/x.jpg" → "a/b_c/"): nothing of "." or ".." survives, so
/// that they stay inside whatever folder they are put under.
std::string uploadFolders(const std::string &name);

/// Where uploadFile puts a name in the user's folder: the name's folders are kept, each made safe (nothing
/// of "." or ".." survives), and its file name made unique and safe, so that nothing lands outside the folder.
std::string userUploadPath(const std::string &uid, const std::string &name);

} // namespace movara::media
