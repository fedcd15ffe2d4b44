/*
 * Each opening gets a serial id that waits in `loading` until the markup arrives; then a closed
 * instance is reused or a new one made. An open form stands in two lists: its group's, which
 * decides depth, covering and pausing, and `open`, which orders the forms of all groups. Opening
 * and closing both end in Restack, which tells the forms of that group what changed for them.
 */
#include "engine/runtime/FormService.h"

#include "engine/runtime/TemplateService.h"

#include <algorithm>

namespace Engine {

// A name that is already taken keeps its first group. Forms hold pointers to these entries, which
// stay valid because a map doesn't move its elements.
void FormService::AddGroup(std::string name, Node& root, int depth)
{
    groups.emplace(std::move(name), FormGroup{&root, depth});
}

int FormService::OpenUIForm(const std::string& asset, std::string_view group, int priority, bool pauseCovered,
                            Argument userData)
{
    const int serialId = ++lastSerialId;
    loading[serialId] = asset;

    const auto fail = [this, serialId](const std::string& reason) {
        loading.erase(serialId);
        ResourceService::LogFailure(reason);
    };
    const auto show = [=, this, groupName = std::string(group), userData = std::move(userData)](const MarkupAsset&) {
        if (loading.erase(serialId) == 0)
            return;
        FormLogic* form = nullptr;
        try {
            form = &Obtain(asset, groupName);
        } catch (const Error& error) {
            return fail(error.what());
        }
        form->serialId = serialId;
        form->pausesCovered = pauseCovered;
        // A reused form may have been closed while covered or paused. Starting from false, it gets
        // no OnReveal or OnResume for merely being on top.
        form->covered = form->paused = false;
        form->SetActive(true);
        form->group->forms.push_back(form);
        // Keeps `open` sorted by group depth, with the newest last among equals: with depths 0, 5,
        // 5 and 10 open, a new form of depth 5 goes in just before the 10.
        open.insert(std::ranges::upper_bound(open, form->group->depth, {}, [](auto* f) { return f->group->depth; }),
                    form);
        Restack(*form->group);
        const Handle<FormLogic> opened = form;
        form->OnOpen(userData);
        The<EventService>().Fire(OpenUIFormSuccessEventArgs::Create(serialId, opened));
    };
    The<ResourceService>().Load<MarkupAsset>(static_cast<Owner&>(*this), asset, priority, show, fail);
    return serialId;
}

FormLogic& FormService::Obtain(const std::string& asset, std::string_view group)
{
    // A reused form stays in the group it was created in; `group` counts only for a new one.
    for (const auto& form : instances)
        if (!form->IsOpen() && form->asset == asset)
            return *form;
    return Create(asset, group);
}

FormLogic& FormService::Create(const std::string& asset, std::string_view group)
{
    const auto factory = factories.find(asset);
    if (factory == factories.end())
        throw Error("{}: no form class is registered for it", asset);
    const auto home = groups.find(group);
    if (home == groups.end())
        throw Error("{}: there is no form group '{}'", asset, group);

    Node& root = templates.Instantiate(asset, home->second.root);
    root.SetActive(false);
    try {
        auto form = factory->second({nullptr, root});
        form->asset = asset;
        form->group = &home->second;
        form->OnInit();
        // Stored only after OnInit has succeeded, so a form that failed there is never handed out
        // again.
        return *instances.emplace_back(std::move(form));
    } catch (const Error&) {
        root.Destroy();
        throw;
    }
}

void FormService::CloseUIForm(FormLogic& form, bool isShutdown)
{
    if (!form.IsOpen())
        return;
    // Marks the form closed before any callback, so that closing it again from OnClose returns at
    // once.
    form.serialId = 0;
    std::erase(open, &form);
    std::erase(form.group->forms, &form);
    form.OnClose(isShutdown);
    form.StopAll();
    form.SetActive(false);
    form.OnRecycle();
    Restack(*form.group);
}

void FormService::CloseUIForm(int serialId)
{
    loading.erase(serialId);
    if (FormLogic* form = GetUIForm(serialId))
        CloseUIForm(*form);
}

void FormService::Shutdown()
{
    while (!open.empty())
        CloseUIForm(*open.back(), true);
    loading.clear();
}

void FormService::Restack(FormGroup& group)
{
    // A copy, since the callbacks below may open or close forms and so change the group's own
    // list.
    const auto forms = group.forms;
    bool covered = false;
    bool paused = false;
    for (auto depth = static_cast<int>(forms.size()); depth > 0; --depth) {
        FormLogic& form = *forms[depth - 1];
        if (!form.IsOpen())
            continue;
        form.OnDepthChanged(group.depth, depth);
        if (std::exchange(form.covered, covered) != covered)
            covered ? form.OnCover() : form.OnReveal();
        if (std::exchange(form.paused, paused) != paused) {
            form.SetActive(!paused);
            paused ? form.OnPause() : form.OnResume();
        }
        covered = true;
        // Pausing carries on down the stack. With A, B and C from the bottom up and only B pausing
        // what it covers, C is neither covered nor paused, B is covered, and A is both.
        paused = paused || form.pausesCovered;
    }
}

FormLogic* FormService::GetUIForm(int serialId) const
{
    const auto found = std::ranges::find(open, serialId, &FormLogic::serialId);
    return found == open.end() ? nullptr : *found;
}

bool FormService::IsOpenOrLoading(int serialId) const
{
    return loading.contains(serialId) || GetUIForm(serialId) != nullptr;
}

bool FormService::IsOpenOrLoading(std::string_view asset) const
{
    return std::ranges::any_of(loading, [&](const auto& entry) { return entry.second == asset; })
        || std::ranges::find(open, asset, &FormLogic::asset) != open.end();
}

void FormService::Update(float elapseSeconds)
{
    // Handles to the forms open now, because an OnUpdate may change `open`. A form closed during
    // the pass has an empty handle and is skipped.
    updating.assign(open.begin(), open.end());
    for (const auto& form : updating)
        if (form && !form->paused)
            form->OnUpdate(elapseSeconds);
}

} // namespace Engine
