#include "automation/HeadlessApp.h"

#include "app/HostStartup.h"
#include "app/frame/Loom.h"
#include "media/StoreAssetSource.h"
#include "platform/render/Letterbox.h"
#include "platform/sdl/DrawListRenderer.h"

namespace qipan {

HeadlessApp::HeadlessApp(const std::filesystem::path& assets, const AppOptions& options)
    : scene_(std::make_unique<platform::Scene>(clock_)) {
    // Sounds are dated on the driven clock, however the frames are stepped.
    audio_->SetTimeSource([this] { return clock_.RealTimeSinceStartup(); });
    scene_->SetTextInputHost(&textInput_);
    // No file dialog without a desktop: game files go to the data folder.
    scene_->SetClipboardHost(&clipboard_);
    scene_->SetScreenSize(
        {static_cast<float>(platform::DesignWidth), static_cast<float>(platform::DesignHeight)});
    roots_ = CreateApp(*scene_, std::make_shared<StoreAssetSource>(assets), options, audio_);
    pointerRouter_ = std::make_unique<platform::PointerRouter>(*scene_, pointers_);
    ListenForTouches(pointers_);
    keyRouter_ = std::make_unique<platform::KeyRouter>(*scene_, keys_);
    driver_ = std::make_unique<platform::HeadlessDriver>(*scene_, clock_, pointers_);
    driver_->SetKeyInput(&keys_);
    if (platform::DrawListRenderer* drawer = screenshots_.Drawer()) {
        drawer->Fonts().SetAssetsRoot(assets);
    }
    driver_->SetScreenshotRenderer(&screenshots_);
}

HeadlessApp::~HeadlessApp() {
    // Searches still running finish before the objects they report to go.
    Loom::WaitForJobs();
    driver_.reset();
    keyRouter_.reset();
    pointerRouter_.reset();
    scene_.reset();
    audio_->SetTimeSource({});
}

void HeadlessApp::StepFrame() {
    driver_->StepFrame();
}

}  // namespace qipan
