/*
 * Runs a test's steps in a forked child and reports how it ended. The child redirects standard
 * error into a pipe, sets its environment, loads the library, optionally changes root, enters the
 * start folder and runs the steps, whose result becomes the exit code. The parent reads the pipe
 * to its end, then collects the exit status.
 */
#include "InstallerProcess.h"

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>

namespace setupaid::testing {
namespace {

// These codes, like NoFileSystemRoot, share the exit code with the steps' own results, so steps
// should return other values.
constexpr int CannotLoad = 121;
constexpr int CannotEnterFolder = 122;
constexpr int StepsThrew = 123;

bool changeRoot(const std::string& root) {
    if (chroot(root.c_str()) == 0) {
        return true;
    }
    // Without the right to change root, a user namespace of our own may still give it.
    return unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && chroot(root.c_str()) == 0;
}

[[noreturn]] void runChild(const InstallerSettings& settings,
                           const InstallerSteps& steps,
                           int errorPipe) {
    dup2(errorPipe, STDERR_FILENO);
    close(errorPipe);
    for (const auto& [name, value] : settings.environment) {
        if (value) {
            setenv(name.c_str(), value->c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
    }
    int code = 0;
    try {
        // Loaded before the root changes, because the library's path is not expected to exist
        // inside the new root.
        const SetupAidLibrary library;
        if (settings.fileSystemRoot && !changeRoot(*settings.fileSystemRoot)) {
            _exit(InstallerOutcome::NoFileSystemRoot);
        }
        // Comes after the root change: startFolder is a path inside the new root, and chroot
        // leaves the current folder where it was.
        if (chdir(settings.startFolder.c_str()) != 0) {
            _exit(CannotEnterFolder);
        }
        code = steps(library);
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "%s\n", error.what());
        // A runtime_error thrown by the steps ends here too, with its text sent to the parent
        // through standard error.
        code = CannotLoad;
    } catch (...) {
        code = StepsThrew;
    }
    // _exit does not flush the C streams, so buffered output would be lost without this.
    std::fflush(nullptr);
    _exit(code);  // skip the test program's exit handlers
}

std::string readAll(int descriptor) {
    std::string text;
    char chunk[4096];
    // Zero means that every write end is closed. An interrupted read is tried again; any other
    // error ends the loop with the text read so far.
    for (ssize_t got; (got = read(descriptor, chunk, sizeof chunk)) != 0;) {
        if (got > 0) {
            text.append(chunk, static_cast<std::size_t>(got));
        } else if (errno != EINTR) {
            break;
        }
    }
    return text;
}

}  // namespace

InstallerOutcome runInstaller(const InstallerSettings& settings, const InstallerSteps& steps) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        throw std::runtime_error("cannot make a pipe for the installer process");
    }
    // Output still buffered at the fork would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) {
        throw std::runtime_error("cannot start the installer process");
    }
    if (child == 0) {
        close(pipeEnds[0]);
        runChild(settings, steps, pipeEnds[1]);
    }
    // While the parent held its own write end, the read below would never reach the end.
    close(pipeEnds[1]);
    InstallerOutcome outcome;
    // Read before waiting: a child that fills the pipe would block, and waiting for it first would
    // hang both.
    outcome.errorOutput = readAll(pipeEnds[0]);
    close(pipeEnds[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A child killed by signal 11 gives 128 + 11 = 139.
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return outcome;
}

}  // namespace setupaid::testing
