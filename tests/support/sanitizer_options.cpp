// Options for the sanitizers of the test build, compiled into every test program so that a
// test behaves the same whether CTest or a person starts it.

extern "C" {

// Leaks reported from inside system libraries, which the program cannot free.
const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\n"
         "leak:libQt6Gui\n"
         "leak:libQt6Core\n"
         "leak:libQt6Widgets\n"
         "leak:libdbus\n"
         "leak:libglib\n"
         "leak:libSDL2\n"
         "leak:libfluidsynth\n"
         "leak:libX11\n"
         "leak:libxcb\n";
}

const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

}  // extern "C"
