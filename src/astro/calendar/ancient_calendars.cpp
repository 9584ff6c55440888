#include "astro/calendar/ancient_calendars.h"

#include "astro/calendar/date_routines.h"
#include "astro/calendar/year_layout.h"
#include "base/number_text.h"

namespace astro {
namespace {

constexpr int kMayaEpoch = 584283;

/// The year of the Egyptians, Armenians, Maya and Aztecs, which has no leap day.
constexpr int kWanderingYear = 365;

/// The Roman day, counted down to the next Nones, Ides or Kalends.
std::string romanDay(const CalendarDate& date) {
  static constexpr const char* kOfMonth[] = {"IANVARII",   "FEBRVARII", "MARTII",    "APRILIS",
                                             "MAII",       "IVNII",     "IVLII",     "AVGVSTI",
                                             "SEPTEMBRIS", "OCTOBRIS",  "NOVEMBRIS", "DECEMBRIS"};
  const auto [year, month, day] = date;
  const std::string ofMonth = kOfMonth[month - 1];
  const int nones = month == 3 || month == 5 || month == 7 || month == 10 ? 7 : 5;
  const int ides = nones + 8;
  if (day == 1) return "KALENDAE " + ofMonth;
  if (day < nones) return antediemtext(nones + 1 - day) + "NONIS " + ofMonth;
  if (day == nones) return "NONAE " + ofMonth;
  if (day < ides) return antediemtext(ides + 1 - day) + "IDIBVS " + ofMonth;
  if (day == ides) return "IDVS " + ofMonth;

  // A leap year has the sixth day before the Kalends of March twice.
  const bool doubled = month == 2 && day >= 25 && isLeapYear(year, Calendar::Julian);
  if (doubled && day == 25) return "ANTE DIEM BIS VI KALENDIS MARTII";
  return antediemtext(monthLength(month, doubled) + 2 - day) + "KALENDIS " + kOfMonth[month % 12];
}

/// A year of the Babylonian 19-year cycle.
struct BabylonianYear {
  enum LeapMonth { kNone, kAddaru, kUlulu };

  int newYearInApril;  ///< 0 is 31 March
  LeapMonth leapMonth = kNone;

  int length() const { return leapMonth == kNone ? 354 : leapMonth == kAddaru ? 384 : 383; }
};

BabylonianYear babylonianYear(int gregorianYear) {
  using enum BabylonianYear::LeapMonth;
  static constexpr BabylonianYear kCycleFrom1990[] = {
      {26},         {15}, {4, kAddaru}, {23},         {12}, {1, kAddaru}, {20},        {9, kAddaru}, {28},        {17},
      {6, kAddaru}, {25}, {14},         {3, kAddaru}, {22}, {11},         {0, kUlulu}, {18},         {7, kAddaru}};
  return kCycleFrom1990[floorMod(gregorianYear - 1990, 19)];
}

std::string babylonianText(int elapsed, BabylonianYear::LeapMonth leapMonth, int year) {
  static constexpr Period kMonths[] = {{"Nissanu", 30}, {"Aiyaru", 29}, {"Simmanu", 30},  {"Du'uzu", 29},
                                       {"Abu", 30},     {"Ululu", 29},  {"Tashritu", 30}, {"Arakhsamna", 29},
                                       {"Kislimu", 30}, {"Dabitu", 29}, {"Sabadu", 30},   {"Addaru", 29}};
  constexpr int kEndOfUlulu = 177, kEndOfAddaru = 354, kSecondUlulu = 29;
  const auto text = [year](int day, std::string_view name, int number) {
    return fmt::format("{}. {} ({}) {}", day, name, number, year);
  };
  if (leapMonth == BabylonianYear::kAddaru && elapsed >= kEndOfAddaru) {
    return text(elapsed - kEndOfAddaru + 1, "Addaru 2", 13);
  }
  if (leapMonth == BabylonianYear::kUlulu && elapsed >= kEndOfUlulu) {
    if (elapsed < kEndOfUlulu + kSecondUlulu) return text(elapsed - kEndOfUlulu + 1, "Ululu 2", 14);
    elapsed -= kSecondUlulu;
  }
  const DayInPeriod place = locate(kMonths, elapsed);
  return text(place.day, place.period.name, place.number);
}

}  // namespace

std::string roemischeziffern(int n) {
  if (n <= 0) return "?";
  if (n >= 6000) return fmt::format("({})", n);
  return base::romanNumeral(n);
}

std::string antediemtext(int n) {
  if (n <= 0) return "?";
  if (n == 1) return "";
  return n == 2 ? "PRIDIE " : "ANTE DIEM " + roemischeziffern(n) + " ";
}

std::string roemischesdatum(int day, int month, int year) {
  constexpr int kFoundingOfRome = 753;
  if (!exists({year, month, day})) return kNoDate;
  return fmt::format("{} {} A. V. C.", romanDay({year, month, day}), roemischeziffern(year + kFoundingOfRome));
}

std::string aegyptischesdatum(double jd) {
  static constexpr const char* kMonths[] = {"Thot",     "Phaophi", "Athyr", "Choiak", "Tybi",   "Mechir",   "Phamenoth",
                                            "Pharmuti", "Pachon",  "Payni", "Epiphi", "Mesori", "Zusatztag"};
  constexpr int kEpoch = 172599;
  constexpr int kYearsInSothicPeriod = 1461;
  const int elapsed = dayNumberOfJD(jd) - kEpoch;
  if (elapsed < 0) return kNoDate;
  const int years = elapsed / kWanderingYear;
  const int day = elapsed % kWanderingYear;
  return fmt::format("{}; Sothis-Periode {}", dateText(day % 30 + 1, kMonths[day / 30], years + 1),
                     years / kYearsInSothicPeriod + 1);
}

std::string babylonischesdatum(int day, int month, int year) {
  constexpr int kEraOfNabonassar = 747;
  if (!exists({year, month, day})) return kNoDate;
  int elapsed = tageszahl(year, month, day) - tageszahl(year, 4, babylonianYear(year).newYearInApril);
  const int startYear = elapsed < 0 ? year - 1 : year;
  if (elapsed < 0) elapsed += babylonianYear(startYear).length();
  if (schaltjahr(year)) ++elapsed;
  return babylonianText(elapsed, babylonianYear(startYear).leapMonth, startYear + kEraOfNabonassar);
}

std::string seleukidendatum(double jd) {
  // Julian months counted from October. The day changes at noon, so 0 h still belongs to the day before.
  const CalendarDate julian = dateOfDay(platform::floorToInt(jd), Calendar::Julian);
  const int year = julian.year + (julian.month >= 10 ? 312 : 311);
  return year < 1 ? kNoDate : fmt::format("{}.{}.{}", julian.day, AdjustedMod(julian.month - 9, 12), year);
}

std::string armenischesdatum(double jd) {
  static constexpr const char* kMonths[] = {"Nawasardi", "Hori",     "Sahmi",    "Trê",     "Khalots",
                                            "Araths",    "Mehekani", "Areg",     "Ahekani", "Mareri",
                                            "Margaths",  "Hrotiths", "Aveleaths"};
  const int elapsed = dayNumberOfJD(jd) - dayNumber({552, 7, 11});
  if (elapsed < 0) return kNoDate;
  const int day = elapsed % kWanderingYear;
  return dateText(day % 30 + 1, kMonths[day / 30], elapsed / kWanderingYear + 1);
}

std::string iranischesdatum(double jd) {
  static constexpr const char* kMonths[] = {"Farvardin", "Ordibehescht", "Chordad", "Tir",  "Mordad",
                                            "Shahrivar", "Mehr",         "Aban",    "Asar", "Dey",
                                            "Bahman",    "Esfand",       "Andargah"};
  constexpr int kStartOfCycle = 2074696;  // New Year of the Jalali year -110
  constexpr int kDaysIn128Years = 46751;
  constexpr int kHijriLead = 457;
  const int elapsed = dayNumberOfJD(jd) - kStartOfCycle;
  const int dayOfCycle = floorMod(elapsed, kDaysIn128Years);

  const auto newYear = [](int yearOfCycle) { return yearOfCycle * 3652424 / 10000; };
  int yearOfCycle = dayOfCycle / 366;
  while (newYear(yearOfCycle + 1) <= dayOfCycle) ++yearOfCycle;
  const int day = dayOfCycle - newYear(yearOfCycle);
  const int year = 128 * floorDiv(elapsed, kDaysIn128Years) + yearOfCycle - 110;
  return fmt::format("{} / {}", dateText(day % 30 + 1, kMonths[day / 30], year), year + kHijriLead);
}

std::string mayakalenderrunde(double jd) {
  static constexpr const char* kDays[] = {"Imix",  "Ik",    "Akbal", "Kan",   "Chicchan", "Cimi", "Manik",
                                          "Lamat", "Muluc", "Oc",    "Chuen", "Eb",       "Ben",  "Ix",
                                          "Men",   "Cib",   "Caban", "Eznab", "Cauac",    "Ahau"};
  static constexpr const char* kMonths[] = {"Pop",  "Uo",   "Zip",   "Zotz",  "Tzec", "Xul", "Yaxkin",
                                            "Mol",  "Chen", "Yax",   "Zac",   "Ceh",  "Mac", "Kankin",
                                            "Muan", "Pax",  "Kayab", "Cumku", "Uayeb"};
  const int elapsed = dayNumberOfJD(jd) - kMayaEpoch;  // since 4 Ahau 8 Cumku
  const int haab = floorMod(elapsed + 348, kWanderingYear);
  return fmt::format("{} {}; {} {}", AdjustedMod(elapsed + 4, 13), kDays[floorMod(elapsed + 19, 20)], haab % 20,
                     kMonths[haab / 20]);
}

std::string mayalangezaehlung(double jd) {
  const int kin = dayNumberOfJD(jd) - kMayaEpoch;
  if (kin < 0) return kNoDate;
  const int tun = kin / 360;
  return fmt::format("{} Pictun {} Baktun {} Katun {} Tun {} Uinal {} Kin", tun / 8000, tun / 400 % 20, tun / 20 % 20,
                     tun % 20, kin / 20 % 18, kin % 20);
}

std::string aztekendatum(double jd) {
  static constexpr const char* kMonths[] = {"Izcalli",         "Cuauhuitlehua", "Tlacaxipehualiztli", "Tozoztontli",
                                            "Hueitozoztli",    "Toxcatl",       "Etzcualiztli",       "Tecuilhuitontli",
                                            "Hueitecuilhuitl", "Tlaxochimaco",  "Xocolhuetzi",        "Ochpaniztli",
                                            "Teotleco",        "Tepeilhuitl",   "Quecholli",          "Panquetzaliztli",
                                            "Atemoztli",       "Tititl",        "Nenmontemi"};
  const int day = floorMod(dayNumberOfJD(jd) + 5717, kWanderingYear);
  return fmt::format("{}. {} ({})", day % 20 + 1, kMonths[day / 20], day / 20 + 1);
}

}  // namespace astro
