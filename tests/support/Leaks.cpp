// Mesa leaks at exit. Only its own allocations are excused, which needs its libraries to be still loaded, and
// so to have names, when the leak check runs.
extern "C" int dlclose(void*) { return 0; }
extern "C" const char* __lsan_default_suppressions() { return "leak:_dri.so\nleak:libEGL_mesa.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
