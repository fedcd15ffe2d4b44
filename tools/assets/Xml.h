// Writing text into XML.
#pragma once

#include <string>
#include <string_view>

namespace Assets {

/// The text as it must stand in an element or between an attribute's double quotes.
inline std::string EscapeXml(std::string_view text)
{
    std::string escaped;
    for (const char c : text)
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\n': escaped += "&#10;"; break;
        default: escaped += c;
        }
    return escaped;
}

} // namespace Assets
