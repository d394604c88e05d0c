#pragma once

// Makes the standard streams safe before anything else opens a file. A stream the caller closed
// (`sonvero-cli logbook >&- 2>&-`) is opened on /dev/null, as the next file opened, the serial port
// say, would otherwise take its number and get the tool's messages. And a pipe whose reader has gone
// makes a write fail instead of ending the tool on the spot, so that it can still save and log out.
void prepareStandardStreams();
