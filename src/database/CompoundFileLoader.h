#pragma once
// Reads a container from its file and checks it before anything is used: every chain inside the
// table and the file, no loops, no block in two chains, every entry's data inside its chain,
// no two records with one number or two children of one folder with one name. A damaged file
// raises ECompoundFileError "Invalid compound file" with the reason; nothing is written.

#include "database/RandomAccessFile.h"
#include "database/TAbFATTable.h"
#include "database/TAbRootDir.h"
#include "database/TAbSystemBlock.h"

#include <cstdint>
#include <vector>

namespace kvt {

// The bytes a structure's blocks hold in the file, blockSize per block in the chain's order.
struct StoredStructure {
    TFATChainArray blocks;
    std::vector<std::uint8_t> bytes;
};

struct LoadedCompoundFile {
    TAbSystemBlock systemBlock;
    TAbFATTable table;
    TAbRootDir rootDir;
    // As read, so that writing them back can leave alone what did not change.
    StoredStructure storedSystemBlock;
    StoredStructure storedTable;
    StoredStructure storedDirectory;
};

// Loads the container stored in file, whose blocks must be allocationSize bytes. The loaded
// tree's current node is its root.
LoadedCompoundFile loadCompoundFile(RandomAccessFile& file, std::int32_t allocationSize);

} // namespace kvt
