#pragma once

#include <functional>

// A request from outside to end the program: a logout or a shutdown (SIGTERM, then SIGHUP),
// Ctrl+C in a terminal (SIGINT), the terminal closed (SIGHUP). The signal itself only notes the request; `action` runs on the GUI
// thread, in the next pump of the event queue, where the program can end in good order.
namespace platform {

void OnTerminationRequest(std::function<void()> action);

// Whether a request has come since the program started: the busy-wait delays end at once
// then, so that the program ends in good order within a shutdown's grace period even at the
// slowest animation speed.
bool TerminationRequested();

}  // namespace platform
