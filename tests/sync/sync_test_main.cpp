// The sync tests' main: the private network is entered before any test
// starts a thread (private_network.h); a test that needs it and finds none
// is skipped with the reason.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "private_network.h"
#include "sync_test_network.h"

namespace {

std::optional<std::string> g_networkProblem;

}  // namespace

const std::optional<std::string>& PrivateNetworkProblem() { return g_networkProblem; }

int main(int argc, char** argv) {
    g_networkProblem = EnterPrivateNetwork();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
