// ThinkingSign: the game screen's sign that the computer is thinking. A
// small badge stands over the card of the side the computer plays while
// the computer is to move (its delay, its search and its move), its three
// dots lit in turn on the game clock; a press on the board in that time
// makes the badge pulse, so that the press is answered rather than lost.
//
// The component sits on an object that stays active with the screen (the
// badge itself is shown and hidden); the screen gives it the badge, its
// text, the two cards and a source telling which card, if any, the computer
// plays.
// Ownership: a component of the screen's object; the badge, text and cards
// are weak references into the same screen. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/WeakRef.h"

namespace qipan {

namespace platform {
class Object;
class Text;
}  // namespace platform

class ThinkingSign : public platform::Cloneable<ThinkingSign> {
public:
    enum class Card { None, Left, Right };
    using Source = std::function<Card()>;

    // Seconds per lit dot, and the pulse's scale and length.
    static constexpr double kDotSeconds = 0.35;
    static constexpr float kPulseScale = 1.3F;
    static constexpr float kPulseSeconds = 0.16F;

    ThinkingSign() = default;
    // A copy takes nothing of the screen's.
    ThinkingSign(const ThinkingSign& other) : platform::Cloneable<ThinkingSign>(other) {}

    void Setup(platform::Object* badge, platform::Text* text, platform::Object* leftCard,
               platform::Object* rightCard, Source source);
    // The word before the dots, in the interface language.
    void SetWord(std::string word);
    // Follows the source: shows, moves or hides the badge; lights the dots.
    void Update() override;
    // Answers a press during the computer's turn (nothing when not shown).
    void Pulse();

    bool Shown() const;
    // The text as drawn now, tags included (for tests).
    const std::string& Drawn() const { return drawn_; }

private:
    void Place(Card card);
    void Light(int dot);

    platform::WeakRef<platform::Object> badge_;
    platform::WeakRef<platform::Text> text_;
    platform::WeakRef<platform::Object> left_;
    platform::WeakRef<platform::Object> right_;
    Source source_;
    std::string word_;
    std::string drawn_;
    Card card_ = Card::None;
    double shownSince_ = 0.0;
    int dot_ = -1;
};

}  // namespace qipan
