// Voices: the instruments the clips are made of, each returned as samples
// at Track::kRate: a plucked string, a bell-like tone, a wooden knock, a
// soft pad, and a note-name helper.
#pragma once

#include <cstdint>
#include <vector>

namespace qipan::sound {

class Voices {
public:
    // Frequency of a MIDI note number (69 = A4 = 440 Hz).
    static double Midi(double note);
    // A plucked string (Karplus-Strong); brightness 0..1 keeps more overtones.
    static std::vector<float> Pluck(double freq, double seconds, double brightness,
                                    std::uint64_t seed);
    // A struck tone of a few partials (ratio, gain) decaying over `decay` seconds.
    static std::vector<float> Bell(double freq, double seconds, double decay,
                                   const std::vector<std::pair<double, double>>& partials);
    // A knock on wood or stone: damped body modes plus a short noise click.
    static std::vector<float> Knock(double freq, double seconds, double click, std::uint64_t seed);
    // A soft sustained chord with slow attack and release.
    static std::vector<float> Pad(const std::vector<double>& freqs, double seconds, double attack,
                                  double release);
};

}  // namespace qipan::sound
