#include "components/shared/media/media-rules.h"

#include "utils/youtube-utils.h"

#include <algorithm>

namespace movara::media {

MediaView mediaView(const MediaItemInput &input, bool dataSaveMode, bool isMobileConnection)
{
    if (input.type.empty() || input.url.empty())
        return MediaView::noSource;
    if (dataSaveMode && isMobileConnection)
        return MediaView::dataSave;
    if (input.type == "image")
        return input.isLocalFile ? MediaView::localImage : MediaView::image;
    if (input.type == "video") {
        if (input.videoPlaceholderOnly)
            return MediaView::videoPlaceholder;
        return input.showControls ? MediaView::controlsVideo : MediaView::plainVideo;
    }
    if (input.type == "youtube")
        return extractYoutubeVideoId(input.url) ? MediaView::youtube : MediaView::youtubeError;
    return MediaView::unsupported;
}

double noSourceTextScale(double width)
{
    return std::max(0.75, (std::min(width, 300.0) - 100) / 200);
}

std::string unsupportedMediaTypeError(const std::string &type)
{
    return "Unsupported Media Type " + type;
}

} // namespace movara::media
