/*
 * Plays music on one looping source and sounds on a pool of sources that grows on demand. The
 * player's switches live in the preferences and the current volumes in the manager;
 * `SetSoundSettings` combines them into mixer levels, so the setters for sound and music end
 * there. `OnCreate` has to register the manager and add the music source before any music can
 * play, and `Start` then applies the default volumes.
 */
#include "core/audio/audio_manager.h"

#include "core/log/jvx_debug.h"
#include "core/services/services.h"
#include "core/storage/persistent_values.h"
#include "core/tasks/wait_and_do_util.h"
#include "engine/audio/audio_source.h"
#include "engine/tween/tweens.h"
#include "platform/json/json_fields.h"
#include "platform/outside/haptics.h"
#include "platform/random/random.h"

namespace kio {
namespace {

const PersistentBool kSoundOn{"soundOn", true};
const PersistentBool kMusicOn{"musicOn", true};
const PersistentBool kVibrationOn{"VibrationOn", false};

// Turns a kind into its clip by way of the configured name. A kind that isn't listed gives a null
// clip, which `Play` passes over.
template <class Kind>
AudioClip ClipOf(const std::map<Kind, std::string>& clips, Kind kind) {
    const auto entry = clips.find(kind);
    if (entry != clips.end()) return LoadClip(entry->second);
    JVXDebug::LogError("AudioManager has no clip for " + EnumName(kind));
    return nullptr;
}

}  // namespace

void AudioManager::Fields(JsonFields& f) {
    f("predefinedSounds", predefinedSounds);
    f("decorationSounds", decorationSounds);
    f("musics", musics);
    f("gameplayMusics", gameplayMusics);
    f("soundDefaultVolume", soundDefaultVolume);
    f("musicDefaultVolume", musicDefaultVolume);
}

void AudioManager::OnCreate() {
    // A manager that isn't accepted stops here and gets no music source.
    if (!Services::Provide(Services::audioManager, this)) return;
    musicSource_ = object().Add<AudioSource>();
    musicSource_->group = AudioGroup::Music;
    musicSource_->loops = true;
}

void AudioManager::Start() {
    // Copied, so that later volume changes leave the defaults intact for `PlayMusic` to return to.
    soundVolume_ = soundDefaultVolume;
    musicVolume_ = musicDefaultVolume;
    SetSoundSettings();
}

bool AudioManager::SoundOn() const { return kSoundOn.Value(); }
bool AudioManager::MusicOn() const { return kMusicOn.Value(); }
bool AudioManager::VibrationOn() const { return kVibrationOn.Value(); }

void AudioManager::SetSoundOn(bool on) {
    kSoundOn.SetValue(on);
    SetSoundSettings();
}

void AudioManager::SetMusicOn(bool on) {
    kMusicOn.SetValue(on);
    SetSoundSettings();
}

void AudioManager::SetVibrationOn(bool on) { kVibrationOn.SetValue(on); }

// A switch that is off silences its group but leaves the stored volume alone: music set to -10
// goes silent when switched off and is back at -10 when switched on.
void AudioManager::SetSoundSettings() const {
    Audio::SetDecibels(AudioGroup::Music, MusicOn() ? musicVolume_ : Audio::kSilentDecibels);
    Audio::SetDecibels(AudioGroup::Sound, SoundOn() ? soundVolume_ : Audio::kSilentDecibels);
}

void AudioManager::SetMusicVolume(float decibels) {
    musicVolume_ = decibels;
    SetSoundSettings();
}

void AudioManager::SetSoundVolume(float decibels) {
    soundVolume_ = decibels;
    SetSoundSettings();
}

// Works on the master group alone, so unmuting brings back the music and sound levels as they
// were.
void AudioManager::MuteAll(bool mute) { Audio::SetDecibels(AudioGroup::Master, mute ? Audio::kSilentDecibels : 0); }

void AudioManager::PlayMusic(MusicType music) {
    const AudioClip clip = ClipOf(musics, music);
    // Compares clips, not types: if two types share a clip, the music plays on and `curMusic_`
    // keeps the earlier type.
    if (musicSource_->clip == clip) return;
    // Undoes any earlier `SetMusicVolume`, so a new track starts at the default level.
    SetMusicVolume(musicDefaultVolume);
    musicSource_->Stop();
    musicSource_->clip = clip;
    musicSource_->Play();
    curMusic_ = music;
}

void AudioManager::CrossFadeMusic(MusicType music, float fadeDuration) {
    if (musicSource_->clip == ClipOf(musics, music)) return;
    // Fades the source's own volume, not the group's, so the player's switch still applies
    // throughout. There is one source, so the tracks never overlap: a duration of 2 gives 1 down,
    // the swap at zero volume, then 1 up.
    const auto setVolume = [this](float volume) { musicSource_->volume = volume; };
    Sequence(this)
        .Append(Tweens::Value(this, 1, 0, fadeDuration / 2, setVolume))
        .AppendCallback(this, [this, music] { PlayMusic(music); })
        .Append(Tweens::Value(this, 0, 1, fadeDuration / 2, setVolume));
}

void AudioManager::Play(const AudioClip& clip, float pitch) {
    if (!clip) return;
    const Ref<AudioSource> source = TakeSource();
    source->clip = clip;
    source->pitch = pitch;
    source->Play();
}

Ref<AudioSource> AudioManager::TakeSource() {
    // Collects the sources that have finished. It steps back before each look, because `erase`
    // returns the element after the removed one, which has been seen already. With A, B, C and
    // only B finished: C is kept, B is erased and C returned, and the next step back reaches A.
    for (auto source = inUseSources_.end(); source != inUseSources_.begin();) {
        if ((*--source)->playing()) continue;
        availableSources_.push_back(*source);
        source = inUseSources_.erase(source);
    }
    // Finished sources have just been returned, so a new one is added only when none is free.
    if (availableSources_.empty()) availableSources_.push_back(object().Add<AudioSource>());
    inUseSources_.push_back(availableSources_.front());
    availableSources_.pop_front();
    return inUseSources_.back();
}

void AudioManager::PlaySound(SoundType sound) { Play(ClipOf(predefinedSounds, sound)); }

void AudioManager::PlayDecorationSound(DecorationSound sound) { Play(ClipOf(decorationSounds, sound)); }

void AudioManager::PlayButtonClick() {
    if (Services::audioManager) Services::audioManager->PlaySound(SoundType::buttonClick);
}

void AudioManager::Stop(const AudioClip& clip) {
    // Stopped sources stay in this list until the next `TakeSource` collects them. The music
    // source isn't in it and plays on.
    for (const Ref<AudioSource>& source : inUseSources_) {
        if (source->clip == clip) source->Stop();
    }
}

void AudioManager::Vibrate() const {
    if (VibrationOn()) Haptics::Get().Play(Haptics::Preset::LightImpact);
}

void AudioManagerExtension::Play(const AudioClip& clip, float pitch) {
    if (Services::audioManager) Services::audioManager->Play(clip, pitch);
}

void AudioManagerExtension::PlayRandomPitch(const AudioClip& clip, float pitch, float pitchRange) {
    // A pitch of 1 with a range of 0.1 gives something between 0.9 and 1.1.
    if (Services::audioManager) Play(clip, Random::Range(pitch - pitchRange, pitch + pitchRange));
}

void AudioManagerExtension::PlayDelayed(AudioClip clip, float delay) {
    // The callback owns the clip, so it lasts through the delay, and `Play` looks up the manager
    // afresh when the time comes.
    WaitAndDoUtil::WaitAndDo(Services::audioManager, delay, [clip = std::move(clip)] { Play(clip); });
}

}  // namespace kio
