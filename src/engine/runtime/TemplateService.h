// Builds trees of nodes from XML templates. content/templates/README.md describes the language.
#pragma once

#include "engine/runtime/ResourceService.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Node.h"
#include "engine/scene/RigData.h"

namespace Engine {

class Localization;

struct MarkupAsset {
    MarkupAsset(const std::filesystem::path& file, const std::string& bytes) : root(Markup::Parse(bytes, file.string()))
    {
    }
    Markup root;
};

class TemplateService final : public Library {
public:
    /// `assetRoot` holds the folders "Parts", "Rigs" and "Textures".
    TemplateService(ResourceService& resources, const Localization& localization, std::string assetRoot);

    /// Atlases are bound late: this is asked for each sprite that a template or a rig names.
    std::function<const Sprite*(std::string_view name)> spriteRequested;

    template <class T>
    void Register(std::string tag)
    {
        makers[std::move(tag)] = [](const Blueprint& blueprint) { return std::make_unique<T>(blueprint); };
    }

    /// Adds the tree to `parent` or, without one, to the layer that its root names.
    Node& Instantiate(const std::string& path, Node* parent = nullptr);

    /// As Instantiate, on a later frame. An Error thrown by `onBuilt` counts as a failure too and undoes the tree.
    void Load(const Owner& owner, const std::string& path, int priority, Handle<Node> parent,
              std::function<void(Node&)> onBuilt,
              ResourceService::FailureHandler onFailed = ResourceService::LogFailure);

    const Sprite* FindSprite(std::string_view name) override;
    const Sprite& TextureNamed(std::string_view name) override;
    const RigData& RigNamed(std::string_view name) override;
    const std::string* FindText(std::string_view key) override;
    std::unique_ptr<Node> Build(const Markup& markup) override;

private:
    const Markup& Expanded(const std::string& path);

    ResourceService& resources;
    const Localization& localization;
    std::string assetRoot;
    std::map<std::string, std::function<std::unique_ptr<Node>(const Blueprint&)>> makers;
    std::map<std::string, Markup> templates;
    std::map<std::string, RigData, std::less<>> rigs;
};

} // namespace Engine
