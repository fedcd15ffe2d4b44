/*
 * Looks up sprites and materials by name through borrowed pointers, so whatever is added must
 * outlive its use here. The ArtExtension sprite functions each fix one atlas and log a miss, while
 * the component's own lookups return null silently.
 */
#include "framework/assets/ArtComponent.h"

#include "engine/runtime/TemplateService.h"
#include "framework/Game.h"

namespace Pellfold {
namespace {

const Sprite* Expected(std::string_view atlas, std::string_view name)
{
    const Sprite* sprite = Game::Art().GetAtlasSprite(atlas, name);
    if (!sprite)
        Log("{} has no sprite '{}'", atlas, name);
    return sprite;
}

} // namespace

ArtComponent::ArtComponent()
{
    // The callback keeps this pointer, so the component must stay alive and in place while
    // templates can ask for sprites.
    Game::Template().spriteRequested = [this](std::string_view name) -> const Sprite* {
        // The map is sorted by atlas name, so a sprite name held by both GameSpriteAtlas and
        // UISpriteAtlas comes from GameSpriteAtlas.
        for (const auto& [tag, atlas] : nameAtlas)
            if (const Sprite* sprite = atlas->Find(name))
                return sprite;
        return nullptr;
    };
}

const Sprite* ArtComponent::GetAtlasSprite(std::string_view atlasName, std::string_view spriteName) const
{
    const auto found = nameAtlas.find(atlasName);
    return found == nameAtlas.end() ? nullptr : found->second->Find(spriteName);
}

const Material* ArtComponent::GetMat(std::string_view name) const
{
    const auto found = materials.find(name);
    return found == materials.end() ? nullptr : found->second;
}

const Sprite* ArtExtension::GetGameSprite(std::string_view name)
{
    return Expected(ArtComponent::GameAtlas, name);
}

const Sprite* ArtExtension::GetUISprite(std::string_view name)
{
    return Expected(ArtComponent::UIAtlas, name);
}

const Sprite* ArtExtension::GetMainSprite(std::string_view name)
{
    return Expected(ArtComponent::MainAtlas, name);
}

const Material* ArtExtension::GetUIGreyMat()
{
    return Game::Art().GetMat("UIGreyMat");
}

} // namespace Pellfold
