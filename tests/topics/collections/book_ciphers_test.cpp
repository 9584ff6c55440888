#include "topics/collections/coding/book_ciphers.h"

#include <gmock/gmock.h>

#include "base/globals.h"
#include "platform/files.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/collections/coding/coding_window.h"

namespace topics::collections {
namespace {

TEST(BookCiphers, AugustusIsItsOwnInverseAndSwapsTheCaseUnderTheSameLetter) {
  EXPECT_EQ(*augustus("a", {"A"}).text, "A");  // (65 - 97 + 97) mod 256
  EXPECT_EQ(*augustus("A", {"A"}).text, "a");
  const std::vector<std::string> key{"Wer reitet so spät durch Nacht und Wind?", "Es ist der Vater mit seinem Kind;"};
  const std::string text = "Treffen um 10 Uhr,\nam alten Turm.";
  const BookCipherResult cipher = augustus(text, key);
  ASSERT_TRUE(cipher.text);
  EXPECT_NE(*cipher.text, text);
  EXPECT_NE(cipher.text->find('\n'), std::string::npos);  // line breaks stay
  EXPECT_EQ(*augustus(*cipher.text, key).text, text);
  // A key of one line works, a key without letters is refused, and so is a character that would become a control
  // code: ° (176) under O (79) gives 0.
  EXPECT_TRUE(augustus("Hallo", {"Schlüssel"}).text);
  EXPECT_FALSE(augustus("Hallo", {"12345", "678"}).text);
  EXPECT_THAT(augustus("Hallo", {"12345"}).problem, testing::HasSubstr("keinen Buchstaben"));
  EXPECT_THAT(augustus("°", {"O"}).problem, testing::HasSubstr("„°“ an Stelle 1"));
}

TEST(BookCiphers, BaconHidesFiveBitsALetterInTheCaseOfTheCover) {
  // A is 00000 and B 00001: ten cover letters, only the tenth a capital.
  EXPECT_EQ(*baconEncrypt("AB", "abcdefghij").text, "abcdefghiJ");
  EXPECT_EQ(baconDecrypt("abcdefghiJ"), "AB");
  // Other characters of the cover are copied; a blank is 11111.
  EXPECT_EQ(*baconEncrypt("a b", "ab, cd ef gh ij kl mn op").text, "ab, cd eF GH IJ kl mn O");
  EXPECT_EQ(baconDecrypt("ab, cd eF GH IJ kl mn O"), "A B");
  EXPECT_EQ(baconDecrypt("ABCDEabcde"), " A");
  EXPECT_EQ(baconDecrypt("ABCDe"), "_");  // 30 is no letter: the character 65 + 30
  // A cover with few letters is used again as often as needed; one without letters is refused.
  const BookCipherResult sparse = baconEncrypt("Geheim", "1, 2, x.");
  ASSERT_TRUE(sparse.text);
  EXPECT_EQ(baconDecrypt(*sparse.text), "GEHEIM");
  EXPECT_THAT(baconEncrypt("Geheim", "1, 2, 3.").problem, testing::HasSubstr("keinen Buchstaben"));
}

TEST(BookCiphers, ThePageOpensEncryptedAndDecryptsBothWays) {
  ui::Driver driver;
  const support::Override<int> preselection(base::seitenwahl, 7);
  driver.open<Tfnform>();
  EXPECT_FALSE(driver.text("Verschlüsselter Text").empty());
  driver.set("Originaltext", "");
  driver.click("Entschlüsseln");
  EXPECT_EQ(driver.text("Originaltext"), "Treffen morgen um zehn Uhr am alten Turm.");
  driver.click("Bacon-Chiffre");
  driver.click("Verschlüsseln");
  driver.set("Originaltext", "");
  driver.click("Entschlüsseln");
  EXPECT_EQ(driver.text("Originaltext"), "TREFFEN MORGEN UM ZEHN UHR AM ALTEN TURM");
  // A 0 under an N becomes the code 127, which the text fields keep.
  driver.click("Augustus-Verfahren");
  driver.set("Codetext", "NN");
  driver.set("Originaltext", "0");
  driver.click("Verschlüsseln");
  EXPECT_EQ(driver.text("Verschlüsselter Text"), "\x7f");
  driver.set("Originaltext", "");
  driver.click("Entschlüsseln");
  EXPECT_EQ(driver.text("Originaltext"), "0");
}

TEST(BookCiphers, ATextOfAnOverlongLineOrBinaryBytesIsRefusedAndTheTextStays) {
  const platform::TemporaryFolder folder;
  ui::Driver driver;
  const support::Override<int> preselection(base::seitenwahl, 7);
  driver.open<Tfnform>();
  const std::string before = driver.text("Originaltext");
  for (const std::string& bytes : {std::string(70'000, 'e'), std::string("Treffen\0um zehn", 16)}) {
    platform::writeFile(folder.path("buch.txt"), bytes);
    driver.answerFileDialog(folder.path("buch.txt"));
    driver.click(12);
    EXPECT_THAT(driver.message(),
                testing::AnyOf(testing::HasSubstr("länger als"), testing::HasSubstr("keine Textdatei")));
    driver.key("Enter");
    EXPECT_EQ(driver.text("Originaltext"), before);
  }
}

}  // namespace
}  // namespace topics::collections
