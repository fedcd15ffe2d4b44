// The price of an open task, floating over its place on the map. A tap does the task, or shows what it needs.
#pragma once

#include "engine/runtime/View.h"
#include "engine/ui/Label.h"
#include "framework/Namespaces.h"
#include "meta/story/TaskMap.h"

namespace Lumbrook {

class MainTaskPanel : public View {
public:
    MainTaskPanel(Mount mount, TaskMap& task);

    void Reflash();

private:
    void OnBgClick();

    Image& BgImage = Bind<Image>("BgImage");
    Node& DoneImage = Bind("DoneImage");
    Node& ReadyGlow = Bind("ReadyGlow");
    Label& NumTxt = Bind<Label>("NumTxt");
    TaskMap& task;
};

} // namespace Lumbrook
