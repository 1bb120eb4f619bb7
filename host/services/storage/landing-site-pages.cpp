#include "host/services/storage/landing-site-pages.h"

#include "backend/landing/landing-site.h"

#include <future>
#include <memory>

namespace movara::host {

using backend::media::MediaRequest;
using backend::media::MediaResponse;

MediaHttpServer::SitePages landingSitePages(BackendHost &backend, std::chrono::milliseconds patience)
{
    return [&backend, patience](const MediaRequest &request) {
        auto answer = std::make_shared<std::promise<MediaResponse>>();
        std::future<MediaResponse> answered = answer->get_future();
        backend.postToWorker([&backend, request, answer] {
            try {
                backend.requireDataFolder();
                answer->set_value(backend::landing::LandingSite::answer(request, backend.documents(), backend.media().baseAddress()));
            } catch (...) {
                answer->set_value(MediaResponse{500, {}, {}, {}});
            }
        });
        // A worker held up by long work must not hold the endpoints' thread, which also serves playing videos.
        if (answered.wait_for(patience) != std::future_status::ready)
            return MediaResponse{503, {{"Retry-After", "5"}}, {}, {}};
        return answered.get();
    };
}

} // namespace movara::host
