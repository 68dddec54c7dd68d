#pragma once
// What start-up leaves behind for the whole game: the running engine, the
// font name, the four shared sounds, and clearing every particle effect.

#include <string>

#include "engine/audio.h"
#include "engine/engine.h"

namespace shell {

// Font of menus, messages and the notebook.
inline const std::string fuente = "Antique No 14";
// Font of the title prompt, the inventory's name plate, tip balloons and hints.
inline const std::string fuenteCondensada = "Gill Sans MT Condensed";

// The background music's channel; it carries nothing else.
inline constexpr int kCanalMusica = 20;
// Channels only ever played by number: the music, the scenes' ambience loops
// (2 to 5) and one gate's gears (10 to 12). Sounds without a channel take others.
inline constexpr int kCanalesReservados[] = {2, 3, 4, 5, 10, 11, 12, kCanalMusica};
// The splash over the title: fully shown, then fading, then removed (ms from start-up).
inline constexpr double kSplashDesvanecer = 3000, kSplashDesvanecerMs = 500, kSplashQuitar = 4001;

// The running engine; start-up sets it before anything else runs.
engine::Engine& motor();
// True once start-up has set the engine (tests of single parts may not).
bool hayMotor();
// Sets (or, with null, clears) the running engine without starting the game;
// for tests that build only a part of the shell.
void usarMotor(engine::Engine* engine);

// The four shared sounds, loaded at start-up.
struct SonidosComunes {
    engine::Sound SBoton;       // buttons and back buttons
    engine::Sound SInventario;  // the bag
    engine::Sound sdibujar;     // a clue noted in the notebook
    engine::Sound slibreta;     // the notebook opens, its pages turn
};
SonidosComunes& sonidos();

// Plays a sound once on a free channel (silent when it is missing or null).
void reproducir(const engine::Sound& sound);

// Clears every particle effect (before every scene change).
void limpiarEfectos();

// Start-up: everything the game does once before the first frame, ending with
// the title screen under the splash. Scenes the engine's scene manager holds
// already keep their constructors; every registered scene is added to it.
void arrancar(engine::Engine& engine);

// The layers start-up creates: `gescenas` (holding the scene manager's view)
// and the splash while it exists; null when start-up has not run.
engine::Group* gescenas();
engine::Image* splash();
// The background music, loaded whole at start-up.
const engine::Sound& MusicaFondo();

}  // namespace shell
