#pragma once

#include "framework/CallLaterQueue.h"
#include "framework/EventBus.h"
#include "platform/SoftKeyboard.h"
#include "services/local/DatabaseConnection.h"
#include "utils/FileUtil.h"
#include "views/device/PendingPicture.h"

/// What every question screen needs besides its walk, in one constructor argument.
struct QuestionContext {
    EventBus& bus;
    CallLaterQueue& callLaterQueue;
    SoftKeyboard& keyboard;
    PendingPicture& picture;
    DatabaseConnection& connection;
    const FileUtil& files;
};
