/*
 * Synthesises a sound from a tree of layers and writes it as a mono file. Track::add() walks the
 * tree in order: instrument layers mix their notes into one sample buffer, while "reverb" and
 * "loop" rework what the buffer holds at that moment, so their place among the layers matters.
 * finish() then scales the mix to the chosen volume and hands it to synthesise(), which writes it
 * with libsndfile.
 */
#include "tools/bake/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>

#include <sndfile.h>

#include "tools/bake/Mistake.h"

namespace tarn::bake {
namespace {

constexpr int kRate = 44100;
constexpr double kLongestSeconds = 120;

struct Partial {
    // The ratio multiplies the note's pitch. A decay of 4 leaves exp(-2), about 0.14 of the level,
    // after half a second, and 0 holds the level.
    double ratio, gain, decay;  ///< The decay is per second.
};

struct Instrument {
    std::vector<Partial> partials;
    double attack = 0.003;
    double release = 0.1;  ///< Seconds that it rings on after the note's length.
    // Share of the pitch by which it sways: 0.004 is 0.4% up and down, about five times a second.
    double vibrato = 0;
    double drop = 0;   ///< Octaves that the pitch falls by at the very start, as a drum's does.
    double noise = 0;  ///< Gain of a band of noise around the pitch.
    double noiseDecay = 0;
};

// The pad's first two partials lie close together on purpose: for a note of 440 Hz they sound at
// 439.12 and 441.32 Hz and so beat about twice a second. Entries without partials are made of
// noise alone.
const std::map<std::string, Instrument> kInstruments{
    {"bell", {.partials = {{1, 1, 4}, {2, 0.3, 7}, {3, 0.1, 10}, {4.2, 0.12, 16}}, .release = 0.9}},
    {"harp", {.partials = {{1, 1, 3}, {2, 0.45, 5}, {3, 0.2, 8}, {4, 0.1, 12}, {5, 0.04, 18}}, .release = 0.7}},
    {"wood", {.partials = {{1, 1, 22}, {3.9, 0.25, 60}}, .attack = 0.001, .release = 0.12}},
    {"flute",
     {.partials = {{1, 1, 0.3}, {2, 0.22, 0.4}, {3, 0.08, 0.5}}, .attack = 0.05, .release = 0.15, .vibrato = 0.004}},
    {"horn",
     {.partials = {{1, 0.7, 0.6}, {2, 0.5, 0.8}, {3, 0.35, 1}, {4, 0.2, 1.5}, {5, 0.1, 2}, {6, 0.05, 3}},
      .attack = 0.025,
      .vibrato = 0.002}},
    {"pad",
     {.partials = {{0.998, 0.4, 0}, {1.003, 0.4, 0}, {2.004, 0.15, 0}, {2.995, 0.06, 0}},
      .attack = 0.4,
      .release = 0.6}},
    {"bass", {.partials = {{1, 1, 1.5}, {2, 0.5, 3}, {3, 0.2, 6}}, .attack = 0.008}},
    {"drum", {.partials = {{1, 1.3, 14}}, .attack = 0.001, .release = 0.2, .drop = 1.5}},
    {"hit", {.partials = {{0.25, 0.8, 25}}, .attack = 0.001, .release = 0.2, .drop = 1, .noise = 3, .noiseDecay = 20}},
    {"shaker", {.attack = 0.004, .release = 0.05, .noise = 1, .noiseDecay = 45}},
    {"wind", {.attack = 0.12, .release = 0.2, .noise = 2.5}},
};

/// "C#4" or "Bb3" in hertz.
double pitchOf(const std::string& note) {
    // The position of a letter in the string is its number of semitones above C, with dots for the
    // black keys: D is 2, F is 5, A is 9. An empty note looks for '?', which is not there.
    const size_t step = std::string_view("C.D.EF.G.A.B").find(note.empty() ? '?' : note[0]);
    if (note.size() < 2 || step == note.npos) throw Mistake("'{}' is not a note", note);
    const int accidental = (note[1] == '#') - (note[1] == 'b');
    const double octave = toNumber(note.substr(accidental ? 2 : 1));
    // Counts semitones from A4. "C#4" has step 0 and accidental 1, so 440 * 2^(-8/12) is about
    // 277.2 Hz; "Bb3" gives 440 * 2^(-11/12), about 233.1 Hz.
    return 440 * std::exp2(octave - 4 + (int(step) + accidental - 9) / 12.);
}

class Track {
public:
    void add(const Layer& layer, double start, double gain) {
        // Times add up and gains multiply on the way down: a child with at=1 and gain=0.5 in a
        // group with at=2 and gain=0.5 starts at 3 seconds with a gain of 0.25. Siblings share the
        // same start, so they sound together unless "at" parts them.
        start += layer.number("at", 0);
        gain *= layer.number("gain", 1);
        if (layer.kind == "group") {
            for (const Layer& child : layer.children) add(child, start, gain);
        } else if (layer.kind == "reverb") {
            reverberate(toNumber(layer.content));
        } else if (layer.kind == "loop") {
            wrapTail();
        } else if (layer.kind == "volume") {
            m_volume = toNumber(layer.content);
        } else {
            playNotes(layer, start, gain);
        }
    }

    std::vector<float> finish() {
        // The tiny floor keeps silence from being divided by zero.
        float peak = 1e-6f;
        for (const float sample : m_samples) peak = std::max(peak, std::abs(sample));
        // The loudest sample ends up at m_volume, so gains only set how loud the notes are against
        // each other. The buffer is moved out afterwards, which ends the track's use.
        for (float& sample : m_samples) sample *= float(m_volume) / peak;
        return std::move(m_samples);
    }

private:
    void playNotes(const Layer& layer, double time, double gain) {
        if (!kInstruments.contains(layer.kind)) throw Mistake("there is no instrument '{}'", layer.kind);
        Instrument instrument = kInstruments.at(layer.kind);
        // play() divides by the release, so "ring" cannot bring it down to 0.
        instrument.release = std::max(0.005, layer.number("ring", instrument.release));
        const double shift = std::exp2(layer.number("transpose", 0) / 12);
        for (int round = 0; round < layer.number("repeat", 1); ++round) {
            std::istringstream words(layer.content);
            for (std::string word; words >> word;) {
                const size_t colon = word.find(':');
                // With a step of 0.1, "C4+E4:2" plays both notes for 0.2 seconds, and "-:3" is a
                // rest of 0.3.
                const double length =
                    layer.number("step", 0.1) * (colon == word.npos ? 1 : toNumber(word.substr(colon + 1)));
                // play() turns the start into an unsigned index, so a negative time must not get
                // through; the upper limit bounds the buffer.
                if (time < 0 || length <= 0 || time + length > kLongestSeconds) throw Mistake("bad time at {}", word);
                std::istringstream chord(word.substr(0, colon));
                for (std::string note; std::getline(chord, note, '+') && note != "-";) {
                    play(instrument, pitchOf(note) * shift, layer.number("slide", 0) / 12, time, length, gain);
                }
                time += length;
            }
        }
        // The end of the written notes and rests, without the ringing. wrapTail() takes it as the
        // tune's length.
        m_end = std::max(m_end, time);
    }

    void play(const Instrument& instrument, double pitch, double slide, double start, double length, double gain) {
        const auto first = size_t(start * kRate), count = size_t((length + instrument.release) * kRate);
        // The buffer only grows here, and notes are added to what is there, so they may overlap in
        // any order.
        m_samples.resize(std::max(m_samples.size(), first + count));
        double phase = 0, low = 0, band = 0;
        for (size_t i = 0; i < count; ++i) {
            const double t = double(i) / kRate;
            // The bend is in octaves. A slide is complete at the note's end and stays there while
            // it rings; a drop starts above the pitch and has fallen to about 37% after 25 ms.
            const double bend = slide * std::min(t / length, 1.) + instrument.drop * std::exp(-40 * t);
            const double turn =
                2 * M_PI * pitch * std::exp2(bend) * (1 + instrument.vibrato * std::sin(33 * t)) / kRate;
            // Adding up the phase step by step keeps the wave continuous while the pitch changes;
            // computing it from t would make it jump.
            phase += turn;
            double sample = 0;
            for (const auto& [ratio, level, decay] : instrument.partials) {
                sample += level * std::exp(-decay * t) * std::sin(phase * ratio);
            }
            if (instrument.noise > 0) {  // a state-variable band-pass filter
                // The cutoff follows the pitch in radians per sample and is capped to keep the
                // filter stable. The generator starts from its default seed, so a recipe gives the
                // same noise on every run.
                const double cutoff = std::min(turn, 0.9), white = 2. * m_random() / m_random.max() - 1;
                low += cutoff * band;
                band += cutoff * (white - low - band);
                sample += instrument.noise * band * std::exp(-instrument.noiseDecay * t);
            }
            // The fade is 1 until the note's length is over and falls to 0 at the end of the
            // release. Halfway through it is 0.5, which squared leaves a quarter of the level.
            const double fade = 1 - std::max(0., t - length) / instrument.release;
            m_samples[first + i] += float(gain * sample * std::min(1., t / instrument.attack) * fade * fade);
        }
    }

    /// A bank of damped echoes.
    void reverberate(double amount) {
        // Makes 0.75 seconds of room for the echoes to die away in.
        m_samples.resize(m_samples.size() + kRate * 3 / 4);
        // The echoes listen to this copy, so one delay line does not feed the next.
        const std::vector<float> dry = m_samples;
        for (const size_t delay : {1309, 1637, 1811, 2141, 2593, 3089}) {
            std::vector<double> line(delay);
            double damped = 0;
            for (size_t i = 0; i < dry.size(); ++i) {
                // The slot still holds what was stored one delay ago, from 30 to 70 ms. Blending
                // it with the previous value dulls the echo a little more on each round, and the
                // 0.7 below makes it fade.
                damped = std::lerp(damped, line[i % delay], 0.55);
                line[i % delay] = dry[i] + 0.7 * damped;
                m_samples[i] += float(damped * amount / 3);
            }
        }
    }

    /// What rings on after the last note sounds over the start instead, so that the tune repeats without a seam.
    void wrapTail() {
        const auto length = size_t(m_end * kRate);
        if (length == 0) throw Mistake("there is nothing to loop");
        // In a tune of 2 seconds, sample 90000 is added to 90000 - 88200 = 1800. The remainder
        // also folds a tail longer than the tune itself.
        for (size_t i = length; i < m_samples.size(); ++i) m_samples[i % length] += m_samples[i];
        // If the tune ends in a rest, the buffer may be shorter than the length, and this fills it
        // up with silence.
        m_samples.resize(length);
    }

    std::vector<float> m_samples;
    std::minstd_rand m_random;
    double m_end = 0;
    double m_volume = 0.6;
};

}  // namespace

void synthesise(const Layer& sound, const std::filesystem::path& file) {
    static const std::map<std::string, int> kFormats{{".mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III},
                                                     {".ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS},
                                                     {".wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16}};
    if (!kFormats.contains(file.extension())) throw Mistake("cannot make {} files", file.extension().string());
    Track track;
    track.add(sound, 0, 1);
    const std::vector<float> samples = track.finish();

    SF_INFO format{.samplerate = kRate, .channels = 1, .format = kFormats.at(file.extension())};
    // Closing the file completes it, which happens when this goes out of scope, before the caller
    // renames the draft.
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> out(sf_open(file.c_str(), SFM_WRITE, &format), sf_close);
    constexpr size_t kChunk = 4096;  // the Vorbis encoder keeps what it is handed on the stack
    for (size_t at = 0; at < samples.size(); at += kChunk) {
        const auto count = sf_count_t(std::min(kChunk, samples.size() - at));
        // For a null handle sf_strerror() tells why the last sf_open() failed, so one message
        // serves both failures.
        if (!out || sf_write_float(out.get(), &samples[at], count) != count)
            throw Mistake("{}", sf_strerror(out.get()));
    }
}

}  // namespace tarn::bake
