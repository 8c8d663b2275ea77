// TestUI: a diagnostic screen no other screen shows. Its title follows
// UI_TEST_CHANGE_NAME; its two buttons log and send that message. It moves
// "Click1" to local y -95 in 1 s when shown and to 102 in 1 s when closed,
// and completes the close after that move.
#pragma once

#include "screens/TestUIBase.h"

namespace qipan {

class TestUI : public TestUIBase {
public:
    static constexpr const char* NAME = "TestUI";

    void OnInitialize(platform::Object* uiRoot) override;
    void DoShowAnimation() override;
    void DoCloseAnimation(CloseCallback callback) override;
    std::optional<std::vector<std::uint32_t>> NotificationRegister() override;
    void NotificationHandle(std::uint32_t msgID, const MessageContent& content) override;

    void BtnEvnt_Click1();
    void BtnEvnt_Click2();

private:
    void MoveClick1(float y, CloseCallback done);
};

}  // namespace qipan
