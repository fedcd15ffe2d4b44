/*
 * Builds asset paths from a bare name by adding a fixed folder and extension for each kind. The
 * public functions all end in Path, which only formats text and does not check that the asset
 * exists. Dictionaries, and fonts without a named language, also depend on the localization
 * service's language at the time of the call.
 */
#include "framework/assets/AssetUtility.h"

#include "engine/runtime/Localization.h"
#include "framework/Game.h"

namespace Pellfold::AssetUtility {
namespace {

std::string Path(std::string_view folder, std::string_view name, std::string_view extension)
{
    // GetMusicAsset("Home") gives Assets/GameMain/Music/Home.mp3; a name that already had its
    // extension would get a second one.
    return fmt::format("{}/{}/{}.{}", Root, folder, name, extension);
}

std::string_view CurrentLanguage()
{
    return NameOf(Game::Localization().language);
}

} // namespace

std::string GetConfigAsset(std::string_view name, bool fromBytes)
{
    // The flag changes only the extension, so the text and binary forms share a folder and a name.
    return Path("Configs/DefaultConfig", name, fromBytes ? "bytes" : "txt");
}

std::string GetDataTableAsset(std::string_view name, bool fromBytes)
{
    return Path("DataTables", name, fromBytes ? "bytes" : "txt");
}

std::string GetDictionaryAsset(std::string_view name, bool fromBytes)
{
    return Path(fmt::format("Localization/{}/Dictionaries", CurrentLanguage()), name, fromBytes ? "bytes" : "xml");
}

std::string GetFontAsset(std::string_view name, std::string_view language)
{
    return Path(fmt::format("Fonts/{}", language.empty() ? CurrentLanguage() : language), name, "ttf");
}

std::string GetSceneAsset(std::string_view name)
{
    return Path("Scenes", name, "xml");
}

std::string GetMusicAsset(std::string_view name)
{
    return Path("Music", name, "mp3");
}

std::string GetSoundAsset(std::string_view name)
{
    return Path("Sounds", name, "wav");
}

std::string GetUISoundAsset(std::string_view name)
{
    return Path("UI/UISounds", name, "wav");
}

std::string GetUIFormAsset(std::string_view name)
{
    return Path("UI/UIForms", name, "xml");
}

std::string GetEntityAsset(std::string_view name)
{
    return Path("Entities", name, "xml");
}

std::string GetPrefabsAsset(std::string_view name)
{
    return Path("Prefabs", name, "xml");
}

std::string GetMaterialAsset(std::string_view name)
{
    return Path("Materials", name, "mat");
}

std::string GetAtlasAsset(std::string_view name)
{
    return Path("Sprites/SpriteAtlas", name, "spriteatlas");
}

std::string GetMapAsset(std::string_view name)
{
    return Path("Map", name, "asset");
}

std::string GetTextureAsset(std::string_view name)
{
    return Path("Textures", name, "png");
}

} // namespace Pellfold::AssetUtility
