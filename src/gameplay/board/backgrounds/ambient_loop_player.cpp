/*
 * Builds the ambience object with its clips and loops the one picked by the user's theme.
 */
#include "gameplay/board/backgrounds/ambient_loop_player.h"

#include "core/utils/collections.h"
#include "data/user/user.h"
#include "engine/audio/audio_source.h"

namespace kio {

void Gameplay_AmbientLoopPlayer::Start() {
    // Read once, so a later change of theme does not switch the clip.
    audioSource->clip = Utils::GetClampled(themeAudios, User::cur().theme());
    audioSource->Play();
}

Ref<Gameplay_AmbientLoopPlayer> BuildAmbientLoopPlayer(Object& parent) {
    Object& root = parent.AddChild("Ambience");
    const auto player = root.Add<Gameplay_AmbientLoopPlayer>();
    // The order is the theme number: theme 1 plays bamboo.
    for (const char* clip : {"ambient/pond", "ambient/bamboo", "ambient/mountain", "ambient/shore", "ambient/night"}) {
        player->themeAudios.push_back(LoadClip(clip));
    }
    player->audioSource = root.Add<AudioSource>();
    player->audioSource->loops = true;
    return player;
}

}  // namespace kio
