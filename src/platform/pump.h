#pragma once

#include <functional>

class QWidget;

// The program runs on one thread: long loops pump the window event queue themselves.
namespace platform {

// Handles every event waiting in the queue (input, painting) and returns.
void PumpEvents();

// A pass of a loop that waits for the student or for the clock: handles every event waiting
// in the queue, and when none is waiting sleeps until one arrives, or for `maxSeconds` at
// most, so that waiting does not keep a processor busy. While a test drives the clock it
// never sleeps: no real time has to pass there.
void PumpEventsWaiting(double maxSeconds);

// The longest a wait pass sleeps when no event comes. Any event wakes it at once, and a
// timed wait (the timed scan's step, a hold) sleeps at most the time it has left, so this
// bounds only how late the idle prompt may come; longer sleeps wake the processor less.
constexpr double WaitPassSleep = 0.05;

// Paints what has changed in `window` now, without handling any input: what the code has
// placed is on the screen before a busy-wait or a blocking sound begins.
void PaintPending(QWidget* window);

// Tests watch every pump (a scripted student acts there, a fake clock moves on); an empty
// function removes the observer.
void SetPumpObserver(std::function<void()> observer);

// Shows the window frameless over the whole screen at (0, 0).
void ShowFullScreen(QWidget* window);

}  // namespace platform
