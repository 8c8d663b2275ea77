/*
 * Maps screen names to makers in a fixed table and makes a new screen on each request. Lookups by
 * name go through IndexOf, which fills a name-to-index map on the first call and reads it
 * afterwards. The map holds positions, so it stays right only while the table's names and order do
 * not change; SetMaker keeps to this by replacing just the maker. An unknown name comes back as no
 * value, null or false.
 */
#include "screens/UIManager_GetUIClass.h"

#include "screens/BigLevelUI.h"
#include "screens/BlackItemUI.h"
#include "screens/CCMenuUI.h"
#include "screens/EditorLevelUI.h"
#include "screens/GameOverUI.h"
#include "screens/GameUI.h"
#include "screens/HintMessageBoxUI.h"
#include "screens/HintUI.h"
#include "screens/KeyHelpUI.h"
#include "screens/LevelUI.h"
#include "screens/MenuUI.h"
#include "screens/ModelAIUI.h"
#include "screens/MoveListUI.h"
#include "screens/RateUI.h"
#include "screens/RecordUI.h"
#include "screens/RuleUI.h"
#include "screens/SettingUI.h"
#include "screens/SettlementUI.h"
#include "screens/SmallLevelUI.h"
#include "screens/StartUI.h"
#include "screens/TestUI.h"

namespace qipan {

namespace {

// T must derive from UIBase and be constructible without arguments. The unique_ptr<T> converts to
// unique_ptr<UIBase> on return, so the caller owns the screen through its base.
template <class T>
UIManager_GetUIClass::Maker Make() {
    return [] { return std::make_unique<T>(); };
}

}  // namespace

// Every screen of the application, in the table's order (a name with an
// empty maker would make showing it report the missing class).
UIManager_GetUIClass::UIManager_GetUIClass()
    : table_{
          {"TestUI", Make<TestUI>()},
          {"StartUI", Make<StartUI>()},
          {"MenuUI", Make<MenuUI>()},
          {"ModelAIUI", Make<ModelAIUI>()},
          {"GameUI", Make<GameUI>()},
          {"GameOverUI", Make<GameOverUI>()},
          {"SettlementUI", Make<SettlementUI>()},
          {"RecordUI", Make<RecordUI>()},
          {"EditorLevelUI", Make<EditorLevelUI>()},
          {"HintUI", Make<HintUI>()},
          {"HintMessageBoxUI", Make<HintMessageBoxUI>()},
          {"BigLevelUI", Make<BigLevelUI>()},
          {"SmallLevelUI", Make<SmallLevelUI>()},
          {"SettingUI", Make<SettingUI>()},
          {"RuleUI", Make<RuleUI>()},
          {"LevelUI", Make<LevelUI>()},
          {"BlackItemUI", Make<BlackItemUI>()},
          {"RateUI", Make<RateUI>()},
          {"CCMenuUI", Make<CCMenuUI>()},
          {"KeyHelpUI", Make<KeyHelpUI>()},
          {"MoveListUI", Make<MoveListUI>()},
      } {}

std::optional<std::size_t> UIManager_GetUIClass::IndexOf(std::string_view name) {
    if (index_.empty()) {
        for (std::size_t i = 0; i < table_.size(); ++i) {
            // For a repeated name emplace would keep the first position. By the table above,
            // "TestUI" maps to 0 and "MenuUI" to 2.
            index_.emplace(table_[i].name, i);
        }
    }
    auto it = index_.find(name);
    if (it == index_.end()) {
        return std::nullopt;
    }
    return it->second;
}

std::unique_ptr<UIBase> UIManager_GetUIClass::GetUIClass(std::string_view name) {
    if (name.empty()) {
        return nullptr;
    }
    const std::optional<std::size_t> index = IndexOf(name);
    // The index is tested before it is dereferenced, and the maker before it is called, because
    // calling an empty std::function throws.
    if (!index || !table_[*index].make) {
        return nullptr;
    }
    return table_[*index].make();
}

bool UIManager_GetUIClass::HasMaker(std::string_view name) {
    const std::optional<std::size_t> index = IndexOf(name);
    return index && static_cast<bool>(table_[*index].make);
}

bool UIManager_GetUIClass::SetMaker(std::string_view name, Maker make) {
    const std::optional<std::size_t> index = IndexOf(name);
    if (!index) {
        return false;
    }
    // An empty maker is accepted too: HasMaker then gives false for the name and GetUIClass gives
    // null.
    table_[*index].make = std::move(make);
    return true;
}

}  // namespace qipan
