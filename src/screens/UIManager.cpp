/*
 * Shows, closes and destroys screens by name while keeping the records of views, instances,
 * showing names and registered names in step. A show finds or loads the view, lists the name, runs
 * the screen and then registers it for messages. A close unregisters and unlists first and hides
 * the view only on completion. Destroyed instances wait in retired_ until FlushDestroyed.
 * Initialize has to come before the first show, since a view is only made under a bound layer
 * root.
 */
#include "screens/UIManager.h"

#include <algorithm>

#include "app/frame/MessageCenter.h"
#include "app/frame/SingletonRoot.h"
#include "media/CommonFunction.h"
#include "media/ResourceManager.h"
#include "platform/core/Canvas.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/input/ScreenCamera.h"
#include "platform/log/Logger.h"

namespace qipan {

namespace {

// The group that DestoryCommonUI() drops in one call; names that have no view record are skipped.
const std::vector<std::string>& CommonScreens() {
    static const std::vector<std::string> names{"GameUI", "RuleUI", "ModelAIUI", "SmallLevelUI",
                                                "RecordUI"};
    return names;
}

void ClassMissing(const std::string& name) {
    platform::Log::Error("The name of the UIClass [ " + name + " ] is not exist");
}

}  // namespace

UIManager::~UIManager() {
    // Screens still registered leave the center before they are freed.
    for (auto& [name, ui] : _openedView) {
        // The center is asked for only if it still exists, as it may be gone before the manager.
        // Retired instances need no step here because RetireInstance has already removed them.
        if (registered_.count(name) != 0 && ui != nullptr && MessageCenter::HasInstance()) {
            MessageCenter::Instance().RemoveObserver(*ui);
        }
    }
}

UIManager::HandlerId UIManager::AddUpdateChangeUIHandler(Handler handler) {
    // Ids start at 1 and are not reused after a removal. Handlers and counter are static, so
    // subscriptions outlast a manager until they are removed by id.
    const HandlerId id = ++nextHandlerId_;
    eventUpdateChangeUI.emplace_back(id, std::move(handler));
    return id;
}

void UIManager::RemoveUpdateChangeUIHandler(HandlerId id) {
    std::erase_if(eventUpdateChangeUI, [id](const auto& entry) { return entry.first == id; });
}

void UIManager::RaiseUpdateChangeUI() {
    // A copy: a handler may subscribe or unsubscribe.
    const auto handlers = eventUpdateChangeUI;
    // Walking the copy means a handler removed during this round still runs once more, and one
    // added now waits for the next raise.
    for (const auto& [id, handler] : handlers) {
        if (handler) {
            handler();
        }
    }
}

void UIManager::BuildLayers(platform::Object& uiRoot) {
    // Initialize looks the layers up by these names, so a rename has to be made in both places.
    for (const char* name : {"BottomCanvas", "MiddleCanvas", "TopCanvas"}) {
        platform::Object* layer = uiRoot.CreateChild(name);
        auto* rect = layer->AddComponent<platform::RectTransform>();
        rect->SetAnchors({0.0F, 0.0F}, {1.0F, 1.0F});
        rect->SetSizeDelta({0.0F, 0.0F});
    }
    // The camera the interface is seen through (screen <-> world points).
    uiRoot.CreateChild("UICamera")->AddComponent<platform::ScreenCamera>();
}

void UIManager::Initialize(platform::Scene* scene) {
    platform::Object* uiRoot = nullptr;
    if (scene != nullptr) {
        uiRoot = scene->Find("/UIRoot");
    } else if (platform::Object* root = SingletonRoot::Get()) {
        uiRoot = root->Find("/UIRoot");
    }
    if (uiRoot == nullptr) {
        platform::Log::Error("UIManager: no screen root \"/UIRoot\"");
    } else {
        _bottomUITransform = platform::WeakRef<platform::Object>(uiRoot->Find("BottomCanvas"));
        _midUITransform = platform::WeakRef<platform::Object>(uiRoot->Find("MiddleCanvas"));
        _topUITransform = platform::WeakRef<platform::Object>(uiRoot->Find("TopCanvas"));
        _uiCamera = platform::WeakRef<platform::Object>(uiRoot->Find("UICamera"));
    }
    // Made even when no root was found. A repeated Initialize builds a fresh factory, which drops
    // makers set through SetMaker.
    _getUIClass = std::make_unique<UIManager_GetUIClass>();
}

platform::Object* UIManager::LayerRoot(EUICanvas canvas) const {
    switch (canvas) {
        case EUICanvas::Bottom:
            return _bottomUITransform.Get();
        case EUICanvas::Top:
            return _topUITransform.Get();
        case EUICanvas::Middle:
            break;
    }
    return _midUITransform.Get();
}

platform::Object* UIManager::GetView(std::string_view UIName) const {
    auto it = _mViewDic.find(UIName);
    return it == _mViewDic.end() ? nullptr : it->second.Get();
}

// Creates the instance on demand but no view. One made here before the first show is not kept:
// ShowGameUI finds an instance without a view, retires it and makes another, so state set on it
// early is lost.
UIBase* UIManager::GetGameUI(const std::string& vName) {
    if (auto it = _openedView.find(vName); it != _openedView.end()) {
        return it->second.get();
    }
    if (_getUIClass == nullptr) {
        _getUIClass = std::make_unique<UIManager_GetUIClass>();
    }
    std::unique_ptr<UIBase> ui = _getUIClass->GetUIClass(vName);
    if (ui == nullptr) {
        return nullptr;
    }
    UIBase* raw = ui.get();
    _openedView.emplace(vName, std::move(ui));
    return raw;
}

bool UIManager::IsTheUIShowing(std::string_view UIName) const {
    return std::find(_showingView.begin(), _showingView.end(), UIName) != _showingView.end();
}

void UIManager::RemoveFromShowing(std::string_view UIName) {
    std::erase_if(_showingView, [UIName](const std::string& name) { return name == UIName; });
}

void UIManager::ShowGameUI(const std::string& UIName, const MessageContent& args) {
    platform::Object* view = GetView(UIName);
    auto opened = _openedView.find(UIName);
    if (view != nullptr) {
        bool isNew = false;
        UIBase* ui = opened != _openedView.end() ? opened->second.get() : nullptr;
        if (ui == nullptr) {
            ui = GetGameUI(UIName);
            if (ui == nullptr) {
                ClassMissing(UIName);
                return;
            }
            // A name still listed would make DoShowGameUI return early, before the new instance is
            // initialized with the existing view.
            RemoveFromShowing(UIName);
            isNew = true;
        }
        DoShowGameUI(view, ui, UIName, isNew, args);
        RaiseUpdateChangeUI();
        return;
    }
    // A view recorded but destroyed by someone else counts as no view.
    _mViewDic.erase(std::string(UIName));
    if (opened != _openedView.end()) {
        platform::Log::Warning("The conflict in viewDic&uiDic.Skip...");
        RetireInstance(UIName);
    }
    // The name can outlive its view on the list, for example when the view was destroyed
    // elsewhere. Left there, it would stop DoShowGameUI before the new view is activated.
    RemoveFromShowing(UIName);
    UIBase* ui = GetGameUI(UIName);
    if (ui == nullptr) {
        ClassMissing(UIName);
        return;
    }
    LoadViewPerfab(UIName, ui, args);
    RaiseUpdateChangeUI();
}

// A missing resource manager, template or layer leaves the view null, and DoShowGameUI reports all
// three with one error. The instance stays recorded, so the next show of the name retires it and
// tries again with a new one.
void UIManager::LoadViewPerfab(const std::string& UIName, UIBase* ui, const MessageContent& args) {
    ResourceManager* resources = ResourceManager::Instance();
    std::shared_ptr<const platform::Object> prefab =
        resources != nullptr ? resources->Load<platform::Object>(respath + UIName) : nullptr;
    platform::Object* parent = LayerRoot(ui->GetUICanvas());
    platform::Object* view = nullptr;
    if (prefab != nullptr && parent != nullptr) {
        view = CommonFunction::Instantiate(prefab.get(), parent);
    }
    if (view != nullptr) {
        // TopScreen matches the names of layer children against the showing list, so the view must
        // carry the screen's name.
        view->SetName(UIName);
        // Each screen draws as a surface of its own, inline in its layer.
        if (view->GetComponent<platform::Canvas>() == nullptr) {
            view->AddComponent<platform::Canvas>();
        }
        platform::Transform& transform = view->GetTransform();
        transform.SetLocalScale(platform::Vector3{1.0F, 1.0F, 1.0F});
        transform.SetLocalRotation(0.0F);
        auto* rect = view->GetRectTransform();
        if (rect == nullptr) {
            rect = view->AddComponent<platform::RectTransform>();
        }
        // Anchors from 0 to 1 with a zero size delta stretch the view over its layer, whatever
        // size the template had.
        rect->SetAnchors({0.0F, 0.0F}, {1.0F, 1.0F});
        rect->SetPivot({0.5F, 0.5F});
        rect->SetAnchoredPosition({0.0F, 0.0F});
        rect->SetSizeDelta({0.0F, 0.0F});
        view->SetActive(false);
        _mViewDic.emplace(UIName, platform::WeakRef<platform::Object>(view));
    }
    DoShowGameUI(view, ui, UIName, true, args);
}

void UIManager::DoShowGameUI(platform::Object* view, UIBase* ui, const std::string& UIName,
                             bool isNew, const MessageContent& args) {
    if (view == nullptr || ui == nullptr) {
        platform::Log::Error("The Game view/ui [ " + UIName + " ] is not exist");
        return;
    }
    // Comes before the showing check, so showing a visible screen again just brings it to the
    // front; ShowUI is not called and args are ignored.
    view->SetAsLastSibling();
    if (IsTheUIShowing(UIName)) {
        return;
    }
    view->SetActive(true);
    // Listed before the screen's own code runs, because CloseGameUI ignores unlisted names and a
    // screen may close itself from ShowUI.
    _showingView.push_back(UIName);
    if (isNew) {
        ui->InitializeUI(view);
    }
    ui->ShowUI(args);
    // The screen may have closed itself (or been destroyed) while showing.
    if (IsTheUIShowing(UIName) && GetGameUI(UIName) == ui) {
        RegisterScreen(UIName, *ui);
    }
}

void UIManager::RegisterScreen(const std::string& UIName, UIBase& ui) {
    // A screen without a message list is not registered, and the name check prevents registering
    // one twice.
    if (!ui.NotificationRegister().has_value() || registered_.count(UIName) != 0) {
        return;
    }
    MessageCenter::Instance().RegisterObserver(ui);
    registered_.insert(UIName);
}

void UIManager::RemoveScreen(const std::string& UIName, UIBase& ui) {
    // Makes removal repeatable: a screen closed and later destroyed comes here twice, and the
    // second call finds no name.
    auto it = registered_.find(UIName);
    if (it == registered_.end()) {
        return;
    }
    registered_.erase(it);
    MessageCenter::Instance().RemoveObserver(ui);
}

void UIManager::CloseGameUI(const std::string& UIName, UIBase::CloseCallback callback) {
    // A close of a screen that is not showing drops its callback. This includes a second close
    // while the first is still fading, since the name is already off the list.
    if (!IsTheUIShowing(UIName)) {
        return;
    }
    UIBase* ui = GetGameUI(UIName);
    if (ui != nullptr) {
        RemoveScreen(UIName, *ui);
    }
    // Must precede CloseUI: the completion takes a listed name as a sign of a new show and would
    // then leave the view visible and the callback unrun.
    RemoveFromShowing(UIName);
    if (ui == nullptr) {
        return;
    }
    // The completion may run later, so it holds its own copy of the name and looks the view up
    // again in case it was destroyed meanwhile. It also uses this, so the manager must outlive
    // pending closes.
    ui->CloseUI([this, UIName, callback = std::move(callback)] {
        if (IsTheUIShowing(UIName)) {
            return;
        }
        if (platform::Object* view = GetView(UIName)) {
            view->SetActive(false);
        }
        RemoveFromShowing(UIName);
        if (callback) {
            callback();
        }
    });
}

void UIManager::DestoryCommonUI() {
    for (const std::string& name : CommonScreens()) {
        DestoryCommonUI(name);
    }
}

void UIManager::DestoryCommonUI(const std::string& UIName) {
    auto view = _mViewDic.find(UIName);
    if (view == _mViewDic.end()) {
        return;
    }
    if (_openedView.count(UIName) != 0) {
        // Retired before the view is destroyed, so DestoryUI can still reach its controls.
        RetireInstance(UIName);
    }
    platform::Object* object = view->second.Get();
    _mViewDic.erase(view);
    if (object != nullptr) {
        object->Destroy();
    }
}

void UIManager::RetireInstance(const std::string& UIName) {
    auto it = _openedView.find(UIName);
    if (it == _openedView.end()) {
        return;
    }
    // Taken out of the map before DestoryUI runs, so a nested call for this name finds no instance
    // and cannot retire it twice.
    std::unique_ptr<UIBase> ui = std::move(it->second);
    _openedView.erase(it);
    if (ui == nullptr) {
        return;
    }
    ui->DestoryUI();
    RemoveScreen(UIName, *ui);
    retired_.push_back(std::move(ui));
}

void UIManager::FlushDestroyed() {
    // Frees the instances on the spot, so this must not be called from inside a screen's own code,
    // which may belong to one of them.
    retired_.clear();
}

void UIManager::ChangeTopPosition(platform::Object* rectTrans) {
    if (rectTrans == nullptr) {
        return;
    }
    if (auto* rect = rectTrans->GetRectTransform()) {
        const platform::Vector2 position = rect->AnchoredPosition();
        // Calls add up: a y of 100 becomes 70, then 40.
        rect->SetAnchoredPosition({position.x, position.y - 30.0F});
    }
}

std::string UIManager::TopScreen(const std::set<std::string, std::less<>>& skip) const {
    for (EUICanvas canvas : {EUICanvas::Top, EUICanvas::Middle, EUICanvas::Bottom}) {
        platform::Object* layer = LayerRoot(canvas);
        if (layer == nullptr) {
            continue;
        }
        // Runs from the last sibling, drawn on top, to the first: three children are visited as 2,
        // 1, 0, and an empty layer is skipped. A screen fading out is still active but no longer
        // listed, so it is passed over.
        for (std::size_t i = layer->ChildCount(); i-- > 0;) {
            platform::Object* child = layer->Child(i);
            if (child == nullptr || child->IsDestroyed() || !child->ActiveSelf()) {
                continue;
            }
            const std::string& name = child->Name();
            if (skip.count(name) == 0 && IsTheUIShowing(name)) {
                return name;
            }
        }
    }
    return {};
}

}  // namespace qipan
