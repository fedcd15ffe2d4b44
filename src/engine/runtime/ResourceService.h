// Reads assets by path, once each. A load is answered on a later frame, higher priorities first.
#pragma once

#include "engine/core/Error.h"
#include "engine/core/FileList.h"
#include "engine/core/Files.h"
#include "engine/core/Handle.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Engine {

/// Any file, as its bytes. Every other kind of asset is likewise a type constructed from its file and the bytes of it,
/// or from its file alone when something else reads it later. One that names further files, as an atlas names its
/// pages, lists them in `Files()`.
struct TextAsset {
    TextAsset(const std::filesystem::path&, std::string bytes) : text(std::move(bytes)) { }
    std::string text;
};

class ResourceService {
public:
    using FailureHandler = std::function<void(const std::string& reason)>;

    /// `folder` is what "Assets" at the start of every asset path stands for. Only files below `root`, an asset path
    /// such as "Assets/Game", are loaded, and only as its FileList records them.
    ResourceService(std::filesystem::path folder, std::string root) : folder(std::move(folder)), root(std::move(root))
    {
    }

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
            found = cache.emplace(key, Make<Asset>(path)).first;
        return *static_cast<const Asset*>(found->second.get());
    }

    /// What the asset builder recorded of the file. Throws like a load if it is not recorded.
    const FileFacts& Recorded(std::string_view path);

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

    template <class Asset>
    std::shared_ptr<const void> Make(const std::string& path)
    {
        const std::filesystem::path file = FileOf(path);
        std::shared_ptr<const Asset> asset;
        if constexpr (std::is_constructible_v<Asset, const std::filesystem::path&, std::string>)
            asset = std::make_shared<const Asset>(file, Read(file));
        else {
            Read(file);
            asset = std::make_shared<const Asset>(file);
        }
        if constexpr (requires { asset->Files(); })
            for (const std::filesystem::path& named : asset->Files())
                Read(named);
        return asset;
    }

    /// The bytes of a file below the root, once they have proved to be those that were built.
    std::string Read(const std::filesystem::path& file);
    /// Its path in the root folder. Throws for one that leads outside.
    std::string Listed(const std::filesystem::path& file) const;
    const FileList& Record();

    std::filesystem::path folder;
    std::string root;
    std::optional<FileList> record;
    std::map<Key, std::shared_ptr<const void>> cache;
    std::vector<Request> requests;
};

} // namespace Engine
