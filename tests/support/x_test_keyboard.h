#pragma once

// Presses and releases keys on the X server itself through the X test extension, as a real
// keyboard would: the server's auto-repeat then works on a held key.
class XTestKeyboard {
 public:
  XTestKeyboard();
  ~XTestKeyboard();
  bool Connected() const { return display_ != nullptr; }
  void Space(bool down);

 private:
  void* display_ = nullptr;
};
