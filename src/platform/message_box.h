#pragma once

#include <QString>
#include <functional>

// Message boxes with the application's title, and the way the program ends at once after a
// fatal message.
namespace platform {

// Shows `text` as plain text with an OK button and returns when the box is closed.
void ShowMessage(const QString& text);

// Asks with OK and Cancel; true for OK.
bool AskOkCancel(const QString& text);

// Ends the program at once: the audio device is closed and the process exits, so nothing
// further runs (no statistics are written, no window is shown). After a fatal message the
// exit code says the program failed; the user's own Quit ends it with success.
[[noreturn]] void EndProgram(int exitCode = 1);

// Tests answer message boxes without a person: the presenter receives the text and returns
// the answer (true for OK). An empty function restores the real boxes.
void SetMessagePresenter(std::function<bool(const QString& text, bool withCancel)> presenter);

// Work to do just before the process exits (the sound layer closes its device here).
void SetBeforeEndProgram(std::function<void()> action);

}  // namespace platform
