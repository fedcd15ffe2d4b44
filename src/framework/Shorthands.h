// Short ways to say what nearly every form and manager does.
#pragma once

#include "engine/core/EventService.h"
#include "engine/runtime/DataTable.h"
#include "engine/runtime/Localization.h"
#include "framework/Game.h"

namespace Pellfold {

template <class Row>
const DataTable<Row>& Table()
{
    return Game::DataTable().Get<Row>();
}

template <class Message, class... Fields>
void Fire(Fields&&... fields)
{
    Game::Event().Fire(Message::Create(std::forward<Fields>(fields)...));
}

template <class... Args>
std::string Localize(std::string_view key, const Args&... args)
{
    return Game::Localization().GetString(key, args...);
}

} // namespace Pellfold
