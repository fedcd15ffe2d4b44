/*
 * Keeps one root node per scene path and finds nodes by searching those roots.
 */
#include "engine/runtime/SceneService.h"

namespace Engine {

void SceneService::LoadScene(const Owner& owner, const std::string& path, int priority, std::function<void()> onLoaded,
                             ResourceService::FailureHandler onFailed)
{
    // An earlier scene at this path stays until its replacement has loaded; the new root is
    // recorded before onLoaded, which can therefore look up its nodes.
    const auto keep = [this, path, onLoaded = std::move(onLoaded)](Node& root) {
        UnloadScene(path);
        scenes[path] = &root;
        onLoaded();
    };
    templates.Load(owner, path, priority, nullptr, keep, std::move(onFailed));
}

void SceneService::LoadSceneNow(const std::string& path)
{
    scenes[path] = &templates.Instantiate(path);
}

void SceneService::UnloadScene(const std::string& path)
{
    // Taken out of the map first, so lookups during Destroy no longer reach this scene.
    if (const auto scene = scenes.extract(path); scene && scene.mapped())
        scene.mapped()->Destroy();
}

Node& SceneService::SceneWith(std::string_view path) const
{
    // The map sorts by scene path: if scenes "a" and "b" both have the node, "a" gives it.
    for (const auto& [name, root] : scenes)
        if (root && root->Find(path))
            return *root;
    throw Error("no loaded scene has the node '{}'", path);
}

} // namespace Engine
