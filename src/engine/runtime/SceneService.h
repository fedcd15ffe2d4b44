// Loads and unloads scenes, any number of which may be there at once.
#pragma once

#include "engine/runtime/TemplateService.h"

namespace Engine {

class SceneService {
public:
    explicit SceneService(TemplateService& templates) : templates(templates) { }

    void LoadScene(const Owner& owner, const std::string& path, int priority, std::function<void()> onLoaded,
                   ResourceService::FailureHandler onFailed);
    /// For the start-up scene, which is there before the first frame.
    void LoadSceneNow(const std::string& path);
    void UnloadScene(const std::string& path);

    /// A node of any loaded scene, as by Node::Get.
    template <class T = Node>
    T& Get(std::string_view path) const
    {
        return SceneWith(path).Get<T>(path);
    }

private:
    Node& SceneWith(std::string_view path) const;

    TemplateService& templates;
    std::map<std::string, Handle<Node>> scenes;
};

} // namespace Engine
