#include "support/FullDisk.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <string>
#include <system_error>

namespace {

/// The folder whose files the stand-in for write() refuses, ending in a slash; set only while nothing is refused.
char refused[PATH_MAX];
std::atomic<bool> refusing = false;

bool Refused(int descriptor)
{
    if (!refusing)
        return false;
    char link[64], name[PATH_MAX];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    const ssize_t size = readlink(link, name, sizeof name - 1);
    return size > 0 && std::strncmp(name, refused, std::strlen(refused)) == 0;
}

/// The system's own write, for the child, which may make no call but to the system: not even the stand-in's first.
bool SystemWrite(int descriptor, const std::string& text)
{
    return syscall(SYS_write, descriptor, text.data(), text.size()) == static_cast<long>(text.size());
}

/// Writes the whole text to a file of the process's own.
bool Put(const char* file, const std::string& text)
{
    const int descriptor = open(file, O_WRONLY | O_CLOEXEC);
    const bool put = descriptor >= 0 && SystemWrite(descriptor, text);
    if (descriptor >= 0)
        close(descriptor);
    return put;
}

} // namespace

// This stands in for the system's own, for the machines on which no file system of a test's own can be had.
extern "C" ssize_t write(int descriptor, const void* data, size_t size)
{
    if (Refused(descriptor)) {
        errno = ENOSPC;
        return -1;
    }
    static const auto system = reinterpret_cast<ssize_t (*)(int, const void*, size_t)>(dlsym(RTLD_NEXT, "write"));
    return system(descriptor, data, size);
}

FullDisk::FullDisk()
{
    const std::filesystem::path mountPoint = scratch.path / "disk";
    std::filesystem::create_directory(mountPoint);
    // Made before the fork, since the child of a process with threads may only make calls to the system.
    const std::string users = fmt::format("{0} {0} 1", getuid()), groups = fmt::format("{0} {0} 1", getgid());
    const pid_t parent = getpid();
    int ready[2];
    if (pipe2(ready, O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe");
    child = fork();
    if (child == 0) {
        close(ready[0]);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent)
            _exit(1);
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0) {
            if (!Put("/proc/self/setgroups", "deny") || !Put("/proc/self/uid_map", users)
                || !Put("/proc/self/gid_map", groups))
                _exit(1);
        } else if (unshare(CLONE_NEWNS) != 0) {
            _exit(1);
        }
        // Private, so that the mount reaches no other namespace.
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || mount("lumbrook-test", mountPoint.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=1m,mode=0700") != 0
            || !SystemWrite(ready[1], "!"))
            _exit(1);
        for (;;)
            pause();
    }
    close(ready[1]);
    char sign = 0;
    const bool mounted = child > 0 && read(ready[0], &sign, 1) == 1;
    close(ready[0]);
    if (!mounted && child > 0) {
        waitpid(child, nullptr, 0);
        child = -1;
    }
    top = Real() ? std::filesystem::path("/proc") / std::to_string(child) / "root" / mountPoint.relative_path()
                 : mountPoint;
    path = top / "saves";
    std::filesystem::create_directory(path);
}

FullDisk::~FullDisk()
{
    MakeRoom();
    if (Real()) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
}

void FullDisk::Fill()
{
    if (!Real()) {
        const std::string folder = std::filesystem::canonical(path).string() + '/'; // as the descriptors name it
        ASSERT_LT(folder.size(), sizeof refused);
        std::strcpy(refused, folder.c_str());
        refusing = true;
        return;
    }
    const int filler = open((top / "filler").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    ASSERT_GE(filler, 0) << std::strerror(errno);
    static const std::string block(64 * 1024, 'x');
    while (write(filler, block.data(), block.size()) > 0) {
    }
    const int code = errno;
    close(filler);
    EXPECT_EQ(code, ENOSPC) << std::strerror(code);
}

void FullDisk::MakeRoom()
{
    refusing = false;
    if (Real())
        std::filesystem::remove(top / "filler");
}
