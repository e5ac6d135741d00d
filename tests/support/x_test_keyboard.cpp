/*
 * Sends Space key events to the X server over a connection of its own, which must be open before a
 * key is sent.
 */
#include "support/x_test_keyboard.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

XTestKeyboard::XTestKeyboard() {
  Display* display = XOpenDisplay(nullptr);
  // Auto-repeat is a setting of the server, so it outlasts this connection.
  if (display != nullptr) XAutoRepeatOn(display);
  display_ = display;
}

XTestKeyboard::~XTestKeyboard() {
  if (display_ != nullptr) XCloseDisplay(static_cast<Display*>(display_));
}

void XTestKeyboard::Space(bool down) {
  auto* display = static_cast<Display*>(display_);
  XTestFakeKeyEvent(display, XKeysymToKeycode(display, XK_space), down ? True : False, CurrentTime);
  // Xlib buffers requests; without the flush the key event could wait in this process.
  XFlush(display);
}
