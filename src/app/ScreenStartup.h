// ScreenStartup: connects the screen manager to the application root.
// The start-up step "UIManager.Initialize" joins the root's sequence right
// after the message registry; the root's screen presenter becomes
// UIManager::ShowGameUI, and the screens' state changes go to the root.
#pragma once

namespace qipan {

class Main;

void ConnectScreens(Main& main);

}  // namespace qipan
