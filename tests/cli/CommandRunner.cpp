/*
 * Forks and runs the kvt16 program with its output going to two files in the work folder, waits
 * for it to end, then reads both files back. With files instead of pipes, a program that prints a
 * lot cannot block while the parent waits.
 */
#include "CommandRunner.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace kvt::test {
namespace {

// A file that cannot be opened reads as an empty string.
std::string slurp(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

CommandResult runKvt16(const std::vector<std::string>& args, const std::filesystem::path& workFolder)
{
    const auto outPath = workFolder / ".stdout";
    const auto errPath = workFolder / ".stderr";
    pid_t child = ::fork();
    if (child == 0) {
        // No shell: the words reach the program exactly as given.
        int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int none = ::open("/dev/null", O_RDONLY);
        if (out < 0 || err < 0 || none < 0 || ::chdir(workFolder.c_str()) != 0)
            ::_exit(127);
        ::dup2(none, 0);
        ::dup2(out, 1);
        ::dup2(err, 2);
        std::vector<char*> argv{const_cast<char*>(KVT16_BINARY)};
        for (const auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(KVT16_BINARY, argv.data());
        ::_exit(127);
    }
    CommandResult result;
    int status = 0;
    // exitCode stays -1 if the fork fails or a signal ends the child; 127 comes from a child that
    // could not be set up or started.
    if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    result.out = slurp(outPath);
    result.err = slurp(errPath);
    return result;
}

} // namespace kvt::test
