#pragma once

#include "framework/EventType.h"

/// What `ScheduleUpload` tells its screen.
struct UploadEvent {
    /// A part is going out, for the first time or again.
    static constexpr EventType<> PART_START{"uploadPartStart"};
    /// The upload has failed, or is done.
    static constexpr EventType<> STOP{"uploadStop"};
};
