// An XML element whose typed attribute readers fail with the file and the line.
#pragma once

#include "engine/core/Error.h"
#include "engine/core/Math.h"

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Markup {
public:
    struct Attribute {
        std::string name;
        std::string value;
        mutable bool read = false;
    };

    std::string tag;
    std::string text;
    std::string where; ///< "file:line"
    std::vector<Attribute> attributes;
    std::vector<Markup> children;

    /// Returns the root element of a document.
    static Markup Parse(std::string_view xml, std::string_view fileName);

    const std::string* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    void Set(std::string_view name, std::string value);

    // Without a fallback the attribute is required.
    std::string Text(std::string_view name, std::optional<std::string_view> fallback = {}) const;
    int Int(std::string_view name, std::optional<int> fallback = {}) const;
    float Number(std::string_view name, std::optional<float> fallback = {}) const;
    bool Flag(std::string_view name, bool fallback = false) const;
    Vec2 Pair(std::string_view name, std::optional<Vec2> fallback = {}) const;   ///< "x y", or one number for both
    Vec3 Triple(std::string_view name, std::optional<Vec3> fallback = {}) const; ///< "x y z", or "x y"
    Edges Sides(std::string_view name, Edges fallback = {}) const;  ///< "left top right bottom", or one for all
    Color Colour(std::string_view name, Color fallback = {}) const; ///< "#rrggbb" or "#rrggbbaa"
    std::vector<std::string> Words(std::string_view name) const;

    /// The value that goes with the attribute's word; the first choice when the attribute is absent.
    template <class T>
    T Choice(std::string_view name, std::initializer_list<std::pair<std::string_view, T>> choices) const
    {
        const std::string word = Text(name, choices.begin()->first);
        for (const auto& [key, value] : choices)
            if (key == word)
                return value;
        throw Fault(fmt::format("'{}' is no choice for {}", word, name));
    }

    /// Catches a misspelt attribute: fails on any that no reader has asked for.
    void ExpectAllRead() const;
    Error Fault(std::string_view what) const { return Error("{}: <{}>: {}", where, tag, what); }

private:
    size_t Numbers(std::string_view name, std::span<float> into, size_t least, bool required) const;
};

} // namespace Engine
