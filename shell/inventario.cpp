// The inventory: the held items in the order they were taken, shown five to a
// page on the bar, at most one of them selected, mirrored into the slot fields
// after every change so that the state file keeps them.

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "shell/catalogo.h"
#include "shell/game.h"
#include "shell/hud.h"
#include "shell/state.h"
#include "shell/texts.h"

namespace shell::inventario {
namespace {

constexpr int kPorPagina = 5;
// Icon centres within the bar, from the leftmost slot rightwards: -101, -51, -1, 49 and 99 for a
// page's five.
constexpr float kPrimeraX = -101, kPasoX = 50, kIconoY = -7;

// The stage owns the image, so the raw pointer may be used only while `vivo` still locks; `icono`
// makes that check.
struct Icono {
    engine::Image* imagen = nullptr;
    std::weak_ptr<engine::DisplayObject> vivo;
    int slot = 0;  // where the last page build placed it
};

struct Modulo {
    std::array<Icono, kArticulos> iconos{};
    int seleccionado = 0;
    // Slot of the latest selection. Deselecting leaves it alone, which lets `removerItem` find its
    // item after the bar has closed.
    int slot = 0;
};

Modulo& modulo() {
    static Modulo m;
    return m;
}

bool esArticulo(int id) { return id >= 1 && id < kArticulos; }

// An id outside the catalogue falls back to entry 0, the empty icon. Null means the image was
// never loaded or has been disposed of with its stage.
Icono* icono(int id) {
    Icono& i = modulo().iconos[static_cast<std::size_t>(esArticulo(id) ? id : 0)];
    const auto vivo = i.vivo.lock();
    return vivo && !vivo->disposed() ? &i : nullptr;
}

void ocultarIcono(int id) {
    if (Icono* i = icono(id)) i->imagen->isVisible = false;
}

void anunciarSeleccion() {
    engine::consoleLine("El item seleccionado es el numero " + std::to_string(modulo().seleccionado) +
                    (modulo().seleccionado ? " en el slot " + std::to_string(modulo().slot) : ""));
}

void ocultarPlaca(bool tambienSelector) {
    if (const PartesHud* p = partesHud()) {
        p->fondonombre->isVisible = p->nombre->isVisible = false;
        if (tambienSelector) p->selector->isVisible = false;
    }
}

// `clave` indexes the catalogue directly by id, so a row out of place would give an item another
// one's name. Checked at compile time below.
constexpr bool enOrden() {
    for (int id = 0; id < kArticulos; ++id)
        if (kCatalogo[id].id != id) return false;
    return true;
}

}  // namespace

static_assert(kArticulos == kLastItemId + 1, "the catalogue holds the empty icon and every item id");
static_assert(enOrden(), "the catalogue's rows stand in id order");

void cargar() {
    engine::Group& stage = motor().stage();
    Modulo& m = modulo();
    // Drops the pointers to an earlier stage's icons along with the old selection and slot.
    m = Modulo{};
    for (const Articulo& a : kCatalogo) {
        engine::Image* img = stage.addImage(std::string(a.icono), 50, 50);
        img->isVisible = false;
        img->name = "item" + std::to_string(a.id);
        Icono& i = m.iconos[static_cast<std::size_t>(a.id)];
        i.imagen = img;
        i.vivo = img->weak_from_this();
    }
}

engine::Image* ObtenerImagen(int id) {
    Icono* i = icono(id);
    return i ? i->imagen : nullptr;
}

std::string_view clave(int id) { return esArticulo(id) ? kCatalogo[id].nombre : std::string_view(); }

void Generar(int pagina) {
    // Pages out of range are pulled in: 0 becomes 1, 9 becomes 4.
    pagina = std::clamp(pagina, 1, 4);
    deseleccionar();
    const std::vector<int>& lista = Inventario();
    // Page 3 starts at index 10 and so covers slots 11 to 15.
    const int primero = kPorPagina * (pagina - 1);  // index of the page's first slot
    for (int k = 0; k < static_cast<int>(lista.size()); ++k)
        if (k < primero || k >= primero + kPorPagina) ocultarIcono(lista[static_cast<std::size_t>(k)]);

    const PartesHud* p = partesHud();
    if (!p) return;
    for (int k = primero; k < primero + kPorPagina && k < static_cast<int>(lista.size()); ++k) {
        const int id = lista[static_cast<std::size_t>(k)];
        Icono* i = icono(id);
        if (!i) continue;
        p->ginventario->insert(i->imagen);  // on top of the bar's own parts
        // The position comes from the list index, so index 12 on page 3 is the third place: -101 +
        // 50 * 2 = -1.
        i->imagen->x = kPrimeraX + kPasoX * static_cast<float>(k - primero);
        i->imagen->y = kIconoY;
        i->imagen->isVisible = true;
        i->slot = k + 1;
        // The handler captures only the id; the slot is read from the icon at touch time, as the
        // latest page build left it.
        i->imagen->setTouchHandler([id](const engine::TouchEvent& e) { return seleccionar(id, e); });
    }
}

bool seleccionar(int id, const engine::TouchEvent& event) {
    // Once the bar has begun to close its icons no longer take a selection.
    if (event.phase != engine::Phase::Ended || !barraAbierta()) return false;
    const PartesHud* p = partesHud();
    Icono* i = icono(id);
    // The id needs its own check because `icono` answers an unknown id with the empty icon.
    if (!p || !i || !esArticulo(id)) return false;
    p->fondonombre->isVisible = p->nombre->isVisible = p->selector->isVisible = true;
    p->selector->x = i->imagen->x;
    p->selector->y = i->imagen->y;
    Modulo& m = modulo();
    m.seleccionado = id;
    m.slot = i->slot;
    p->nombre->setText(texto(Clave::calculada(clave(id)), estado().text("idioma")));
    anunciarSeleccion();
    return false;
}

int ItemSeleccionado() { return modulo().seleccionado; }

int slot() { return modulo().slot; }

// All three refusals come before the first change, so a refused item leaves the list, the
// selection and the bar as they were.
bool agregarItem(int id) {
    std::vector<int>& lista = Inventario();
    const std::string key = "inventario:agregar:" + std::to_string(id);
    if (!esArticulo(id)) {
        engine::logOnce(key + ":id", "inventory: " + std::to_string(id) + " is not an item; not added");
        return false;
    }
    if (tiene(id)) {
        engine::logOnce(key + ":repetido", "inventory: item " + std::to_string(id) + " is held already");
        return false;
    }
    if (!hayEspacio()) {
        engine::logOnce(key + ":lleno", "inventory: full (" + std::to_string(kSlotCount) + " items); item " +
                        std::to_string(id) + " does not fit");
        return false;
    }
    ocultarPlaca(false);
    modulo().seleccionado = 0;
    anunciarSeleccion();
    lista.push_back(id);
    const int n = static_cast<int>(lista.size());
    // The new item is already counted: the 5th gives (5 - 1) / 5 + 1 = page 1, the 6th gives page
    // 2, the 20th page 4.
    abrirmanual((n - 1) / kPorPagina + 1);
    copiarslots();
    return true;
}

bool hayEspacio() { return static_cast<int>(Inventario().size()) < kSlotCount; }

void removerItem() {
    cerrarinventario();
    std::vector<int>& lista = Inventario();
    const int s = modulo().slot;
    // Slot 0 (nothing selected yet) or one past the end removes nothing.
    if (s >= 1 && s <= static_cast<int>(lista.size())) {
        ocultarIcono(lista[static_cast<std::size_t>(s - 1)]);
        // Later items move down one: with slot 2 of 4 removed, slots 3 and 4 become 2 and 3.
        lista.erase(lista.begin() + (s - 1));
    }
    copiarslots();
}

void reiniciar() {
    // A new game starts with the bar shut and nothing selected or remembered,
    // so no lock of it can take an item of the old one.
    cerrarinventario();
    modulo().slot = 0;
    std::vector<int>& lista = Inventario();
    // Hide first: the list is the only record of which icons may be showing.
    for (int id : lista) ocultarIcono(id);
    lista.clear();
}

void deseleccionar() {
    ocultarPlaca(true);
    modulo().seleccionado = 0;
    anunciarSeleccion();
}

bool tiene(int id) {
    const std::vector<int>& lista = Inventario();
    return std::find(lista.begin(), lista.end(), id) != lista.end();
}

// Writes every field, not just the used ones: after a removal leaves three items, slot4 goes back
// to 0 instead of keeping the old id.
void copiarslots() {
    const std::vector<int>& lista = Inventario();
    for (int k = 1; k <= kSlotCount; ++k)
        estado().set("slot" + std::to_string(k), k <= static_cast<int>(lista.size()) ? lista[static_cast<std::size_t>(k - 1)] : 0);
}

}  // namespace shell::inventario
