#include "automation/ScenarioRunner.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>
#include <set>

#include "app/frame/Loom.h"
#include "automation/ScenarioScript.h"
#include "data/PlayerData.h"
#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "platform/input/PointerEvent.h"
#include "platform/sdl/PngImage.h"
#include "platform/ui/Text.h"
#include "screens/UIManager.h"

namespace qipan {

namespace {

std::optional<double> ParseNumber(const std::string& text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

// A drawn frame has more than a few colours and no colour that fills nearly
// all of it.
std::optional<std::string> JudgeDrawn(const std::vector<std::uint8_t>& png) {
    const std::optional<platform::PngImage> image = platform::DecodePng(png);
    if (!image || image->pixels.empty()) {
        return "the frame could not be rendered";
    }
    std::set<std::uint32_t> colours;
    std::uint32_t first = 0;
    std::size_t same = 0;
    for (std::size_t i = 0; i < image->pixels.size(); ++i) {
        const platform::Rgba p = image->pixels[i];
        const std::uint32_t key = (std::uint32_t{p.r} << 16) | (std::uint32_t{p.g} << 8) | p.b;
        if (i == 0) {
            first = key;
        }
        same += key == first ? 1U : 0U;
        if (colours.size() < 64) {
            colours.insert(key);
        }
    }
    if (colours.size() < 16 || same * 100 >= image->pixels.size() * 97) {
        return "nothing is drawn in the frame";
    }
    return std::nullopt;
}

}  // namespace

ScenarioRunner::ScenarioRunner(HeadlessApp& app, std::ostream& out) : app_(app), out_(out) {}

int ScenarioRunner::Run(const std::vector<ScenarioCommand>& commands, const std::string& name,
                        std::ostream& err) {
    for (const ScenarioCommand& command : commands) {
        if (const std::optional<std::string> failure = Execute(command)) {
            err << name << ':' << command.line << ": " << command.source << ": " << *failure
                << '\n';
            return 1;
        }
        if (quit_) {
            break;
        }
    }
    return 0;
}

void ScenarioRunner::StepFrames(int count) {
    for (int i = 0; i < count; ++i) {
        // A search started by the last frame ends before the next one, so a
        // scripted game does not depend on the machine's speed.
        Loom::WaitForJobs();
        app_.StepFrame();
    }
}

std::optional<std::string> ScenarioRunner::Execute(const ScenarioCommand& command) {
    const std::string& verb = command.verb;
    if (verb == "wait") {
        return Wait(command);
    }
    if (verb == "tap") {
        return Tap(command);
    }
    if (verb == "tap-cell") {
        return TapCell(command);
    }
    if (verb == "drag-cell") {
        return DragCell(command);
    }
    if (verb == "confirm") {
        return Confirm(command);
    }
    if (verb == "type") {
        return Type(command);
    }
    if (verb == "key") {
        return Key(command);
    }
    if (verb == "expect-showing") {
        return ExpectShowing(command, true);
    }
    if (verb == "expect-hidden") {
        return ExpectShowing(command, false);
    }
    if (verb == "expect-text") {
        return ExpectText(command);
    }
    if (verb == "expect-cell") {
        return ExpectCell(command);
    }
    if (verb == "expect-turn") {
        return ExpectTurn(command);
    }
    if (verb == "expect-pref") {
        return ExpectPref(command);
    }
    if (verb == "set-pref") {
        return SetPref(command);
    }
    if (verb == "screenshot") {
        return Screenshot(command);
    }
    if (verb == "log") {
        out_ << ScenarioScript::Unquote(command.text) << '\n';
        return std::nullopt;
    }
    if (verb == "quit") {
        quit_ = true;
        return std::nullopt;
    }
    return "unknown command \"" + verb + "\"";
}

std::optional<std::string> ScenarioRunner::Wait(const ScenarioCommand& command) {
    const std::optional<double> seconds =
        command.words.size() == 1 ? ParseNumber(command.words[0]) : std::nullopt;
    if (!seconds || *seconds < 0.0 || *seconds > 3600.0) {
        return "expected a number of seconds from 0 to 3600";
    }
    StepFrames(static_cast<int>(std::lround(*seconds * 60.0)));
    return std::nullopt;
}

ScenarioRunner::Resolved ScenarioRunner::ResolveControl(const std::string& path) const {
    Resolved resolved;
    const std::size_t slash = path.find('/');
    const std::string screen = path.substr(0, slash);
    const std::string inner = slash == std::string::npos ? std::string() : path.substr(slash + 1);
    platform::Object* view = UIManager::Instance().GetView(screen);
    if (view == nullptr) {
        resolved.error = "the screen " + screen + " is not loaded";
        return resolved;
    }
    resolved.control = inner.empty() ? view : view->Find(inner);
    if (resolved.control == nullptr) {
        resolved.error = "no control " + inner + " in " + screen;
    }
    return resolved;
}

std::optional<std::string> ScenarioRunner::Tap(const ScenarioCommand& command) {
    if (command.words.size() != 1) {
        return "expected one control path";
    }
    const Resolved resolved = ResolveControl(command.words[0]);
    if (resolved.control == nullptr) {
        return resolved.error;
    }
    platform::Object* control = resolved.control;
    const std::string screen = command.words[0].substr(0, command.words[0].find('/'));
    if (!UIManager::Instance().IsTheUIShowing(screen)) {
        return "the screen " + screen + " is not showing";
    }
    if (!control->ActiveInHierarchy()) {
        return "the control is hidden";
    }
    const auto centre = app_.Driver().CentreOf(control->Path());
    if (!centre) {
        return "the control has no rectangle";
    }
    platform::Object* handler = app_.Pointers().HandlerAt(centre->first, centre->second);
    if (handler == nullptr || !(handler->IsChildOf(*control) || control->IsChildOf(*handler))) {
        return "the control is covered" +
               (handler != nullptr ? " by " + handler->Path() : std::string(" or takes no press"));
    }
    Loom::WaitForJobs();
    app_.Driver().Tap(control->Path());
    return std::nullopt;
}

std::optional<std::string> ScenarioRunner::Type(const ScenarioCommand& command) {
    (void)command;
    return "input fields are not part of this build";
}

std::optional<std::string> ScenarioRunner::Key(const ScenarioCommand& command) {
    if (command.words.size() != 1 || (command.words[0] != "escape" && command.words[0] != "back")) {
        return "expected escape or back";
    }
    Loom::WaitForJobs();
    app_.Driver().PressKey(command.words[0] == "escape" ? platform::KeyCode::Escape
                                                        : platform::KeyCode::Back);
    return std::nullopt;
}

std::optional<std::string> ScenarioRunner::ExpectShowing(const ScenarioCommand& command,
                                                         bool showing) {
    if (command.words.size() != 1) {
        return "expected one screen name";
    }
    if (UIManager::Instance().IsTheUIShowing(command.words[0]) != showing) {
        std::string list;
        for (const std::string& name : UIManager::Instance().ShowingViews()) {
            list += (list.empty() ? "" : ", ") + name;
        }
        return std::string(showing ? "not showing" : "showing") + " (showing: " + list + ")";
    }
    return std::nullopt;
}

std::optional<std::string> ScenarioRunner::ExpectText(const ScenarioCommand& command) {
    if (command.words.size() < 2 && command.restText.empty()) {
        return "expected a control path and a text";
    }
    const Resolved resolved = ResolveControl(command.words[0]);
    if (resolved.control == nullptr) {
        return resolved.error;
    }
    const auto* text = resolved.control->GetComponent<platform::Text>();
    if (text == nullptr) {
        return "the control has no text";
    }
    const std::string wanted = ScenarioScript::Unquote(command.restText);
    if (text->GetText() != wanted) {
        return "the text is \"" + text->GetText() + "\"";
    }
    return std::nullopt;
}

std::optional<std::string> ScenarioRunner::ExpectPref(const ScenarioCommand& command) {
    if (command.words.size() < 2) {
        return "expected a key and a value";
    }
    const std::string& key = command.words[0];
    const std::string wanted = ScenarioScript::Unquote(command.restText);
    PlayerData* data = PlayerData::Instance();
    if (data == nullptr) {
        return "no progress store";
    }
    platform::PreferencesStore& store = data->Store();
    if (!store.HasKey(key)) {
        return "the key is not stored";
    }
    // A value read as another type than it was written reads as the
    // default: two different defaults tell the stored type.
    constexpr int kIntA = std::numeric_limits<int>::min();
    constexpr int kIntB = std::numeric_limits<int>::max();
    std::string actual;
    if (const int a = store.GetInt(key, kIntA), b = store.GetInt(key, kIntB); a == b) {
        actual = std::to_string(a);
        if (const std::optional<int> number = ParseInt(wanted); number && *number == a) {
            return std::nullopt;
        }
    } else if (const float fa = store.GetFloat(key, -1.0F), fb = store.GetFloat(key, 1.0F);
               fa == fb) {
        actual = std::to_string(fa);
        if (const std::optional<double> number = ParseNumber(wanted);
            number && std::fabs(*number - fa) < 1e-6) {
            return std::nullopt;
        }
    } else {
        actual = store.GetString(key);
        if (actual == wanted) {
            return std::nullopt;
        }
    }
    return "the stored value is " + actual;
}

std::optional<std::string> ScenarioRunner::SetPref(const ScenarioCommand& command) {
    if (command.words.size() < 2) {
        return "expected a key and a value";
    }
    PlayerData* data = PlayerData::Instance();
    if (data == nullptr) {
        return "no progress store";
    }
    platform::PreferencesStore& store = data->Store();
    const std::string& key = command.words[0];
    const std::string value = ScenarioScript::Unquote(command.restText);
    bool written = false;
    if (const std::optional<int> number = ParseInt(value)) {
        written = store.SetInt(key, *number);
    } else if (const std::optional<double> real = ParseNumber(value)) {
        written = store.SetFloat(key, static_cast<float>(*real));
    } else {
        written = store.SetString(key, value);
    }
    return written ? std::nullopt : std::optional<std::string>("the value could not be stored");
}

std::optional<std::string> ScenarioRunner::Screenshot(const ScenarioCommand& command) {
    if (command.text.empty()) {
        return "expected a file name";
    }
    const std::filesystem::path file(ScenarioScript::Unquote(command.text));
    std::error_code ec;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), ec);
    }
    const std::vector<std::uint8_t> png = app_.Driver().Screenshot();
    if (png.empty()) {
        return "the frame could not be rendered";
    }
    if (!app_.Driver().SaveScreenshot(file)) {
        return "cannot write " + file.string();
    }
    return JudgeDrawn(png);
}

std::optional<std::string> ScenarioRunner::TapCell(const ScenarioCommand& command) {
    (void)command;
    return "the board is not part of this build";
}

std::optional<std::string> ScenarioRunner::DragCell(const ScenarioCommand& command) {
    (void)command;
    return "the board is not part of this build";
}

std::optional<std::string> ScenarioRunner::Confirm(const ScenarioCommand& command) {
    (void)command;
    return "the board is not part of this build";
}

std::optional<std::string> ScenarioRunner::ExpectCell(const ScenarioCommand& command) {
    (void)command;
    return "the board is not part of this build";
}

std::optional<std::string> ScenarioRunner::ExpectTurn(const ScenarioCommand& command) {
    (void)command;
    return "the game flow is not part of this build";
}

}  // namespace qipan
