#pragma once
// The water halls' running water: one loop on one channel, started by the hub
// and by the inner rooms' way back, stopped by the ways that leave the halls.

namespace area5 {

inline constexpr const char* kSonidoAgua = "Audio/SonidoAgua.wav";
inline constexpr int kCanalAgua = 3;

}  // namespace area5
