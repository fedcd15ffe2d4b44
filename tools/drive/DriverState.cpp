// What the driver reports of the running game.

#include "board/BoardManager.h"
#include "data/GameSetting.h"
#include "drive/Buttons.h"
#include "drive/Driver.h"
#include "engine/runtime/FormService.h"
#include "engine/runtime/ProcedureService.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Label.h"
#include "framework/Game.h"
#include "framework/GameMain.h"

#include <nlohmann/json.hpp>

namespace Lumbrook {
namespace {

using Json = nlohmann::ordered_json;

void CollectTexts(const Node& node, std::vector<std::string>& texts)
{
    // An inactive node hides everything below it, so its children aren't visited. Whether a text
    // is covered by something else isn't checked.
    if (!node.Active())
        return;
    if (const auto* label = dynamic_cast<const Label*>(&node); label && !label->Text().empty())
        texts.push_back(label->Text());
    for (const auto& child : node.Children())
        CollectTexts(*child, texts);
}

Json Pieces()
{
    Json pieces = Json::array();
    // Without an open board the answer is an empty array, so the "board" entry of the state is
    // there either way.
    if (!GameMain::HasBoard() || !GameMain::Board().IsOpen())
        return pieces;
    // Cells without a piece are left out, so a reader has to go by row and column and not by
    // position in the array.
    for (const BoardTile& tile : GameMain::Board().Grid().Tiles())
        if (const auto& piece = tile.TileData)
            pieces.push_back({{"row", tile.Row},
                              {"col", tile.Col},
                              {"item", piece->ItemId()},
                              {"cover", piece->CheckerType()},
                              {"bubble", piece->Bubble},
                              {"stock", piece->SaveNum()}});
    return pieces;
}

} // namespace

std::string Driver::ProcedureName()
{
    return std::string(Game::Procedure().CurrentName());
}

std::vector<std::string> Driver::Forms()
{
    std::vector<std::string> names;
    for (const FormLogic* form : Game::UI().OpenForms())
        names.push_back(ClassName(typeid(*form)));
    return names;
}

std::vector<std::string> Driver::Buttons()
{
    std::vector<std::string> paths;
    for (const NamedButton& entry : ActiveButtons())
        if (Reachable(*entry.button))
            paths.push_back(entry.path);
    return paths;
}

std::vector<std::string> Driver::Texts()
{
    std::vector<std::string> texts;
    // Without a main camera only the interface's texts are reported.
    if (const Camera* camera = The<Stage>().MainCamera())
        CollectTexts(camera->Layer(), texts);
    CollectTexts(The<Stage>().Interface(), texts);
    return texts;
}

std::string Driver::State()
{
    Json records = Json::object();
    for (const auto& [key, text] : GameSetting::RecordTexts())
        records[std::string(key)] = Json::parse(text);
    // The ordered type keeps the keys in this order, and dump without an indent puts the whole
    // state on one line.
    return Json{{"procedure", ProcedureName()}, {"forms", Forms()}, {"buttons", Buttons()}, {"texts", Texts()},
                {"records", records},           {"board", Pieces()}}
        .dump();
}

} // namespace Lumbrook
