/*
 * Turns template files into live nodes. Expanded resolves a template once and caches it by path;
 * Build then walks that markup, looks up a maker for each tag and attaches the children. The
 * service hands itself to the makers as their library, through which nodes get sprites, textures,
 * rigs and texts.
 */
#include "engine/runtime/TemplateService.h"

#include "engine/runtime/Localization.h"
#include "engine/runtime/TemplateExpander.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Collider.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Rig.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/CameraGestures.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SwipeArea.h"

namespace Engine {

TemplateService::TemplateService(ResourceService& resources, const Localization& localization, std::string assetRoot)
    : resources(resources), localization(localization), assetRoot(std::move(assetRoot))
{
    Register<Node>("node");
    Register<Node>("data");
    Register<SpriteRenderer>("sprite");
    Register<Rig>("rig");
    Register<Particles>("particles");
    Register<Collider>("collider");
    Register<Camera>("camera");
    Register<CameraGestures>("gestures");
    Register<Widget>("widget");
    Register<Image>("image");
    Register<Label>("label");
    Register<Button>("button");
    Register<ScrollView>("scroll");
    Register<SwipeArea>("swipe");
    for (const char* tag : {"row", "column", "grid"})
        Register<LayoutGroup>(tag);
}

Node& TemplateService::Instantiate(const std::string& path, Node* parent)
{
    const Markup& root = Expanded(path);
    // The layer is read only when there is no parent, so a template that is always given one need
    // not name it.
    if (!parent)
        parent = &The<Stage>().Layer(root.Text("layer"));
    // Build finishes before Add is called, so a tree that fails halfway is never attached.
    return parent->Add(Build(root));
}

void TemplateService::Load(const Owner& owner, const std::string& path, int priority, Handle<Node> parent,
                           std::function<void(Node&)> onBuilt, ResourceService::FailureHandler onFailed)
{
    // The asset argument is ignored because Instantiate fetches the markup by path. The parent
    // handle is resolved only now; if it yields null, the root's layer is used.
    const auto build = [=, this](const MarkupAsset&) {
        Node* root = nullptr;
        try {
            root = &Instantiate(path, parent.Get());
            onBuilt(*root);
        } catch (const Error& error) {
            if (root)
                root->Destroy();
            onFailed(error.what());
        }
    };
    resources.Load<MarkupAsset>(owner, path, priority, build, onFailed);
}

const Markup& TemplateService::Expanded(const std::string& path)
{
    // References into the map stay valid as more templates are added. An expansion that throws
    // leaves no entry, so the next call tries again.
    if (const auto found = templates.find(path); found != templates.end())
        return found->second;
    const TemplateExpander expander([this](const std::string& name) -> const Markup& {
        return resources.Get<MarkupAsset>(fmt::format("{}/Parts/{}.xml", assetRoot, name)).root;
    });
    return templates.emplace(path, expander.Expand(resources.Get<MarkupAsset>(path).root)).first->second;
}

std::unique_ptr<Node> TemplateService::Build(const Markup& markup)
{
    const auto maker = makers.find(markup.tag);
    if (maker == makers.end())
        throw markup.Fault("no such kind of node");
    auto node = maker->second({markup, *this});
    // The attributes of <data> are for the code that finds the node.
    if (markup.tag != "data") {
        // Instantiate may not have read the layer, and nested elements never have it read, so it
        // is looked up here to count as read. After that, an attribute that the node's constructor
        // didn't ask for is a fault.
        markup.Find("layer");
        markup.ExpectAllRead();
    }
    for (const Markup& child : markup.children)
        node->Add(Build(child));
    return node;
}

const Sprite* TemplateService::FindSprite(std::string_view name)
{
    return spriteRequested ? spriteRequested(name) : nullptr;
}

const Sprite& TemplateService::TextureNamed(std::string_view name)
{
    return resources.Get<WholeTexture>(fmt::format("{}/Textures/{}.png", assetRoot, name)).sprite;
}

const RigData& TemplateService::RigNamed(std::string_view name)
{
    // A rig is parsed on its first use and then shared by all who ask for that name.
    if (const auto found = rigs.find(name); found != rigs.end())
        return found->second;
    const Markup& rig = resources.Get<MarkupAsset>(fmt::format("{}/Rigs/{}.xml", assetRoot, name)).root;
    return rigs.emplace(name, RigData(rig, *this)).first->second;
}

const std::string* TemplateService::FindText(std::string_view key)
{
    return localization.Find(key);
}

} // namespace Engine
