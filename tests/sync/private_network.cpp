/*
 * Moves the process into a network namespace, then brings its loopback up and routes multicast
 * through it. The namespace must come first, as the ioctls act on whatever network the process is
 * in. The first step to fail ends the work, and its reason is returned.
 */
#include "private_network.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <net/if.h>
#include <net/route.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace {

// Reads errno, so it must run before another call can overwrite it.
std::string Failed(const std::string& what) { return what + ": " + std::strerror(errno); }

bool WriteFile(const char* path, const std::string& text) {
    const int fd = open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // One write for the whole text: the kernel takes an id map in a single write.
    const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(fd);
    return written;
}

// A user without the right to make a network namespace makes it inside a
// user namespace of its own, where it is root.
std::optional<std::string> EnterNamespaces() {
    if (unshare(CLONE_NEWNET) == 0) return std::nullopt;
    const std::string plain = Failed("a network namespace cannot be made");
    // Read before unshare, because inside a new user namespace the ids are unmapped and would read
    // as the overflow id.
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0) return plain + "; " + Failed("nor one in a user namespace");
    // The order matters: without privilege, the kernel refuses a gid_map until setgroups is
    // denied. Each map line makes the user's own id 0 inside, for a range of one.
    if (!WriteFile("/proc/self/setgroups", "deny") ||
        !WriteFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !WriteFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
        return Failed("the user namespace's ids cannot be mapped");
    }
    return std::nullopt;
}

sockaddr IPv4(const char* address) {
    sockaddr_in in{};
    in.sin_family = AF_INET;
    inet_pton(AF_INET, address, &in.sin_addr);
    sockaddr plain{};
    std::memcpy(&plain, &in, sizeof in);
    return plain;
}

}  // namespace

std::optional<std::string> EnterPrivateNetwork() {
    if (std::optional<std::string> failure = EnterNamespaces()) return failure;
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return Failed("no socket to set the loopback up with");
    std::optional<std::string> failure;
    ifreq loopback{};
    std::strncpy(loopback.ifr_name, "lo", IFNAMSIZ - 1);
    if (ioctl(fd, SIOCGIFFLAGS, &loopback) != 0) {
        failure = Failed("the loopback's flags cannot be read");
    } else {
        loopback.ifr_flags = static_cast<short>(loopback.ifr_flags | IFF_UP | IFF_MULTICAST);
        if (ioctl(fd, SIOCSIFFLAGS, &loopback) != 0) failure = Failed("the loopback cannot be brought up");
    }
    if (!failure) {
        // Multicast goes out of the loopback, the one interface there is.
        char device[] = "lo";
        rtentry route{};
        route.rt_dst = IPv4("224.0.0.0");
        route.rt_genmask = IPv4("240.0.0.0");
        route.rt_flags = RTF_UP;
        route.rt_dev = device;
        if (ioctl(fd, SIOCADDRT, &route) != 0) failure = Failed("no multicast route can be added to the loopback");
    }
    close(fd);
    return failure;
}
