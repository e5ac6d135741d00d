// Options for the sanitizers of the test build, compiled into every test program so that a
// test behaves the same whether CTest or a person starts it.

extern "C" {

// Leaks of memory that system libraries allocate for themselves and keep until the process
// ends. A suppression hides a leak when any frame of its allocation stack matches, so a
// library is named as a whole only if it never calls the program's own code: naming Qt or
// GLib, which run the program's event handlers, would hide every leak made in a handler.
const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\n"
         "leak:libdbus\n"
         "leak:libfluidsynth\n"
         "leak:libX11\n"
         "leak:libxcb\n"
         // SDL and SDL_mixer: the program hands them no callbacks.
         "leak:libSDL2\n"
         // The dynamic loader: the dependency list of a library opened at run time and the
         // thread-local blocks of such a library. It goes by its file name, as it has neither
         // frame pointers nor a symbol table on a plain system: its frames are bare addresses.
         "leak:ld-linux-x86-64.so.2\n"
         // GLib's allocator, not GLib as a whole.
         "leak:g_malloc0\n";
}

// Thread-local storage stays among the leak checker's roots (its default): a thread of Qt's
// global pool, which Qt's painting uses for large blends, is stopped and waited for as the
// application object goes, but it is detached and still ends on its own while the process
// exits; until it has, only its thread-local storage points to its thread data.
// The runtime's own list of dynamically allocated thread-local blocks, kept by intercepting
// __tls_get_addr, is turned off: after the plugins Qt loads at run time it holds a bogus
// range, and the checker's walk over it crashes ("Tracer caught signal 11"). Those blocks
// are ordinary heap blocks that the thread's own table points to, and are found through it.
const char* __lsan_default_options() { return "intercept_tls_get_addr=0:print_suppressions=0"; }

const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

}  // extern "C"
