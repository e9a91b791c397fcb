#pragma once
// Sound effect numbers as the rules choose them; the audio module binds each to its file.

#include <cstdint>

namespace zx {

enum SoundEffect : std::int32_t {
    SoundCollision = 0,      // Zxs_Coll.wav: a robot touches Pelko
    SoundPadlockOpen = 1,    // Zxs_Open.wav
    SoundTeleport = 2,       // Zxs_Telp.wav
    SoundFall = 3,           // Zxs_Fall.wav
    SoundExplosion = 4,      // Zxs_Expl.wav: a robot destroyed on a bomb
    SoundEnergy = 5,         // Zxs_Ener.wav: a heart
    SoundLife = 6,           // Zxs_Life.wav: extra life or mission completed
    SoundDropBomb = 7,       // Zxs_Drbo.wav
    SoundDiamond = 8,        // Zxs_Cdia.wav
    SoundBomb = 9,           // Zxs_Cbom.wav: a bomb picked up
    SoundDie = 10,           // Zxs_Ddie.wav
    SoundExit = 11,          // Zxs_Exit.wav
    SoundKey = 12,           // Zxs_Ckey.wav
    SoundVanish = 13,        // Zxs_Disa.wav
    SoundRepair = 14,        // Zxs_Repa.wav
    SoundPadlockClosed = 15, // Zxs_Clos.wav
    SoundRepairSet = 16,     // Zxs_Crse.wav
    SoundCountDown = 17,     // Zxs_Decr.wav
};
inline constexpr std::int32_t SoundCount = 18;

} // namespace zx
