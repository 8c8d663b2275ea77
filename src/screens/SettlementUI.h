// SettlementUI: a second result screen with stars, play again, next, home
// and return. It is in the screen table; no screen of the game opens it.
#pragma once

#include "screens/SettlementInfo.h"
#include "screens/SettlementUIBase.h"

namespace qipan {

class SettlementUI : public SettlementUIBase {
public:
    static constexpr const char* NAME = "SettlementUI";

    void OnInitialize(platform::Object* uiRoot) override;
    void OnShow(const MessageContent& paras) override;

    void BtnEvnt_Again();
    void BtnEvnt_Next();
    void BtnEvnt_Home();
    void BtnEvnt_Return();

private:
    // Places the visible buttons in rows of two at the bottom of a card
    // `cardHeight` tall.
    void ArrangeButtons(float cardHeight);

    SettlementInfo info;
};

}  // namespace qipan
