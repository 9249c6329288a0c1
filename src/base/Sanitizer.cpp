// What the sanitizer build's checkers are to overlook. Every program links the base, so each one has it.
#if defined(__SANITIZE_ADDRESS__)

// The font library keeps its caches until the process ends, and frees none of them.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

// The graphics driver loads libraries with thread-local storage of their own, and unloads them again. The leak check
// at the end then follows a stale entry of that dynamic storage and crashes in its own thread. Our thread-locals live
// in the programs' static storage, which the check still reads, so only the driver's is left out.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}

#endif
