#pragma once

// A network of this process's own: a new network namespace whose loopback
// is up and carries multicast, as Link's discovery needs. Nothing sent in it
// leaves the machine, and no other program's session is seen or disturbed.

#include <optional>
#include <string>

// Enters it, then why it could not be made, or nothing. Called before any
// thread starts: a namespace is entered by the calling thread alone, and a
// user namespace by a process of one thread only.
std::optional<std::string> EnterPrivateNetwork();
