/*
 * Exercises the screen framework with a moving button and a title driven by messages. A click
 * sends a notification, and the title changes only when that message arrives in
 * NotificationHandle. Showing and closing share MoveClick1, which reports the end of the move
 * through an optional callback.
 */
#include "screens/TestUI.h"

#include "app/frame/MessageCenter.h"
#include "app/frame/MessageID.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/core/TweenRunner.h"
#include "platform/core/Vector3.h"
#include "platform/log/Logger.h"

namespace qipan {

void TestUI::OnInitialize(platform::Object* uiRoot) {
    TestUIBase::OnInitialize(uiRoot);
    if (platform::Button* one = Btn_Click1.Get()) {
        one->OnClick().AddListener([this] { BtnEvnt_Click1(); });
    }
    if (platform::Button* two = Btn_Click2.Get()) {
        two->OnClick().AddListener([this] { BtnEvnt_Click2(); });
    }
}

// Without a button or scene there is no tween to wait for, so done is called at once; otherwise a
// close would never complete.
void TestUI::MoveClick1(float y, CloseCallback done) {
    platform::Button* one = Btn_Click1.Get();
    platform::Scene* scene = one != nullptr ? one->GetObject().GetScene() : nullptr;
    if (scene == nullptr) {
        if (done) {
            done();
        }
        return;
    }
    platform::Transform& transform = one->GetTransform();
    // Starting from the current position keeps x and z; only y changes.
    platform::Vector3 to = transform.LocalPosition();
    to.y = y;
    platform::TweenHandle tween = scene->Tweens().MoveLocal(transform, to, 1.0F);
    // An empty callback, as passed when showing, is not attached.
    if (done) {
        tween.OnComplete(std::move(done));
    }
}

void TestUI::DoShowAnimation() {
    MoveClick1(-95.0F, {});
}

void TestUI::DoCloseAnimation(CloseCallback callback) {
    MoveClick1(102.0F, std::move(callback));
}

std::optional<std::vector<std::uint32_t>> TestUI::NotificationRegister() {
    return std::vector<std::uint32_t>{MessageID::UI_TEST_CHANGE_NAME};
}

void TestUI::NotificationHandle(std::uint32_t msgID, const MessageContent& content) {
    if (msgID != MessageID::UI_TEST_CHANGE_NAME || content.empty()) {
        return;
    }
    platform::Text* title = Txt_Title.Get();
    if (title == nullptr) {
        return;
    }
    // The title takes text as it is and a number in decimal, so 7 shows as "7". Content of another
    // type leaves the title alone.
    if (const std::string* text = ContentAt<std::string>(content, 0)) {
        title->SetText(*text);
    } else if (const int* number = ContentAt<int>(content, 0)) {
        title->SetText(std::to_string(*number));
    }
}

void TestUI::BtnEvnt_Click1() {
    platform::Log::Info("BtnEvnt_Click1");
    MessageCenter::Instance().SendNotification(MessageID::UI_TEST_CHANGE_NAME,
                                               {std::string("click1")});
}

void TestUI::BtnEvnt_Click2() {
    platform::Log::Info("BtnEvnt_Click2");
    MessageCenter::Instance().SendNotification(MessageID::UI_TEST_CHANGE_NAME,
                                               {std::string("click2")});
}

}  // namespace qipan
