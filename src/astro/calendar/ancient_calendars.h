#pragma once

#include <string>

/// Calendars of antiquity and of old America, as texts. `jd` is the Julian day at 0 h. A date that does not exist, or
/// lies before a calendar began, gives "-".
namespace astro {

/// 0 and negative numbers give "?", those from 6000 on "(6000)".
std::string roemischeziffern(int n);

/// The Latin for the n-th day before a fixed day, counting both: "", "PRIDIE ", "ANTE DIEM III " and so on.
std::string antediemtext(int n);

/// For a Julian date: "KALENDAE IANVARII MMDCCLIII A. V. C."
std::string roemischesdatum(int day, int month, int year);

/// "12.Pachon 6244; Sothis-Periode 5"
std::string aegyptischesdatum(double jd);

/// For a Gregorian date, by the 19-year cycle: "1.Nissanu (1) 2748"
std::string babylonischesdatum(int day, int month, int year);

/// "18.3.2311"
std::string seleukidendatum(double jd);

/// "1.Nawasardi 1"
std::string armenischesdatum(double jd);

/// Twelve months of 30 days and the added days, with the years of the Jalali and of the Hijri era: "16.Dey 921 / 1378"
std::string iranischesdatum(double jd);

/// "4 Ahau; 8 Cumku"
std::string mayakalenderrunde(double jd);

/// "0 Pictun 12 Baktun 19 Katun 6 Tun 15 Uinal 2 Kin"
std::string mayalangezaehlung(double jd);

/// The day of the solar year: "1.Izcalli (1)"
std::string aztekendatum(double jd);

}  // namespace astro
