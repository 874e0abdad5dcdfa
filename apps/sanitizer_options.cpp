// The sanitizer build of the programs: LeakSanitizer passes over the blocks
// fontconfig keeps for the life of the process (its caches, allocated inside
// the library, which has no frame pointers). The rule names that library
// alone, never a module our own code runs under, so every leak of ours is
// still reported. Only the sanitizer build carries this file.

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
