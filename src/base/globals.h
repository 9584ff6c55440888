#pragma once

#include <string>

/// The process-wide variables that several windows share. All of them belong to the user-interface thread.
namespace base {

inline constexpr char kProductTitle[] = "Zorvanix";

// What the window that opens next should show. The launcher resets all three after every launch.
inline constexpr int kNoPreselection = -1;
inline int seitenwahl = kNoPreselection;  ///< page or topic
inline int unterwahl = kNoPreselection;   ///< item within the page
inline std::string menuetext;             ///< caption of the menu item, without "&"

// Screen
inline int fensterbreite = 1024;  ///< size of the main window, which topic windows take over
inline int fensterhoehe = 768;
inline bool breitbild = false;     ///< the main window is at least 1280 pixels wide
inline int bildschirmdpi = 60;     ///< pixels per inch, set by the main window; decides the size of printed pictures
inline bool dezimalkomma = false;  ///< numbers are shown with a decimal comma

// Lexicon
inline std::string bildschirmschrift = "Verdana";  ///< font of the page text
inline int lexikonschrift = 10;                    ///< its size
inline bool querverweise = true;                   ///< cross-references are coloured
inline bool proglistenhaken = false;               ///< check box of the program list, kept for the run only
inline int suchex = 800;                           ///< screen position of the search window
inline int suchey = 100;
inline bool berechnungaktiv = false;  ///< a lexicon calculation or search runs; clearing it stops that

// Plots
inline bool xyintervall = false;  ///< x and y have intervals of their own
inline bool raster = false;       ///< solid black grid instead of grey dots
inline bool achsenbreit = false;  ///< broad axes
inline int achsenmodus = 0;       ///< 0 linear, 1 logarithmic x, 2 logarithmic y, 3 both

// Printing; the margins are in millimetres
inline int linksdruck = 25;
inline int rechtsdruck = 15;
inline int obendruck = 10;
inline int untendruck = 10;
inline std::string druckschrift = "Verdana";
inline int druckschriftgroesse = 9;
inline bool senkrechtdrucken = false;  ///< window pictures are printed on a landscape page

// Whether the single instance of a modeless window exists; closing such a window only hides it.
inline bool suchefensteroffen = false;
inline bool komplexrechneroffen = false;
inline bool langrechneroffen = false;
inline bool gleitkommarechneroffen = false;

// Folders, each with a trailing separator. The first three are known from the start of the process.
extern std::string programmordner;    ///< where the program file lies
extern std::string ressourcenordner;  ///< its subfolder "000": the text libraries
extern std::string bildordner;        ///< its subfolder "bmp": the picture libraries
inline std::string nutzerordner;      ///< the user's data; set by the first-start set-up

// The observer of the astronomy topics
inline std::string beobachtungsort;
inline double geobreite = 0;  ///< degrees
inline double geolaenge = 0;  ///< degrees
inline double zeitzone = 0;   ///< hours east of Greenwich

// Stored settings of single topics
inline std::string spielername;     ///< name for high-score entries
inline int zeitstrahlstart = 1936;  ///< first year of the time line
inline int faktore = 0;
/// The two limits of the factorisation page: batches of Pollard's rho before the curves take over, and the digits
/// below which the quadratic sieve takes over at once.
inline int faktori = 1200;
inline int faktors = 50;

}  // namespace base
