#pragma once

#include <string>

namespace movara::media {

enum class MediaView { noSource, dataSave, image, localImage, videoPlaceholder, controlsVideo, plainVideo, youtube, youtubeError, unsupported };

struct MediaItemInput {
    std::string url;
    std::string type;
    bool showControls = false;
    bool videoPlaceholderOnly = false;
    bool isLocalFile = false;
};

/// Which view a media item shows: nothing to show, the data-save notice on mobile data, or the view of its
/// type. Data-save mode counts only where it was on when the item was built.
MediaView mediaView(const MediaItemInput &input, bool dataSaveMode, bool isMobileConnection);

/// The scale of the no-preview text in an area of the given width: 0.75 up to 250, 1.0 from 300.
double noSourceTextScale(double width);

/// The error of an item built with a type it cannot show.
std::string unsupportedMediaTypeError(const std::string &type);

} // namespace movara::media
