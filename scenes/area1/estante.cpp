// The book-ordering shelf shared by the bookcase's three close-ups.

#include "scenes/area1/estante.h"

#include <memory>
#include <string>
#include <utility>

namespace area1 {

int OrdenLibros::lugarDe(int libro) const {
    for (std::size_t i = 0; i < libros_.size(); ++i)
        if (libros_[i] == libro) return static_cast<int>(i) + 1;
    return 1;
}

void OrdenLibros::intercambiar(int a, int b) {
    if (a == b) return;
    std::swap(libros_[static_cast<std::size_t>(lugarDe(a) - 1)], libros_[static_cast<std::size_t>(lugarDe(b) - 1)]);
}

bool OrdenLibros::cumple(const std::array<int, 6>& objetivo) const {
    for (std::size_t i = 0; i < libros_.size(); ++i)
        if (objetivo[i] != 0 && libros_[i] != objetivo[i]) return false;
    return true;
}

namespace {

// What one visit of a shelf keeps: the order, the books, the first pick, and
// whether two books are sliding (taps wait until they stand on their places).
struct Mesa {
    OrdenLibros orden;
    std::array<engine::Image*, 6> libros{};
    int primero = 0;
    bool deslizando = false;
};

void tocarLibro(shell::SceneBuilder& s, const std::shared_ptr<Mesa>& m, const Estante& e, shell::Message* resuelto,
                int libro) {
    Mesa& mesa = *m;
    if (mesa.deslizando) return;
    engine::Image* tocado = mesa.libros[static_cast<std::size_t>(libro - 1)];
    if (mesa.primero == 0) {
        mesa.primero = libro;
        tocado->xScale = tocado->yScale = 1.1f;
        s.play("Audio/Slibro.wav");
        return;
    }
    const int a = mesa.primero;
    const int b = libro;
    mesa.primero = 0;
    for (engine::Image* l : mesa.libros) l->xScale = l->yScale = 1;
    s.play("Audio/DeslizarLibros.wav");
    mesa.orden.intercambiar(a, b);
    const bool enOrden = mesa.orden.cumple(e.objetivo) && (e.puerta.empty() || s.flag(e.puerta) == 1);
    mesa.deslizando = true;
    s.tween(mesa.libros[static_cast<std::size_t>(a - 1)], {.x = mesa.orden.xDe(a)}, {.time = kDeslizar});
    // The flag is the slide's end; it is written even when the player leaves first.
    s.tween(mesa.libros[static_cast<std::size_t>(b - 1)], {.x = mesa.orden.xDe(b)},
            {.time = kDeslizar,
             .sets = enOrden ? std::string(e.bandera) : std::string(),
             .then = [&s, m, enOrden, resuelto] {
                 m->deslizando = false;
                 if (!enOrden) return;
                 s.play("Audio/SItem.wav");
                 resuelto->show();
             }});
}

}  // namespace

void construirEstante(shell::SceneBuilder& s, const Estante& e) {
    using namespace shell;
    auto mesa = std::make_shared<Mesa>();
    for (std::size_t i = 0; i < 6; ++i)  // books 1 to 6 in the home order
        mesa->libros[i] = s.prop(std::string(e.libros[i]), {60, 258}, Centre{kLugarX[i], kLibroY});
    Message* resuelto = s.message("Al Colocar los libros en el orden correcto un libro se desprende del mecanismo",
                                  kWhite, e.espera, {.backdrop = 0.6f});
    s.back("E105LIBRERO");
    s.sounds({"Audio/SItem.wav", "Audio/Slibro.wav", "Audio/DeslizarLibros.wav"});
    for (int k = 1; k <= 6; ++k) {
        // A book takes every phase of its touch and acts on the release.
        s.onTouch(mesa->libros[static_cast<std::size_t>(k - 1)],
                  [&s, mesa, &e, resuelto, k](const engine::TouchEvent& t) {
                      if (t.phase == engine::Phase::Ended) tocarLibro(s, mesa, e, resuelto, k);
                      return true;
                  });
    }
}

}  // namespace area1
