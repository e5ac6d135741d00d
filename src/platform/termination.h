#pragma once

#include <functional>

// A request from outside to end the program: a logout or a shutdown (SIGTERM), Ctrl+C in a
// terminal (SIGINT). The signal itself only notes the request; `action` runs on the GUI
// thread, in the next pump of the event queue, where the program can end in good order.
namespace platform {

void OnTerminationRequest(std::function<void()> action);

}  // namespace platform
