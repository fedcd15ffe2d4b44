// Builds the whole asset folder, or a folder of contact sheets.
#pragma once

#include "assets/Disk.h"
#include "assets/Problems.h"
#include "assets/art/Art.h"

namespace Assets {

struct Folders {
    Path content;
    Path output;
    Path cache;
};

/// Builds all that it can, even when some sources have problems.
void BuildAssets(const Folders& folders, const Art& art, Problems& problems);

void BuildContactSheets(const Folders& folders, const Art& art, Problems& problems);

} // namespace Assets
