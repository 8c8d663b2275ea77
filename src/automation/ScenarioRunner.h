// ScenarioRunner: executes a scenario script against a headless application,
// one command per line, and stops at the first failure with a message that
// names the file and line. Commands:
//   wait SECONDS            60 frames per second of game time; a search on a
//                           worker is waited for before each frame, so a
//                           script plays the same on any machine
//   tap PATH                press and release at the centre of the control
//                           <Screen>/<path>; a hidden or covered control fails
//   tap-cell X Y            press and release on the board cell at (x, y)
//   drag-cell X Y           a Gomoku press below the cell and a drag until the
//                           floating marker stands over (x, y), then the release
//   confirm                 the Gomoku confirm control
//   type PATH TEXT          as a player: taps the input field, clears it with
//                           backspace and types the text one character at a
//                           time (what the field's content type and limit
//                           refuse does not go in)
//   expect-text-input on|off
//                           whether the host was asked to take typed text
//   key escape|back         the key's press and release
//   expect-showing SCREEN, expect-hidden SCREEN
//   expect-text PATH TEXT   the text of the control
//   expect-cell X Y WHAT    empty, black, white, forbidden or a piece name (R_Pao)
//   expect-turn black|white
//   expect-pref KEY VALUE, set-pref KEY VALUE
//   screenshot FILE         writes a PNG of the frame and fails when nothing is drawn
//   expect-visible PATH, expect-not-visible PATH
//                           whether the control is shown (it and its parents)
//   play-tip                the game screen's tip; in Gomoku the stone is then
//                           placed and confirmed on the hinted point; then
//                           frames until the player may move again
//   until-showing SCREEN N COMMAND
//                           runs COMMAND up to N times until SCREEN shows
//   log TEXT                writes the text to standard output
//   log-board               writes the board to standard output, one line per
//                           row ("." for an empty cell)
//   expect-sounds [NAME...] the sounds started since the last expect-sounds
//                           or log-sounds, in order (none for no names)
//   expect-log TEXT         a log line holding TEXT was written since the
//                           last expect-log (or the start of the script)
//   log-sounds              writes those sounds to standard output, one line
//                           each: the name, the volume and whether it loops
//   host on|off             a phone host that answers yes (ads on, every
//                           video ready, every switch on), or none again
//   host-callback NAME TEXT the host calls back (ShowAwardVideoCallBack
//                           regret, ADClose "BANNER,x", GotoMarketCallBack)
//   expect-host-calls METHOD N
//                           the host was called N times by that name
//   save-board FILE         appends the game's state (board, side to move,
//                           mode, strength, side, rule) to a file of the
//                           data folder
//   expect-board FILE N|last
//                           the game is in the N-th state saved there
//   quit                    ends the script with success
// Main thread only.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "automation/HeadlessApp.h"
#include "automation/ScenarioCommand.h"
#include "automation/ScenarioHost.h"
#include "automation/ScenarioLogLines.h"
#include "platform/core/Vector3.h"
#include "platform/events/PointerEvent.h"

namespace qipan {

namespace platform {
class Object;
}  // namespace platform

class LevelTile;

class ScenarioRunner {
public:
    // The board cell nearest world point `at` (where the Gomoku hint's
    // marker stands); null when the board has no cells.
    static LevelTile* CellNearest(const platform::Vector3& at);
    ScenarioRunner(HeadlessApp& app, std::ostream& out);

    // Runs the commands; 0 when every line passed (or quit came), 1 at the
    // first failure, after writing "<name>:<line>: <command>: <reason>" to
    // `err` (the command cut to about 100 characters, the reason to 400). A game
    // that ended on a fault fails the line that was running; a stop signal
    // ends the run with 128 + its number.
    int Run(const std::vector<ScenarioCommand>& commands, const std::string& name,
            std::ostream& err);

    // One command; the reason of its failure, or none.
    std::optional<std::string> Execute(const ScenarioCommand& command);
    bool QuitRequested() const { return quit_; }

    // Steps frames, waiting for running searches before each one. Stops
    // early when a stop signal came or the game ended on a fault.
    void StepFrames(int count);

    // Before an input: waits for running searches and steps the frames
    // that hand their answers to the game, so an input never lands between
    // a search's end and the frame that delivers its answer (a player
    // cannot act inside that frame either).
    void FinishJobs();

    // Asked before every frame for a stop signal's number (0: none). Once
    // one came, the script ends at the running command with 128 + signal.
    void SetStopSource(std::function<int()> source) { stopSource_ = std::move(source); }
    int StopSignal() const { return stopSignal_; }

    // Every control a player could tap now, as <Screen>/<path> (what `tap`
    // takes): the interactable buttons, toggles and text fields of the
    // showing screens that are visible and not covered, in screen order.
    std::vector<std::string> TappableControls() const;

private:
    struct Resolved {
        platform::Object* control = nullptr;
        std::string error;
    };
    // <Screen>/<path> to the control; the screen must be loaded.
    Resolved ResolveControl(const std::string& path) const;

    std::optional<std::string> Wait(const ScenarioCommand& command);
    // Why the control at <Screen>/<path> cannot be tapped, or none.
    std::optional<std::string> Tappable(const std::string& path, platform::Object& control) const;
    std::optional<std::string> Tap(const ScenarioCommand& command);
    std::optional<std::string> Type(const ScenarioCommand& command);
    std::optional<std::string> Key(const ScenarioCommand& command);
    std::optional<std::string> ExpectTextInput(const ScenarioCommand& command);
    std::optional<std::string> ExpectShowing(const ScenarioCommand& command, bool showing);
    std::optional<std::string> ExpectText(const ScenarioCommand& command);
    std::optional<std::string> ExpectVisible(const ScenarioCommand& command, bool visible);
    std::optional<std::string> UntilShowing(const ScenarioCommand& command);
    std::optional<std::string> PlayTip(const ScenarioCommand& command);
    std::optional<std::string> ExpectPref(const ScenarioCommand& command);
    std::optional<std::string> SetPref(const ScenarioCommand& command);
    std::optional<std::string> Screenshot(const ScenarioCommand& command);
    std::optional<std::string> TapCell(const ScenarioCommand& command);
    std::optional<std::string> DragCell(const ScenarioCommand& command);
    std::optional<std::string> Confirm(const ScenarioCommand& command);
    std::optional<std::string> ExpectCell(const ScenarioCommand& command);
    std::optional<std::string> ExpectTurn(const ScenarioCommand& command);
    std::optional<std::string> LogBoard();
    // The game's state kept across runs (ScenarioBoardFiles.cpp).
    static std::vector<std::string> GameState();
    std::optional<std::string> SaveBoard(const ScenarioCommand& command);
    std::optional<std::string> ExpectBoard(const ScenarioCommand& command);
    // A Chinese chess position set up (ScenarioPosition.cpp).
    std::optional<std::string> SetPosition(const ScenarioCommand& command);
    // Files of the data folder (ScenarioDataFiles.cpp).
    std::optional<std::string> WriteData(const ScenarioCommand& command);
    std::optional<std::string> ExpectData(const ScenarioCommand& command, bool present);
    // A toggle's value (ScenarioToggles.cpp).
    std::optional<std::string> ExpectToggle(const ScenarioCommand& command);
    // A weak Gomoku move far from every stone (ScenarioWeakMove.cpp).
    std::optional<std::string> PlayAway(const ScenarioCommand& command);
    // A finger drag across a control (ScenarioDrag.cpp).
    std::optional<std::string> Drag(const ScenarioCommand& command);
    // A finger held down across commands (ScenarioPieceDrag.cpp).
    std::optional<std::string> PressCell(const ScenarioCommand& command);
    std::optional<std::string> MoveToCell(const ScenarioCommand& command);
    std::optional<std::string> ReleaseFinger(const ScenarioCommand& command);
    // A floating hint in view shows the text (ScenarioHints.cpp).
    std::optional<std::string> ExpectHint(const ScenarioCommand& command);
    // The clipboard of the headless host (ScenarioClipboard.cpp).
    std::optional<std::string> SetClipboard(const ScenarioCommand& command);
    std::optional<std::string> ExpectClipboard(const ScenarioCommand& command);
    // The sounds started since the last expect-sounds or log-sounds.
    std::vector<std::string> NewSounds();
    std::optional<std::string> ExpectSounds(const ScenarioCommand& command);
    std::optional<std::string> LogSounds();
    // A log line written since the last expect-log (ScenarioLogLines.cpp).
    std::optional<std::string> ExpectLog(const ScenarioCommand& command);
    // The phone's host application (ScenarioHostCommands.cpp).
    std::optional<std::string> Host(const ScenarioCommand& command);
    std::optional<std::string> HostCallback(const ScenarioCommand& command);
    std::optional<std::string> ExpectHostCalls(const ScenarioCommand& command);

    // The canvas point of cell (x, y) of the command's first two words.
    std::optional<std::string> CellPoint(const ScenarioCommand& command, float& x, float& y,
                                         LevelTile** tile) const;
    // One pointer event, then one frame.
    void Pointer(platform::PointerPhase phase, float x, float y);
    static std::string CellContent(const LevelTile& cell);
    // Frames until the player may move again (or the game ended).
    void WaitForPlayer();

    // The message the game ended with, or null while it runs.
    const std::string* FatalError() const;

    HeadlessApp& app_;
    std::size_t soundsSeen_ = 0;
    std::unique_ptr<ScenarioLogLines> log_ = std::make_unique<ScenarioLogLines>();
    std::shared_ptr<ScenarioHost> host_;
    std::function<int()> stopSource_;
    int stopSignal_ = 0;
    std::optional<std::pair<float, float>> lastCell_;
    // Where the finger held by press-cell is, while it is down.
    std::optional<std::pair<float, float>> held_;
    std::ostream& out_;
    bool quit_ = false;
};

}  // namespace qipan
