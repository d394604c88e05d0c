/*
 * Returns the version string of the build. printVersionIfAsked prints it after the program name,
 * without its directory, when any argument equals --version.
 */
#include "core/program/program_version.h"

#include <cstdio>
#include <cstring>

const char* programVersion() {
    return SONVERO_VERSION;
}

bool printVersionIfAsked(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") != 0)
            continue;
        const char* slash = std::strrchr(argv[0], '/');
        std::printf("%s %s\n", slash ? slash + 1 : argv[0], programVersion());
        return true;
    }
    return false;
}
