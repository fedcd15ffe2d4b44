// The things that the asset builder can be asked to do.
#pragma once

#include "assets/Disk.h"
#include "assets/Problems.h"

namespace Assets {

struct Folders {
    Path content;
    Path output;
    Path cache;
};

/// Builds all that it can, even when some sources have problems.
void BuildAssets(const Folders& folders, Problems& problems);

void BuildContactSheets(const Folders& folders, Problems& problems);

} // namespace Assets
