#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/object/component.h"

namespace kio {

class AudioSource;
class JsonFields;

/// Plays the music and the sounds, under the player's switches. A clip that is missing is logged and silent.
class AudioManager : public Component {
public:
    enum class MusicType { menu1, gameplay1, gameplay2, gameplay3, bonus };
    enum class SoundType { buttonClick };
    /// A room object drops in, appears in a sparkle, rises from below; the sparkle fades.
    enum class DecorationSound { Dusme, PiriltiylaOlusma, AlttanOlusma, PiriltiFadeOut };

    // Read from `settings/audio.json`. Clips are given by name, and volumes in decibels.
    using SoundType_AudioClip_Dict = std::map<SoundType, std::string>;
    using DecorationAudio_AudioClip_Dict = std::map<DecorationSound, std::string>;
    using MusicType_AudioClip_Dict = std::map<MusicType, std::string>;
    SoundType_AudioClip_Dict predefinedSounds;
    DecorationAudio_AudioClip_Dict decorationSounds;
    MusicType_AudioClip_Dict musics;
    /// What a level picks its music from.
    std::vector<MusicType> gameplayMusics{MusicType::gameplay1, MusicType::gameplay2, MusicType::gameplay3};
    float soundDefaultVolume = -5;
    float musicDefaultVolume = 0;
    void Fields(JsonFields& f);

    // The player's switches, kept in the preferences.
    bool SoundOn() const;
    bool MusicOn() const;
    bool VibrationOn() const;
    void SetSoundOn(bool on);
    void SetMusicOn(bool on);
    void SetVibrationOn(bool on);

    /// Applies the switches and volumes to the mixer.
    void SetSoundSettings() const;
    void SetMusicVolume(float decibels);
    void SetSoundVolume(float decibels);
    void MuteAll(bool mute);

    MusicType curMusic() const { return curMusic_; }
    /// Neither restarts the clip that is playing.
    void PlayMusic(MusicType music);
    void CrossFadeMusic(MusicType music, float fadeDuration);

    /// A null clip plays nothing.
    void Play(const AudioClip& clip, float pitch = 1);
    void PlaySound(SoundType sound);
    void PlayDecorationSound(DecorationSound sound);
    static void PlayButtonClick();
    void Stop(const AudioClip& clip);
    /// A light tap, if the player wants it.
    void Vibrate() const;

    void OnCreate() override;
    void Start() override;

private:
    Ref<AudioSource> TakeSource();

    Ref<AudioSource> musicSource_;
    MusicType curMusic_ = MusicType::menu1;
    float soundVolume_ = 0;
    float musicVolume_ = 0;
    std::vector<Ref<AudioSource>> inUseSources_;
    std::deque<Ref<AudioSource>> availableSources_;
};

/// For code that need not care whether there is a manager: `AudioManagerExtension::Play(LoadClip("ui/pop"))`.
namespace AudioManagerExtension {

void Play(const AudioClip& clip, float pitch = 1);
/// At a pitch up to `pitchRange` above or below `pitch`.
void PlayRandomPitch(const AudioClip& clip, float pitch, float pitchRange);
void PlayDelayed(AudioClip clip, float delay);

}  // namespace AudioManagerExtension
}  // namespace kio
