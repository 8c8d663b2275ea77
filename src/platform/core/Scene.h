// Scene: the live object tree of the application.
//
// Ownership: the scene owns its root objects (each parent owns its children).
// It refers to the clock it is given (owned by the app context, which must
// outlive the scene) and owns the tween and routine runners.
//
// One frame, Scene::Update():
//   1. Start for components that have not started yet, then Update of every
//      active-and-enabled component in tree order (depth-first, roots in
//      order, components in the order they were added). The app root's
//      Update ticks its scheduler and state machine; the main-thread queue is
//      a component too. Components added during the frame begin next frame.
//   2. tweens (TweenRunner) step by the clock's delta time;
//   3. routines (RoutineRunner) fire what is due on the clock;
//   4. FlushDestroyed(): objects passed to Destroy() and removed components
//      run OnDisable/OnDestroy and are freed.
// The caller advances the clock before each Update (RealClock::BeginFrame or
// DrivenClock::Step). Main thread only.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Vector2.h"

namespace qipan::platform {

class Clock;
class TextInputHost;
class ClipboardHost;
class FileDialogHost;
class TweenRunner;
class RoutineRunner;

class Scene {
public:
    explicit Scene(Clock& clock);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Clock& GetClock() const { return clock_; }
    TweenRunner& Tweens() const { return *tweens_; }
    RoutineRunner& Routines() const { return *routines_; }

    // A new empty root object, last in root order.
    Object* CreateObject(std::string name);
    // Takes ownership of a tree (outside any scene) as the last root.
    Object* AddRoot(std::unique_ptr<Object> root);
    // Clones `original` (a template or any object) under `parent`, or as a root
    // when parent is null; the clone keeps the template's local placement.
    Object* Instantiate(const Object& original, Object* parent = nullptr);

    std::size_t RootCount() const { return roots_.size(); }
    Object* Root(std::size_t index) const { return roots_[index].get(); }

    // "/UIRoot/MiddleCanvas": absolute from a root's name. Without the leading
    // '/', the first object anywhere (depth-first) whose relative path matches,
    // so Find("Main") finds an object named Main at any depth. Inactive objects
    // are found; destroyed ones are not.
    Object* Find(std::string_view path) const;

    // First / all components of type T in tree order.
    template <class T>
    T* FindComponent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = false) const;

    void Update();
    void FlushDestroyed();

    // The host told when text fields start and stop taking text (none: no
    // one is told). It must outlive the scene or be replaced first.
    void SetTextInputHost(TextInputHost* host) { textInput_ = host; }
    TextInputHost* GetTextInputHost() const { return textInput_; }
    // The system clipboard and the desktop's file dialog (none: the host has
    // none). Each must outlive the scene or be replaced first.
    void SetClipboardHost(ClipboardHost* host) { clipboard_ = host; }
    ClipboardHost* GetClipboardHost() const { return clipboard_; }
    void SetFileDialogHost(FileDialogHost* host) { fileDialog_ = host; }
    FileDialogHost* GetFileDialogHost() const { return fileDialog_; }
    // A text field gained / lost the focus. The host starts text input when
    // the first field is focused and stops it when no field is left focused,
    // whatever order one field's loss and another's gain come in.
    void TextFieldFocused();
    void TextFieldUnfocused();
    int FocusedTextFields() const { return focusedTextFields_; }

    // Window size in pixels; root canvases lay themselves out to it.
    Vector2 ScreenSize() const { return screenSize_; }
    void SetScreenSize(Vector2 size);

private:
    friend class Object;

    std::unique_ptr<Object> ReleaseRoot(Object* root);
    void CollectUpdates(Object& object);

    Clock& clock_;
    Vector2 screenSize_{720.0F, 1280.0F};
    TextInputHost* textInput_ = nullptr;
    ClipboardHost* clipboard_ = nullptr;
    FileDialogHost* fileDialog_ = nullptr;
    int focusedTextFields_ = 0;
    std::vector<Object*> pendingDestroy_;
    std::vector<Component*> pendingRemoval_;
    std::vector<WeakRef<Component>> frameComponents_;
    std::unique_ptr<TweenRunner> tweens_;
    std::unique_ptr<RoutineRunner> routines_;
    // Last member: the roots are freed first, while the lists above still exist.
    std::vector<std::unique_ptr<Object>> roots_;
};

template <class T>
T* Scene::FindComponent(bool includeInactive) const {
    for (const auto& root : roots_) {
        if (T* t = root->GetComponentInChildren<T>(includeInactive)) {
            return t;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> Scene::FindComponents(bool includeInactive) const {
    std::vector<T*> out;
    for (const auto& root : roots_) {
        for (T* t : root->GetComponentsInChildren<T>(includeInactive)) {
            out.push_back(t);
        }
    }
    return out;
}

}  // namespace qipan::platform
