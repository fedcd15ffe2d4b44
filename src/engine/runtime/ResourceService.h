// Reads assets by path, once each. A load is answered on a later frame, higher priorities first.
#pragma once

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Handle.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace Engine {

/// Any file, as its bytes. Every other kind of asset is likewise a type constructed from a path.
struct TextAsset {
    explicit TextAsset(const std::filesystem::path& file) : text(ReadFile(file)) { }
    std::string text;
};

class ResourceService {
public:
    using FailureHandler = std::function<void(const std::string& reason)>;

    /// `folder` is what "Assets" at the start of every asset path stands for.
    explicit ResourceService(std::filesystem::path folder) : folder(std::move(folder)) { }

    /// The variant for the language in use. No asset has one yet: languages have folders of their own.
    std::string currentVariant;

    /// Nothing is called if the owner's life has ended by then.
    template <class Asset>
    void Load(const auto& owner, const std::string& path, int priority, std::function<void(const Asset&)> onLoaded,
              FailureHandler onFailed = LogFailure)
    {
        const auto deliver = [=, this] {
            const Asset* asset = nullptr;
            try {
                asset = &Get<Asset>(path);
            } catch (const Error& error) {
                return onFailed(error.what());
            }
            onLoaded(*asset);
        };
        requests.push_back({owner.Observe(), {typeid(Asset), path}, priority, deliver});
    }

    /// Reads it now if need be: for what a loading asset depends on.
    template <class Asset>
    const Asset& Get(const std::string& path)
    {
        const Key key{typeid(Asset), path};
        auto found = cache.find(key);
        if (found == cache.end())
            found = cache.emplace(key, std::make_shared<Asset>(FileOf(path))).first;
        return *static_cast<const Asset*>(found->second.get());
    }

    std::filesystem::path FileOf(std::string_view path) const;
    void Update();

    static void LogFailure(const std::string& reason);
    /// For what the game can't go on without: the error ends the run.
    [[noreturn]] static void Fatal(const std::string& reason);

private:
    using Key = std::pair<std::type_index, std::string>;

    struct Request {
        Watch owner;
        Key key;
        int priority;
        std::function<void()> deliver;
    };

    std::filesystem::path folder;
    std::map<Key, std::shared_ptr<const void>> cache;
    std::vector<Request> requests;
};

} // namespace Engine
