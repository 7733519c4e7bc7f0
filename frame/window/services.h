#pragma once

#include "frame/viewer.h"

#include <QString>

#include <filesystem>
#include <functional>

namespace kavro {

// Shows a message to the operator in a modal box with one OK button.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void show(const QString& message) = 0;
};

// What the windows reach outside themselves: the folder that stands for
// drive C:, the way to start the viewer and the message box. Tests replace
// each with a stand-in.
struct FrameServices {
    std::function<std::filesystem::path()> drive;
    ProcessStarter* starter = nullptr;
    MessageSink* messages = nullptr;
};

FrameServices& frameServices();

} // namespace kavro
