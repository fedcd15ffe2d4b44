// Structs with FIELDS as JSON text, and back.
#pragma once

#include "engine/core/Error.h"
#include "engine/core/Fields.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

// Appends each value to one growing text. Lists and records call Write again for what they hold,
// so nesting needs no state beyond the text itself.
class JsonWriter {
public:
    const std::string& Text() const { return text; }

    void Write(bool value) { Append(value ? "true" : "false"); }
    void Write(int value) { Write(int64_t{value}); }
    void Write(int64_t value) { Append(std::to_string(value)); }
    void Write(float value);
    void Write(double value);
    void Write(const std::string& value);

    // An enum is stored as its number, so renumbering one changes what text already written means.
    template <class Enum>
    requires std::is_enum_v<Enum>
    void Write(Enum value) { Write(static_cast<int>(value)); }

    template <class T>
    void Write(const std::vector<T>& list)
    {
        Append("[");
        for (const T& element : list)
            Write(element);
        // Added directly, since Append would put a comma before the bracket: "[1,2" must become
        // "[1,2]".
        text += ']';
    }

    template <HasFields T>
    void Write(const T& record)
    {
        BeginObject();
        ForEachField(record, [&](std::string_view name, const auto& field) { Member(name, field); });
        EndObject();
    }

    // For an object whose members aren't known beforehand. Names are written as they are, unescaped.
    void BeginObject() { Append("{"); }
    // Must be followed by exactly one Write, as Member does; the colon it leaves keeps that value
    // from getting a comma.
    void Name(std::string_view name);
    void EndObject() { text += '}'; }

    template <class T>
    void Member(std::string_view name, const T& value)
    {
        Name(name);
        Write(value);
    }

private:
    void Append(std::string_view token);

    std::string text;
};

/// Throws an Error at a value of the wrong type or range. A missing member leaves its field as it is.
class JsonReader {
public:
    explicit JsonReader(std::string_view text);

    void Read(bool& value) const;
    void Read(int& value) const;
    void Read(int64_t& value) const;
    void Read(float& value) const;
    void Read(std::string& value) const;

    template <class Enum>
    requires std::is_enum_v<Enum>
    void Read(Enum& value) const
    {
        int number = 0;
        Read(number);
        value = static_cast<Enum>(number);
    }

    template <class T>
    void Read(std::vector<T>& list) const
    {
        // The old elements go first, so a list in the text replaces the field's contents and
        // doesn't add to them. Should an element fail, the ones read before it stay.
        list.clear();
        for (const JsonReader& element : Elements())
            element.Read(list.emplace_back());
    }

    template <HasFields T>
    void Read(T& record) const
    {
        // Goes by the record's fields, not by the text, so members that no field asks for are
        // passed over.
        ForEachField(record, [this](std::string_view name, auto& field) {
            if (const JsonReader member = Member(name); member.json)
                member.Read(field);
        });
    }

private:
    // Makes a reader for a part of what the parent reads; only Member passes a null part.
    JsonReader(const JsonReader& parent, const nlohmann::json* part, std::string_view name);

    JsonReader Member(std::string_view memberName) const;
    std::vector<JsonReader> Elements() const;
    void Expect(bool holds, std::string_view what) const;

    // Points at this reader's own value while keeping the whole document alive, so a part may
    // outlive the reader it came from. Null for an absent member.
    std::shared_ptr<const nlohmann::json> json;
    // Only a view, so the characters of a member's name must outlast the reader.
    std::string_view name = "the text";
};

template <class T>
std::string ToJson(const T& value)
{
    JsonWriter writer;
    writer.Write(value);
    return writer.Text();
}

template <class T>
T FromJson(std::string_view text)
{
    // Starts from T's own defaults, which is what members missing from the text are left with.
    T value{};
    JsonReader(text).Read(value);
    return value;
}

/// Whether the text reads as a T.
template <class T>
bool Reads(std::string_view text)
{
    // Only an Error counts as a no; other exceptions pass through.
    try {
        FromJson<T>(text);
        return true;
    } catch (const Error&) {
        return false;
    }
}

} // namespace Engine
