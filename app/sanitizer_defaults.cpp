// Options every sanitized program of the game starts with; ASAN_OPTIONS adds to them.
//
// GCC 12's AddressSanitizer follows each call of __tls_get_addr to record the blocks of
// thread-local storage that libraries loaded later (libjpeg among them) get from glibc. On
// Debian 12 it records a block with a start and size that are not memory at all, and
// LeakSanitizer's check at exit then crashes reading it ("Tracer caught signal 11"), so a
// program that ran cleanly ends with a fatal error. Not following those calls costs the leak
// check nothing: glibc's blocks are heap blocks that the thread's own storage points to.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
