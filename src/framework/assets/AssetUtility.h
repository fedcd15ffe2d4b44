// The path of every kind of asset, and the priority with which it is loaded.
#pragma once

#include "framework/Namespaces.h"

#include <string>
#include <string_view>

namespace Pellfold::AssetUtility {

// The paths built by these functions start here; names are passed without the kind's folder or
// extension.
inline constexpr auto Root = "Assets/GameMain";

// With fromBytes the extension is .bytes; without it a config or table is .txt and a dictionary
// .xml. The caller must know which form is there, since nothing here looks for the other.
std::string GetConfigAsset(std::string_view name, bool fromBytes);
std::string GetDataTableAsset(std::string_view name, bool fromBytes);
// The path contains the current language's name, so one kept from before a change of language
// still points at the old dictionary.
std::string GetDictionaryAsset(std::string_view name, bool fromBytes);
/// The current language's font, or that of the language named.
std::string GetFontAsset(std::string_view name, std::string_view language = {});
std::string GetSceneAsset(std::string_view name);
std::string GetMusicAsset(std::string_view name);
std::string GetSoundAsset(std::string_view name);
std::string GetUISoundAsset(std::string_view name);
std::string GetUIFormAsset(std::string_view name);
std::string GetEntityAsset(std::string_view name);
std::string GetPrefabsAsset(std::string_view name);
std::string GetMaterialAsset(std::string_view name);
std::string GetAtlasAsset(std::string_view name);
std::string GetMapAsset(std::string_view name);
std::string GetTextureAsset(std::string_view name);

} // namespace Pellfold::AssetUtility

namespace Pellfold::Constant::AssetPriority {

// These numbers go with the loading request and are separate from the priority in a sound's play
// options: PlayMusic passes MusicAsset, 20, for the one and 64 for the other.
inline constexpr int ConfigAsset = 100;
inline constexpr int DataTableAsset = 100;
inline constexpr int DictionaryAsset = 100;
inline constexpr int FontAsset = 50;
inline constexpr int AtlasAsset = 50;
inline constexpr int UIFormAsset = 50;
inline constexpr int EntityAsset = 50;
inline constexpr int PrefabAsset = 40;
inline constexpr int MaterialAsset = 30;
inline constexpr int SoundAsset = 30;
inline constexpr int UISoundAsset = 30;
inline constexpr int UISpritesAsset = 30;
inline constexpr int MusicAsset = 20;
inline constexpr int MapAssset = 20;
inline constexpr int SceneAsset = 0;

} // namespace Pellfold::Constant::AssetPriority
