/*
 * Parses XML with pugixml and copies it into a tree of Markup elements that own their strings, so
 * nothing depends on the parsed document afterwards. Each element notes its file and line while it
 * is copied. The typed readers all fetch their attribute through Find, which marks it as read, and
 * they throw a Fault on text that doesn't fit. ExpectAllRead relies on those marks, so it belongs
 * after all the reads of an element.
 */
#include "engine/core/Markup.h"

#include "engine/core/Strings.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>

namespace Engine {
namespace {

// Bounds the recursion of Copy. The root is at depth 0, so 65 levels pass and the next one fails.
constexpr int MaxDepth = 64;

/// Copies a parsed document in reading order, counting lines as it goes.
struct Reader {
    std::string_view xml;
    std::string_view fileName;
    size_t offset = 0;
    long line = 1;

    std::string Where(ptrdiff_t position)
    {
        // Never goes back before the last place asked for, so each newline is counted once. A
        // negative position turns into a huge one and is held to the end of the text.
        const size_t end = std::clamp(static_cast<size_t>(position), offset, xml.size());
        line += std::count(xml.begin() + offset, xml.begin() + end, '\n');
        offset = end;
        return fmt::format("{}:{}", fileName, line);
    }

    Markup Copy(pugi::xml_node node, int depth)
    {
        // The line is taken before the children are copied, because the count can only move
        // forward.
        Markup element{.tag = node.name(), .text = node.child_value(), .where = Where(node.offset_debug())};
        if (depth > MaxDepth)
            throw element.Fault("nested too deeply");
        for (const auto attribute : node.attributes())
            element.attributes.push_back({attribute.name(), attribute.value()});
        // Only elements become children; text and other nodes are left out.
        for (const auto child : node.children())
            if (child.type() == pugi::node_element)
                element.children.push_back(Copy(child, depth + 1));
        return element;
    }
};

} // namespace

Markup Markup::Parse(std::string_view xml, std::string_view fileName)
{
    Reader reader{xml, fileName};
    pugi::xml_document document;
    const auto result = document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result)
        throw Error("{}: {}", reader.Where(result.offset), result.description());
    return reader.Copy(document.document_element(), 0);
}

const std::string* Markup::Find(std::string_view name) const
{
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    if (found == attributes.end())
        return nullptr;
    // Has comes through here too, so merely asking whether an attribute exists marks it as read.
    found->read = true;
    return &found->value;
}

void Markup::Set(std::string_view name, std::string value)
{
    // The new attribute goes to the end and counts as unread, even if the old one had been read.
    std::erase_if(attributes, [&](const Attribute& attribute) { return attribute.name == name; });
    attributes.push_back({std::string(name), std::move(value)});
}

std::string Markup::Text(std::string_view name, std::optional<std::string_view> fallback) const
{
    if (const auto* value = Find(name))
        return *value;
    if (!fallback)
        throw Fault(fmt::format("{} is missing", name));
    return std::string(*fallback);
}

int Markup::Int(std::string_view name, std::optional<int> fallback) const
{
    // The fallback stands in only for an absent attribute; one that is present but malformed still
    // throws.
    if (fallback && !Has(name))
        return *fallback;
    if (const auto value = ParseNumber<int>(Text(name)))
        return *value;
    throw Fault(fmt::format("{} should be a whole number", name));
}

// Returns how many numbers were read. Callers ask for at least one, so 0 can only mean that an
// optional attribute is absent.
size_t Markup::Numbers(std::string_view name, std::span<float> into, size_t least, bool required) const
{
    if (!required && !Has(name))
        return 0;
    const std::string value = Text(name);
    const auto words = SplitWords(value);
    if (words.size() < least || words.size() > into.size())
        throw Fault(fmt::format("{} should hold {} to {} numbers", name, least, into.size()));
    for (size_t i = 0; i < words.size(); ++i) {
        const auto number = ParseNumber<float>(words[i]);
        if (!number)
            throw Fault(fmt::format("'{}' in {} is not a number", words[i], name));
        into[i] = *number;
    }
    return words.size();
}

float Markup::Number(std::string_view name, std::optional<float> fallback) const
{
    // The fallback is already in place, and Numbers leaves it alone when the attribute is absent.
    std::array n{fallback.value_or(0)};
    Numbers(name, n, 1, !fallback);
    return n[0];
}

bool Markup::Flag(std::string_view name, bool fallback) const
{
    return Has(name) ? Choice<bool>(name, {{"true", true}, {"false", false}}) : fallback;
}

Vec2 Markup::Pair(std::string_view name, std::optional<Vec2> fallback) const
{
    std::array<float, 2> n{};
    const size_t count = Numbers(name, n, 1, !fallback);
    // The last number read serves as y: "3" gives 3 and 3, "3 4" gives 3 and 4.
    return count == 0 ? *fallback : Vec2{n[0], n[count - 1]};
}

Vec3 Markup::Triple(std::string_view name, std::optional<Vec3> fallback) const
{
    std::array<float, 3> n{};
    // With two numbers the third keeps its initial zero.
    return Numbers(name, n, 2, !fallback) == 0 ? *fallback : Vec3{n[0], n[1], n[2]};
}

Edges Markup::Sides(std::string_view name, Edges fallback) const
{
    std::array<float, 4> n{};
    // Numbers lets one to four through, so two or three have to be refused here.
    switch (Numbers(name, n, 1, false)) {
    case 0: return fallback;
    case 1: return {n[0], n[0], n[0], n[0]};
    case 4: return {n[0], n[1], n[2], n[3]};
    default: throw Fault(fmt::format("{} should hold one number or four", name));
    }
}

Color Markup::Colour(std::string_view name, Color fallback) const
{
    if (!Has(name))
        return fallback;
    std::string value = Text(name);
    // Seven characters are a colour without alpha, which is made opaque: "#ff8000" becomes
    // "#ff8000ff", read as red 1, green 128/255, blue 0 and alpha 1.
    if (value.size() == 7)
        value += "ff";
    unsigned rgba = 0;
    const char* end = value.data() + value.size();
    // The length is tested first, so the characters looked at after it exist.
    if (value.size() != 9 || value[0] != '#' || std::from_chars(value.data() + 1, end, rgba, 16).ptr != end)
        throw Fault(fmt::format("{} should be #rrggbb or #rrggbbaa", name));
    const auto channel = [&](int shift) { return static_cast<float>(rgba >> shift & 0xFFU) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

std::vector<std::string> Markup::Words(std::string_view name) const
{
    const std::string value = Text(name, "");
    const auto words = SplitWords(value);
    // Copies each word, as the text they were split from is local.
    return {words.begin(), words.end()};
}

void Markup::ExpectAllRead() const
{
    // Looks at this element alone; each child needs a call of its own.
    for (const auto& attribute : attributes)
        if (!attribute.read)
            throw Fault(fmt::format("unknown attribute {}", attribute.name));
}

} // namespace Engine
