#include "platform/termination.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <cstdio>

namespace platform {
namespace {

// The signal handler writes a byte into this pipe; the GUI thread reads it.
int requestPipe[2] = {-1, -1};

void NoteRequest(int) {
  const int savedErrno = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(requestPipe[1], &byte, 1);
  errno = savedErrno;
}

void DrainRequests() {
  char bytes[16];
  while (read(requestPipe[0], bytes, sizeof bytes) > 0) {
  }
}

}  // namespace

void OnTerminationRequest(std::function<void()> action) {
  if (requestPipe[0] < 0 && pipe2(requestPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    std::perror("termination requests cannot be watched");
    return;
  }
  // Lives as long as the program: the request may come at any time.
  static QSocketNotifier* notifier = nullptr;
  delete notifier;
  notifier = new QSocketNotifier(requestPipe[0], QSocketNotifier::Read);
  QObject::connect(notifier, &QSocketNotifier::activated, [action = std::move(action)] {
    DrainRequests();
    action();
  });
  struct sigaction request = {};
  request.sa_handler = NoteRequest;
  sigemptyset(&request.sa_mask);
  request.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &request, nullptr);
  sigaction(SIGINT, &request, nullptr);
}

}  // namespace platform
