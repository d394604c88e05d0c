#pragma once

// The version of the three programs, from the project() line.
const char* programVersion();

// Answers "--version" anywhere among the arguments with "PROGRAM VERSION" on stdout, before anything
// else starts (the Manager needs no display for it). Returns whether it did.
bool printVersionIfAsked(int argc, char** argv);
