// The two paintings close up. Unsolved, the painting leads to its tile puzzle;
// solved, it is drawn complete and two small covers beneath it slide apart on
// every entry, uncovering a code panel that the notebook sketches at a touch.

#include "shell/kit.h"
#include "shell/registry.h"

namespace area4 {
namespace {

using namespace shell;

struct Cuadro {
    const char* resuelto;  // the painting solved
    engine::Size resueltoTam;
    const char* codigo;    // the code panel
    const char* flag;      // its puzzle solved
    const char* pista;     // the clue the panel notes
    const char* puzzle;
    const char* sala;      // the hall it hangs in
};
// clang-format off
constexpr Cuadro kCuadros[] = {
    {"Graficos/e413resuelto.jpg", {106, 72}, "Graficos/e413codigo.jpg", "parbolr",  "pista6a", "E414PB", "E412IZQUIERDA"},  // E413CUADROI
    {"Graficos/e416resuelto.jpg", {106, 73}, "Graficos/e415codigo.jpg", "pfloresr", "pista6b", "E414PA", "E415DERECHA"},    // E416CUADROD
};
// clang-format on
constexpr float kIzquierdaAbierta = 197.87f, kDerechaAbierta = 284.5f;  // the covers' x once apart

template <int i>
void cuadro(SceneBuilder& s) {
    const Cuadro& c = kCuadros[i];
    auto* pintura = s.prop(c.resuelto, c.resueltoTam, Centre{241.12f, 139.62f}, Start::Faded);                       // painting solved
    auto* codigo = s.prop(c.codigo, {58, 32}, Centre{241.87f, 224.37f}, Start::Faded);                                // code panel
    auto* izquierda = s.prop("Graficos/e413izquierda.png", {29, 34}, Centre{226.87f, 224.37f}, Start::Faded);         // left cover
    auto* derecha = s.prop("Graficos/e413derecha.png", {30, 34}, Centre{256.25f, 224.37f}, Start::Faded);             // right cover
    Message* revelada = s.message("Al resolver el acertijo una secuencia de baldosas es revelada en el panel inferior",
                                  kGreen, 2500);
    s.exit({162, 130}, TopLeft{160, 77}, c.puzzle, {.until = c.flag});                                                // puzzle zone
    s.back(c.sala);

    // Solved: the covers slide apart on every entry; the panel notes its clue
    // as a finger lands on it, and says what it shows once the finger lifts.
    s.restore(c.flag, {}, [&s, c, pintura, codigo, izquierda, derecha, revelada] {
        for (auto* o : {pintura, codigo, izquierda, derecha}) o->alpha = 1;
        s.tween(izquierda, {.x = kIzquierdaAbierta}, {.time = 1000});
        s.tween(derecha, {.x = kDerechaAbierta}, {.time = 1000});
        s.clueTouch(codigo, c.pista, revelada);
    });
}

const bool registrados[] = {registrarEscena("E413CUADROI", &cuadro<0>), registrarEscena("E416CUADROD", &cuadro<1>)};

}  // namespace
}  // namespace area4
