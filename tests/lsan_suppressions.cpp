// Leaks of system libraries that the sanitizer build reports at exit; none
// is the program's own. Linked into the test programs of that build only.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
