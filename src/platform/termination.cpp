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

// Set by the signal handler, for the loops that cannot wait for the GUI thread's next pump.
volatile sig_atomic_t requested = 0;

void NoteRequest(int) {
  const int savedErrno = errno;
  requested = 1;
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
  // A logout sends SIGTERM and then, at once, SIGHUP; closing the terminal sends SIGHUP alone.
  for (const int number : {SIGTERM, SIGINT, SIGHUP}) sigaction(number, &request, nullptr);
}

bool TerminationRequested() { return requested != 0; }

}  // namespace platform
