// AddressSanitizer's defaults for the fuzz targets (ASAN_OPTIONS still overrides them).
//
// A freed block is held back, poisoned, so that a use after free is caught; the default
// holds back 256 MB, and with it nearly every allocation lands on a page that must be
// faulted in afresh, about a third of an execution's time. One execution frees at most a
// few megabytes, so 32 MB still catches any use after free within an execution and well
// beyond.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=32";
}
