/*
 * Takes the game from an empty start to the home map in three stages. OnEnter asks for the assets
 * and gives each a flag in a map keyed by its path, which the load callbacks set. OnUpdate counts
 * the flags for the splash bar and, when all are set, starts the managers and asks for the map
 * scene. When the scene is in, it allows the save to be written and changes to ProcedureMain. The
 * order matters: managers start only after the tables, texts and maps have been taken in.
 */
#include "framework/procedures/ProcedurePreload.h"

#include "board/BoardActivityManager.h"
#include "board/BoardEventManager.h"
#include "board/BoardMainManager.h"
#include "data/DataTableExtension.h"
#include "data/GameSetting.h"
#include "data/ResManager.h"
#include "data/SavedRecords.h"
#include "data/Tables.h"
#include "engine/runtime/AudioDevice.h"
#include "engine/runtime/SettingStore.h"
#include "framework/GameConstant.h"
#include "framework/GameMain.h"
#include "framework/Shorthands.h"
#include "framework/assets/ArtComponent.h"
#include "framework/assets/AssetUtility.h"
#include "framework/assets/TextReaders.h"
#include "framework/procedures/ProcedureMain.h"
#include "framework/procedures/Splash.h"
#include "framework/ui/UGuiForm.h"
#include "meta/economy/GameManager.h"
#include "meta/economy/MainUseDataManager.h"
#include "meta/economy/PendingRewards.h"
#include "meta/events/ActivityManager.h"
#include "meta/events/BranchManager.h"
#include "meta/guide/GuideManager.h"
#include "meta/map/MapManager.h"
#include "meta/shop/ShopManager.h"
#include "meta/story/TaskManager.h"
#include "services/EventTrack.h"
#include "services/NotificationComponent.h"
#include "services/SDKComponent.h"

#include <algorithm>
#include <span>

namespace Lumbrook {
namespace {

using namespace AssetUtility;
using namespace Constant::AssetPriority;

constexpr int MainSceneId = 1;

/// Latin letters and digits look the same in both languages, and either can show a word of the other.
Font MainFont()
{
    Font font;
    // Both faces go in whichever language is set, with English first.
    for (const Language language : {Language::English, Language::ChineseSimplified})
        font.faces.push_back(Game::Resource().Get<FontFile>(GetFontAsset("MainFont", NameOf(language))));
    return font;
}

/// Reads now whatever the game draws or plays later, so that a damaged file ends the start before anything is saved.
void ReadAhead()
{
    // The assets aren't used here; asking for them is enough to bring out an error, which then
    // ends the run.
    try {
        for (const std::string& path : Game::Resource().Built("Textures"))
            Game::Resource().Get<WholeTexture>(path);
        for (const char* folder : {"Music", "Sounds", "UI/UISounds"})
            for (const std::string& path : Game::Resource().Built(folder))
                Game::Resource().Get<SoundFile>(path);
    } catch (const Error& error) {
        ResourceService::Fatal(error.what());
    }
}

} // namespace

// Puts a flag for the path in the map and asks for the asset; the flag is set once the asset has
// been used. Since the path is the key, two requests for one path would count as a single item,
// done as soon as either has loaded.
template <class Asset>
void ProcedurePreload::Preload(const std::string& path, int priority, std::function<void(const Asset&)> use)
{
    // The flag is entered before the load is requested, so a load that finishes at once still
    // finds its item and isn't reset afterwards.
    m_LoadedFlag[path] = false;
    // The callback may run after this call has returned, so it holds copies of the path and of the
    // function. The flag is set last, because a set flag tells OnUpdate that the asset has been
    // taken in as well as loaded.
    const auto loaded = [this, path, use = std::move(use)](const Asset& asset) {
        use(asset);
        m_LoadedFlag[path] = true;
    };
    Game::Resource().Load<Asset>(*this, path, priority, loaded, ResourceService::Fatal);
}

void ProcedurePreload::PreloadText(const std::string& path, int priority, std::function<bool(std::string_view)> parse)
{
    // Adds a verdict to Preload: a text that loads but that its parser refuses ends the run too.
    Preload<TextAsset>(path, priority, [path, parse = std::move(parse)](const TextAsset& asset) {
        if (!parse(asset.text))
            ResourceService::Fatal(path + ": the file is malformed or repeats a key");
    });
}

void ProcedurePreload::OnEnter()
{
    PreloadText(GetConfigAsset("DefaultConfig", false), ConfigAsset,
                [](std::string_view text) { return TableConfigHelper::ParseData(Game::Config(), text); });
    // The argument only carries the row type, so one generic lambda serves every table.
    ForEachTable([this]<class Row>(Row) {
        const std::string path = GetDataTableAsset(Row::TableName, true);
        // The callback can hold this reference because a std::map doesn't move its elements when
        // others are added. With a container that does, each flag would have to be looked up again
        // by its path.
        bool& loaded = m_LoadedFlag[path] = false;
        DataTableExtension::LoadDataTable(Game::DataTable(), Row::TableName, path, *this, [&loaded] { loaded = true; });
    });
    PreloadText(GetDictionaryAsset("Default", false), DictionaryAsset,
                [](std::string_view text) { return XmlLocalizationHelper::ParseData(Game::Localization(), text); });
    // The loaded file itself is ignored: MainFont gets the faces of both languages, and this load
    // is there to count and to time the step.
    Preload<FontFile>(GetFontAsset("MainFont"), FontAsset, [](const FontFile&) { UGuiForm::SetMainFont(MainFont()); });
    for (const char* name : {ArtComponent::UIAtlas, ArtComponent::GameAtlas, ArtComponent::MainAtlas})
        Preload<Atlas>(GetAtlasAsset(name), AtlasAsset,
                       [name](const Atlas& atlas) { Game::Art().AddAtlas(name, atlas); });
    for (const char* name : MatNames)
        Preload<Material>(GetMaterialAsset(name), AtlasAsset,
                          [name](const Material& material) { Game::Art().SetMat(name, material); });
    // The first name is the home map and goes to the map manager. The other six are boards, kept
    // under their names, so the order of MapAssetNames matters.
    const std::string mapPath = GetMapAsset(MapAssetNames.front());
    Preload<TextAsset>(mapPath, MapAssset, [mapPath](const TextAsset& asset) {
        GameMain::MapManager().SetMapAsset(MapObjectInfo::Parse(asset.text, mapPath));
    });
    for (const char* name : std::span(MapAssetNames).subspan(1))
        Preload<TextAsset>(GetMapAsset(name), MapAssset, [name](const TextAsset& asset) {
            GameMain::Res().SetCheckerAsset(name, CheckerObjectInfo::Parse(asset.text, GetMapAsset(name)));
        });
    // This reads within OnEnter, after the loads above have been requested, so it holds up the
    // start until it's done.
    ReadAhead();
}

void ProcedurePreload::OnUpdate(float)
{
    // The stages are tested last one first, so each frame does the work of one stage only.
    if (mLoadSceneDone) {
        // Every asset of the start has passed its check, and the records are chosen and repaired: the save may change.
        Game::Setting().StartWriting();
        EventTrack::GameStart();
        // From here on, a picture that fails as it is first drawn, at a size that the start didn't read, ends a game
        // that is under way: after a last save.
        Game::Resource().beforeLateFailure = [] { Game::Setting().Save(); };
        // This tells ProcedureMain that it's the first entry, on which it makes its scene manager
        // and keeps the splash.
        Game::Procedure().SetData(GameConstant::ProcedureAppInit, true);
        return Game::Procedure().ChangeState<ProcedureMain>();
    }
    // The scene has been asked for and isn't in yet. Without this return the managers would be
    // started again on each frame of the wait.
    if (mStartLoadScene)
        return;

    const auto loaded = std::ranges::count_if(m_LoadedFlag, [](const auto& flag) { return flag.second; });
    // The preload has the lower half of the bar: 10 items of 40 give 0.25 * 0.5 = 0.125. OnEnter
    // has added items by now, so the size isn't zero.
    Splash::ProgressImage().fillAmount = static_cast<float>(loaded) / static_cast<float>(m_LoadedFlag.size()) * 0.5f;
    if (loaded < std::ssize(m_LoadedFlag))
        return;

    // The managers start before the scene is requested, so they are ready when the map procedure
    // makes its scene manager.
    InitManagers();
    Game::Scene().LoadScene(
        *this, GetSceneAsset(Table<DRScene>()[MainSceneId].Name), SceneAsset, [this] { mLoadSceneDone = true; },
        ResourceService::Fatal);
    mStartLoadScene = true;
}

// Starts each manager once, with the game settings before the rest. Pending is set up early but
// pays only at the end, when the managers and boards that come after it have been started too. A
// new manager belongs before the settling step.
void ProcedurePreload::InitManagers()
{
    GameSetting::Init();
    GameMain::GuideManager().Init();
    Game::Notification().Init();
    Game::SDK().Init();
    GameMain::Res().Init();
    GameMain::Pending().Init();
    GameMain::MainUseDataManager().Init();
    GameMain::GameManager().Init();
    GameMain::BranchManager().Init();
    GameMain::ActivityManager().Init();
    GameMain::MapManager().Init();
    GameMain::TaskManager().Init();
    GameMain::ShopManager().Init();
    GameMain::BoardMain().Init();
    GameMain::BoardEvent().Init();
    GameMain::BoardActivity().Init();
    // Before anything is paid, whatever came back older than the wallet counts as had what it could give again.
    SettleWhatCameBackOlder();
    GameMain::Pending().PayLeftovers();
}

} // namespace Lumbrook
