#include "screens/UIManager_GetUIClass.h"

#include "screens/BlackItemUI.h"
#include "screens/HintUI.h"

namespace qipan {

namespace {

template <class T>
UIManager_GetUIClass::Maker Make() {
    return [] { return std::make_unique<T>(); };
}

}  // namespace

// Every screen of the application, in the table's order. Screens whose class
// is not part of this build yet keep an empty maker: showing them reports
// the missing class.
UIManager_GetUIClass::UIManager_GetUIClass()
    : table_{
          {"TestUI", {}},
          {"StartUI", {}},
          {"MenuUI", {}},
          {"ModelAIUI", {}},
          {"GameUI", {}},
          {"GameOverUI", {}},
          {"SettlementUI", {}},
          {"RecordUI", {}},
          {"EditorLevelUI", {}},
          {"HintUI", Make<HintUI>()},
          {"HintMessageBoxUI", {}},
          {"BigLevelUI", {}},
          {"SmallLevelUI", {}},
          {"SettingUI", {}},
          {"RuleUI", {}},
          {"LevelUI", {}},
          {"BlackItemUI", Make<BlackItemUI>()},
          {"RateUI", {}},
          {"CCMenuUI", {}},
      } {}

std::optional<std::size_t> UIManager_GetUIClass::IndexOf(std::string_view name) {
    if (index_.empty()) {
        for (std::size_t i = 0; i < table_.size(); ++i) {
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
    if (!index || !table_[*index].make) {
        return nullptr;
    }
    return table_[*index].make();
}

bool UIManager_GetUIClass::SetMaker(std::string_view name, Maker make) {
    const std::optional<std::size_t> index = IndexOf(name);
    if (!index) {
        return false;
    }
    table_[*index].make = std::move(make);
    return true;
}

}  // namespace qipan
