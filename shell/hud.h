#pragma once
// The HUD above every scene (bag, notes button, menu button, notebook sprite)
// and the inventory bar beside it, with the inventory that fills the bar.

#include <string_view>
#include <vector>

#include "engine/display.h"

namespace shell {

// Where the HUD's moving parts stand (content units, top edges).
inline constexpr float kBarraX = 85;          // left edge of the bar's background
inline constexpr float kBarraCerradaY = 342;  // below the screen
inline constexpr float kBarraAbiertaY = 243;
inline constexpr float kNotasBajaY = 260;     // behind the bag
inline constexpr float kNotasAltaY = 170;     // raised: the only place it opens the notebook
inline constexpr double kDeslizarMs = 200;    // the bar and the notes button move this long

// Builds the HUD group `ghud` and the inventory bar `ginventario` on the
// running engine's stage, on top of what is there, with `pos` 1.
void construirhud();

// Shows / hides the HUD group and the inventory bar (they keep their state;
// a shut bar stays out of sight below the screen).
void mostrarhud();
void ocultarhud();
// Closes the bar: deselects, shows the closed bag, lowers the bar and the
// notes button, page 1.
void cerrarinventario();
// Opens the bar on a page (1 to 4) without raising the notes button.
void abrirmanual(int pagina = 1);
// The notebook's drawing animation when a clue is noted.
void dibujarn();
// The right and left page arrows' touch listeners (they act on "ended").
bool correrd(const engine::TouchEvent& event);
bool correri(const engine::TouchEvent& event);

// The bar's page, 1 to 4; 1 whenever the bar is closed.
int pos();
// True from the start of an opening of the bar until a closing starts.
bool barraAbierta();

// The objects of the HUD and the bar, while they exist.
struct PartesHud {
    engine::Group* ghud;
    engine::Image* botonnotas;
    engine::Image* botonmenu;
    engine::Image* bolsacerrada;
    engine::Image* bolsaabierta;
    engine::Sprite* libreta;
    engine::Group* ginventario;
    engine::Image* fondo;
    engine::Image* bizquierda;
    engine::Image* bderecha;
    engine::RectShape* selector;
    engine::RectShape* fondonombre;
    engine::Text* nombre;
};
// The HUD's objects; null before construirhud or once its stage is gone.
const PartesHud* partesHud();

// The notebook sprite sheet "notebook.png": ten trimmed frames of an 88 x 53
// picture on a 512 x 128 sheet.
engine::SpriteSheet hojaLibreta();
// Its two sequences, "abrir" (400 ms) and "dibujar" (1500 ms), each played once.
std::vector<engine::SpriteSequence> secuenciasLibreta();

namespace inventario {

// Creates the 69 catalogue icons, hidden, on top of the running engine's stage
// (start-up does it before anything else is drawn, so they lie below it all).
void cargar();
// The icon of an item id; the empty icon for 0 and any id without one; null
// before cargar or once its stage is gone.
engine::Image* ObtenerImagen(int id);
// The text key of an item's name; empty for 0 and ids without one.
std::string_view clave(int id);

// Lays out one page (1 to 4) of the bar: clears the selection, hides the icons
// of the other pages and shows the page's own from the left.
void Generar(int pagina = 1);
// An icon's touch listener: on "ended" selects its item and names it on the plate.
bool seleccionar(int id, const engine::TouchEvent& event);

// The selected item id, 0 when none; an item is selected only while the bar is open.
int ItemSeleccionado();
// The slot (1 to 20) of the most recent selection; 0 before the first one.
int slot();
// Appends an item and opens the bar on its page; false (nothing changes) when
// 20 items are held already, the item is held or the id is not an item.
bool agregarItem(int id);
// True while the inventory has room for one more item.
bool hayEspacio();
// Closes the bar and removes the item of the slot selected last.
void removerItem();
// The two resets: closes the bar, forgets the selection, hides the held items'
// icons and empties the list (the slot fields are the reset's own).
void reiniciar();
// Clears the selection.
void deseleccionar();
// True when the item is held.
bool tiene(int id);
// Writes the list into `slot1` to `slot20`, 0 past its end.
void copiarslots();

}  // namespace inventario
}  // namespace shell
