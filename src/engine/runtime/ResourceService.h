// Reads assets by path, once each. A load is answered on a later frame, higher priorities first.
#pragma once

#include "engine/core/Error.h"
#include "engine/core/FileList.h"
#include "engine/core/Files.h"
#include "engine/core/Handle.h"
#include "engine/scene/Sprite.h"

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

/// Any file, as its bytes. Every other kind of asset is likewise a type constructed from its file and the bytes of it.
/// A picture is constructed from the bytes of the file that is drawn at the size of the moment, and whether that is
/// double size. One that has textures, as an atlas has its pages, gives them in `Textures()`: each is read at once at
/// the size of the moment, and its bytes are kept until the renderer takes them.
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

    /// Whether pictures are drawn at double size. The runtime keeps it as the stage is.
    bool doubleSize = false;
    /// Runs before the error of a picture that is read only as it is drawn, which ends the run: once the game is
    /// under way, the moment for a last save.
    std::function<void()> beforeLateFailure;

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
    /// The asset paths of the files that were built in a folder of the root, such as "Sounds", but for the copies of
    /// pictures at single size.
    std::vector<std::string> Built(std::string_view folder);

    std::filesystem::path FileOf(std::string_view path) const;
    void Update();

    static void LogFailure(const std::string& reason);
    /// For what the game can't go on without: the error ends the run. Called while the failure of a file is handled,
    /// as a load calls it, it keeps which file that was.
    [[noreturn]] static void Fatal(const std::string& reason);
    /// The error that ends the run for an asset that is not as the game needs it, named by its path in the asset
    /// folder for the player.
    StopError Broken(std::string_view path, std::string_view reason) const;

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
        std::shared_ptr<Asset> asset;
        Blaming(file, [&] {
            if constexpr (std::is_constructible_v<Asset, const std::filesystem::path&, std::string_view, bool>)
                asset = std::make_shared<Asset>(file, ReadAhead(file), doubleSize);
            else
                asset = std::make_shared<Asset>(file, Read(file));
        });
        if constexpr (requires { asset->Textures(); })
            for (Texture& texture : asset->Textures()) {
                texture.read = [this, page = texture.file](bool drawnDouble) { return Take(page, drawnDouble); };
                ReadAhead(texture.file);
            }
        return asset;
    }

    /// Runs `work`, whose Error is one of the file: a StopError that names it, unless it names another already.
    template <class Work>
    auto Blaming(const std::filesystem::path& file, Work&& work) const
    {
        try {
            return work();
        } catch (const StopError&) {
            throw;
        } catch (const Error& error) {
            throw StopError(StopReason::Asset, InAssets(file), "{}", error.what());
        }
    }
    /// The path of a file in the asset folder, such as "GameMain/DataTables/Task.bytes".
    std::string InAssets(const std::filesystem::path& file) const;

    /// The bytes of a file below the root, once they have proved to be those that were built.
    std::string Read(const std::filesystem::path& file);
    /// The picture at single size where it is drawn so and was built so, or else the one at double size.
    std::filesystem::path Drawn(const std::filesystem::path& picture, bool drawnDouble);
    /// Reads the file that is drawn for the picture now, and keeps the bytes for the renderer.
    const std::string& ReadAhead(const std::filesystem::path& picture);
    /// Hands over the bytes of the file drawn for the picture at that size: those read ahead, or else read now.
    std::string Take(const std::filesystem::path& picture, bool drawnDouble);
    /// Its path in the root folder. Throws for one that leads outside.
    std::string Listed(const std::filesystem::path& file) const;
    const FileList& Record();

    std::filesystem::path folder;
    std::string root;
    std::optional<FileList> record;
    std::map<Key, std::shared_ptr<const void>> cache;
    std::map<std::filesystem::path, std::string> readAhead;
    std::vector<Request> requests;
};

} // namespace Engine
