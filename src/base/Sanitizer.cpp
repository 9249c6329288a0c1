// What the leak checker of the sanitizer build is to overlook. Every program links the base, so each one has it.
#if defined(__SANITIZE_ADDRESS__)

// The font library keeps its caches until the process ends, and frees none of them.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

#endif
