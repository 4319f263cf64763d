/*
 * Turns a JSON file of recipes into WAV files, one for each named recipe. Synthesize works out the
 * beat and the loop length in seconds, and AddLayer reads each layer's steps, renders its notes
 * and adds them to a shared Mix. Reverb and level follow once the layers are in.
 */
#include "bake/sound/recipe.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <random>

#include "bake/art/functions.h"
#include "bake/sound/mix.h"
#include "bake/sound/voices.h"

namespace kio::bake {
namespace {

using nlohmann::json;

constexpr double kMiddleC = 261.626;

// Optional members fall back to defaults, so without this a misspelt name would go unnoticed.
void RejectUnknownMembers(const json& object, std::string_view known) {
    const auto names = Words(known);
    for (const auto& member : object.items()) {
        if (std::count(names.begin(), names.end(), member.key()) == 0) Reject("unknown member \"{}\"", member.key());
    }
}

/// Semitones above the key note of a degree of the major pentatonic scale; 5 is the octave.
int Semitones(int degree) {
    constexpr int kScale[] = {0, 2, 4, 7, 9};
    // Rounding down keeps the index in range below the key note: -1 is in octave -1, at kScale[4],
    // so -12 + 9 = -3. Degree 6 gives 12 + 2 = 14.
    const int octave = static_cast<int>(std::floor(degree / 5.0));
    return 12 * octave + kScale[degree - 5 * octave];
}

/// The steps of a layer's notes, which are one text or a list of lines. Bar lines are only for the reader.
std::vector<std::string> ReadSteps(const json& notes) {
    std::string text;
    for (const json& line : notes) text += line.get<std::string>() + ' ';
    auto steps = Words(text);
    std::erase(steps, "|");
    return steps;
}

void AddLayer(const json& layer, double beat, double key, std::mt19937& random, Mix& mix) {
    RejectUnknownMembers(layer,
                         "voice notes step at repeat octave hz gain fade pan attack decay glide resonance loose");
    const auto steps = ReadSteps(layer.value("notes", json("0")));
    const double step = layer.value("step", 1.0) * beat, start = layer.value("at", 0.0) * beat;
    const double base = layer.value("hz", kMiddleC * std::exp2(key / 12 + layer.value("octave", 0)));
    // Draws a number even when loose is 0, so setting it does not alter the seeds of later notes.
    const auto looseness = [&] { return layer.value("loose", 0.0) * random() / std::mt19937::max(); };

    Note note{
        .voice = layer.at("voice"), .glide = layer.value("glide", 0.0), .resonance = layer.value("resonance", 1.0)};
    if (layer.contains("attack")) note.attack = layer["attack"];
    if (layer.contains("decay")) note.decay = layer["decay"];

    const std::size_t count = steps.size() * layer.value("repeat", 1u);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& chord = steps[i % steps.size()];
        if (chord == "." || chord == "-") continue;
        // Dashes lengthen the note before them, also across a repeat: in "- 0 -" played twice, the
        // first 0 lasts three steps.
        std::size_t held = 1;
        while (i + held < count && steps[(i + held) % steps.size()] == "-") ++held;
        note.length = held * step;

        // The fade stops one step short of its end: four steps with a fade of 0 play at 1, 0.75,
        // 0.5 and 0.25.
        const double gain = layer.value("gain", 1.0) * std::lerp(1, layer.value("fade", 1.0), double(i) / count);
        for (const std::string& degree : Split(chord, '+')) {
            note.frequency = base * std::exp2(Semitones(static_cast<int>(ToNumber(degree))) / 12.0);
            note.seed = random();
            const double late = 0.02 * looseness(), softer = 0.4 * looseness();
            mix.Add(RenderNote(note), start + i * step + late, gain * (1 - softer), layer.value("pan", 0.0));
        }
    }
}

std::string Synthesize(const json& recipe) {
    RejectUnknownMembers(recipe, "bpm key loop reverb loudness layers");
    const double beat = 60 / recipe.value("bpm", 60.0), loop = recipe.value("loop", 0.0) * beat;
    Mix mix(loop);
    // The default seed gives a recipe the same random numbers in each bake, which suits a cache
    // keyed by the source text.
    std::mt19937 random;
    for (const json& layer : recipe.at("layers")) AddLayer(layer, beat, recipe.value("key", 0.0), random, mix);
    mix.AddReverb(recipe.value("reverb", 0.1));
    mix.Normalize((loop > 0 ? -23 : -17) + recipe.value("loudness", 0.0));
    return mix.ToWav();
}

}  // namespace

Files BakeSounds(std::string_view source) {
    const json recipes = json::parse(source);
    Files files;
    for (const auto& [name, recipe] : recipes.items()) {
        files[name + ".wav"] = Within(name, [&] { return Synthesize(recipe); });
    }
    return files;
}

}  // namespace kio::bake
