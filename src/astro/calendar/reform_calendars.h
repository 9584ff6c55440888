#pragma once

#include <span>
#include <string>

/// Calendars that were meant to replace the Gregorian one, as texts. `jd` is the Julian day at 0 h; other dates are
/// Gregorian. A date that does not exist, or lies before a calendar began, gives "-".
namespace astro {

/// John Dee's calendar has eight leap years in 33.
bool deeschaltjahr(int year);
/// 0 for a month outside 1..12.
int deemonatslaenge(int month, int year);
/// A whole list line: "John-Dee-Kalender", a tab and "1. Januar 2000".
std::string johndeedatum(double jd);

/// The French Republic's, with a leap day every four years: "1. Vendémiaire 1 (Primedi)"
std::string revolutionsdatum(double jd);

/// Comte's 13 months, with the day's patron from `dayNames` if it has one: "1. Moses 213, Montag, Tag: Prometheus"
std::string positivistendatum(int year, int month, int day, std::span<const std::string> dayNames);

/// Cotsworth's 13 months: "1. Januar 78, Sonntag"
std::string festkalenderdatum(int day, int month, int year);

/// Four equal quarters: "1.1. Sonntag"
std::string weltkalender(int dayOfYear, int year);

/// Twelve months of 30 days and holidays between them: "30. April 1930", "Lenintag 1930"
std::string sowjetdatum(int dayOfYear, int year);

/// Sixty weeks of six days from the winter solstice on: "12. Januar 8000, Sonntag"; empty outside 1937..2063.
std::string jahreszeitenkalender(int day, int month, int year);

}  // namespace astro
