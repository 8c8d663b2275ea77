/*
 * Plays a parsed scenario script against the game: Run passes one command after another to
 * Execute, which picks a handler by its verb. A handler returns nothing on success or the reason
 * for its failure, and the first reason ends the run. Handlers that act on the game send pointer
 * or key input and let time pass through StepFrames, while those that check read the screens, the
 * board or the stored values. stopSignal_ and the game's fatal error are shared by all of this:
 * either one cuts the stepping short, and Run then turns it into an exit code. Input handlers call
 * FinishJobs first, so that the answer of a running search is in place before the input arrives.
 */
#include "automation/ScenarioRunner.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <ostream>
#include <set>

#include "app/Main.h"
#include "app/frame/GlobalConst.h"
#include "app/frame/Loom.h"
#include "automation/ScenarioScript.h"
#include "board/BlockTile.h"
#include "board/ChessOperateManager.h"
#include "board/CnChessInfo.h"
#include "board/GameDrawManager.h"
#include "board/LevelTile.h"
#include "data/PlayerData.h"
#include "game/GameLogic.h"
#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "platform/input/PointerEvent.h"
#include "platform/sdl/PngImage.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "screens/UIManager.h"

namespace qipan {

namespace {

// The whole text has to be the number: "1.5" gives 1.5, while "1.5s" leaves ptr short of the end
// and gives nothing, as does an empty text. std::from_chars also reads "inf" and "nan", which the
// finite test turns away.
std::optional<double> ParseNumber(const std::string& text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Follows the same whole-text rule: "12" gives 12, while "1.5" stops at the point and gives
// nothing. SetPref relies on this to tell whole numbers from fractions. A number beyond the range
// of int is an error, not a wrapped value.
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
        // Alpha stays out of the key, so pixels that differ only in alpha count as one colour.
        const std::uint32_t key = (std::uint32_t{p.r} << 16) | (std::uint32_t{p.g} << 8) | p.b;
        if (i == 0) {
            first = key;
        }
        // Only the colour of the first pixel is counted, as the one that may fill the frame.
        same += key == first ? 1U : 0U;
        // The cap keeps the set small on a rich picture. The test below asks only for 16 colours,
        // so those beyond 64 cannot change the result.
        if (colours.size() < 64) {
            colours.insert(key);
        }
    }
    // Whole-number arithmetic avoids a division. Of 1000 pixels, 970 in the first colour give
    // 97000 >= 97000 and fail the frame, while 969 pass if at least 16 colours were seen.
    if (colours.size() < 16 || same * 100 >= image->pixels.size() * 97) {
        return "nothing is drawn in the frame";
    }
    return std::nullopt;
}

}  // namespace

// The stream is held by reference, as streams cannot be copied, so it must outlive the runner.
ScenarioRunner::ScenarioRunner(HeadlessApp& app, std::ostream& out) : app_(app), out_(out) {}

// Returns 0 when the commands passed or a quit ended the script, 1 at the first failure, and 128
// plus the signal number after a stop, as shells do: signal 15 gives 143. A failure is written to
// err as the script's name, the line, the command and the reason.
int ScenarioRunner::Run(const std::vector<ScenarioCommand>& commands, const std::string& name,
                        std::ostream& err) {
    for (const ScenarioCommand& command : commands) {
        std::optional<std::string> failure;
        try {
            failure = Execute(command);
        } catch (const std::exception& error) {
            // A fault of the runner itself still names the line it ran.
            failure = std::string("cannot run the command: ") + error.what();
        }
        // StepFrames returns silently when the game has stopped, so a handler can report success
        // although its frames never ran. This test catches that. A reason the handler gave itself
        // is kept.
        if (!failure && stopSignal_ == 0 && FatalError() != nullptr) {
            failure = "the game stopped: " + *FatalError();
        }
        // Comes before the failure test because a command cut short by a signal may also fail, and
        // that reason would hide the real cause.
        if (stopSignal_ != 0) {
            err << name << ':' << command.line << ": stopped by signal " << stopSignal_ << '\n';
            return 128 + stopSignal_;
        }
        if (failure) {
            err << name << ':' << command.line << ": " << ScenarioScript::Quote(command.source)
                << ": " << ScenarioScript::Quote(*failure, ScenarioScript::kReasonLength) << '\n';
            return 1;
        }
        if (quit_) {
            break;
        }
    }
    return 0;
}

// Null both when there is no root object and when its error text is empty. The result points at
// the text Main returns by reference, not at a copy, so read it at once and do not keep it across
// frames.
const std::string* ScenarioRunner::FatalError() const {
    const Main* root = app_.Roots().app;
    return root != nullptr && !root->FatalError().empty() ? &root->FatalError() : nullptr;
}

// The tests run before each frame, so a count of zero or less does nothing and a stopped game gets
// no further frame. Callers are not told that fewer frames ran; Run finds out from stopSignal_ and
// FatalError after the command.
void ScenarioRunner::StepFrames(int count) {
    for (int i = 0; i < count; ++i) {
        // A stop signal or a fault that ended the game ends the stepping: the
        // command fails (or the script stops) at once.
        if (stopSignal_ == 0 && stopSource_) {
            // The first signal other than zero is kept, and the source is not asked again after
            // it.
            stopSignal_ = stopSource_();
        }
        if (stopSignal_ != 0 || FatalError() != nullptr) {
            return;
        }
        // A search started by the last frame ends before the next one, so a
        // scripted game does not depend on the machine's speed.
        Loom::WaitForJobs();
        app_.StepFrame();
    }
}

// Waits for background jobs, then runs a frame for as long as Loom has queued actions, so that
// their results reach the game. With nothing queued after the wait it returns without using a
// frame, which keeps a script's timing unchanged.
void ScenarioRunner::FinishJobs() {
    // A delivered answer may start another search (the computer's reply
    // after a hint); a few frames cover such a chain.
    constexpr int kMaxFrames = 4;
    for (int i = 0; i < kMaxFrames; ++i) {
        Loom::WaitForJobs();
        const Loom* loom = Loom::Current();
        if (loom == nullptr || loom->QueuedActions() == 0) {
            return;
        }
        StepFrames(1);
    }
}

// Verbs must match exactly, including case. UntilShowing calls this too for the command it
// repeats, so a verb added here can be repeated there as well. A verb that matches nothing is a
// failure, so a misspelt command cannot pass unnoticed.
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
    if (verb == "press-cell") {
        return PressCell(command);
    }
    if (verb == "move-to-cell") {
        return MoveToCell(command);
    }
    if (verb == "release") {
        return ReleaseFinger(command);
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
    if (verb == "expect-text-input") {
        return ExpectTextInput(command);
    }
    if (verb == "log-board") {
        return LogBoard();
    }
    if (verb == "save-board") {
        return SaveBoard(command);
    }
    if (verb == "expect-board") {
        return ExpectBoard(command);
    }
    if (verb == "set-position") {
        return SetPosition(command);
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
        // Flushed: a watcher of the output sees how far the script came.
        out_ << ScenarioScript::Unquote(command.text) << std::endl;
        return std::nullopt;
    }
    if (verb == "expect-visible") {
        return ExpectVisible(command, true);
    }
    if (verb == "expect-not-visible") {
        return ExpectVisible(command, false);
    }
    if (verb == "until-showing") {
        return UntilShowing(command);
    }
    if (verb == "play-tip") {
        return PlayTip(command);
    }
    if (verb == "expect-toggle") {
        return ExpectToggle(command);
    }
    if (verb == "play-away") {
        return PlayAway(command);
    }
    if (verb == "drag") {
        return Drag(command);
    }
    if (verb == "expect-hint") {
        return ExpectHint(command);
    }
    if (verb == "set-clipboard") {
        return SetClipboard(command);
    }
    if (verb == "expect-clipboard") {
        return ExpectClipboard(command);
    }
    if (verb == "write-data") {
        return WriteData(command);
    }
    if (verb == "expect-data") {
        return ExpectData(command, true);
    }
    if (verb == "expect-no-data") {
        return ExpectData(command, false);
    }
    if (verb == "expect-sounds") {
        return ExpectSounds(command);
    }
    if (verb == "expect-log") {
        return ExpectLog(command);
    }
    if (verb == "log-sounds") {
        return LogSounds();
    }
    if (verb == "host") {
        return Host(command);
    }
    if (verb == "host-callback") {
        return HostCallback(command);
    }
    if (verb == "expect-host-calls") {
        return ExpectHostCalls(command);
    }
    if (verb == "quit") {
        // Only sets the flag; Run leaves its loop once this command has returned without a
        // failure. Inside until-showing the remaining tries still run first.
        quit_ = true;
        return std::nullopt;
    }
    return "unknown command \"" + ScenarioScript::Quote(verb) + "\"";
}

// Time is counted in frames at 60 a second: 0.5 gives 30 frames, 0.01 gives 0.6 and rounds to 1,
// and 0.008 gives 0.48 and rounds to none. The limit of 3600 keeps the count at 216000 or less,
// well inside an int.
std::optional<std::string> ScenarioRunner::Wait(const ScenarioCommand& command) {
    const std::optional<double> seconds =
        command.words.size() == 1 ? ParseNumber(command.words[0]) : std::nullopt;
    if (!seconds || *seconds < 0.0 || *seconds > 3600.0) {
        return "expected a number of seconds from 0 to 3600";
    }
    StepFrames(static_cast<int>(std::lround(*seconds * 60.0)));
    return std::nullopt;
}

// Splits the path at its first slash: "GameUI/CenterSize/Bottom/Tip" looks for
// "CenterSize/Bottom/Tip" inside the screen GameUI. A path with no slash, or with nothing after
// it, means the screen's root object. The result holds either a control or an error text, so
// callers test the control and pass the error on. Being found says nothing about being visible;
// Tappable judges that.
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

// Returns nothing when a tap at the control's centre would reach it, otherwise the first obstacle
// found. The path serves only to name the screen, so it must be the one the control was resolved
// from.
std::optional<std::string> ScenarioRunner::Tappable(const std::string& path,
                                                    platform::Object& control) const {
    const std::string screen = path.substr(0, path.find('/'));
    if (!UIManager::Instance().IsTheUIShowing(screen)) {
        return "the screen " + screen + " is not showing";
    }
    if (!control.ActiveInHierarchy()) {
        return "the control is hidden";
    }
    const auto centre = app_.Driver().CentreOf(control.Path());
    if (!centre) {
        return "the control has no rectangle";
    }
    // Covered: the topmost graphic at the centre belongs to something else.
    platform::Object* hit = app_.Pointers().HitTest(centre->first, centre->second);
    // Both directions of kinship count as a hit: the topmost graphic may be a label inside the
    // control, or a parent that draws for it. A graphic from another branch of the tree is a
    // cover.
    if (hit == nullptr || !(hit->IsChildOf(control) || control.IsChildOf(*hit))) {
        return "the control is covered" +
               (hit != nullptr ? " by " + hit->Path() : std::string(" or draws nothing"));
    }
    return std::nullopt;
}

// Lists the paths that a tap command would accept at this moment. Each path is resolved again and
// tested with Tappable, so that what is returned leads back to the same control.
std::vector<std::string> ScenarioRunner::TappableControls() const {
    std::vector<std::string> paths;
    std::set<const platform::Object*> seen;
    for (const std::string& screen : UIManager::Instance().ShowingViews()) {
        platform::Object* view = UIManager::Instance().GetView(screen);
        if (view == nullptr) {
            continue;
        }
        for (platform::Selectable* selectable :
             view->GetComponentsInChildren<platform::Selectable>()) {
            platform::Object& control = selectable->GetObject();
            // The set drops a control that turns up twice, such as an object that carries two
            // selectables.
            if (!selectable->IsInteractable() || !seen.insert(&control).second) {
                continue;
            }
            // The path under the screen's root, as ResolveControl reads it.
            std::string inner;
            for (const platform::Object* at = &control; at != nullptr && at != view;
                 at = at->Parent()) {
                // Walking upwards, each name goes in front of what is there: "Tip", then
                // "Bottom/Tip", then "CenterSize/Bottom/Tip". The root's own name is left out, so
                // a selectable on the root itself leaves inner empty and gets the bare screen
                // name.
                inner = at->Name() + (inner.empty() ? "" : "/") + inner;
            }
            const std::string path = inner.empty() ? screen : screen + "/" + inner;
            // A sibling of the same name earlier in the tree would take the tap.
            if (ResolveControl(path).control != &control) {
                continue;
            }
            // Tappable returns a reason when the tap would fail, so an empty result is the good
            // case.
            if (!Tappable(path, control)) {
                paths.push_back(path);
            }
        }
    }
    return paths;
}

// The pending jobs are finished before the control is looked up, because a delivered answer may
// change what is showing. PlayTip calls this with a command it builds itself, so only the words
// may be relied on here.
std::optional<std::string> ScenarioRunner::Tap(const ScenarioCommand& command) {
    FinishJobs();
    if (command.words.size() != 1) {
        return "expected one control path";
    }
    const Resolved resolved = ResolveControl(command.words[0]);
    if (resolved.control == nullptr) {
        return resolved.error;
    }
    if (auto failure = Tappable(command.words[0], *resolved.control)) {
        return failure;
    }
    app_.Driver().Tap(resolved.control->Path());
    return std::nullopt;
}

// The first word names the field and the rest of the line is the text, which may therefore contain
// spaces. The old content is replaced, not added to, and an empty text just clears the field.
std::optional<std::string> ScenarioRunner::Type(const ScenarioCommand& command) {
    FinishJobs();
    if (command.words.empty()) {
        return "expected a control path and a text";
    }
    const Resolved resolved = ResolveControl(command.words[0]);
    if (resolved.control == nullptr) {
        return resolved.error;
    }
    // Held weakly because the tap below runs game code that may destroy the field; that is why it
    // is tested again before the focus is read.
    const platform::WeakRef<platform::InputField> field(
        resolved.control->GetComponent<platform::InputField>());
    if (field.Get() == nullptr) {
        return "the control takes no text";
    }
    if (auto failure = Tappable(command.words[0], *resolved.control)) {
        return failure;
    }
    // As a player types: a tap focuses the field, backspace clears what is
    // there, then each character arrives as its own text event. The field's
    // content type and limit decide what goes in.
    app_.Driver().Tap(resolved.control->Path());
    if (field.Get() == nullptr || !field->IsFocused()) {
        return "the field did not take the focus";
    }
    // End first: a field that was focused already keeps its caret where it was.
    app_.Driver().PressKey(platform::KeyCode::End);
    // The length is read once, before the first key press, so a field that refuses to delete
    // cannot keep this loop going for ever.
    for (int left = platform::CodePointCount(field->GetText()); left > 0; --left) {
        app_.Driver().PressKey(platform::KeyCode::Backspace);
    }
    const std::string text = ScenarioScript::Unquote(command.restText);
    // One pass over the text: each character starts where the last ended.
    for (std::size_t from = 0; from < text.size() && stopSignal_ == 0;) {
        // The length in bytes of the next character, so that one of several bytes goes in as a
        // whole: a character of three bytes moves from on by 3.
        const std::size_t length =
            platform::CodePointOffset(std::string_view(text).substr(from), 1);
        app_.Driver().TypeText(std::string_view(text).substr(from, length));
        // Moves on by at least one byte, so the loop ends even if no character length could be
        // found.
        from += length > 0 ? length : 1;
    }
    return std::nullopt;
}

std::optional<std::string> ScenarioRunner::ExpectTextInput(const ScenarioCommand& command) {
    if (command.words.size() != 1 || (command.words[0] != "on" && command.words[0] != "off")) {
        return "expected on or off";
    }
    const bool active = app_.TextInput().Active();
    if (active != (command.words[0] == "on")) {
        return std::string("the host's text input is ") + (active ? "on" : "off");
    }
    return std::nullopt;
}

// Accepts a fixed set of names. A new key needs an entry in the table and a mention in the failure
// text below, which lists them by hand.
std::optional<std::string> ScenarioRunner::Key(const ScenarioCommand& command) {
    FinishJobs();
    struct Press {
        platform::KeyCode key;
        bool control;
    };
    static const std::map<std::string, Press, std::less<>> keys{
        {"escape", {platform::KeyCode::Escape, false}},
        {"back", {platform::KeyCode::Back, false}},
        {"up", {platform::KeyCode::Up, false}},
        {"down", {platform::KeyCode::Down, false}},
        {"left", {platform::KeyCode::Left, false}},
        {"right", {platform::KeyCode::Right, false}},
        {"enter", {platform::KeyCode::Enter, false}},
        {"f1", {platform::KeyCode::F1, false}},
        {"?", {platform::KeyCode::Question, false}},
        {"h", {platform::KeyCode::H, false}},
        {"ctrl+z", {platform::KeyCode::Z, true}},
        {"ctrl+n", {platform::KeyCode::N, true}}};
    // A wrong number of words and an unknown name both end up as keys.end(), so one test covers
    // the two.
    const auto key = command.words.size() == 1 ? keys.find(command.words[0]) : keys.end();
    if (key == keys.end()) {
        return "expected escape, back, up, down, left, right, enter, f1, ?, h, ctrl+z or ctrl+n";
    }
    app_.Driver().PressKey(key->second.key, key->second.control);
    return std::nullopt;
}

// Serves expect-showing and expect-hidden through the flag. It looks at the screens as they are
// and runs no frame, so a script must wait first if a screen needs time to open or close. The
// failure lists what is showing, to make a wrong screen name easy to spot.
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

// Looks only at whether the control and its parents are active, so a control covered by another
// one still counts as visible. A path that leads nowhere fails for both verbs: expect-not-visible
// does not pass for a control that does not exist.
std::optional<std::string> ScenarioRunner::ExpectVisible(const ScenarioCommand& command,
                                                         bool visible) {
    if (command.words.size() != 1) {
        return "expected one control path";
    }
    const Resolved resolved = ResolveControl(command.words[0]);
    if (resolved.control == nullptr) {
        return resolved.error;
    }
    if (resolved.control->ActiveInHierarchy() != visible) {
        return visible ? "the control is hidden" : "the control is visible";
    }
    return std::nullopt;
}

// The screen is tested before each try and once more after the last, so the command does not run
// at all if the screen is already there, and 3 tries mean up to 3 runs and 4 tests. A failure of
// the repeated command ends the loop at once and is reported with the number of the try.
std::optional<std::string> ScenarioRunner::UntilShowing(const ScenarioCommand& command) {
    const std::optional<int> times =
        command.words.size() >= 3 ? ParseInt(command.words[1]) : std::nullopt;
    if (!times || *times < 1) {
        return "expected a screen, a number of tries and a command";
    }
    const std::string& screen = command.words[0];
    // The command is the text after the screen and the count.
    const std::size_t start = command.restText.find_first_not_of(" \t", command.words[1].size());
    if (start == std::string::npos) {
        return "expected a screen, a number of tries and a command";
    }
    std::vector<ScenarioCommand> inner =
        ScenarioScript::Parse(ScenarioScript::Unquote(command.restText.substr(start)));
    // A text that parses to no command or to several is refused. So is a nested until-showing,
    // which keeps the tries from multiplying and Execute from calling itself deeper and deeper.
    if (inner.size() != 1 || inner[0].verb == "until-showing") {
        return "expected one command to repeat";
    }
    // Parsed on its own, the command would count lines from its own short text; it takes over the
    // line of the script.
    inner[0].line = command.line;
    for (int i = 0; i < *times; ++i) {
        if (UIManager::Instance().IsTheUIShowing(screen)) {
            return std::nullopt;
        }
        if (auto failure = Execute(inner[0])) {
            return "try " + std::to_string(i + 1) + ": " + *failure;
        }
    }
    if (UIManager::Instance().IsTheUIShowing(screen)) {
        return std::nullopt;
    }
    return screen + " did not show within " + std::to_string(*times) + " tries";
}

// Compares squared distances in x and y, which give the same order as the real ones without a
// square root. On a tie the cell met first stays, going row by row. There is no limit on the
// distance, so the result is null only when there is no board or it has no cells.
LevelTile* ScenarioRunner::CellNearest(const platform::Vector3& at) {
    GameDrawManager* board = GameDrawManager::Instance();
    if (board == nullptr) {
        return nullptr;
    }
    LevelTile* best = nullptr;
    float bestDistance = 0.0F;
    for (int y = 0; y < GlobalConst::GLOBAL_MAP_HIGHT; ++y) {
        for (int x = 0; x < GlobalConst::GLOBAL_MAP_WIDTH; ++x) {
            LevelTile* cell = board->GetLevelTileByIndex(platform::Vector2Int{x, y});
            if (cell == nullptr) {
                continue;
            }
            const platform::Vector3 c = cell->GetTransform().Position();
            const float d = (c.x - at.x) * (c.x - at.x) + (c.y - at.y) * (c.y - at.y);
            if (best == nullptr || d < bestDistance) {
                best = cell;
                bestDistance = d;
            }
        }
    }
    return best;
}

// Taps the hint control and carries out what it suggests. Where the rules let the hint play its
// own move, waiting is enough; otherwise the hinted cell is found from the marker, pressed and
// confirmed like a player's move. It ends once the player may move again, the game is over or the
// wait has run out.
std::optional<std::string> ScenarioRunner::PlayTip(const ScenarioCommand& command) {
    (void)command;
    ScenarioCommand tip;
    tip.verb = "tap";
    tip.words = {"GameUI/CenterSize/Bottom/Tip"};
    if (auto failure = Tap(tip)) {
        return failure;
    }
    GameLogic* logic = GameLogic::Instance();
    if (logic == nullptr) {
        return "no game";
    }
    if (logic->Rules().HintPlaysMove()) {
        // The Chinese chess hint plays its move itself.
        WaitForPlayer();
        return std::nullopt;
    }
    ChessOperateManager* input = ChessOperateManager::Instance();
    platform::Object* marker = input != nullptr ? input->TipPos.Get() : nullptr;
    // Allows 600 frames, ten seconds of game time. The marker is read again after each frame,
    // since it may be set or replaced while the frame runs.
    for (int frame = 0; frame < 600 && (marker == nullptr || !marker->ActiveInHierarchy());
         ++frame) {
        StepFrames(1);
        marker = input != nullptr ? input->TipPos.Get() : nullptr;
    }
    if (marker == nullptr || !marker->ActiveInHierarchy()) {
        return "no hint was shown";
    }
    // The hinted cell: the board cell nearest the marker.
    const LevelTile* best = CellNearest(marker->GetTransform().Position());
    if (best == nullptr) {
        return "no cell under the hint";
    }
    // The position is copied before the press, so the rest does not depend on the tile while the
    // game handles the input.
    const platform::Vector3 c = best->GetTransform().Position();
    Pointer(platform::PointerPhase::Press, c.x, c.y);
    Pointer(platform::PointerPhase::Release, c.x, c.y);
    lastCell_ = {c.x, c.y};
    // Confirm does not read its argument, so this command can be passed on as it is.
    if (auto failure = Confirm(command)) {
        return failure;
    }
    WaitForPlayer();
    return std::nullopt;
}

// Returns when the player can act, the game is over or the time has run out, and does not say
// which. A script that depends on the outcome has to check it with a following command.
void ScenarioRunner::WaitForPlayer() {
    // Up to 30 s of game time: the move's animation, the computer's pause
    // and reply, until the player may move again or the game is over.
    constexpr int kMaxFrames = 30 * 60;
    // Gives the move just made time to take effect. Without these frames the state could still
    // show the player's turn, and the loop would end before the move had begun.
    StepFrames(2);
    for (int frame = 0; frame < kMaxFrames; ++frame) {
        GameLogic* logic = GameLogic::Instance();
        if (logic == nullptr || UIManager::Instance().IsTheUIShowing("GameOverUI")) {
            return;
        }
        const GameStage stage = logic->GameState();
        const bool playing = stage == GameStage::Start || stage == GameStage::During;
        // With two players either side may move, so the turn does not matter. Against the computer
        // it must have come back to the player, with no search still running.
        if (playing && !logic->SearchRunning() &&
            (logic->GameModel() == GameModel::Double ||
             logic->CurChessTurn() == logic->PlayerChess())) {
            return;
        }
        StepFrames(1);
    }
}

// The whole text must match exactly, including case and spaces; part of it is not enough. The text
// found is put in the failure, so that a script can be corrected from the output.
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

// The store is not asked for a value's type, so the method finds it by trying int, then float, and
// takes what is left as a string. A key that is not stored is a failure of its own, never a match
// with some default.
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
    // A stored int 5 reads as 5 with both defaults, so a equals b. A stored string gives back the
    // two defaults, which differ, and the next type is tried.
    if (const int a = store.GetInt(key, kIntA), b = store.GetInt(key, kIntB); a == b) {
        actual = std::to_string(a);
        // Compared as numbers, not as text: "05" matches a stored 5, but "5.0" is no whole number
        // and does not.
        if (const std::optional<int> number = ParseInt(wanted); number && *number == a) {
            return std::nullopt;
        }
    } else if (const float fa = store.GetFloat(key, -1.0F), fb = store.GetFloat(key, 1.0F);
               fa == fb) {
        actual = std::to_string(fa);
        // The tolerance covers the rounding of a float: 0.7 is stored as about 0.69999999, which
        // differs from the 0.7 read here by about 0.00000001.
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

// The form of the text decides the stored type: "3" becomes an int, "3.0" and "0.5" a float, and
// "on" a string. The game must read the key as that same type, so write the value in the form it
// expects.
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
    // Whole numbers have to be tried first, because ParseNumber would accept "3" as well and store
    // it as a float. One too large for int falls through to the float.
    if (const std::optional<int> number = ParseInt(value)) {
        written = store.SetInt(key, *number);
    } else if (const std::optional<double> real = ParseNumber(value)) {
        written = store.SetFloat(key, static_cast<float>(*real));
    } else {
        written = store.SetString(key, value);
    }
    return written ? std::nullopt : std::optional<std::string>("the value could not be stored");
}

// The picture is saved before it is judged, so when nothing is drawn the command fails but leaves
// the file to look at.
std::optional<std::string> ScenarioRunner::Screenshot(const ScenarioCommand& command) {
    if (command.text.empty()) {
        return "expected a file name";
    }
    const std::filesystem::path file(ScenarioScript::Unquote(command.text));
    std::error_code ec;
    if (file.has_parent_path()) {
        // This form reports through ec instead of throwing. The code is not read here: if the
        // folder is missing, the save below fails and names the file.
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

// Reads column and row, both counted from 0, and gives the centre of that cell: "3 4" means x 3
// and y 4. The outputs are set only on success, and tile may be null when the caller needs just
// the point. Extra words are let through, because ExpectCell passes a third one.
std::optional<std::string> ScenarioRunner::CellPoint(const ScenarioCommand& command, float& x,
                                                     float& y, LevelTile** tile) const {
    if (command.words.size() < 2) {
        return "expected a column and a row";
    }
    const std::optional<int> column = ParseInt(command.words[0]);
    const std::optional<int> row = ParseInt(command.words[1]);
    if (!column || !row) {
        return "expected a column and a row as whole numbers";
    }
    GameDrawManager* board = GameDrawManager::Instance();
    // The range is tested before the board is asked for a tile, so no index outside the map
    // reaches it.
    if (*column < 0 || *row < 0 || *column >= GlobalConst::GLOBAL_MAP_WIDTH ||
        *row >= GlobalConst::GLOBAL_MAP_HIGHT || board == nullptr) {
        return "no cell at that point of the board";
    }
    LevelTile* cell = board->GetLevelTileByIndex(platform::Vector2Int{*column, *row});
    // A tile that exists but is hidden counts as no cell.
    if (cell == nullptr || !cell->GetObject().ActiveInHierarchy()) {
        return "no cell at that point of the board";
    }
    const platform::Vector3 centre = cell->GetTransform().Position();
    x = centre.x;
    y = centre.y;
    if (tile != nullptr) {
        *tile = cell;
    }
    return std::nullopt;
}

// Queues one event and runs one frame, so that press, move and release reach the game in separate
// frames, as from a real finger. A move counts as pressed too; only the release does not. The
// coordinates are the ones CellPoint gives.
void ScenarioRunner::Pointer(platform::PointerPhase phase, float x, float y) {
    platform::PointerEvent event;
    event.phase = phase;
    event.x = x;
    event.y = y;
    event.pressed = phase != platform::PointerPhase::Release;
    app_.PointerEvents().Push(event);
    StepFrames(1);
}

// Sends the press and release straight to the cell's centre. Unlike Tap it makes no test for a
// cover, so something lying over the board takes the input and the command still succeeds.
std::optional<std::string> ScenarioRunner::TapCell(const ScenarioCommand& command) {
    FinishJobs();
    float x = 0.0F;
    float y = 0.0F;
    if (auto failure = CellPoint(command, x, y, nullptr)) {
        return failure;
    }
    Pointer(platform::PointerPhase::Press, x, y);
    Pointer(platform::PointerPhase::Release, x, y);
    lastCell_ = {x, y};
    return std::nullopt;
}

// Places a piece by the drag gesture, in which the marker and not the finger picks the cell. The
// first two events only serve to measure how far the marker stands from the finger; the last move
// uses that distance.
std::optional<std::string> ScenarioRunner::DragCell(const ScenarioCommand& command) {
    FinishJobs();
    float x = 0.0F;
    float y = 0.0F;
    if (auto failure = CellPoint(command, x, y, nullptr)) {
        return failure;
    }
    ChessOperateManager* input = ChessOperateManager::Instance();
    platform::Object* finger = input != nullptr ? input->FingerItem.Get() : nullptr;
    if (finger == nullptr) {
        return "no Gomoku gesture on this board";
    }
    // The marker floats above the finger: the finger goes down below the
    // cell, presses, and moves until the marker stands over the cell.
    constexpr float kMarkerLift = 60.0F;
    float fingerX = x;
    float fingerY = y - kMarkerLift;
    Pointer(platform::PointerPhase::Press, fingerX, fingerY);
    // A move of one unit lets the game place the marker for a moving finger before its position is
    // read.
    Pointer(platform::PointerPhase::Move, fingerX, fingerY + 1.0F);
    const platform::Vector3 marker = finger->GetTransform().Position();
    // For a cell at (300, 400) the finger presses at (300, 340) and moves to (300, 341). If the
    // marker then stands at (300, 421), the offset is (0, 80) and the finger goes on to (300,
    // 320), which brings the marker to the cell at 400.
    const float offsetX = marker.x - fingerX;
    const float offsetY = marker.y - (fingerY + 1.0F);
    fingerX = x - offsetX;
    fingerY = y - offsetY;
    Pointer(platform::PointerPhase::Move, fingerX, fingerY);
    Pointer(platform::PointerPhase::Release, fingerX, fingerY);
    // Keeps the cell's centre, not the finger's last point, as TapCell does.
    lastCell_ = {x, y};
    return std::nullopt;
}

// Taps the control that settles a chosen cell. The jobs are finished first, since a delivered
// answer may still change whether it shows. PlayTip uses this as its last step, so a failure here
// becomes the failure of play-tip.
std::optional<std::string> ScenarioRunner::Confirm(const ScenarioCommand& command) {
    FinishJobs();
    (void)command;
    ChessOperateManager* input = ChessOperateManager::Instance();
    platform::Object* sure = input != nullptr ? input->ObjSure.Get() : nullptr;
    if (sure == nullptr || !sure->ActiveInHierarchy()) {
        return "the confirm control is not showing";
    }
    if (!app_.Driver().Tap(sure->Path())) {
        return "the confirm control cannot be tapped";
    }
    return std::nullopt;
}

// Compares with the names CellContent gives, such as "black", "R_Ma" or "empty", and the case must
// match. A cell that is hidden or off the board fails even when "empty" is expected.
std::optional<std::string> ScenarioRunner::ExpectCell(const ScenarioCommand& command) {
    float x = 0.0F;
    float y = 0.0F;
    LevelTile* cell = nullptr;
    if (auto failure = CellPoint(command, x, y, &cell)) {
        return failure;
    }
    if (command.words.size() != 3) {
        return "expected a column, a row and what stands there";
    }
    const std::string actual = CellContent(*cell);
    if (actual != command.words[2]) {
        return "the cell holds " + actual;
    }
    return std::nullopt;
}

// The one source of names for what stands on a cell, shared by expect-cell and log-board; renaming
// an entry breaks the scripts that expect it.
std::string ScenarioRunner::CellContent(const LevelTile& cell) {
    const BlockTile* piece = cell.mBlockTile.Get();
    if (piece == nullptr || piece->Info() == nullptr) {
        return "empty";
    }
    const ChessInfo& info = *piece->Info();
    // Tested first because a Chinese chess piece needs its kind named, which the colour in the
    // base class does not tell. A kind that is not in the table reads as "unknown", not as an
    // empty cell.
    if (const auto* chess = dynamic_cast<const CnChessInfo*>(&info)) {
        static const std::map<EChessType, const char*> names{
            {EChessType::R_Shuai, "R_Shuai"}, {EChessType::R_Shi, "R_Shi"},
            {EChessType::R_Xiang, "R_Xiang"}, {EChessType::R_Ma, "R_Ma"},
            {EChessType::R_Che, "R_Che"},     {EChessType::R_Pao, "R_Pao"},
            {EChessType::R_Bing, "R_Bing"},   {EChessType::B_Shuai, "B_Shuai"},
            {EChessType::B_Shi, "B_Shi"},     {EChessType::B_Xiang, "B_Xiang"},
            {EChessType::B_Ma, "B_Ma"},       {EChessType::B_Che, "B_Che"},
            {EChessType::B_Pao, "B_Pao"},     {EChessType::B_Bing, "B_Bing"}};
        const auto it = names.find(chess->chesstype);
        return it != names.end() ? it->second : "unknown";
    }
    switch (info.type) {
        case ChessType::Black:
            return "black";
        case ChessType::White:
            return "white";
        case ChessType::Forbiden:
            return "forbidden";
        // This type is not a piece that was played, so the cell reads as empty.
        case ChessType::Watch:
            break;
    }
    return "empty";
}

// Writes one line for each row from 0 on, with columns from the left, so the place of an entry
// gives the numbers for tap-cell and expect-cell. An empty cell is a dot, and "none" marks a place
// without a tile. Hidden tiles are printed too, although those commands refuse them.
std::optional<std::string> ScenarioRunner::LogBoard() {
    GameDrawManager* board = GameDrawManager::Instance();
    if (board == nullptr) {
        return "no board";
    }
    for (int y = 0; y < GlobalConst::GLOBAL_MAP_HIGHT; ++y) {
        std::string row;
        for (int x = 0; x < GlobalConst::GLOBAL_MAP_WIDTH; ++x) {
            const LevelTile* cell = board->GetLevelTileByIndex(platform::Vector2Int{x, y});
            const std::string what = cell != nullptr ? CellContent(*cell) : "none";
            row += (x == 0 ? "" : " ") + (what == "empty" ? std::string(".") : what);
        }
        out_ << row << '\n';
    }
    return std::nullopt;
}

// A turn that is neither black's nor white's reads as "nobody" and so fails for both words.
std::optional<std::string> ScenarioRunner::ExpectTurn(const ScenarioCommand& command) {
    if (command.words.size() != 1 || (command.words[0] != "black" && command.words[0] != "white")) {
        return "expected black or white";
    }
    GameLogic* logic = GameLogic::Instance();
    if (logic == nullptr) {
        return "no game";
    }
    const ChessType turn = logic->CurChessTurn();
    const std::string actual = turn == ChessType::Black   ? "black"
                               : turn == ChessType::White ? "white"
                                                          : "nobody";
    if (actual != command.words[0]) {
        return "the turn is " + actual + "'s";
    }
    return std::nullopt;
}

}  // namespace qipan
