// UIBase: the base of every screen. It holds no data; the screen manager
// drives it through the wrappers below, in exactly these sequences:
//   InitializeUI  -> OnInitialize (once per instance, on its first show)
//   ShowUI        -> DoShowAnimation, then OnShow
//   CloseUI       -> OnClose, then DoCloseAnimation(callback)
//   DestoryUI     -> OnDestory
// As an observer of the message center it listens to nothing unless a
// screen lists its message ids. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "app/frame/EAppLanguage.h"
#include "app/frame/IObserver.h"
#include "app/frame/MessageContent.h"
#include "screens/EUICanvas.h"

namespace qipan {

namespace platform {
class Object;
}  // namespace platform

class UIBase : public IObserver {
public:
    using CloseCallback = std::function<void()>;

    UIBase() = default;
    ~UIBase() override = default;
    UIBase(const UIBase&) = delete;
    UIBase& operator=(const UIBase&) = delete;

    virtual EUICanvas GetUICanvas() { return EUICanvas::Middle; }
    virtual void DoShowAnimation() {}
    // Runs `callback` at once; screens with a close animation run it when done.
    virtual void DoCloseAnimation(CloseCallback callback) {
        if (callback) {
            callback();
        }
    }
    virtual void OnInitialize(platform::Object* uiRoot) { (void)uiRoot; }
    virtual void OnShow(const MessageContent& paras) { (void)paras; }
    virtual void OnClose() {}
    virtual void OnDestory() {}
    virtual void OnChangeLanguage(EAppLanguage language) { (void)language; }

    void OnRegister() override {}
    void OnRemove() override {}
    std::optional<std::vector<std::uint32_t>> NotificationRegister() override {
        return std::nullopt;
    }
    void NotificationHandle(std::uint32_t msgID, const MessageContent& content) override {
        (void)msgID;
        (void)content;
    }

    void InitializeUI(platform::Object* uiRoot) { OnInitialize(uiRoot); }
    void ShowUI(const MessageContent& paras) {
        DoShowAnimation();
        OnShow(paras);
    }
    void CloseUI(CloseCallback callback) {
        OnClose();
        DoCloseAnimation(std::move(callback));
    }
    void DestoryUI() { OnDestory(); }
    void ChangeLanguage(EAppLanguage language) { OnChangeLanguage(language); }
};

}  // namespace qipan
