// What the leak checker of the sanitizer build is not to report.

#ifdef __SANITIZE_ADDRESS__
// The checker does not read the dynamic thread storage of libraries loaded at run time (see the test programs' main),
// so what the software renderer and SDL keep for each thread that has drawn, as the threads that build the renderer's
// code do, is reachable from nothing that it reads, and would be taken for leaked. In a file of its own, as a program
// that has a main of its own takes it in too.
extern "C" const char* __lsan_default_suppressions() { return "leak:swrast_dri.so\nleak:libSDL2-2.0.so\n"; }
#endif
