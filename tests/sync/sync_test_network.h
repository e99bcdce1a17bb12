#pragma once

#include <optional>
#include <string>

// Why the tests have no network of their own, or nothing: they have one.
const std::optional<std::string>& PrivateNetworkProblem();
