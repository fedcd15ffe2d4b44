// All the drawings of the game, by the atlas and the sheet that they belong to.
#pragma once

#include "assets/art/Drawing.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Assets {

using Sheet = std::vector<Drawing>;

struct Atlas {
    std::string name;
    std::vector<Sheet> sheets;

    const Drawing* Find(std::string_view sprite) const;
};

struct Art {
    Atlas ui{"UISpriteAtlas"};
    Atlas game{"GameSpriteAtlas"};
    Atlas map{"MainSceneAtlas"};
    std::vector<Drawing> textures;

    static Art Read(const Path& folder, Problems& problems);

    std::array<const Atlas*, 3> Atlases() const { return {&ui, &game, &map}; }
};

} // namespace Assets
