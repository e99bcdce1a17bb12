// Runs a command in a network of its own (private_network.h), for the tests
// that are scripts. Exits 77, the tests' "skipped", with the reason where
// the network cannot be made.

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "private_network.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s COMMAND [ARGUMENT]...\n", argv[0]);
        return 2;
    }
    if (const std::optional<std::string> failure = EnterPrivateNetwork()) {
        std::fprintf(stderr, "SKIP: %s\n", failure->c_str());
        return 77;
    }
    execvp(argv[1], argv + 1);
    std::fprintf(stderr, "%s: %s\n", argv[1], std::strerror(errno));
    return 127;
}
