/*
 * Builds JSON text token by token and reads parsed JSON back with strict checks of type and range.
 * On the way out, Append alone decides where commas go. On the way in, one parsed document is
 * shared by a tree of readers, each pointing at one value, and Expect turns whatever doesn't fit
 * into an Error.
 */
#include "engine/core/Json.h"

#include "engine/core/Error.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <utility>

namespace Engine {

using Json = nlohmann::json;

// JSON has no word for a number that isn't finite, and one such must not spoil the record around it.
void JsonWriter::Write(float value)
{
    // Formatted as a float, not widened, so 0.1f gives 0.1 and not the longer digits of its
    // double.
    Append(fmt::format("{}", std::isfinite(value) ? value : 0.0f));
}

void JsonWriter::Write(double value)
{
    Append(fmt::format("{}", std::isfinite(value) ? value : 0.0));
}

void JsonWriter::Write(const std::string& value)
{
    // Bytes that aren't valid UTF-8 are replaced, where dump would by default throw.
    Append(Json(value).dump(-1, ' ', false, Json::error_handler_t::replace));
}

void JsonWriter::Name(std::string_view name)
{
    // Only the opening quote goes through Append, which puts any comma before it.
    Append("\"");
    text.append(name).append("\":");
}

void JsonWriter::Append(std::string_view token)
{
    // A comma is due unless the token comes first or follows an opening bracket or a colon: after
    // "[1" the token 2 adds ",2".
    if (!text.empty() && text.back() != '[' && text.back() != '{' && text.back() != ':')
        text += ',';
    text += token;
}

// Parsing is told not to throw; it then yields a discarded value, which Expect reports.
JsonReader::JsonReader(std::string_view text) : json(std::make_shared<Json>(Json::parse(text, nullptr, false)))
{
    Expect(!json->is_discarded(), "JSON");
}

JsonReader::JsonReader(const JsonReader& parent, const Json* part, std::string_view name)
    : json(parent.json, part), name(name)
{
}

void JsonReader::Read(bool& value) const
{
    Expect(json->is_boolean(), "true or false");
    value = json->get<bool>();
}

void JsonReader::Read(int& value) const
{
    int64_t wide = 0;
    Read(wide);
    // 3000000000 fits the wide integer but is refused here.
    Expect(std::in_range<int>(wide), "a 32-bit integer");
    value = static_cast<int>(wide);
}

void JsonReader::Read(int64_t& value) const
{
    // The library keeps non-negative integers as unsigned, so those above the int64_t range must
    // be caught before get would wrap them.
    Expect(json->is_number_unsigned() ? std::in_range<int64_t>(json->get<uint64_t>()) : json->is_number_integer(),
           "an integer");
    value = json->get<int64_t>();
}

void JsonReader::Read(float& value) const
{
    // Tested as a double, because 1e39 is a valid double but too large for a float.
    Expect(json->is_number() && std::abs(json->get<double>()) <= std::numeric_limits<float>::max(), "a number");
    value = json->get<float>();
}

void JsonReader::Read(std::string& value) const
{
    Expect(json->is_string(), "a string");
    value = json->get<std::string>();
}

JsonReader JsonReader::Member(std::string_view memberName) const
{
    Expect(json->is_object(), "an object");
    const auto member = json->find(memberName);
    // A null part means the member is absent, so callers must test for it before reading. A member
    // written as null is present, and fails as the wrong type.
    return {*this, member == json->end() ? nullptr : &*member, memberName};
}

std::vector<JsonReader> JsonReader::Elements() const
{
    Expect(json->is_array(), "a list");
    std::vector<JsonReader> elements;
    // Elements carry the list's name, so an error in one names the list.
    for (const Json& element : *json)
        elements.push_back({*this, &element, name});
    return elements;
}

void JsonReader::Expect(bool holds, std::string_view what) const
{
    if (!holds)
        throw Error("expected {} in {}", what, name);
}

} // namespace Engine
