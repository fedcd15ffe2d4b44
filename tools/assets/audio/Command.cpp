/*
 * Runs a child program to its end with empty input and both output streams joined in one scratch
 * log, then hands that log back as text. A failed start or a nonzero wait status becomes an
 * exception instead.
 */
#include "assets/audio/Command.h"

#include "assets/Disk.h"
#include "engine/core/Files.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>

namespace Assets {

std::string RunCommand(std::vector<std::string> arguments)
{
    std::vector<char*> argv;
    for (auto& argument : arguments)
        argv.push_back(argument.data());
    // The pointers lead into `arguments`, which must not change until the spawn.
    argv.push_back(nullptr);

    const ScratchFolder scratch;
    const Path log = scratch / "log";
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
    // Actions run in the order they were added, so standard output is already the log when
    // standard error copies it.
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, argv[0], &streams, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (failure != 0)
        throw Engine::Error("{} can't be started: {}", arguments[0], std::generic_category().message(failure));

    int status = 0;
    // The status is nonzero for a failing exit code and also for death by a signal.
    const bool succeeded = waitpid(child, &status, 0) == child && status == 0;
    std::string printed = Engine::ReadFile(log);
    if (!succeeded)
        throw Engine::Error("{} failed: {}", arguments[0], printed);
    return printed;
}

} // namespace Assets
