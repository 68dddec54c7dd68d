#pragma once
// The notebook's maps: the six area buttons of the map overview, and for each
// area map the scene whose tile lies in each cell of the map ground's 7 x 6
// grid. A tile shows once its scene's visited flag (the scene name and "V") is
// 1; "-" marks a cell without a tile.

#include <array>
#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace notebook {

inline constexpr int kFilas = 7;
inline constexpr int kColumnas = 6;

using FilaDeMapa = std::array<std::string_view, kColumnas>;
using CuadriculaDeMapa = std::array<FilaDeMapa, kFilas>;

// One area map: its page, its area and the offset it opens at.
struct MapaDeArea {
    std::string_view pagina;
    int area;
    engine::Point desplazamiento;  // the content's offset in the window when the map opens
    CuadriculaDeMapa celdas;       // rows 1 to 7, columns 1 to 6
};

// An area button of the map overview: open once the gate flag (the visited
// flag of the area's first scene) is 1.
struct BotonDeArea {
    int area;
    engine::Size tamano;
    engine::Point esquina;  // top-left
    std::string_view puerta;
    std::string_view mapa;
};

// clang-format off
inline constexpr BotonDeArea kBotonesDeArea[] = {
    // area  size          top-left     gate flag          opens
    {1, { 88, 71}, {215, 215}, "E101SALONV",     "EMAPA01"},
    {2, {111, 78}, {135, 120}, "E201PASAJEV",    "EMAPA02"},
    {3, {111, 87}, {316, 188}, "E301VILLAV",     "EMAPA03"},
    {4, {111, 78}, {316,  80}, "E401HCASTILLOV", "EMAPA04"},
    {5, { 88, 78}, {215,  42}, "E501ENTRADAV",   "EMAPA05"},
    {6, {107, 97}, { 43,  23}, "E601TORREV",     "EMAPA06"},
};

// The grid of the map ground: centres of the columns and rows, tile sizes.
inline constexpr float kCentroColumna[kColumnas] = {70, 210, 350, 490, 630, 770};
inline constexpr float kCentroFilaArea1[kFilas] = {50, 158, 256, 355, 444, 542, 641};
inline constexpr float kCentroFilaOtras[kFilas] = {50, 155, 256, 350, 444, 542, 641};
inline constexpr engine::Size kTamanoTesela = {140, 98};     // area 1, and rows 5 to 7 elsewhere
inline constexpr engine::Size kTamanoTeselaAlta = {140, 99};  // rows 1 to 4 of areas 2 to 6

inline constexpr MapaDeArea kMapas[] = {
    {"EMAPA01", 1, {-270, -370}, {{
        // column 1        column 2        column 3         column 4          column 5          column 6
        {"E114HONGO",     "-",            "-",             "E122PALANCA",    "E120ESPEJO",     "-"},
        {"E117TRONCO",    "-",            "E115PIEDRAZ",   "E121CAVERNA",    "E119RIO",        "E123LAGO"},
        {"E113ESTANQUE",  "E112ARBOLZ",   "E115PIEDRA",    "E111MESA",       "E118SENDERO",    "E118BARRIL"},
        {"E112CLAVE",     "E112ARBOL",    "-",             "E110PUERTA",     "-",              "-"},
        {"E106LIBROR",    "E106LROJO",    "-",             "E109ENTRADA",    "E104MAPA",       "E103CARTA"},
        {"E107LIBROA",    "E107LAZUL",    "E105LIBRERO",   "E101SALON",      "E103SECRETER",   "-"},
        {"E108LIBROM",    "E108LMORADO",  "-",             "E102LLAVE",      "-",              "-"},
    }}},
    {"EMAPA02", 2, {-270, -370}, {{
        {"-",             "E211MADEROS",  "E212VENTANA",   "-",              "-",              "-"},
        {"E211MIRADORI",  "E210COPA",     "E212MIRADORD",  "E219MOLINO",     "E226HABITACION", "E221RELOJ1"},
        {"-",             "E209TABLA",    "-",             "E218COCINA",     "E220NOTAS",      "E222RELOJ2"},
        {"-",             "E207BARBOL2",  "E208RAMA",      "E217INTERIOR",   "E220RELOJES",    "E223RELOJ3"},
        {"E205MINA",      "E206BARBOL1",  "E214CARRETA",   "E216ENTRADAC",   "E216PUERTA",     "E224RELOJ4"},
        {"E204TRONCO",    "E203BOSQUES",  "E213DCABANA",   "E215CABANA",     "-",              "E225RELOJ5"},
        {"E202COFRE",     "E201PASAJE",   "-",             "E215RELOJS",     "-",              "-"},
    }}},
    {"EMAPA03", 3, {-120, -370}, {{
        {"-",             "-",            "-",             "-",              "E318SOMBREROS",  "-"},
        {"-",             "-",            "-",             "E310COFRE",      "E317TALLER",     "E319MEZZANINE"},
        {"E307CUARTO",    "E305CHIMENEA", "-",             "E310IMADRIGUERA","E316INTERIORS",  "E316ESCRITORIO"},
        {"-",             "E305INTERIOR", "E306COCINA",    "E309CANDADO",    "E314PUERTA",     "E315CERROJO"},
        {"-",             "E303ENTRADA",  "E304POZO",      "E309MADRIGUERA", "E313SOMBRERERO", "E320TE"},
        {"-",             "E302CASA",     "E308LEONES",    "E308CAMINO",     "E312SENDERO2",   "E312DECRETO"},
        {"-",             "-",            "E301VILLA",     "-",              "E311SENDERO",    "-"},
    }}},
    {"EMAPA04", 4, {-220, -370}, {{
        {"E421ESPADA",    "E420PASAJE",   "-",             "-",              "-",              "-"},
        {"-",             "E419CAMARA",   "E418JUEGO",     "-",              "-",              "-"},
        {"E413CUADROI",   "E418SALON",    "E416CUADROD",   "-",              "E407ITORRE",     "-"},
        {"E412IZQUIERDA", "E411INTERIOR", "E415DERECHA",   "-",              "E405ETORRE",     "E406PUERTA"},
        {"E411CERROJO",   "E410PUERTA",   "-",             "-",              "E404CARRUAJE",   "-"},
        {"-",             "E409CABALLEROS","E408ECASTILLO","E402HCASTILLOB", "-",              "E403CANON"},
        {"-",             "-",            "-",             "E401HCASTILLO",  "-",              "-"},
    }}},
    {"EMAPA05", 5, {-280, -370}, {{
        {"-",             "-",            "-",             "-",              "E514MURO",       "-"},
        {"-",             "-",            "-",             "E513YUNQUE",     "E512CUARTO",     "E512PLANETAS"},
        {"-",             "-",            "-",             "-",              "E511PUERTAS",    "-"},
        {"-",             "-",            "E506TEMBLOR",   "E503JABBER",     "E510AGUA",       "-"},
        {"-",             "-",            "E505ESPEJOS",   "E502MAZMORRA",   "E508HUBAGUA",    "E509FUENTE"},
        {"E507ROTULO",    "E507FOSO",     "E504HUB",       "E501ENTRADA",    "-",              "-"},
        {"-",             "-",            "E504MURAL",     "-",              "-",              "-"},
    }}},
    {"EMAPA06", 6, {-270, -370}, {{
        {"-",             "-",            "-",             "E614TRONO",      "E612ESPEJO",     "-"},
        {"E614PANEL",     "E613SEGUNDO",  "E612IZQUIERDA", "E611PALACIO",    "E612DERECHA",    "E615COFRE"},
        {"-",             "-",            "-",             "E609PUERTA",     "-",              "-"},
        {"-",             "-",            "-",             "E608FRENTE",     "E610LABERINTO",  "-"},
        {"-",             "-",            "-",             "E605JARDINES",   "E606SENDERO",    "E607MESA"},
        {"-",             "-",            "-",             "E604PORTON",     "-",              "-"},
        {"-",             "-",            "E601TORRE",     "E602ENTRADA",    "E603PIEDRA",     "-"},
    }}},
};
// clang-format on

// True when the cell holds no tile.
constexpr bool celdaVacia(std::string_view escena) { return escena == "-"; }

// The cell number, 1 to 42, of a row and column counted from 1.
constexpr int numeroDeCelda(int fila, int columna) { return kColumnas * (fila - 1) + columna; }

// The centre of a cell's tile on the map ground.
engine::Point centroDeTesela(int area, int fila, int columna);

// The display size of a cell's tile.
engine::Size tamanoDeTesela(int area, int fila);

// The picture of a cell's tile: "Graficos/m134.jpg" in areas 1 to 3,
// "Graficos/m4_40.jpg" in areas 4 to 6.
std::string imagenDeTesela(int area, int celda);

}  // namespace notebook
