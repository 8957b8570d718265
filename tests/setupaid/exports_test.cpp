// The library's face to the installer: what it exports, and the calls made before files are
// deployed, on a machine where the development environment is neither running nor installed.
#include "InstallationFolders.h"
#include "InstallerProcess.h"

#include <gtest/gtest.h>

#include <elf.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace setupaid::testing {
namespace {

// The defined global symbols of an ELF64 shared object's dynamic symbol table.
std::set<std::string> exportedSymbols(const std::string& path) {
    // Reads the whole file into memory. If it cannot be opened, the image stays empty and the
    // first header read throws.
    std::ifstream in(path, std::ios::binary);
    const std::string image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Copies a structure out by memcpy, so its file offset need not be aligned. The offset is
    // compared with the size before subtracting, so the difference cannot wrap: in a 100-byte
    // image, a 64-byte header at offset 40 has 60 bytes left and throws.
    const auto read = [&](std::size_t offset, auto& value) {
        if (offset > image.size() || image.size() - offset < sizeof value) {
            throw std::runtime_error("truncated ELF file");
        }
        std::memcpy(&value, image.data() + offset, sizeof value);
    };
    Elf64_Ehdr header{};
    read(0, header);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != ELFCLASS64) {
        throw std::runtime_error("not an ELF64 file");
    }
    // Section headers are found by the entry size the file itself states: with 64-byte entries,
    // index 3 lies 192 bytes past e_shoff.
    const auto section = [&](std::size_t index) {
        Elf64_Shdr s{};
        read(header.e_shoff + index * header.e_shentsize, s);
        return s;
    };
    std::set<std::string> names;
    for (std::size_t i = 0; i < header.e_shnum; ++i) {
        const Elf64_Shdr symbols = section(i);
        if (symbols.sh_type != SHT_DYNSYM) {
            continue;
        }
        // For a dynamic symbol table, sh_link is the section index of the string table that holds
        // its names.
        const Elf64_Shdr strings = section(symbols.sh_link);
        // Takes whole entries and ignores a partial one at the end: with 24-byte symbols, a size
        // of 72 gives offsets 0, 24 and 48.
        for (std::size_t at = 0; at + sizeof(Elf64_Sym) <= symbols.sh_size;
             at += sizeof(Elf64_Sym)) {
            Elf64_Sym symbol{};
            read(symbols.sh_offset + at, symbol);
            const unsigned binding = ELF64_ST_BIND(symbol.st_info);
            // Undefined symbols are imports, and local ones cannot be linked against. Weak
            // definitions count as exports too, so one that leaks out of a header would show up in
            // the test.
            if (symbol.st_shndx == SHN_UNDEF || (binding != STB_GLOBAL && binding != STB_WEAK) ||
                symbol.st_name >= strings.sh_size) {
                continue;
            }
            names.insert(image.c_str() + strings.sh_offset + symbol.st_name);
        }
    }
    return names;
}

// The sets must be equal, so an extra export fails the test just as a missing one does.
TEST(SetupAidExports, ExportsOnlyTheInstallerFunctions) {
    EXPECT_EQ(
        exportedSymbols(SetupAidLibrary::builtPath()),
        (std::set<std::string>{"AllowInstallation", "FinishDeployment", "GetComponentSelection",
                               "GetInstallFolders", "GetSystemFolders"}));
}

class BeforeDeploymentTest : public ::testing::Test {
protected:
    InstallerOutcome runInSetupFolder(const InstallerSteps& steps) const {
        return runInstaller({folders.setup.string(), {{"SETUPAID_ANSWER", std::nullopt}}, {}},
                            steps);
    }

    InstallationFolders folders;
};

TEST_F(BeforeDeploymentTest, AllowInstallationGoesOnWithoutAsking) {
    const InstallerOutcome outcome = runInSetupFolder([](const SetupAidLibrary& library) {
        int window = 0;
        return library.AllowInstallation(&window) == 1 ? 0 : 1;
    });

    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.errorOutput, "");
}

TEST_F(BeforeDeploymentTest, NoDevelopmentEnvironmentIsOffered) {
    const InstallerOutcome outcome = runInSetupFolder([](const SetupAidLibrary& library) {
        // The buffer starts with an entry in it, because the call must leave what is already there
        // untouched.
        char systemFolders[512] = "%WINDIR%|C:\\Windows|";
        char installFolders[512] = "";
        library.GetSystemFolders(systemFolders, 0);
        library.GetInstallFolders(installFolders, 0);
        if (std::strcmp(systemFolders, "%WINDIR%|C:\\Windows|") != 0 || installFolders[0] != '\0') {
            return 1;
        }
        // 7 is neither on nor off, so a value the library wrote can be told from one it left
        // alone. The return codes 1 to 3 tell which check failed.
        int selected = 7;
        int enabled = 7;
        library.GetComponentSelection("appbuilder 3 COMPONENTS", &selected, &enabled, 0);
        if (selected != 0 || enabled != 0) {
            return 2;  // an absent version's components are not selected
        }
        selected = enabled = 7;
        library.GetComponentSelection("Program Files", &selected, &enabled, 0);
        return selected == 7 && enabled == 7 ? 0 : 3;  // other components are left alone
    });

    EXPECT_EQ(outcome.exitCode, 0) << outcome.errorOutput;
}

}  // namespace
}  // namespace setupaid::testing
