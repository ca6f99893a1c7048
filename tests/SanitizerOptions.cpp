// The leak checker's tracking of dynamic thread-local storage misreads the layout of this C
// library, and then fails at exit in programs that have loaded the GL driver. Without it, the
// checker still scans every thread's stack and static storage.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name that the sanitizer looks for
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
