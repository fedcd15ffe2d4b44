// The binary form of a table: rows one after another, each a length and then its fields.
#pragma once

#include "engine/core/Fields.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {

/// Takes values off the front of some bytes, and throws an Error rather than read past their end.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : rest(bytes) { }

    bool AtEnd() const { return rest.empty(); }

    /// A length and then that many bytes: a string, or the body of a row.
    std::string_view ReadBlock();

    void Read(int& value);
    void Read(bool& value);
    void Read(float& value);
    void Read(std::string& value) { value = ReadBlock(); }

    template <class Enum>
    requires std::is_enum_v<Enum>
    void Read(Enum& value)
    {
        int number = 0;
        Read(number);
        value = static_cast<Enum>(number);
    }

    /// Whatever the body holds beyond the row's fields is skipped.
    template <HasFields Row>
    Row ReadRow()
    {
        ByteReader body(ReadBlock());
        Row row;
        row.WithFields([&](auto&... fields) { (body.Read(fields), ...); });
        return row;
    }

private:
    std::string_view Take(size_t count);

    std::string_view rest;
};

class ByteWriter {
public:
    const std::string& Bytes() const { return bytes; }

    void Write(int value);
    void Write(bool value);
    void Write(float value);
    void Write(const std::string& value);

    template <class Enum>
    requires std::is_enum_v<Enum>
    void Write(Enum value) { Write(static_cast<int>(value)); }

    template <HasFields Row>
    void WriteRow(const Row& row)
    {
        ByteWriter body;
        row.WithFields([&](const auto&... fields) { (body.Write(fields), ...); });
        Write(body.bytes);
    }

private:
    std::string bytes;
};

} // namespace Engine
