#pragma once
// The item catalogue: for every item id its icon on the bar and the text key
// of the name its plate shows. One row an item, in id order; the comment says
// what the item is, the scene that gives it and the scenes whose zones want it.
// Scenes name the ids through shell/articulos.h.

#include <iterator>
#include <string_view>

namespace shell::inventario {

struct Articulo {
    int id;
    std::string_view icono;   // 50 x 50 on the bar
    std::string_view nombre;  // text key of the name; empty for the empty icon
};

// clang-format off
inline constexpr Articulo kCatalogo[] = {
    //id icon                        name key                   item                                   | given in       | wanted in
    { 0, "Graficos/vacio.png",       ""},                    // nothing: the empty icon, never shown   | -              | E218COCINA (its oven door wants nothing selected)
    { 1, "Graficos/llave1.png",      "Llave de oro"},        // golden key                             | E102LLAVE      | E101SALON
    { 2, "Graficos/llaveplata.png",  "Llave de plata"},      // silver key                             | E108LIBROM     | E101SALON, E103SECRETER
    { 3, "Graficos/espatula.png",    "Espatula"},            // spatula                                | E103SECRETER   | E104MAPA
    { 4, "Graficos/llavem.png",      "Llave Morada"},        // purple key                             | E111MESA       | E110PUERTA
    { 5, "Graficos/cuchillo.png",    "Cuchillo"},            // knife                                  | E112ARBOLZ     | E208RAMA
    { 6, "Graficos/piedraa.png",     "Roca Amarilla"},       // yellow stone                           | E115PIEDRA     | E117TRONCO
    { 7, "Graficos/piedrav.png",     "Roca Verde"},          // green stone                            | E112ARBOLZ     | E117TRONCO
    { 8, "Graficos/piedrar.png",     "Roca Roja"},           // red stone                              | E109ENTRADA    | E117TRONCO
    { 9, "Graficos/hacha.png",       "Hacha"},               // axe                                    | E204TRONCO     | E204TRONCO
    {10, "Graficos/pico.png",        "Pico"},                // pickaxe                                | E205MINA       | E203BOSQUES, E314PUERTA, E420PASAJE, E513YUNQUE, E609PUERTA
    {11, "Graficos/baston.png",      "Baston"},              // staff                                  | E203BOSQUES    | E118SENDERO
    {12, "Graficos/tronco.png",      "Madero"},              // log                                    | E304POZO       | E204TRONCO, E218COCINA
    {13, "Graficos/cuchara.png",     "Cuchara"},             // spoon                                  | E408CUBETA     | E507FOSO
    {14, "Graficos/tabla.png",       "Tablon"},              // plank                                  | E306COCINA     | E209TABLA
    {15, "Graficos/llavep.png",      "Llave de metal"},      // metal key                              | E307CUARTO     | E202COFRE
    {16, "Graficos/roca.png",        "Roca"},                // rock with a hook                       | E421ESPADA     | E407ITORRE
    {17, "Graficos/barra.png",       "Barra de metal"},      // metal bar                              | E310IMADRIGUERA | E118BARRIL, E210COPA, E306COCINA
    {18, "Graficos/regadera.png",    "Regadera Vacia"},      // empty watering can                     | E311SENDERO    | E121CAVERNA, E305CHIMENEA
    {19, "Graficos/cubo.png",        "Cubo"},                // bucket                                 | E313SOMBRERERO | E304POZO
    {20, "Graficos/taza.png",        "Taza para Te"},        // tea cup                                | E320TE         | E507FOSO
    {21, "Graficos/llavea.png",      "Llave de Bronce"},     // bronze key                             | E317TALLER     | E317TALLER
    {22, "Graficos/remo.png",        "Remo"},                // oar                                    | E317TALLER     | E123LAGO
    {23, "Graficos/engranaje.png",   "Engranaje"},           // gear                                   | E212MIRADORD   | E315CERROJO
    {24, "Graficos/manecilla.png",   "Manecilla"},           // door handle                            | E316ESCRITORIO | E216PUERTA
    {25, "Graficos/tetera.png",      "Tetera"},              // teapot                                 | E218COCINA     | E507FOSO
    {26, "Graficos/maderac.png",     "Madera Cortada"},      // cut wood                               | E204TRONCO     | E218COCINA
    {27, "Graficos/soplador.png",    "Soplador"},            // blower                                 | E220RELOJES    | E218COCINA, E514MURO
    {28, "Graficos/espejom.png",     "Espejo de Mano"},      // hand mirror                            | E226HABITACION | E505ESPEJOS
    {29, "Graficos/desarmador.png",  "Desarmador"},          // screwdriver                            | E306COCINA     | E219MOLINO
    {30, "Graficos/manivela.png",    "Manivela"},            // crank                                  | E219MOLINO     | E304POZO
    {31, "Graficos/alicate.png",     "Alicate"},             // pliers                                 | E304POZO       | E317TALLER
    {32, "Graficos/bala.png",        "Bala"},                // cannonball                             | E403CANON      | E407ITORRE
    {33, "Graficos/palanca.png",     "Palanca"},             // lever                                  | E404CARRUAJE   | E122PALANCA
    {34, "Graficos/emblema.png",     "Emblema Redondo"},     // circular emblem                        | E202COFRE      | E406PUERTA
    {35, "Graficos/martillo.png",    "Mazo"},                // mallet                                 | E501ENTRADA    | E204TRONCO
    {36, "Graficos/espada.png",      "Espada Vorpica"},      // vorpal sword                           | E503JABBER     | E421ESPADA
    {37, "Graficos/dinamita.png",    "Dinamita"},            // dynamite                               | E607MESA       | E514MURO
    {38, "Graficos/llavec.png",      "Llave de Corazones"},  // key of hearts                          | E610PA3        | E609PUERTA
    {39, "Graficos/llaver.png",      "Llave Flotante"},      // floating key                           | E507FOSO       | E319MEZZANINE
    {40, "Graficos/lingote.png",     "Lingote de Oro"},      // gold ingot                             | E509FUENTE     | E407ITORRE
    {41, "Graficos/yunque.png",      "Yunque"},              // anvil                                  | E513YUNQUE     | E407ITORRE
    {42, "Graficos/llaved.png",      "Llave Real"},          // royal key                              | E614TRONO      | E607MESA
    {43, "Graficos/cana.png",        "Cana de Pescar"},      // fishing rod                            | E617INTERIOR   | E510AGUA
    {44, "Graficos/azucar.png",      "Terrones de Azucar"},  // sugar lumps                            | E310INTERIOR   | E507FOSO
    {45, "Graficos/picahielo.png",   "Picahielo"},           // ice pick                               | E310INTERIOR   | E119RIO
    {46, "Graficos/gazul.png",       "Zafiro"},              // sapphire                               | E119RIO        | E308LEONES
    {47, "Graficos/gverde.png",      "Esmeralda"},           // emerald                                | E214ICARRETA   | E308LEONES
    {48, "Graficos/groja.png",       "Rubi"},                // ruby                                   | E305CHIMENEA   | E308LEONES
    {49, "Graficos/gamarilla.png",   "Diamante"},            // diamond                                | E506TEMBLOR    | E308LEONES
    {50, "Graficos/runa1.png",       "Runa de Piedra"},      // stone rune 1                           | E420PASAJE     | E502MAZMORRA
    {51, "Graficos/runa2.png",       "Runa de Piedra"},      // stone rune 2                           | E513YUNQUE     | E502MAZMORRA
    {52, "Graficos/runa3.png",       "Runa de Piedra"},      // stone rune 3                           | E314PUERTA     | E502MAZMORRA
    {53, "Graficos/runa4.png",       "Runa de Piedra"},      // stone rune 4                           | E609PUERTA     | E502MAZMORRA
    {54, "Graficos/enegro.png",      "Emblema Negro"},       // black emblem                           | E514MURO       | E409CABALLEROS
    {55, "Graficos/eblanco.png",     "Emblema Blanco"},      // white emblem                           | E506TEMBLOR    | E409CABALLEROS
    {56, "Graficos/trozo1.png",      "Trozo de Espejo"},     // mirror shard 1                         | E220RELOJES    | E120ESPEJO
    {57, "Graficos/trozo2.png",      "Trozo de Espejo"},     // mirror shard 2                         | E308LEONES     | E120ESPEJO
    {58, "Graficos/trozo3.png",      "Trozo de Espejo"},     // mirror shard 3                         | E613SEGUNDO    | E120ESPEJO
    {59, "Graficos/trozo4.png",      "Trozo de Espejo"},     // mirror shard 4                         | E118BARRIL     | E120ESPEJO
    {60, "Graficos/trozo5.png",      "Trozo de Espejo"},     // mirror shard 5                         | E514MURO       | E120ESPEJO
    {61, "Graficos/trozo6.png",      "Trozo de Espejo"},     // mirror shard 6                         | E319MEZZANINE  | E120ESPEJO
    {62, "Graficos/trozo7.png",      "Trozo de Espejo"},     // mirror shard 7                         | E421ESPADA     | E120ESPEJO
    {63, "Graficos/trozo8.png",      "Trozo de Espejo"},     // mirror shard 8                         | E407ITORRE     | E120ESPEJO
    {64, "Graficos/regaderab.png",   "Regadera Llena"},      // full watering can                      | E121CAVERNA    | E305CHIMENEA
    {65, "Graficos/cetro.png",       "Cetro"},               // sceptre                                | E617INTERIOR   | E611PALACIO
    {66, "Graficos/cizalla.png",     "Llave Inglesa"},       // wrench                                 | E305CHIMENEA   | E404CARRUAJE
    {67, "Graficos/corona.png",      "Corona"},              // crown                                  | E510AGUA       | E611PALACIO
    {68, "Graficos/palancab.png",    "Palanca"},             // lever, taken back out of its rock slot | E122PALANCA    | E511PUERTAS
};
// clang-format on

inline constexpr int kArticulos = static_cast<int>(std::size(kCatalogo));

}  // namespace shell::inventario
