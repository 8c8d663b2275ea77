// UIManager: owns every screen. A screen is made the first time it is shown
// (its class through the factory, its view from the template "Prefabs/UI/" +
// name under its layer root), kept for reuse when closed (hidden), and
// registered with the message center exactly while it is showing. Screens
// never make or destroy each other; they ask the manager by name.
//
// Layers: "/UIRoot" holds "BottomCanvas", "MiddleCanvas" and "TopCanvas" in
// this sibling order (so Top draws above Middle above Bottom) and the camera
// object "UICamera". A screen shown last is the last sibling of its layer.
//
// Show during a close: a screen shown again before its close completed goes
// straight back to showing, and the pending completion neither hides it nor
// runs its callback.
//
// Instances are freed on the frame after they are destroyed (a screen may be
// destroyed from inside another screen's handler). A screen destroyed while
// still registered with the message center is removed from it first, so the
// center never holds a freed observer.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/frame/MessageContent.h"
#include "app/frame/Singleton.h"
#include "platform/core/Object.h"
#include "platform/core/WeakRef.h"
#include "screens/UIBase.h"
#include "screens/UIManager_GetUIClass.h"

namespace qipan {

class UIManager : public Singleton<UIManager> {
public:
    using Handler = std::function<void()>;
    using HandlerId = std::uint64_t;

    UIManager() = default;
    ~UIManager();

    // Whether the settings screen was opened from the start screen.
    inline static bool isFormStart = true;
    inline static const std::string respath = "Prefabs/UI/";

    // Raised after every successful show.
    static HandlerId AddUpdateChangeUIHandler(Handler handler);
    static void RemoveUpdateChangeUIHandler(HandlerId id);

    // Adds the three layer roots (stretched over the canvas, bottom first)
    // and the camera object under a screen root.
    static void BuildLayers(platform::Object& uiRoot);

    // Binds the layer roots and the camera under "/UIRoot" of `scene` (the
    // scene of the application root when none is given) and makes the factory.
    void Initialize(platform::Scene* scene = nullptr);

    void ShowGameUI(const std::string& UIName, const MessageContent& args = {});
    void CloseGameUI(const std::string& UIName, UIBase::CloseCallback callback = {});
    UIBase* GetGameUI(const std::string& vName);
    bool IsTheUIShowing(std::string_view UIName) const;
    void DestoryCommonUI();
    void DestoryCommonUI(const std::string& UIName);
    // Moves a control 30 units down.
    static void ChangeTopPosition(platform::Object* rectTrans);

    platform::Object* BottomCanvas() const { return _bottomUITransform.Get(); }
    platform::Object* MiddleCanvas() const { return _midUITransform.Get(); }
    platform::Object* TopCanvas() const { return _topUITransform.Get(); }
    platform::Object* UICamera() const { return _uiCamera.Get(); }
    platform::Object* LayerRoot(EUICanvas canvas) const;

    // The screen's view, or none when it is not loaded.
    platform::Object* GetView(std::string_view UIName) const;
    // The screens showing, in the order they were shown.
    const std::vector<std::string>& ShowingViews() const { return _showingView; }
    // The screen a person sees on top: the highest layer first, the screen
    // shown last within a layer; screens listed in `skip` are passed over.
    std::string TopScreen(const std::set<std::string, std::less<>>& skip = {}) const;
    UIManager_GetUIClass* Factory() const { return _getUIClass.get(); }

    // Frees destroyed screen instances; run once a frame.
    void FlushDestroyed();

    // The start screen lets the player choose the game (and both menus lead
    // back to it) instead of choosing Chinese chess on its first show.
    void SetChooseGame(bool choose) { chooseGame_ = choose; }
    bool ChooseGame() const { return chooseGame_; }

    // The application's state change (the start screen's game choice),
    // connected by the application root; unconnected it reports false.
    using StateChanger = std::function<bool(std::string_view stateName)>;
    void SetStateChanger(StateChanger changer) { stateChanger_ = std::move(changer); }
    bool ChangeAppState(std::string_view stateName) const {
        return stateChanger_ ? stateChanger_(stateName) : false;
    }

private:
    void LoadViewPerfab(const std::string& UIName, UIBase* ui, const MessageContent& args);
    void DoShowGameUI(platform::Object* view, UIBase* ui, const std::string& UIName, bool isNew,
                      const MessageContent& args);
    void RegisterScreen(const std::string& UIName, UIBase& ui);
    void RemoveScreen(const std::string& UIName, UIBase& ui);
    void RetireInstance(const std::string& UIName);
    void RemoveFromShowing(std::string_view UIName);
    static void RaiseUpdateChangeUI();

    std::map<std::string, platform::WeakRef<platform::Object>, std::less<>> _mViewDic;
    std::map<std::string, std::unique_ptr<UIBase>, std::less<>> _openedView;
    std::vector<std::string> _showingView;
    platform::WeakRef<platform::Object> _bottomUITransform;
    platform::WeakRef<platform::Object> _midUITransform;
    platform::WeakRef<platform::Object> _topUITransform;
    platform::WeakRef<platform::Object> _uiCamera;
    std::unique_ptr<UIManager_GetUIClass> _getUIClass;

    // Screens registered with the message center, by name.
    std::set<std::string, std::less<>> registered_;
    std::vector<std::unique_ptr<UIBase>> retired_;
    bool chooseGame_ = false;
    StateChanger stateChanger_;

    inline static std::vector<std::pair<HandlerId, Handler>> eventUpdateChangeUI;
    inline static HandlerId nextHandlerId_ = 0;
};

}  // namespace qipan
