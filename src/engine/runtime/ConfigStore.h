// The values of the configuration file, by key.
#pragma once

#include "engine/core/Error.h"
#include "engine/core/Strings.h"

#include <map>
#include <string>

namespace Engine {

class ConfigStore {
public:
    /// Refuses a key that is empty or already there.
    bool AddConfig(std::string_view key, std::string_view value)
    {
        return !key.empty() && values.emplace(key, value).second;
    }

    int GetInt(std::string_view key) const
    {
        const auto found = values.find(key);
        if (const auto number = found == values.end() ? std::nullopt : ParseNumber<int>(found->second))
            return *number;
        throw Error("the configuration has no whole number for '{}'", key);
    }

private:
    std::map<std::string, std::string, std::less<>> values;
};

} // namespace Engine
