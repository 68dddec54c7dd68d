// The four stone lions on the left of the fork: each socket takes one gem,
// which raises its lion from behind the ledge; the raised lions turn on a
// touch through four poses, and with all four facing the right ways the
// branches above come down with a mirror shard in them.

#include <array>

#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area3 {
namespace {

using namespace shell;

// The poses in drawing order; a touch turns F, D, A, D mirrored and back to F.
enum Pose { F, D, Dm, A, kPoses };
constexpr Pose kSiguiente[kPoses] = {/*F*/ D, /*D*/ A, /*Dm*/ F, /*A*/ Dm};
constexpr Pose kProbadas[] = {F, D, A, Dm};  // the order the turn tests them
constexpr const char* kPoseImagen[kPoses] = {"Graficos/e308leonf.png", "Graficos/e308leond.png",
                                             "Graficos/e308leond.png", "Graficos/e308leona.png"};
constexpr float kDePie = 119.5f, kOculto = 310;  // a lion's centre standing, and behind the ledge
constexpr float kTrozoAbajo = 77.25f, kRamasAbajo = 56;  // the shard and branches lowered

struct Leon {
    float x;                      // the poses' centre x
    Centre zona;
    bool vuelto;                  // lions 3 and 4 face the other way: F and A mirrored, D not
    const char* hueco;            // the socket's picture
    Centre huecoEn;
    int gema;
    const char* flag;
    Pose solucion;
};
// clang-format off
constexpr Leon kLeones[] = {
    {63.62f,  {64, 120},  false, "Graficos/e308rojo.png",     {60.5f, 218.75f},  kRubi,      "grojac",     Dm},
    {181.62f, {182, 120}, false, "Graficos/e308amarillo.png", {180.75f, 218.75f}, kDiamante, "gamarillac", A},
    {301.37f, {302, 120}, true,  "Graficos/e308verde.png",    {301.75f, 218.75f}, kEsmeralda, "gverdec",   A},
    {418.37f, {420, 120}, true,  "Graficos/e308azul.png",     {420.5f, 218.75f},  kZafiro,   "gazulc",     D},
};
// clang-format on

bool espejada(const Leon& l, Pose p) { return p == Dm || (l.vuelto && p != D); }

using Poses = std::array<engine::DisplayObject*, kPoses>;

// Shows the next pose in place of the one showing; false when none shows (the lion is not raised).
bool girar(SceneBuilder& s, const Poses& l) {
    for (Pose p : kProbadas) {
        if (l[p]->alpha != 1) continue;
        s.play("Audio/BotonPiedra.wav");
        l[p]->alpha = 0;
        l[kSiguiente[p]]->alpha = 1;
        return true;
    }
    return false;
}

// Every lion in its solution pose.
bool resueltos(const std::array<Poses, 4>& leones) {
    for (int i = 0; i < 4; ++i)
        if (leones[i][kLeones[i].solucion]->alpha != 1) return false;
    return true;
}

void E308LEONES(SceneBuilder& s) {
    std::array<Poses, 4> leones{};
    std::array<engine::DisplayObject*, 4> zonas{}, huecos{};
    for (int i = 0; i < 4; ++i) {
        const Leon& l = kLeones[i];
        for (int p = 0; p < kPoses; ++p) {
            leones[i][p] = s.prop(kPoseImagen[p], {108, 185}, Centre{l.x, kDePie}, Start::Faded);  // lion i's poses
            if (espejada(l, Pose(p))) leones[i][p]->xScale = -1;
        }
        zonas[i] = s.zone({110, 185}, l.zona);                                                    // lion i's zone
    }
    s.prop("Graficos/e308cleones.jpg", {568, 160}, Centre{240, 272});                            // ledge
    s.prop("Graficos/e308sombra.png", {480, 10}, Centre{238.87f, 187.12f});                       // shadow
    for (int i = 0; i < 4; ++i) {
        huecos[i] = s.prop(kLeones[i].hueco, {43, 43}, kLeones[i].huecoEn, Start::Faded);         // sockets
        s.touchable(huecos[i]);
    }
    auto* trozo = s.prop("Graficos/e308espejo.png", {102, 136}, Centre{244.5f, -122.75f});        // shard
    auto* ramas = s.prop("Graficos/e308ramas.png", {348, 176}, Centre{252.87f, -144});            // branches
    Message* espacios = s.message("Parece que algo pudiera colocarse en estos espacios", kGreen);
    s.back("E308CAMINO", {}, TopLeft{210, 265});
    s.sounds({"Audio/SItem.wav", "Audio/MoverPiedra.wav", "Audio/ColocarMetal.wav", "Audio/BotonPiedra.wav",
              "Audio/SonidoCuerda.wav"});

    // A gem set in its socket raises its lion, in pose F, from behind the ledge.
    for (int i = 0; i < 4; ++i) {
        engine::DisplayObject* f = leones[i][F];
        s.lock(huecos[i],
               {.item = kLeones[i].gema, .flag = kLeones[i].flag, .sound = "Audio/MoverPiedra.wav",
                .shows = {huecos[i]}, .fade = 0,
                .then =
                    [&s, f] {
                        f->y = kOculto;
                        f->alpha = 1;
                        s.play("Audio/ColocarMetal.wav");
                        s.tween(f, {.y = kDePie}, {.time = 3200, .delay = 300});
                    },
                .solved = [f] { f->alpha = 1; }},
               {.message = espacios});
    }

    s.restore("ramasa",
              [&s, leones, zonas, trozo, ramas] {
                  for (int i = 0; i < 4; ++i) {
                      s.on(zonas[i], [&s, leones, zonas, trozo, ramas, i] {
                          // Only a lion standing at its stop turns, one pose a touch;
                          // the solution is tested after every turn.
                          if (leones[i][F]->y != kDePie || !girar(s, leones[i]) || !resueltos(leones)) return true;
                          s.set("ramasa");
                          s.play("Audio/SonidoCuerda.wav");
                          for (auto* z : zonas) s.untouchable(z);
                          s.tween(trozo, {.y = kTrozoAbajo}, {.time = 1500});
                          s.tween(ramas, {.y = kRamasAbajo}, {.time = 1500});
                          return true;
                      });
                  }
              },
              [leones, trozo, ramas] {
                  for (int i = 0; i < 4; ++i)
                      for (int p = 0; p < kPoses; ++p) leones[i][p]->alpha = p == kLeones[i].solucion ? 1 : 0;
                  trozo->y = kTrozoAbajo;
                  ramas->y = kRamasAbajo;
              });
    s.pickUp(trozo, "espejo2t", kTrozo2);
}

const bool registrado = registrarEscena("E308LEONES", &E308LEONES);

}  // namespace
}  // namespace area3
