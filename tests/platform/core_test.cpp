#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <random>
#include <thread>
#include <vector>

#include "platform/checked.h"
#include "platform/clock.h"
#include "platform/compress.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/ini_file.h"
#include "platform/processors.h"
#include "platform/random.h"

namespace platform {
namespace {

TEST(Text, CountsCharactersNotBytes) {
  EXPECT_EQ(characterCount("Größe π"), 7u);
  EXPECT_EQ(characters("Größe π", 2, 3), "öße");
  EXPECT_EQ(characters("ab", 5), "");
  EXPECT_EQ(padLeft("ä", 3), "  ä");
  EXPECT_EQ(toUpper("größe ÷ π"), "GRÖßE ÷ Π");
  EXPECT_EQ(toUtf32("a\xC3"), U"a\uFFFD");
}

// A message about a text read byte by byte names the whole character at any of its bytes, and its place.
TEST(Text, NamesTheWholeCharacterAtEachOfItsBytes) {
  const std::string pieces[] = {"a", "°", "ä", "€", "𝄞", "x", "\xC3"};
  std::mt19937 random(20261231);
  for (int round = 0; round < 200; ++round) {
    std::string text;
    std::vector<std::pair<std::string, std::size_t>> owner;  // for each byte: its character and that one's place
    const int length = std::uniform_int_distribution(1, 12)(random);
    for (int place = 1; place <= length; ++place) {
      const std::string& piece = pieces[std::uniform_int_distribution<std::size_t>(0, std::size(pieces) - 1)(random)];
      text += piece;
      for (std::size_t byte = 0; byte < piece.size(); ++byte) owner.emplace_back(piece, place);
    }
    for (std::size_t at = 0; at < text.size(); ++at) {
      const auto& [character, place] = owner[at];
      // No piece starts with a continuation byte, so the lone lead byte stays one of no character.
      EXPECT_EQ(characterAt(text, at), character == "\xC3" ? "\uFFFD" : character) << text << " " << at;
      EXPECT_EQ(characterPlace(text, at), place) << text << " " << at;
    }
  }
  EXPECT_EQ(characterAt("a\xC3", 1), "\uFFFD");
  EXPECT_EQ(characterAt("ab", 2), "");
}

TEST(Text, SurvivesTheFileEncodings) {
  EXPECT_EQ(toCp1252("ä€π"), "\xE4\x80?");
  EXPECT_EQ(encodeDataText("Grüße"),
            "Gr\xFC\xDF"
            "e");
  for (const char* text : {"Grüße für 5 €", "π ≈ 3", "Ã¤", ""}) EXPECT_EQ(decodeText(encodeDataText(text)), text);
  EXPECT_EQ(splitLines("a\r\n\nb\rc\n"), (Lines{"a", "", "b", "c"}));
}

TEST(Text, SortsLikeAGermanDictionary) {
  Lines words{"Zahl", "Äquator", "maßlos", "Arkus", "apfel", "Mast", "Masse"};
  std::ranges::sort(words, germanLess);
  EXPECT_EQ(words, (Lines{"apfel", "Äquator", "Arkus", "Masse", "maßlos", "Mast", "Zahl"}));
}

TEST(Text, MatchesGermanWordsInAnyLetterCase) {
  // Small and capital letter of each German letter; "ß" has no capital of its own.
  const std::pair<std::string, std::string> letters[] = {
      {"a", "A"}, {"e", "E"}, {"k", "K"}, {"r", "R"}, {"s", "S"}, {"z", "Z"},
      {"ä", "Ä"}, {"ö", "Ö"}, {"ü", "Ü"}, {"é", "É"}, {"ß", "ß"},
  };
  std::mt19937 random(20261230);
  const auto pick = [&](std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random); };
  for (int trial = 0; trial < 300; ++trial) {
    std::string small;
    std::string mixed;
    for (std::size_t length = 1 + pick(10); length > 0; --length) {
      const auto& [lower, upper] = letters[pick(std::size(letters))];
      small += lower;
      mixed += pick(2) == 0 ? lower : upper;
    }
    EXPECT_TRUE(equalsIgnoringCase(small, mixed)) << mixed;
    EXPECT_TRUE(containsIgnoringCase("Im Text " + small + " steht es", mixed)) << mixed;
    EXPECT_TRUE(containsIgnoringCase(mixed + "!", small)) << mixed;
    EXPECT_TRUE(startsWithIgnoringCase(mixed + "x", small)) << mixed;
    EXPECT_EQ(withFirstCaseSwapped(withFirstCaseSwapped(mixed)), mixed);
  }
  EXPECT_FALSE(containsIgnoringCase("STRASSE", "straße"));
  EXPECT_FALSE(containsIgnoringCase("Mass", "Maß"));
  EXPECT_FALSE(startsWithIgnoringCase("Ärger", "Ärgernis"));
  const std::pair<std::string, std::string> swapped[] = {
      {"ähnlich", "Ähnlich"}, {"Übung", "übung"}, {"öl", "Öl"}, {"élan", "Élan"}, {"kreis", "Kreis"},
      {"ßx", "ßx"},           {"1a", "1a"},       {"", ""},     {"α", "Α"},
  };
  for (const auto& [word, expected] : swapped) EXPECT_EQ(withFirstCaseSwapped(word), expected) << word;
}

TEST(Text, ParsesOnlyWholeFiniteNumbers) {
  EXPECT_EQ(parseInt(" +12 "), 12);
  EXPECT_EQ(parseReal("-1,5e2"), -150);
  for (const char* text : {"", "1x", "+-1", "1.0", "2147483648"}) EXPECT_FALSE(parseInt(text)) << text;
  for (const char* text : {"", "nan", "inf", "0x10", "1e99999", "1.2.3"}) EXPECT_FALSE(parseReal(text)) << text;
  EXPECT_THROW(toInt("abc"), ConversionError);
}

TEST(Text, ChangesTheDecimalMarkOfAPlainNumberOnly) {
  const std::pair<const char*, const char*> cases[] = {
      {"0,5", "0.5"},     {"-2,72", "-2.72"}, {",5", ".5"},   {"1,2,3", "1,2,3"}, {"1,", "1,"},
      {"2^0,5", "2^0,5"}, {"-,", "-,"},       {"0.5", "0.5"}, {"", ""},           {"(4,4)", "(4,4)"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(replacedDecimalMark(text, ',', '.'), expected) << text;
  EXPECT_EQ(replacedDecimalMark("21.06.2024", '.', ','), "21.06.2024");
}

TEST(Checked, RoundsHalfToEvenAndRefusesWhatHasNoValue) {
  EXPECT_EQ(roundToInt(2.5), 2);
  EXPECT_EQ(roundToInt(-3.5), -4);
  EXPECT_EQ(floorDiv(-1, 7), -1);
  EXPECT_EQ(floorMod(-1, 7), 6);
  EXPECT_EQ(roundClamped(NAN, -5, 5), -5);
  EXPECT_THROW(roundToInt(3e9), MathError);
  EXPECT_THROW(truncToInt64(NAN), MathError);
  EXPECT_THROW(divide(1, 0), MathError);
  EXPECT_THROW(divide(INT32_MIN, -1), MathError);
  EXPECT_THROW(multiply(INT64_MAX, 2), MathError);
}

TEST(Files, AFailedWriteLeavesNothingBehind) {
  const TemporaryFolder folder;
  writeDataLines(folder.path("a.txt"), {"eins", "zwölf"});
  EXPECT_EQ(readLines(folder.path("a.txt")), (Lines{"eins", "zwölf"}));
  EXPECT_THROW(writeFile(folder.path("missing/b.txt"), "x"), FileError);
  EXPECT_THROW(writeFile(folder.path(), "x"), FileError);
  EXPECT_THROW(readFile(folder.path("b.txt")), FileError);
  EXPECT_EQ(filesBelow(folder.path()), Lines{"a.txt"});
}

TEST(Files, ReadableTextIsUtf8AndDataKeepsItsFormatAndBothReadBack) {
  const TemporaryFolder folder;
  const Lines lines{"Rate nachschüssig\t129,50 €", "Winkel 30°"};
  writeReadableText(folder.path("ergebnis.txt"), lines);
  writeDataLines(folder.path("daten.txt"), lines);
  EXPECT_EQ(readFile(folder.path("ergebnis.txt")),
            "Rate nachsch\xC3\xBCssig\t129,50 \xE2\x82\xAC\nWinkel 30\xC2\xB0\n");
  EXPECT_EQ(readFile(folder.path("daten.txt")), "Rate nachsch\xFCssig\t129,50 \x80\r\nWinkel 30\xB0\r\n");
  EXPECT_EQ(readLines(folder.path("ergebnis.txt")), lines);
  EXPECT_EQ(readLines(folder.path("daten.txt")), lines);
}

TEST(Files, AFailedWriteSaysWhy) {
  const TemporaryFolder folder;
  writeFile(folder.path("datei"), "x");
  createFolder(folder.path("ordner"));
  const struct {
    std::string path, reason;
  } cases[] = {
      {folder.path("fehlt/a.txt"), "Den Ordner „" + folder.path("fehlt/") + "“ gibt es nicht."},
      {folder.path("datei/a.txt"), "„" + folder.path("datei/") + "“ ist kein Ordner."},
      {folder.path("ordner"), "An ihrer Stelle steht ein Ordner."},
      {folder.path(std::string(300, 'n')), "Der Name ist zu lang."},
  };
  for (const auto& [path, reason] : cases) {
    try {
      writeFile(path, "x");
      ADD_FAILURE() << path;
    } catch (const FileError& error) {
      EXPECT_EQ(error.what(), fmt::format("Die Datei „{}“ kann nicht geschrieben werden: {}", path, reason));
    }
  }
  // A disk that cannot take the bytes: in a child whose files may hold ten bytes at most.
  const pid_t child = fork();
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{10, 10};
    setrlimit(RLIMIT_FSIZE, &limit);
    try {
      writeFile(folder.path("datei"), std::string(100, 'x'));
    } catch (const FileError& error) {
      const bool said = std::string(error.what()).ends_with("Sie ist zu groß für den Datenträger.");
      _exit(said && readFile(folder.path("datei")) == "x" && filesBelow(folder.path()) == Lines{"datei"} ? 0 : 1);
    }
    _exit(2);
  }
  int status = -1;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

  if (geteuid() == 0) return;  // the administrator may write everywhere
  std::filesystem::permissions(folder.path("ordner"),
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  EXPECT_THAT([&] { writeFile(folder.path("ordner/a.txt"), "x"); },
              testing::ThrowsMessage<FileError>(testing::HasSubstr("ist schreibgeschützt.")));
  std::filesystem::permissions(folder.path("ordner"), std::filesystem::perms::owner_all);
}

// Tests run in a sandbox, which leaves out the waits for the disk; a user's files are written with them.
TEST(Files, ReplaceTheOldFileWholeWithAndWithoutWaitingForTheDisk) {
  for (const bool outlive : {true, false}) {
    setWritesOutliveCrashes(outlive);
    const TemporaryFolder folder;
    writeFile(folder.path("liste.c00"), "alt");
    writeFile(folder.path("liste.c00"), "neu");
    EXPECT_EQ(readFile(folder.path("liste.c00")), "neu");
    renameFile(folder.path("liste.c00"), folder.path("liste.bak"));
    EXPECT_EQ(readFile(folder.path("liste.bak")), "neu");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
  }
}

TEST(Files, ATextFileBeyondItsLimitsIsRefusedWithTheReason) {
  const TemporaryFolder folder;
  writeFile(folder.path("a.txt"), "eins\r\nzwei\tdrei\r\n");
  const struct {
    FileLimits limits;
    const char* reason;  ///< empty if the file is read
  } cases[] = {
      {{}, ""},
      {{.bytes = 15}, "höchstens 15 Bytes umfassen"},
      {{.lines = 1}, "hat mehr als 1 Zeilen"},
      {{.fewestLines = 3}, "ist unvollständig"},
      {{.lineLength = 8}, "Zeile 2 der Datei"},
      {{.plainText = true}, ""},
  };
  for (const auto& [limits, reason] : cases) {
    try {
      EXPECT_EQ(readLines(folder.path("a.txt"), limits), (Lines{"eins", "zwei\tdrei"}));
      EXPECT_STREQ(reason, "");
    } catch (const FileError& error) {
      EXPECT_NE(*reason, '\0');
      EXPECT_NE(std::string(error.what()).find(reason), std::string::npos) << error.what();
    }
  }
  writeFile(folder.path("b.txt"), std::string("a\0b", 3));
  EXPECT_THROW(readLines(folder.path("b.txt"), {.plainText = true}), FileError);
  // A NUL byte makes no text for any reader: the number behind it would pass once the line is trimmed.
  writeFile(folder.path("nul.txt"), std::string(4, '\0') + "32\r\n7\r\n" + std::string(4, '\0'));
  for (const FileLimits& limits : {FileLimits{}, FileLimits{.plainText = true}}) {
    EXPECT_THAT([&] { readLines(folder.path("nul.txt"), limits); },
                testing::ThrowsMessage<FileError>(testing::HasSubstr("ist keine Textdatei")));
  }
  // A limit is named as it stands, not rounded up to a unit it does not fill.
  writeFile(folder.path("big.bin"), std::string(6087, 'x'));
  for (const auto& [limit, text] :
       {std::pair<std::size_t, std::string>{6086, "6.086 Bytes"}, {4096, "4 KB"}, {4 << 20, ""}, {1, "1 Byte"}}) {
    try {
      readFile(folder.path("big.bin"), limit);
      EXPECT_EQ(text, "");
    } catch (const FileError& error) {
      EXPECT_NE(std::string(error.what()).find("höchstens " + text + " umfassen"), std::string::npos) << error.what();
    }
  }
  createFolder(folder.path("c.txt"));
  try {
    readFile(folder.path("c.txt"));
    ADD_FAILURE() << "a folder was read";
  } catch (const FileError& error) {
    EXPECT_NE(std::string(error.what()).find("ist ein Ordner"), std::string::npos);
  }
}

TEST(Files, WhatIsNoFileIsRefusedForWhatItIsWithoutWaiting) {
  const TemporaryFolder folder;
  createFolder(folder.path("ordner"));
  ASSERT_EQ(mkfifo(folder.path("pipe").c_str(), 0644), 0);
  std::filesystem::create_symlink(folder.path("fehlt"), folder.path("verweis"));
  const struct {
    std::string path;
    const char* reason;
  } cases[] = {
      {folder.path("fehlt"), "wurde nicht gefunden"},
      {folder.path("verweis"), "wurde nicht gefunden"},
      {folder.path("ordner"), "ist ein Ordner"},
      {folder.path("pipe"), "keine gewöhnliche Datei"},  // no writer: an open that waits would hang here
      {"/dev/zero", "keine gewöhnliche Datei"},          // endless bytes
      {"/dev/null", "keine gewöhnliche Datei"},
  };
  for (const auto& [path, reason] : cases) {
    try {
      readFile(path);
      ADD_FAILURE() << path << " was read";
    } catch (const FileError& error) {
      EXPECT_THAT(error.what(), testing::AllOf(testing::HasSubstr(reason), testing::HasSubstr(path)));
    }
  }
  EXPECT_FALSE(isReadable(folder.path("pipe")) && fileExists(folder.path("pipe")));
}

TEST(Files, StaleTemporariesOfAKilledWriterGoButThoseOfARunningOneStay) {
  const TemporaryFolder folder;
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);  // a process that has surely ended
  const std::vector<std::string> names = {fmt::format("mort.c00.{}-3.tmp", child),
                                          fmt::format("mort.c00.{}-1.tmp", getpid()), "mort.c00", "notiz.tmp",
                                          "a.b-c.tmp"};
  for (const std::string& name : names) writeFile(folder.path(name), "x");
  removeStaleTemporaries(folder.path());
  EXPECT_EQ(filesBelow(folder.path()),
            (Lines{"a.b-c.tmp", "mort.c00", fmt::format("mort.c00.{}-1.tmp", getpid()), "notiz.tmp"}));
}

TEST(Compress, RefusesDamagedAndOversizedStreams) {
  const std::string text = repeated("0123456789", 10'000);
  const std::string stream = compress(text);
  EXPECT_EQ(decompress(stream), text);
  EXPECT_FALSE(decompress(stream.substr(0, stream.size() - 1)));
  EXPECT_FALSE(decompress(stream + std::string(300, 'x')));  // bytes after the end of the stream
  EXPECT_FALSE(decompress("no stream"));
  EXPECT_FALSE(decompress(stream, 1000));
  EXPECT_EQ(decompressStart(stream, 12), "012345678901");
  EXPECT_EQ(decompressStart(compress("kurz"), 12), "kurz");
  EXPECT_FALSE(decompressStart("no stream", 12));
}

TEST(IniFile, MatchesWholeKeysAndKeepsOtherLines) {
  IniFile ini({"; note", "[A]", "Breite2=7", "Breite = x", "", "[B]", "Breite=3"});
  EXPECT_EQ(ini.integer("a", "breite", 9), 9);
  EXPECT_EQ(ini.integer("B", "Breite", 9), 3);
  ini.setText("A", "Name", "zwei\n[B]");
  ini.removeSection("B");
  EXPECT_EQ(ini.lines(), (Lines{"; note", "[A]", "Breite2=7", "Breite = x", "Name=zwei [B]", ""}));
}

TEST(IniFile, IsSavedInUtf8AndReadInEitherEncoding) {
  TemporaryFolder folder;
  IniFile ini;
  ini.setText("LZeichen", "L0", "Gaußsche Osterformel");
  ini.save(folder.path("neu.ini"));
  EXPECT_EQ(readFile(folder.path("neu.ini")), "[LZeichen]\nL0=Gaußsche Osterformel\n");
  // As earlier versions wrote it: code page 1252 with CR LF.
  writeFile(folder.path("alt.ini"),
            "[LZeichen]\r\nL0=Gau\xDF"
            "sche Osterformel\r\nL1=M\xF6"
            "bius\r\n");
  const IniFile old = IniFile::load(folder.path("alt.ini"));
  EXPECT_EQ(old.text("LZeichen", "L0"), "Gaußsche Osterformel");
  EXPECT_EQ(old.text("LZeichen", "L1"), "Möbius");
  // A file cut inside its last line loses that line, which may hold "45" cut to "4".
  writeFile(folder.path("cut.ini"), "[Sternhimmel]\nMeridian=1\nAzimut=4");
  const IniFile cut = IniFile::load(folder.path("cut.ini"));
  EXPECT_EQ(cut.text("Sternhimmel", "Meridian"), "1");
  EXPECT_FALSE(cut.find("Sternhimmel", "Azimut"));
}

TEST(Clock, AFixedClockMovesOnlyWhenTold) {
  fixClock({2024, 2, 28, 23, 59, 59});
  const auto start = ticks();
  sleep(1500);
  EXPECT_EQ(ticks() - start, 1500);
  EXPECT_EQ(now(), (DateTime{2024, 2, 29, 0, 0, 0, 500}));
}

TEST(Clock, AThreadsProcessorTimeCountsItsWorkAndNotItsWaiting) {
  const std::int64_t start = threadTicks();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_LT(threadTicks() - start, 100);
  const std::int64_t wall = realTicks(), working = threadTicks();
  volatile double sum = 0;
  while (threadTicks() - working < 30 && realTicks() - wall < 60'000) sum = sum + 1;
  EXPECT_GE(threadTicks() - working, 30);
}

// A thread pinned to some of the processors counts those, as `nproc` under `taskset` does.
TEST(Processors, AreThoseTheProcessMayRunOn) {
  cpu_set_t allowed;
  ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
  std::vector<int> processors;
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
    if (CPU_ISSET(cpu, &allowed)) processors.push_back(cpu);
  }
  EXPECT_EQ(usableProcessors(), std::ssize(processors));
  for (const std::size_t pinned : {std::size_t{1}, std::size_t{2}, std::size_t{3}}) {
    if (pinned > processors.size()) break;
    std::thread([&] {
      cpu_set_t some;
      CPU_ZERO(&some);
      for (std::size_t i = 0; i < pinned; ++i) CPU_SET(processors[i], &some);
      ASSERT_EQ(sched_setaffinity(0, sizeof some, &some), 0);
      EXPECT_EQ(usableProcessors(), static_cast<int>(pinned));
    }).join();
  }
}

TEST(Random, ThrowsAFairDie) {
  std::array<int, 6> counts{};
  for (int i = 0; i < 60'000; ++i) ++counts.at(randomBelow(6));
  for (const int count : counts) EXPECT_NEAR(count, 10'000, 400);
}

}  // namespace
}  // namespace platform
