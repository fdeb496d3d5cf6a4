// Lets the leak checker tell the drivers' leftovers from ours. Every program links this; only the sanitizers see it.
#ifdef __SANITIZE_ADDRESS__

/// An unloaded driver's memory has no owner's name left to go by, so drivers stay loaded.
extern "C" int dlclose(void*)
{
    return 0;
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libEGL\nleak:libGLX\nleak:_dri.so\nleak:libLLVM\nleak:libX11\nleak:libdbus\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

#endif
