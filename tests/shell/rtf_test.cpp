#include "shell/lexicon/rtf.h"

#include <gmock/gmock.h>

#include "pages/markup.h"
#include "platform/text.h"

namespace shell {
namespace {

using testing::HasSubstr;
using testing::Not;

pages::Page pageOf(platform::Lines body) {
  body.insert(body.begin(), {"Titel", "§Stichwort"});
  return pages::parsePage(body);
}

TEST(Rtf, EscapesTextAndWritesFormulasInOneLine) {
  const std::string rtf = platform::joinLines(
      pageAsRtf(pageOf({"#Kopf", R"({a\b} x$+2$- π)", R"(${\f{a+b}{2}=x^{2}+1$})", "$*»F: X«zeichnen$>"})));
  EXPECT_THAT(rtf, HasSubstr(R"(\par\cf1\b Kopf \cf0\b0 \par )"));
  EXPECT_THAT(rtf, HasSubstr(R"(\{a\\b\} x\super 2\nosupersub  \u960?\par )"));
  EXPECT_THAT(rtf, HasSubstr(R"((a + b)/2 = x\super 2\nosupersub  + 1)"));
  EXPECT_THAT(rtf, Not(HasSubstr("zeichnen")));
  EXPECT_THAT(rtfToHtml(rtf), HasSubstr(R"({a\b} x<sup>2</sup> &#960;<br>)"));
}

TEST(Rtf, PlainTextBeginsWithTheTitleAndKeepsExponentsAndIndices) {
  const std::string rtf = platform::joinLines(pageAsRtf(
      pageOf({R"(${\f{n^{5}}{5}+\f{n^{4}}{2}$})", "x$+2$- π", R"(${a_{n}=a_{n-1}+x^{k+1}$})", "${x_{1}^{2}$}"})));
  EXPECT_EQ(rtfToText(rtf),
            "Titel\nn^5/5 + n^4/2 \nx^2 π\na_n = a_(n-1) + x^(k+1)\nx_1^2\n\n" + std::string(kSourceNotice) + "\n");
}

TEST(Rtf, ShowsTabbedLinesAsATableAndCopiesThemWithTheirTabs) {
  const std::string rtf = platform::joinLines(pageAsRtf(pageOf({"Vorher", "Zeichen$1I$2V", "Wert$11$25", "Größe"})));
  const std::string html = rtfToHtml(rtf);
  EXPECT_THAT(html, HasSubstr(">Vorher</p><table"));
  EXPECT_THAT(html, HasSubstr(">Zeichen</td>"));
  EXPECT_THAT(html, HasSubstr(">5</td></tr></table><p"));
  EXPECT_THAT(html, HasSubstr(">Gr&#246;&#223;e<br>"));
  EXPECT_EQ(rtfToText(rtf), "Titel\nVorher\nZeichen\tI\tV\nWert\t1\t5\nGröße\n\n" + std::string(kSourceNotice) + "\n");
}

TEST(Rtf, LeavesOneEmptyLineWhereIconLinksAreLeftOut) {
  const pages::Page page = pageOf({"Text", "", "$*»F: X«zeichnen$>", "", "#Kopf", "Ende", ""});
  EXPECT_EQ(rtfToText(platform::joinLines(pageAsRtf(page))),
            "Titel\nText\n\nKopf \nEnde\n\n" + std::string(kSourceNotice) + "\n");
}

TEST(Rtf, WritesAPictureAsPngAndShowsIt) {
  const pages::Page page = pageOf({"Vorher", "%%figure 0 1 0 1", "%circle 0.5,0.5 0.5", "Nachher"});
  const std::string rtf = platform::joinLines(pageAsRtf(page));
  EXPECT_THAT(rtf, HasSubstr("{\\pict\\pngblip\\picw"));
  EXPECT_THAT(rtf, HasSubstr(" 89504e470d0a1a0a"));  // the signature of PNG
  EXPECT_THAT(rtfToHtml(rtf),
              testing::ContainsRegex(R"(<img width="[0-9]+" height="[0-9]+" src="data:image/png;base64,iVBORw0KGgo)"));
  EXPECT_EQ(rtfToText(rtf).find("89504e"), std::string::npos);
  EXPECT_THAT(rtfToText(rtf), HasSubstr("Vorher\n\nNachher"));
}

}  // namespace
}  // namespace shell
