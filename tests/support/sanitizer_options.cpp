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
         "leak:libxcb\n"
         "leak:_dl_map_object_deps\n"
         "leak:dl_open_worker\n";
}

// The leak checker's walk over dynamically loaded thread-local storage crashes on the
// plugins Qt loads at run time; thread-local storage is left out of its roots.
const char* __lsan_default_options() { return "use_tls=0:print_suppressions=0"; }

const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

}  // extern "C"
