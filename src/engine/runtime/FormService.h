// Opens forms in groups, stacks them, covers and pauses those beneath, and keeps closed ones for the next time.
#pragma once

#include "engine/core/Argument.h"
#include "engine/runtime/View.h"

#include <map>

namespace Engine {

class TemplateService;

/// Closing a form stops everything that it and its views own, and empties every handle to them.
class FormLogic : public View {
public:
    using View::View;

    /// Names this opening of the form; 0 while it is closed.
    int SerialId() const { return serialId; }
    bool IsOpen() const { return serialId != 0; }

protected:
    virtual void OnInit() { }
    virtual void OnRecycle() { }
    virtual void OnOpen(const Argument& /*userData*/) { }
    virtual void OnClose(bool /*isShutdown*/) { }
    virtual void OnPause() { }
    virtual void OnResume() { }
    virtual void OnCover() { }
    virtual void OnReveal() { }
    virtual void OnUpdate(float /*elapseSeconds*/) { }
    virtual void OnDepthChanged(int /*uiGroupDepth*/, int /*depthInUIGroup*/) { }

private:
    friend class FormService;

    int serialId = 0;
    std::string asset;
    struct FormGroup* group = nullptr;
    bool pausesCovered = false;
    bool covered = false;
    bool paused = false;
};

struct FormGroup {
    Node* root;
    int depth;
    std::vector<FormLogic*> forms; ///< from the bottom up
};

struct OpenUIFormSuccessEventArgs : EventArgs<OpenUIFormSuccessEventArgs> {
    int SerialId;
    Handle<FormLogic> Form;
};

class FormService : private Owner {
public:
    using Factory = std::unique_ptr<FormLogic> (*)(Mount);

    explicit FormService(TemplateService& templates) : templates(templates) { }

    void AddGroup(std::string name, Node& root, int depth);
    /// Tells which class serves a template.
    void Register(std::string asset, Factory factory) { factories[std::move(asset)] = factory; }

    /// Returns the serial id of the form, which opens on a later frame. A failure is logged.
    int OpenUIForm(const std::string& asset, std::string_view group, int priority, bool pauseCovered,
                   Argument userData);
    void CloseUIForm(FormLogic& form, bool isShutdown = false);
    /// Also gives up a form that is still loading.
    void CloseUIForm(int serialId);
    void Shutdown();

    bool IsOpenOrLoading(int serialId) const;
    bool IsOpenOrLoading(std::string_view asset) const;
    bool AnyLoading() const { return !loading.empty(); }
    /// From the bottom up.
    const std::vector<FormLogic*>& OpenForms() const { return open; }
    FormLogic* GetUIForm(int serialId) const;
    /// The topmost open form of a class.
    template <class Form>
    Form* Find() const
    {
        for (auto form = open.rbegin(); form != open.rend(); ++form)
            if (auto* found = dynamic_cast<Form*>(*form))
                return found;
        return nullptr;
    }

    /// Makes a closed form ready for its first opening, or throws what is wrong with its template.
    FormLogic& Create(const std::string& asset, std::string_view group);

    void Update(float elapseSeconds);

private:
    FormLogic& Obtain(const std::string& asset, std::string_view group);
    void Restack(FormGroup& group);

    TemplateService& templates;
    std::map<std::string, Factory> factories;
    std::map<std::string, FormGroup, std::less<>> groups;
    std::vector<std::unique_ptr<FormLogic>> instances;
    std::vector<FormLogic*> open;
    std::vector<Handle<FormLogic>> updating;
    std::map<int, std::string> loading;
    int lastSerialId = 0;
};

} // namespace Engine
