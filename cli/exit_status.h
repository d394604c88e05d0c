#pragma once

// What the tool's exit status tells a calling script.
enum class ExitStatus {
    Success = 0,
    UnitFailed = 1,  // the central unit refused, did not answer, or answered with a bad checksum
    BadInput = 2,    // usage error or an unreadable or malformed file; nothing was sent
    PortFailed = 3,  // the port could not be opened, or it was lost
    Differences = 4, // the compared configurations differ ("diff", "verify")
};
