#pragma once
// The program and other command lines run from a test through the shell, as a user would.
#include <stdio.h>
#include <sys/wait.h>

#include <string>

namespace programtest {

// Runs a shell command line; its exit status (-1 when it did not run or did not exit), with its
// standard output and error in out.
inline int runShell(const std::string& command, std::string& out) {
    out.clear();
    FILE* p = ::popen((command + " 2>&1").c_str(), "r");
    if (!p) return -1;
    char buf[512];
    while (size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    const int status = ::pclose(p);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs the program with arguments, likewise.
inline int runEscape(const std::string& args, std::string& out) {
    return runShell(std::string(ESCAPE_BINARY) + " " + args, out);
}

}  // namespace programtest
