#pragma once

#include "blocs/recording-upload-queue.state.h"

namespace movara {

/// The hosted services a drain of the recording upload queue writes to: storage, the exercise entries, the
/// workout logs (stored and cached) and the coach's message thread.
RecordingUploadQueue::Remote recordingUploadRemote();

} // namespace movara
