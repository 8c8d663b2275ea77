/*
 * Builds each clip by mixing voices into a Track of fixed length, in many cases adding
 * reverberation, then levelling and fading the result through Finish. The recipes are lambdas, so
 * nothing is synthesised until a caller runs one. The tune takes its own path: its voices and its
 * room wrap round the end, and it skips the edge fades so that the end runs into the start. The
 * seeds are fixed constants, handed on to the plucks and knocks, so changing one changes the noise
 * in that sound.
 */
#include "SoundBook.h"

#include "Reverb.h"
#include "Voices.h"

namespace qipan::sound {

namespace {

// Adds a reverberated copy of the track under it.
void AddRoom(Track& t, double size, double wet, bool loop) {
    // The wet signal is complete in its own vector before Mix changes the samples, so the room
    // never feeds on its own output. Mix runs without wrap even for a loop, because carrying the
    // tail round is left to Wet.
    const std::vector<float> room = Reverb::Wet(t.Samples(), size, 0.45, loop);
    t.Mix(room, 0.0, wet);
}

// Runs last, once every voice and the room are in. The peak is set before the fades, so a loudest
// sample lying inside a fade ends up below `peak`. The fade-in of 0.001 s is about 44 samples.
Track Finish(Track t, double peak, double fadeOut) {
    t.Normalise(peak);
    t.FadeEdges(0.001, fadeOut);
    return t;
}

// A stone or piece set down on the wooden board: a short knock of the body
// with a bright click, `pitch` telling the two sides apart.
Track BoardClick(double pitch, std::uint64_t seed, double peak) {
    // Both knocks last 0.2 s in a 0.22 s track.
    Track t(0.22);
    t.Mix(Voices::Knock(pitch, 0.2, 0.9, seed), 0.0, 1.0);
    // The lower knock gives the body: for pitch 430 it sits at 180.6 Hz, with no click of its own.
    // It takes seed + 1, so callers keep their seeds at least two apart.
    t.Mix(Voices::Knock(pitch * 0.42, 0.2, 0.0, seed + 1), 0.0, 0.45);
    AddRoom(t, 0.2, 0.12, false);
    return Finish(std::move(t), peak, 0.05);
}

// Each note is a pair of start second and MIDI number, and notes with the same start sound as a
// chord. A start must lie before `seconds`, since the pluck gets the time that remains.
Track Phrase(const std::vector<std::pair<double, double>>& notes, double seconds, double peak,
             std::uint64_t seed) {
    Track t(seconds);
    for (const auto& [at, note] : notes) {
        // Every note takes the next seed, so the strings of a chord do not share one noise burst.
        // Eight notes from seed 71 use 71 to 78, which stays clear of the next phrase at 81.
        t.Mix(Voices::Pluck(Voices::Midi(note), seconds - at, 0.55, seed++), at, 0.6);
        t.Mix(Voices::Bell(Voices::Midi(note), 0.8, 0.35, {{1.0, 0.5}, {2.0, 0.15}}), at, 0.25);
    }
    AddRoom(t, 0.6, 0.35, false);
    return Finish(std::move(t), peak, 0.3);
}

}  // namespace

Track SoundBook::BackgroundTune() {
    // 16 bars of 4/4 at 72 beats a minute (53.3 s) in D major pentatonic.
    const double beat = 60.0 / 72.0;
    const int bars = 16;
    // The length is a whole number of bars, 2,352,000 samples at 44100 Hz, so whatever wraps past
    // the end stays in time with bar 0.
    Track t(bars * 4 * beat);
    // `root` is the bass note and `notes` the chord above it, all as MIDI numbers. The broken
    // chord below indexes `notes` 0 to 3, so each chord needs at least four.
    struct Chord {
        double root;
        std::vector<double> notes;
    };
    const Chord D{38, {50, 57, 62, 66}};
    const Chord Bm{35 + 12, {47, 54, 59, 62}};
    const Chord G{43, {43, 50, 55, 59}};
    const Chord A{45, {45, 52, 57, 61}};
    const Chord Em{40, {40, 47, 52, 55}};
    // One chord per bar, so there must be `bars` entries. They come in equal pairs because the pad
    // is laid only on even bars and holds for two; a change on an odd bar would clash with it.
    const Chord progression[] = {D, D, Bm, Bm, G, G, A, A, D, D, Bm, Bm, Em, Em, A, A};
    std::uint64_t seed = 7000;
    for (int bar = 0; bar < bars; ++bar) {
        const Chord& c = progression[bar];
        const double at = bar * 4 * beat;
        if (bar % 2 == 0) {
            std::vector<double> freqs;
            for (double n : c.notes) {
                freqs.push_back(Voices::Midi(n));
            }
            // The pad lasts two bars plus 1.2 s, about 7.87 s, so its release overlaps the attack
            // of the next one. The pad of bar 14 runs past the end and wraps under the first.
            t.Mix(Voices::Pad(freqs, 8 * beat + 1.2, 1.6, 1.8), at, 0.22, true);
        }
        t.Mix(Voices::Pluck(Voices::Midi(c.root), 3.0, 0.25, seed++), at, 0.45, true);
        // A fifth above the root (seven semitones) answers it on the third beat.
        t.Mix(Voices::Pluck(Voices::Midi(c.root + 7), 2.0, 0.25, seed++), at + 2 * beat, 0.3, true);
        // A quiet broken chord on every beat keeps the tune moving.
        for (int b = 0; b < 4; ++b) {
            // The order is second, third, fourth, then lowest note, an octave up: for D that gives
            // 69, 74, 78, 62. Each one sounds half a beat after its beat.
            const double note = c.notes[static_cast<std::size_t>((b + 1) % 4)] + 12;
            t.Mix(Voices::Pluck(Voices::Midi(note), 1.6, 0.35, seed++), at + b * beat + beat * 0.5,
                  0.12, true);
        }
    }
    // The melody: (bar, beat, note, length in beats); note 0 is a rest.
    struct Note {
        int bar;
        double beat, note, length;
    };
    const Note melody[] = {
        {0, 0, 66, 1},     {0, 1, 69, 1},   {0, 2, 74, 1.5},   {0, 3.5, 71, 0.5}, {1, 0, 69, 2},
        {1, 2, 66, 1},     {1, 3, 64, 1},   {2, 0, 62, 1},     {2, 1, 66, 1},     {2, 2, 71, 1.5},
        {2, 3.5, 69, 0.5}, {3, 0, 66, 3},   {4, 0, 62, 1},     {4, 1, 64, 1},     {4, 2, 66, 1},
        {4, 3, 71, 1},     {5, 0, 69, 2},   {5, 2, 66, 1},     {5, 3, 64, 1},     {6, 0, 64, 1},
        {6, 1, 69, 1},     {6, 2, 76, 1.5}, {6, 3.5, 74, 0.5}, {7, 0, 71, 2},     {7, 2, 69, 2},
        {8, 0, 74, 1},     {8, 1, 78, 1},   {8, 2, 81, 1.5},   {8, 3.5, 78, 0.5}, {9, 0, 76, 2},
        {9, 2, 74, 1},     {9, 3, 71, 1},   {10, 0, 71, 1},    {10, 1, 74, 1},    {10, 2, 78, 1},
        {10, 3, 76, 1},    {11, 0, 74, 3},  {12, 0, 71, 1},    {12, 1, 69, 1},    {12, 2, 71, 1},
        {12, 3, 76, 1},    {13, 0, 74, 2},  {13, 2, 71, 1},    {13, 3, 69, 1},    {14, 0, 69, 1},
        {14, 1, 71, 1},    {14, 2, 64, 1},  {14, 3, 66, 1},    {15, 0, 64, 2},    {15, 2, 69, 1},
    };
    // The extra 1.4 s lets a note ring over the next. The last entry starts at beat 62, 51.67 s,
    // and lasts 2.23 s, so about 0.57 s of it wraps into the opening.
    for (const Note& n : melody) {
        const double at = (n.bar * 4 + n.beat) * beat;
        const double len = n.length * beat + 1.4;
        t.Mix(Voices::Pluck(Voices::Midi(n.note), len, 0.6, seed++), at, 0.5, true);
        t.Mix(Voices::Bell(Voices::Midi(n.note), len, 0.6, {{1.0, 0.35}, {2.0, 0.08}}), at, 0.12,
              true);
    }
    // The loop flag matters here, and Finish is not used: fading the edges would leave a dip at
    // every repeat.
    AddRoom(t, 0.7, 0.35, true);
    t.Normalise(0.6);
    return t;
}

const std::vector<ClipRecipe>& SoundBook::Clips() {
    // The list is built once, on the first call, and callers share it by reference. Each call of a
    // recipe synthesises its track anew.
    static const std::vector<ClipRecipe> clips = {
        {"GameTurnBlack", [] { return BoardClick(430.0, 11, 0.8); }},
        {"GameTurnWhite", [] { return BoardClick(540.0, 21, 0.8); }},
        {"GameTurn", [] { return BoardClick(760.0, 31, 0.45); }},
        {"ClickNormalBtn",
         [] {
             Track t(0.12);
             t.Mix(Voices::Bell(1320.0, 0.11, 0.05, {{1.0, 1.0}, {2.0, 0.25}}), 0.0, 0.8);
             t.Mix(Voices::Knock(1900.0, 0.05, 0.4, 41), 0.0, 0.35);
             return Finish(std::move(t), 0.5, 0.03);
         }},
        {"CountDownInterval",
         [] {
             Track t(0.15);
             t.Mix(Voices::Knock(980.0, 0.14, 0.5, 51), 0.0, 1.0);
             return Finish(std::move(t), 0.6, 0.03);
         }},
        {"CountDownLastThree",
         [] {
             Track t(0.35);
             t.Mix(Voices::Bell(880.0, 0.34, 0.14, {{1.0, 1.0}, {2.0, 0.35}, {3.0, 0.12}}), 0.0,
                   1.0);
             return Finish(std::move(t), 0.7, 0.08);
         }},
        {"CountDownZone",
         [] {
             Track t(0.9);
             // The ratio 2.76 is not a whole number, which gives the tone a metallic edge; for
             // 587.3 Hz it lies near 1621 Hz.
             const std::vector<std::pair<double, double>> partials = {
                 {1.0, 1.0}, {2.0, 0.3}, {2.76, 0.12}};
             t.Mix(Voices::Bell(587.3, 0.5, 0.2, partials), 0.0, 1.0);
             // The second, lower bell ends at 0.88 s of 0.9 s, so little room is left for the
             // reverberation and the longer fade of 0.15 s closes it.
             t.Mix(Voices::Bell(440.0, 0.6, 0.25, partials), 0.28, 1.0);
             AddRoom(t, 0.4, 0.2, false);
             return Finish(std::move(t), 0.75, 0.15);
         }},
        {"GameEnter",
         [] {
             return Phrase({{0.0, 62}, {0.09, 66}, {0.18, 69}, {0.27, 74}}, 1.4, 0.7, 61);
         }},
        {"GameWin",
         [] {
             return Phrase({{0.0, 69},
                            {0.12, 74},
                            {0.24, 78},
                            {0.36, 81},
                            {0.62, 74},
                            {0.62, 78},
                            {0.62, 81},
                            {0.62, 86}},
                           2.4, 0.8, 71);
         }},
        {"GameFail",
         [] {
             // The notes fall through D minor and end on two at once, an open fifth at 0.9 s.
             return Phrase({{0.0, 69}, {0.28, 65}, {0.56, 62}, {0.9, 57}, {0.9, 50}}, 2.2, 0.7, 81);
         }},
        // Chinese chess check: a wooden knock under two quick rising bells,
        // brighter than a move so it is heard over the turn sound.
        {"CnCheck",
         [] {
             Track t(0.75);
             const std::vector<std::pair<double, double>> partials = {
                 {1.0, 1.0}, {2.0, 0.3}, {3.0, 0.1}};
             t.Mix(Voices::Knock(620.0, 0.12, 0.7, 91), 0.0, 0.6);
             t.Mix(Voices::Bell(987.8, 0.3, 0.12, partials), 0.0, 0.9);
             t.Mix(Voices::Bell(1318.5, 0.5, 0.16, partials), 0.13, 1.0);
             AddRoom(t, 0.3, 0.15, false);
             return Finish(std::move(t), 0.7, 0.12);
         }},
        {"GameBgm", [] { return BackgroundTune(); }},
    };
    return clips;
}

}  // namespace qipan::sound
