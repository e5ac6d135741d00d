#pragma once

#include <QPointer>

// The one instance of a program window. Loading creates it when it is not loaded; forgetting
// it lets the next load create a new one. A window forgotten while one of its own loops runs is
// deleted only once that loop has returned (the window itself takes care of that).
namespace platform {

template <typename Window>
class WindowSlot {
 public:
  Window& Load() {
    if (window_.isNull()) window_ = new Window();
    return *window_;
  }
  Window* Loaded() const { return window_.data(); }
  void Forget() { window_.clear(); }

  // Hides the window, forgets it and deletes it when control is back in the event loop.
  void Unload() {
    Window* window = window_.data();
    if (window == nullptr) return;
    window_.clear();
    window->hide();
    window->deleteLater();
  }

 private:
  QPointer<Window> window_;
};

}  // namespace platform
