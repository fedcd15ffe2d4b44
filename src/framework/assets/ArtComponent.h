// The atlases and materials by name.
#pragma once

#include "engine/scene/Sprite.h"
#include "framework/Namespaces.h"

#include <map>

namespace Pellfold {

class ArtComponent {
public:
    static constexpr auto UIAtlas = "UISpriteAtlas";
    static constexpr auto GameAtlas = "GameSpriteAtlas";
    static constexpr auto MainAtlas = "MainSceneAtlas";

    /// From now on templates get their sprites from whichever atlases have been added.
    ArtComponent();

    void AddAtlas(std::string name, const Atlas& atlas) { nameAtlas[std::move(name)] = &atlas; }
    const Sprite* GetAtlasSprite(std::string_view atlasName, std::string_view spriteName) const;

    void SetMat(std::string name, const Material& material) { materials[std::move(name)] = &material; }
    const Material* GetMat(std::string_view name) const;

private:
    std::map<std::string, const Atlas*, std::less<>> nameAtlas;
    std::map<std::string, const Material*, std::less<>> materials;
};

/// A sprite that is missing is logged, and null.
namespace ArtExtension {
const Sprite* GetGameSprite(std::string_view name);
const Sprite* GetUISprite(std::string_view name);
const Sprite* GetMainSprite(std::string_view name);
const Material* GetUIGreyMat();
} // namespace ArtExtension

} // namespace Pellfold
