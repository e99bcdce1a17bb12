// The tag tests' main: GoogleTest, or one case that must run as a process
// of its own, in user and mount namespaces of its own (tag_failure_test).

#include <gtest/gtest.h>

#include <cstring>

int RunFileSystemCase(const char* name, const char* folder);

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--file-system-case") == 0) return RunFileSystemCase(argv[2], argv[3]);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
