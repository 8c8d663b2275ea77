/*
 * Update polls the saved-game file and the preferences store and turns trouble into floating
 * hints. It waits until start-up has entered a state without a fatal error, then shows at most one
 * hint a frame; three flags keep the hints from repeating. Without trouble the two store flags
 * stay false and the polling goes on every frame.
 */
#include "app/StoreNotice.h"

#include "app/Main.h"
#include "data/PlayerData.h"
#include "media/HintService.h"
#include "platform/prefs/PreferencesStore.h"
#include "screens/HintManager.h"

namespace qipan {

std::string StoreNotice::NotSavedText(EAppLanguage language) {
    return language == EAppLanguage::Chinese
               ? "数据文件夹不可写入：进度可以查看，但不会保存"
               : "The data folder cannot be written: progress is shown but not saved";
}

std::string StoreNotice::WriteFailedText(EAppLanguage language) {
    return language == EAppLanguage::Chinese
               ? "进度无法保存（磁盘已满或无法写入），游戏继续，已存进度不受影响"
               : "Progress cannot be saved (the disk is full or cannot be written); the game "
                 "goes on and what was saved stays";
}

void StoreNotice::Update() {
    if (toldNotSaved_ && toldWriteFailed_ && toldSavedGames_) {
        return;
    }
    Main* root = Main::Instance();
    PlayerData* data = PlayerData::Instance();
    // The hints can show once the start-up has entered the first state.
    if (root == nullptr || data == nullptr || !root->FatalError().empty() ||
        root->CompletedStartupSteps().empty() ||
        root->GetStateMachine().CurrentState() == nullptr) {
        return;
    }
    if (!toldSavedGames_) {
        // Set before the result is known: the file is asked once, even when nothing was set aside.
        toldSavedGames_ = true;
        const platform::SqliteFile::Aside aside = data->SavedGames().File().SetAside();
        if (aside != platform::SqliteFile::Aside::None) {
            HintService::ShowConstStringHint(
                aside == platform::SqliteFile::Aside::Newer ? kSavedGameNewer : kSavedGameDamaged);
            // The store's checks wait for the next frame, so two hints are not raised together.
            return;
        }
    }
    platform::PreferencesStore& store = data->Store();
    if (!toldNotSaved_ && store.NotSaved()) {
        toldNotSaved_ = true;
        // A store that saves nothing does not fail its writes as well.
        toldWriteFailed_ = true;
        // A store that saves nothing without being read-only gets the write-failure text; with
        // both flags set, no second hint follows.
        HintManager::Instance().ShowHint(store.ReadOnly()
                                             ? NotSavedText(data->CurrentLanguage())
                                             : WriteFailedText(data->CurrentLanguage()));
        return;
    }
    if (!toldWriteFailed_ && store.FailedWrites() > 0) {
        toldWriteFailed_ = true;
        HintManager::Instance().ShowHint(WriteFailedText(data->CurrentLanguage()));
    }
}

}  // namespace qipan
