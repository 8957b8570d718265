/*
 * Gives the documentation tests their shared ground: the root of the source tree, a reader for
 * whole files and the list of commands that the page, the help text and the manual page are
 * checked against. Tests build a path from the root, read the file and search the text. The list
 * is kept by hand, so a new command is checked only once it is added here.
 */
#pragma once
// Where the pages and programs the documentation tests read are.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace kvt::test {

// The build has to define the macro as a string literal; without it this header does not compile.
inline std::filesystem::path sourceDir() { return KVT16_SOURCE_DIR; }

// Returns the bytes unchanged, line ends included. A file that can't be opened gives an empty
// string and no error, so callers that depend on the text check that it is not empty.
inline std::string readText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every command of kvt16, as a user types it.
inline constexpr const char* kEveryCommand[] = {"kvt16 site new",
                                                "kvt16 site show",
                                                "kvt16 site set",
                                                "kvt16 site convert",
                                                "kvt16 site diff",
                                                "kvt16 image encode",
                                                "kvt16 image decode",
                                                "kvt16 events show",
                                                "kvt16 report",
                                                "kvt16 db ls",
                                                "kvt16 db get",
                                                "kvt16 db put",
                                                "kvt16 db rm",
                                                "kvt16 db mkdir",
                                                "kvt16 panel info",
                                                "kvt16 panel read",
                                                "kvt16 panel write",
                                                "kvt16 panel events",
                                                "kvt16 panel clear-events",
                                                "kvt16 panel clock",
                                                "kvt16 panel monitor",
                                                "kvt16 sim",
                                                "kvt16 history ls",
                                                "kvt16 history show",
                                                "kvt16 history get",
                                                "kvt16 history diff",
                                                "kvt16 doctor"};

} // namespace kvt::test
