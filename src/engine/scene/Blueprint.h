// One element of a template, with the library that turns the names in it into things.
#pragma once

#include "engine/core/Markup.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Node;
struct RigData;
struct Sprite;

class Library {
public:
    virtual ~Library() = default;

    virtual const Sprite* FindSprite(std::string_view name) = 0;
    virtual const Sprite& TextureNamed(std::string_view name) = 0;
    virtual const RigData& RigNamed(std::string_view name) = 0;
    virtual const std::string* FindText(std::string_view key) = 0;
    /// Makes the element's node and all below it.
    virtual std::unique_ptr<Node> Build(const Markup& markup) = 0;
};

struct Blueprint {
    const Markup& markup;
    Library& library;

    const Sprite& SpriteNamed(std::string_view name) const
    {
        if (const Sprite* sprite = library.FindSprite(name))
            return *sprite;
        throw markup.Fault(fmt::format("no sprite is named '{}'", name));
    }
};

} // namespace Engine
