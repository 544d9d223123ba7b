/*
 * Plays a key's award animation, with one lambda that gives the sound and callback whether or not
 * the animation can play.
 */
#include "game/prizes/prize_box_key_cell.h"

#include "core/audio/audio_sound_list.h"
#include "core/facade/vexlin.h"

void PrizeBoxKeyCell::PlayRewardedAnim(engine::Action callback) {
    const auto landed = [callback = std::move(callback)] {
        Vexlin::PlayOneShotSFX(Vexlin::Sounds().PrizeBoxKeyUnlocked);
        if (callback) callback();
    };
    if (!m_anim->PlayAnimation(ANIM_AWARDED, landed)) landed();
}
