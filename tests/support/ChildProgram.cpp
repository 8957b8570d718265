/*
 * Starts the program under test by fork and exec, with its output sent to files in the run's
 * folder. A run to completion starts the child, polls until it exits or its time is up, then reads
 * both files back. A background run keeps the child's pid and polls for the symbolic link that
 * marks it as ready. Both kinds end in the same reaping loop, which leaves no zombie behind.
 */
#include "ChildProgram.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

namespace kvt::test {
namespace {

std::string slurp(const std::filesystem::path& path)
{
    // A file that cannot be opened inserts nothing, so the result is an empty string and not an
    // error.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// No shell: the words reach the program exactly as given.
pid_t start(const std::vector<std::string>& args, const std::filesystem::path& folder, const std::filesystem::path& out,
            const std::filesystem::path& err)
{
    const pid_t child = ::fork();
    if (child != 0)
        return child;
    // Opened before the chdir below, so that relative output paths still resolve against the
    // caller's working directory.
    const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int none = ::open("/dev/null", O_RDONLY);
    if (outFd < 0 || errFd < 0 || none < 0 || ::chdir(folder.c_str()) != 0)
        ::_exit(127);
    // The run's folder is its data folder too, so no test touches the user's own database.
    ::setenv("KVT16_DATA", folder.c_str(), 1);
    ::dup2(none, 0);
    ::dup2(outFd, 1);
    ::dup2(errFd, 2);
    std::vector<char*> argv{const_cast<char*>(KVT16_BINARY)};
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(KVT16_BINARY, argv.data());
    ::_exit(127);
}

// Waits for the child up to `limit`, then kills it.
int reap(pid_t child, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    for (;;) {
        const pid_t done = ::waitpid(child, &status, WNOHANG);
        if (done == child)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (done < 0)
            return -1;
        // Checked only after waitpid, so a child that has already ended keeps its real exit code
        // even when the deadline has passed.
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

} // namespace

ProgramResult runProgram(const std::vector<std::string>& args, const std::filesystem::path& folder,
                         std::chrono::seconds limit)
{
    const auto out = folder / ".stdout";
    const auto err = folder / ".stderr";
    ProgramResult result;
    const pid_t child = start(args, folder, out, err);
    if (child > 0)
        result.exitCode = reap(child, limit);
    // Read after the child was reaped, so the files hold all it wrote, also when it was killed at
    // the limit.
    result.out = slurp(out);
    result.err = slurp(err);
    return result;
}

SimulatedPanelProcess::SimulatedPanelProcess(const std::filesystem::path& folder, const std::string& link,
                                             const std::vector<std::string>& options)
{
    std::vector<std::string> args{"sim", "--link", link};
    args.insert(args.end(), options.begin(), options.end());
    pid_ = start(args, folder, folder / ".sim-stdout", folder / ".sim-stderr");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::error_code ec;
    while (std::chrono::steady_clock::now() < deadline) {
        // With the error code argument, a link that does not exist yet gives false and does not
        // throw.
        if (std::filesystem::is_symlink(folder / link, ec)) {
            ready_ = true;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

SimulatedPanelProcess::~SimulatedPanelProcess() { stop(SIGKILL); }

int SimulatedPanelProcess::stop(int signal)
{
    // Needed before kill, where a pid of -1 would signal every process the user may signal.
    if (pid_ <= 0)
        return -1;
    ::kill(pid_, signal);
    const int code = reap(pid_, std::chrono::seconds(10));
    // Forgets the reaped pid, so a second stop, or the destructor after a stop, does nothing.
    pid_ = -1;
    return code;
}

} // namespace kvt::test
