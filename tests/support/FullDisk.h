// A folder on a small file system of its own, which can be filled until a write fails as it does on a full disk.
#pragma once

#include "support/ScratchFolder.h"

#include <sys/types.h>

#include <filesystem>

/// The file system is a small one in memory, mounted by a child process in namespaces of its own and reached through
/// that child's root, so that no privilege is needed where the machine lets anyone make namespaces. Where it doesn't,
/// the folder is an ordinary one, and a stand-in for write() refuses its files while it is full, with the same ENOSPC.
class FullDisk {
public:
    FullDisk();
    FullDisk(const FullDisk&) = delete;
    ~FullDisk();

    /// Takes all the room that is left, so that every write of a file in the folder fails with ENOSPC.
    void Fill();
    /// Gives back the room that Fill took.
    void MakeRoom();
    /// Whether the folder is on a file system of its own, rather than refused by the stand-in.
    bool Real() const { return child > 0; }

    /// An empty folder on the disk.
    std::filesystem::path path;

private:
    ScratchFolder scratch;
    pid_t child = -1;
    std::filesystem::path top; ///< where the file system begins, and Fill puts what takes the room
};
