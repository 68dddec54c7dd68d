#pragma once
// What the notebook's pages share beyond the scene kit: the ways from one page
// to another and back into the game, the buttons that keep every phase of a
// touch from what lies beneath them, and pictures inside a scroll view.

#include <functional>
#include <string>
#include <string_view>

#include "engine/display.h"
#include "engine/widgets.h"
#include "shell/kit.h"

namespace notebook {

// Registers a notebook page built by the kit (HUD hidden, nothing recorded).
bool registrarPagina(std::string_view pagina, std::function<void(shell::SceneBuilder&)> construir);

// On to another notebook page: the page-turn sound, then the change.
void pasarPagina(shell::SceneBuilder& s, std::string_view pagina, std::string_view efecto);

// The back button of the notes pages, the overview and the level list: the
// button sound, the HUD shown (the page entered hides it again), the index.
engine::Image* volverAlIndice(shell::SceneBuilder& s, shell::Place donde);

// A back button that takes every phase of every touch on it (the area maps and
// the hint pages, which lie over a scroll view): on "ended" the HUD shown,
// effects cleared, the button sound, the bar closed, then `pagina`.
engine::Image* salirA(shell::SceneBuilder& s, std::string_view pagina, shell::Place donde);

// The index's close button: back into the scene named by `escena`, taking
// every phase of every touch on it.
engine::Image* cerrarLibreta(shell::SceneBuilder& s, shell::Place donde);

// The scene the close button enters: `escena` when it names a scene of the
// game, otherwise the introduction (logged once).
std::string escenaDeVuelta();

// The page's scroll view: the whole screen over a content of the given size,
// friction 0.972, no padding, no bar, a transparent background that still
// takes drags; both directions, or only up and down.
engine::ScrollView* vistaDeLibreta(shell::SceneBuilder& s, engine::Size contenido, bool horizontal);

// A picture inside a group other than the page's own (a scroll view's content).
engine::Image* imagenEn(engine::Group& g, std::string_view archivo, engine::Size tamano, shell::Place donde);

}  // namespace notebook
