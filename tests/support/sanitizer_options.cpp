// The sanitizers' settings for every test program, compiled into each one so
// that they hold however the program is started (ctest, scripts/test, by
// hand). Leak detection is on; the suppression file names leaks inside Qt,
// fontconfig and their system libraries only. A variable set in the
// environment (ASAN_OPTIONS, LSAN_OPTIONS, UBSAN_OPTIONS) still overrides
// these.

extern "C" {

const char* __asan_default_options()
{
    return "detect_leaks=1";
}

const char* __lsan_default_options()
{
    return "suppressions=" KVR_SOURCE_DIR "/tests/lsan.supp:print_suppressions=0";
}

const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

}  // extern "C"
