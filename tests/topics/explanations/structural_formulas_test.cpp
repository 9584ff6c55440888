#include "topics/explanations/fourteen_topics/structural_formulas.h"

#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <set>

#include "base/resources.h"

namespace topics::explanations {
namespace {

/// The groups of the formula notation: the atoms each holds and the bonds it still has free. A benzene ring takes
/// as many bonds as it gives up hydrogen atoms.
struct Group {
  std::map<std::string, int> atoms;
  int freeBonds;
};

const std::map<std::string, Group, std::less<>> kGroups = {
    {"CH4", {{{"C", 1}, {"H", 4}}, 0}},
    {"CH3", {{{"C", 1}, {"H", 3}}, 1}},
    {"CH2", {{{"C", 1}, {"H", 2}}, 2}},
    {"CH", {{{"C", 1}, {"H", 1}}, 3}},
    {"C", {{{"C", 1}}, 4}},
    {"H", {{{"H", 1}}, 1}},
    {"O", {{{"O", 1}}, 2}},
    {"CHO", {{{"C", 1}, {"H", 1}, {"O", 1}}, 1}},
    {"CO", {{{"C", 1}, {"O", 1}}, 2}},
    {"COO", {{{"C", 1}, {"O", 2}}, 2}},
    {"COOH", {{{"C", 1}, {"H", 1}, {"O", 2}}, 1}},
    {"CN", {{{"C", 1}, {"N", 1}}, 1}},
    {"(OH)", {{{"O", 1}, {"H", 1}}, 1}},
    {"(NH2)", {{{"N", 1}, {"H", 2}}, 1}},
    {"(NH)", {{{"N", 1}, {"H", 1}}, 2}},
    {"(NN)", {{{"N", 2}}, 2}},
    {"(F)", {{{"F", 1}}, 1}},
    {"(Cl)", {{{"Cl", 1}}, 1}},
    {"(Br)", {{{"Br", 1}}, 1}},
    {"(I)", {{{"I", 1}}, 1}},
    {"CH(OH)", {{{"C", 1}, {"H", 2}, {"O", 1}}, 2}},
    {"CH(NH2)", {{{"C", 1}, {"H", 3}, {"N", 1}}, 2}},
    {"CH(CH3)", {{{"C", 2}, {"H", 4}}, 2}},
    {"C(CH3)", {{{"C", 2}, {"H", 3}}, 3}},
    {"CH(Cl)", {{{"C", 1}, {"H", 1}, {"Cl", 1}}, 2}},
    {"CH(Br)", {{{"C", 1}, {"H", 1}, {"Br", 1}}, 2}},
};
constexpr std::string_view kBenzene = "(C6H6)";

/// The sum formula in Hill order (C, H, then alphabetically) if every group of the line is known and every atom has
/// exactly as many bonds as its valence; otherwise what is wrong.
std::string sumFormula(const std::string& formula) {
  std::string line = formula;
  for (std::size_t at = line.find("ð"); at != line.npos; at = line.find("ð")) line.replace(at, 2, "#");
  std::vector<std::string> groups(1);
  std::vector<int> bonds;
  for (char c : line) {
    const int order = c == '-' ? 1 : c == '=' ? 2 : c == '#' ? 3 : 0;
    if (order == 0) {
      groups.back() += c;
      continue;
    }
    bonds.push_back(order);
    groups.emplace_back();
  }
  std::map<std::string, int> atoms;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const int used = (i > 0 ? bonds[i - 1] : 0) + (i < bonds.size() ? bonds[i] : 0);
    if (groups[i] == kBenzene) {
      if ((i > 0 && bonds[i - 1] != 1) || (i < bonds.size() && bonds[i] != 1)) return "ring with a multiple bond";
      atoms["C"] += 6;
      atoms["H"] += 6 - used;
      continue;
    }
    const auto group = kGroups.find(groups[i]);
    if (group == kGroups.end()) return "unknown group " + groups[i];
    if (group->second.freeBonds != used) return "valence of " + groups[i];
    for (const auto& [atom, count] : group->second.atoms) atoms[atom] += count;
  }
  std::string hill;
  const auto write = [&](const std::string& atom, int count) {
    hill += atom;
    if (count > 1) hill += std::to_string(count);
  };
  for (const char* first : {"C", "H"})
    if (atoms.count(first)) write(first, atoms[first]);
  for (const auto& [atom, count] : atoms)
    if (atom != "C" && atom != "H") write(atom, count);
  return hill;
}

/// The molecular formulas of the compounds, as published, with the names under which the page lists them.
const std::vector<std::pair<std::string, std::vector<std::string>>> kMolecularFormulas = {
    {"C7H8O2", {"4-Hydroxymethyl-phenol", "p-Hydroxymethyl-phenol"}},
    {"C7H7Br", {"Brommethylbenzol", "p-Bromtoluol", "4-Brom-1-methylbenzol"}},
    {"C6H8", {"1,3,5-Hexatrien"}},
    {"C3H6O3",
     {"1,3-Dihydroxy-2-propanon", "2,3-Dihydroxypropanal", "2-Hydroxypropansäure", "3-Hydroxypropansäure",
      "Dihydroxyaceton", "Glycerinaldehyd", "Propan-1,3-diol-2-on", "Propeandiol-(1,3)-on-(2)", "Milchsäure",
      "D-(+)-Glycerinaldehyd"}},
    {"C8H6O4", {"1,4-Benzoldicarbonsäure", "1,4-Benzoldisäure", "Terephtalsäure"}},
    {"C6H6O2", {"1,4-Benzoldiol", "1,4-Dihydroxybenzol", "Hydrochinon"}},
    {"C6H4Br2", {"1,4-Dibrombenzol", "p-Dibrombenzol"}},
    {"C6H8Br2", {"1,6-Dibrom-2,4-hexadien", "3,6-Dibrom-1,4-hexadien", "5,6-Dibrom-1,3-hexadien"}},
    {"C6H16N2", {"1,6-Hexandiamin", "Hexamethylendiamin"}},
    {"C4H11NO", {"1-Amino-2-butanol"}},
    {"C3H5Br", {"1-Brom-2-propen"}},
    {"C11H16", {"1-Butyl-4-methylbenzol"}},
    {"C4H7ClO", {"1-Chlor-2-butanon", "4-Chlorbutanal"}},
    {"C4H7Cl", {"1-Chlor-2-buten", "3-Chlor-1-buten"}},
    {"C9H12", {"1-Methylethylbenzol", "Cumol", "Isopropylbenzol"}},
    {"C9H10O", {"1-Phenyl-1-propanon", "Propiophenon"}},
    {"C8H8O", {"1-Phenylethanon", "Ethanoylbenzol", "Acetophenon", "Acetylbenzol", "Methylphenylketon"}},
    {"C3H9N", {"1-Propylamin"}},
    {"C4H6O2",
     {"2,3-Butandion", "2-Butin-1,4-diol", "3-Oxobutanal", "Acrylsäuremethylester", "Ethenylethanoat", "Methylacrylat",
      "Methylpropenoat", "Vinylacetat"}},
    {"C4H6O6", {"2,3-Dihydroxybutandisäure", "Traubensäure", "meso-Weinsäure"}},
    {"C7H14O2",
     {"2,3-Dimethylpentansäure", "2-Methylpropylpropanoat", "3-Methylbutylethanoat", "Essigsäureisopentylester",
      "Propionsäureisobutylester"}},
    {"C5H8O2", {"2,4-Pentandion", "4-Oxopentanal", "Acetylaceton"}},
    {"C6H6O4", {"2,5-Dioxohexandial", "Acetylendicarbonsäuremethylester", "Dimethylbutindioat"}},
    {"C6H10O2", {"2,5-Hexandion", "3-Methyl-2,4-pentandion"}},
    {"C8H14O2", {"2,7-Octandion"}},
    {"C3H6N2", {"2-Aminopropannitril"}},
    {"C6H11BrO2", {"2-Brom-4-methylpentansäure", "5-Brom-4-methylpentansäure"}},
    {"C5H9BrO2", {"2-Brompentansäure"}},
    {"C3H7Br", {"2-Brompropan", "1-Brompropan"}},
    {"C3H5BrO2", {"2-Brompropansäure"}},
    {"C4H8O", {"2-Buten-1-ol", "2-Methylpropanal", "3-Buten-2-ol", "Ethylmethylketon", "Butanal", "Butanon"}},
    {"C4H6O", {"2-Butenal", "3-Butenal", "3-Buten-2-on"}},
    {"C4H4O2", {"2-Butinsäure"}},
    {"C4H9Cl", {"2-Chlorbutan"}},
    {"C2H5ClO", {"2-Chlorethanol"}},
    {"C7H14", {"2-Hepten", "2-Methyl-3-hexen"}},
    {"C14H12O2", {"2-Hydroxy-1,2-diphenylethanon", "Benzoin"}},
    {"C6H12O3", {"2-Hydroxy-4-methylpentansäure"}},
    {"C4H7NO", {"2-Hydroxybutannitril", "Propanal-Cyanhdrin"}},
    {"C4H8O3", {"2-Hydroxybutansäure"}},
    {"C3H5NO", {"2-Hydroxypropannitril", "Ethanal-Cyanhydrin"}},
    {"C4H11N", {"2-Methyl-1-propanamin", "Butanamin"}},
    {"C5H10O2",
     {"2-Methylbutansäure", "3-Hydroxy-2-methylbutanal", "3-Hydroxypentanal", "3-Methylbutansäure", "Ethylpropanoat",
      "Propylethanoat", "Valeriansäure"}},
    {"C7H16", {"2-Methylhexan", "Heptan"}},
    {"C4H9NO", {"2-Methylpropanamid"}},
    {"C5H6O5", {"2-Oxopentandisäure"}},
    {"C3H4O2", {"2-Oxopropanal", "Propensäure", "Acrylsäure"}},
    {"C3H3NO", {"2-Oxopropannitril"}},
    {"C3H4O3", {"2-Oxopropansäure", "Brenztraubensäure"}},
    {"C8H11N", {"2-Phenylethanamin", "Alpha-Phenethylamin"}},
    {"C3H6O", {"2-Propen-1-ol", "Dimethylketon", "Aceton", "Propanon"}},
    {"C3H4O", {"2-Propin-1-ol", "Acrolein", "Propargylalkohol", "Propenal"}},
    {"C4H6Br2", {"3,4-Dibrom-1-buten", "1,4-Dibrom-2-buten"}},
    {"C5H8Br2O", {"3,4-Dibrom-2-pentanon"}},
    {"C3H7BrO", {"3-Brompropanol"}},
    {"C3H5Cl", {"3-Chlor-1-propen", "Allylchlorid"}},
    {"C6H12O", {"3-Hexanon"}},
    {"C6H10", {"3-Hexin", "1-Hexin"}},
    {"C6H12O2",
     {"3-Hydroxy-2-methylpentanal", "3-Methylpentansäure", "Butylethanoat", "Capronsäure", "Essigsäurebutylester",
      "Ethyl-2-methylpropanoat", "Methyl-3-methylbutanoat"}},
    {"C4H8O2",
     {"3-Hydroxybutanal", "4-Hydroxy-2-butanon", "Aldol", "Buttersäure", "Ethylacetat", "Acetaldol",
      "Ethansäureethylester", "Butansäure"}},
    {"C6H12", {"3-Methyl-1-penten", "1-Hexen"}},
    {"C8H16", {"3-Methyl-3-hepten"}},
    {"C5H9N", {"3-Methylbutannitril"}},
    {"C6H13NO", {"3-Methylpentanamid"}},
    {"C5H11N", {"3-Penten-2-amin"}},
    {"C5H8O", {"3-Penten-2-on"}},
    {"C13H10O3", {"4,4'-Dihydroxybenzophenon"}},
    {"C9H9NO2", {"4-Acetamidobenzaldehyd", "4-Formylacetanilid"}},
    {"C6H7NO", {"4-Aminophenol", "p-Aminophenol", "4-Aminohydroxybenzen"}},
    {"C7H13Br", {"4-Brom-2-hepten"}},
    {"C8H15ClO", {"4-Chlor-6-methyl-3-heptanon"}},
    {"C6H5ClO", {"4-Chlorphenol"}},
    {"C8H10O", {"4-Ethylphenol", "p-Ethylphenol"}},
    {"C8H7N", {"4-Methylbenzolnitril", "Phenylethannitril"}},
    {"C7H8O", {"4-Methylphenol", "Benzylalkohol", "p-Kresol", "Phenylmethanol"}},
    {"C10H12O2",
     {"4-Methylphenylpropanoat", "Benzoesäurepropylester", "Propionsäure-p-methylphenylester", "4-Phenylbutansäure",
      "Propylbenzoat"}},
    {"C5H8O3",
     {"4-Oxopentansäure", "Acetessigsäuremethylester", "Ethansäure-Propansäure-Anhydrid", "Ethyl-2-oxopropanoat",
      "Ethylpyruvat", "Methyl-3-oxobutanoat"}},
    {"C10H10O", {"4-Phenylbut-3-en-2-on"}},
    {"C2H4O", {"Acetaldehyd", "Ethanal"}},
    {"C2H5NO", {"Acetamid", "Essigsäureamid"}},
    {"C4H6O3", {"Acetanhydrid", "Ethansäureanhydrid"}},
    {"C6H10O3", {"Acetessigester", "Ethyl-3-oxobutanoat", "Propansäureanhydrid"}},
    {"C2H3N", {"Acetonnitril", "Ethannitril"}},
    {"C2H2", {"Acetylen", "Ethin"}},
    {"C6H10O4", {"Adipinsäure", "Hexandisäure"}},
    {"CH2O2", {"Ameisensäure", "Methansäure"}},
    {"C2H4O2", {"Ameisensäuremethylester", "Essigsäure", "Ethansäure"}},
    {"C2H7N", {"Aminoethan"}},
    {"C4H8N2O3", {"Asparagin", "L-2-Aminobutandisäuremonamid"}},
    {"C4H7NO4", {"Asparaginsäure"}},
    {"C12H10N2", {"Azobenzol"}},
    {"C14H10O2", {"Benzil", "Diphenylethandion"}},
    {"C7H6O3", {"Benzoepersäure", "Peroxybenzoesäure"}},
    {"C9H10O2", {"Benzoesäureethylester", "Ethylbenzolcarboxylat"}},
    {"C6H7N", {"Benzolamin", "Aminobenzol", "Anilin"}},
    {"C7H6O", {"Benzolcarbaldehyd", "Benzaldehyd"}},
    {"C7H6O2", {"Benzolcarbonsäure", "Benzoesäure"}},
    {"C7H5N", {"Benzonitril", "Cyanbenzol"}},
    {"C4H6O4", {"Bernsteinsäure", "Butandisäure"}},
    {"C3H5BrO", {"Bromaceton", "Brompropanon"}},
    {"C2H3BrO2", {"Bromethansäure"}},
    {"CHBr3", {"Bromoform", "Tribrommethan"}},
    {"C4H7N", {"Butannitril", "3-Butin-2-amin"}},
    {"C8H14O3", {"Butansäureanhydrid"}},
    {"C12H8O", {"Capillin"}},
    {"C6H5Cl", {"Chlorbenzol"}},
    {"CHCl3", {"Chloroform", "Trichlormethan"}},
    {"C5H10O", {"Diethylketon", "Methylpropylketon", "2-Pentanon", "3-Pentanon"}},
    {"C2H2O2", {"Ethandial", "Glyoxal"}},
    {"C8H8", {"Ethenylbenzol", "Phenylethen", "Ethylenbenzol", "Styrol"}},
    {"C6H11NO3", {"Ethyl-2-amino-3-oxobutanoat"}},
    {"C5H10O3", {"Ethyl-2-hydroxypropanoat", "Ethyllactat"}},
    {"C12H14O3", {"Ethyl-2-methyl-3-oxo-3-phenylpropanoat"}},
    {"C7H12O3", {"Ethyl-2-methyl-3-oxobutanoat"}},
    {"C7H12O2", {"Ethyl-4-pentenoat"}},
    {"C2H5Cl", {"Ethylchlorid", "Monochlorethan", "Chlorethan"}},
    {"C2H4", {"Ethylen", "Ethen"}},
    {"C2H4Cl2", {"Ethylendichlorid", "1,2-Dichlorethan"}},
    {"C6H5F", {"Fluorbenzol"}},
    {"C5H10N2O3", {"Glutamin"}},
    {"C5H8O4", {"Glutarsäure", "Pentandisäure"}},
    {"C3H8O3", {"Glycerol", "Glycerin"}},
    {"C4H9I", {"Iodbutan", "1-Iod-2-methylpropan"}},
    {"C6H8O4", {"Maleinsäuredimethylester"}},
    {"C3H4O4", {"Malonsäure", "Propandisäure"}},
    {"CH5N", {"Methylamin", "Methanamin"}},
    {"CH3Cl", {"Methylchlorid", "Monochlormethan", "Chlormethan"}},
    {"CH2Cl2", {"Methylenchlorid", "Dichlormethan"}},
    {"C2H2O4", {"Oxalsäure", "Ethandisäure"}},
    {"C2H4O3", {"Peressigsäure", "Peroxyethansäure"}},
    {"C9H8O3", {"Phenylbrenztraubensäure"}},
    {"C8H7ClO2", {"Phenylmethylchlormethanoat"}},
    {"C9H13NO", {"Phenylpropanolamin"}},
    {"C3H5N", {"Propannitril", "Propionitril"}},
    {"C3H3N", {"Propennitril", "Acrylnitril"}},
    {"C3H2O", {"Propinal"}},
    {"C3H6O2", {"Propionsäure", "Ethansäuremethylester"}},
    {"C9H7N", {"Zimtsäurenitril"}},
    {"C7H7NO2", {"p-Aminobenzoesäure", "4-Aminobenzoesäure"}},
    {"C8H7BrO", {"p-Bromacetophenon"}},
    {"C7H7NO", {"4-Aminobenzaldehyd"}},
    {"C9H11NO3", {"Tyrosin"}},
    {"C4H9NO3", {"Threonin"}},
    {"C6H13NO2", {"Isoleucin", "Leucin"}},
    {"CH2O", {"Formaldehyd", "Methanal"}},
    {"C8H10", {"p-Xylol", "1,4-Dimethylbenzol", "Ethylbenzol"}},
    {"C4H6", {"1,3-Butadien", "1-Butin", "2-Butin"}},
    {"C5H8", {"1,4-Pentadien", "1-Pentin"}},
    {"C2H3ClO", {"Acetylchlorid"}},
    {"C4H10", {"Butan", "Isobutan"}},
    {"C4H10O", {"1-Butanol", "2-Butanol"}},
    {"C4H8", {"1-Buten", "2-Buten"}},
    {"C4H4O4", {"Butendisäure"}},
    {"C2H4Br2", {"1,2-Dibromethan"}},
    {"C2H6", {"Ethan"}},
    {"C2H6O", {"Ethanol"}},
    {"C5H10", {"1-Penten"}},
    {"C2H5I", {"Iodethan"}},
    {"CH4", {"Methan"}},
    {"CH4O", {"Methanol"}},
    {"CH3I", {"Methyliodid"}},
    {"C9H20", {"Nonan"}},
    {"C8H18", {"Octan"}},
    {"C5H12", {"Pentan", "2-Methylbutan", "Isopentan"}},
    {"C3H8", {"Propan"}},
    {"C3H4", {"Propadien", "Allen"}},
    {"C3H8O", {"1-Propanol", "2-Propanol"}},
    {"C2H6O2", {"1,2-Ethandiol"}},
    {"C6H4Cl2", {"1,4-Dichlorbenzol"}},
    {"C3H7Cl", {"1-Chlorpropan", "2-Chlorpropan"}},
    {"C5H11Cl", {"1-Chlor-2-methylbutan", "1-Chlor-3-methylbutan", "2-Chlor-3-methylbutan"}},
    {"C6H14N2O2", {"2,6-Diaminohexansäure", "Lysin"}},
    {"C3H7NO3", {"2-Amino-3-hydroxypropansäure", "Serin"}},
    {"C5H11NO2", {"2-Amino-3-methylbutansäure", "Valin"}},
    {"C9H11NO2", {"2-Amino-3-phenylpropansäure", "Phenylalanin"}},
    {"C2H5NO2", {"2-Amino-ethansäure", "Glycin"}},
    {"C5H9NO4", {"2-Aminopentandisäure", "Glutaminsäure"}},
    {"C3H7NO2", {"2-Aminopropansäure", "Alanin"}},
    {"C9H13N", {"Amphetamin"}},
    {"C6H6", {"Benzen"}},
    {"C13H10O", {"Benzophenon", "Diphenylketon"}},
    {"C12H10", {"Biphenyl", "Phenylbenzol"}},
    {"C6H5Br", {"Brombenzol"}},
    {"C2H5Br", {"Bromethan"}},
    {"CH3Br", {"Brommethan"}},
    {"C2H3ClO2", {"Chlorethansäure"}},
    {"C6H12O6", {"D-(+)-Allose"}},
    {"C4H8O4", {"D-(-)-Erythrose"}},
    {"C5H10O5", {"D-(-)-Ribose"}},
    {"C2H5F", {"Ethylflourid"}},
    {"CH3NO", {"Formamid"}},
    {"CH4N2O", {"Harnstoff"}},
    {"C7H8", {"Methylbenzol", "Toluol"}},
    {"CH3F", {"Methylflourid"}},
    {"C6H6O", {"Phenol"}},
    {"C9H8O", {"Zimtaldehyd"}},
    {"C9H8O2", {"Zimtsäure"}},
};

class StructuralFormulasTest : public testing::Test {
 protected:
  std::vector<Compound> table = compoundTable(base::textlisteladen("strukturformeln"));
};

TEST_F(StructuralFormulasTest, HoldsEachOf387NamesOnce) {
  ASSERT_EQ(table.size(), 387u);
  std::set<std::string> names;
  for (const Compound& compound : table) names.insert(compound.name);
  EXPECT_EQ(names.size(), 387u);
  EXPECT_EQ(table.front().name, "4-Hydroxymethyl-phenol");
  EXPECT_EQ(table.back().name, "meso-Weinsäure");
}

TEST_F(StructuralFormulasTest, EveryLineKeepsTheValencesAndGivesThePublishedSumFormula) {
  std::map<std::string, std::string> expected;
  for (const auto& [formula, names] : kMolecularFormulas)
    for (const std::string& name : names) expected[name] = formula;
  EXPECT_EQ(expected.size(), table.size());
  for (const Compound& compound : table) {
    SCOPED_TRACE(compound.name + ": " + compound.formula);
    ASSERT_TRUE(expected.count(compound.name));
    EXPECT_EQ(sumFormula(compound.formula), expected[compound.name]);
  }
}

TEST(StructuralFormulaCheck, FindsUnbalancedBracketsAndWrongValences) {
  EXPECT_EQ(sumFormula("(OH)-(CH2-CH2-COOH"), "unknown group (CH2");
  EXPECT_EQ(sumFormula("(OH))-(C6H6)-(OH)"), "unknown group (OH))");
  EXPECT_EQ(sumFormula("CH3-CH3-CH3"), "valence of CH3");
  EXPECT_EQ(sumFormula("CH3-CH2-(OH)"), "C2H6O");
}

std::vector<std::string> letterTexts(const StructureDrawing& drawing) {
  std::vector<std::string> texts;
  for (const auto& letter : drawing.letters) texts.push_back(letter.text);
  return texts;
}

std::vector<ui::Vec2> lettersOf(const StructureDrawing& drawing, std::string_view text) {
  std::vector<ui::Vec2> at;
  for (const auto& letter : drawing.letters)
    if (letter.text == text) at.push_back(letter.at);
  return at;
}

/// The heights of the horizontal strokes that lie between x1 and x2.
std::set<double> horizontalStrokesBetween(const StructureDrawing& drawing, double x1, double x2) {
  std::set<double> heights;
  for (const auto& [from, to] : drawing.strokes)
    if (from.y == to.y && std::min(from.x, to.x) >= x1 && std::max(from.x, to.x) <= x2) heights.insert(from.y);
  return heights;
}

/// The strokes that lie wholly inside the box.
int strokesInside(const StructureDrawing& drawing, const ui::Box& box) {
  const auto inside = [&](ui::Vec2 p) {
    return p.x >= box.left && p.x <= box.right && p.y >= box.top && p.y <= box.bottom;
  };
  int n = 0;
  for (const auto& [from, to] : drawing.strokes) n += inside(from) && inside(to);
  return n;
}

TEST(StructureDrawing, EthyneStandsInOneRowWithATripleBond) {
  const StructureDrawing ethyne = structureOf("CHðCH", {0, 0});
  EXPECT_THAT(letterTexts(ethyne), testing::ElementsAre("H", "C", "C", "H"));
  for (const auto& letter : ethyne.letters) EXPECT_EQ(letter.at.y, 68);
  const std::vector<ui::Vec2> carbons = lettersOf(ethyne, "C");
  EXPECT_THAT(horizontalStrokesBetween(ethyne, carbons[0].x + 8, carbons[1].x), testing::ElementsAre(72, 75, 78));
  EXPECT_EQ(shownFormula("CHðCH"), "CH#CH");
  EXPECT_EQ(shownFormula("CH3-CðC-CðC-H"), "CH3-C#C-C#C-H");
}

TEST(StructureDrawing, BenzeneIsAHexagonWithACircleAndNoLetters) {
  const StructureDrawing benzene = structureOf("(C6H6)", {30, 50});
  EXPECT_TRUE(benzene.letters.empty());
  ASSERT_EQ(benzene.rings.size(), 1u);
  EXPECT_EQ(benzene.rings[0].radius, 25);
  for (ui::Vec2 corner : benzene.rings[0].corners) {
    const ui::Vec2 d = corner - benzene.rings[0].centre;
    EXPECT_NEAR(std::hypot(d.x, d.y), 40, 1.5);
  }
}

TEST(StructureDrawing, AceticAcidHasTheDoubleBondedOxygenBelowAndTheHydroxylAbove) {
  const StructureDrawing acid = structureOf("CH3-COOH", {0, 0});
  const ui::Vec2 carbon = lettersOf(acid, "C").back();
  const std::vector<ui::Vec2> oxygens = lettersOf(acid, "O");
  ASSERT_EQ(oxygens.size(), 2u);
  const ui::Vec2 above = oxygens[0].y < oxygens[1].y ? oxygens[0] : oxygens[1];
  const ui::Vec2 below = oxygens[0].y < oxygens[1].y ? oxygens[1] : oxygens[0];
  EXPECT_LT(above.y, carbon.y);
  EXPECT_GT(below.y, carbon.y);
  EXPECT_GT(below.x, carbon.x);
  EXPECT_EQ(strokesInside(acid, {{carbon.x, carbon.y + 10}, {below.x, below.y + 4}}), 2);
  EXPECT_EQ(strokesInside(acid, {{carbon.x, above.y + 10}, {above.x, carbon.y}}), 1);
  // Two free-pair strokes at each oxygen: the short strokes.
  int pairs = 0;
  for (const auto& [from, to] : acid.strokes) pairs += std::hypot(to.x - from.x, to.y - from.y) <= 10;
  EXPECT_EQ(pairs, 4);
}

TEST(StructureDrawing, AzobenzeneHasTwoNitrogensJoinedByADoubleBond) {
  const StructureDrawing azo = structureOf("(C6H6)-(NN)-(C6H6)", {0, 0});
  EXPECT_THAT(letterTexts(azo), testing::ElementsAre("N", "N"));
  ASSERT_EQ(azo.rings.size(), 2u);
  const std::vector<ui::Vec2> nitrogens = lettersOf(azo, "N");
  EXPECT_THAT(horizontalStrokesBetween(azo, nitrogens[0].x + 8, nitrogens[1].x), testing::ElementsAre(72, 76));
  // Single bonds reach both rings.
  const auto bondEndsAt = [&](double x) {
    for (const auto& [from, to] : azo.strokes)
      if (from.y == 74 && to.y == 74 && (std::abs(from.x - x) < 2 || std::abs(to.x - x) < 2)) return true;
    return false;
  };
  EXPECT_TRUE(bondEndsAt(azo.rings[0].corners[3].x));
  EXPECT_TRUE(bondEndsAt(azo.rings[1].corners[0].x));
}

TEST(StructureDrawing, AnAmideNitrogenCarriesOneHydrogen) {
  const StructureDrawing amide = structureOf("CHO-(C6H6)-(NH)-CO-CH3", {0, 0});
  EXPECT_EQ(lettersOf(amide, "N").size(), 1u);
  EXPECT_EQ(lettersOf(amide, "H").size(), 1u + 1 + 3);
}

TEST(StructureDrawing, HydroxylAtTheStartNeedsNoSpacer) {
  // The hydroxyl group draws its own bond, and what follows starts where that bond ends.
  const StructureDrawing acid = structureOf("(OH)-CH2-CH2-COOH", {0, 0});
  const ui::Vec2 oxygen = lettersOf(acid, "O").front();
  for (const auto& [from, to] : acid.strokes) {
    const bool acrossOxygen = std::min(from.x, to.x) < oxygen.x + 5 && std::max(from.x, to.x) > oxygen.x + 5;
    EXPECT_FALSE(from.y == 74 && to.y == 74 && acrossOxygen);
  }
  EXPECT_NEAR(lettersOf(acid, "C").front().x, oxygen.x + 37, 3);
  const StructureDrawing diol = structureOf("(OH)-(C6H6)-(OH)", {0, 0});
  EXPECT_NEAR(diol.rings[0].corners[0].x, lettersOf(diol, "O").front().x + 31, 2);
}

TEST(CompoundTable, PairsLinesAndFindsByName) {
  const std::vector<Compound> table = compoundTable({"CH4", "Methan", "CH3-CH3", "Ethan", "CH3"});
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(findCompound(table, "Ethan")->formula, "CH3-CH3");
  EXPECT_EQ(findCompound(table, "Propan"), nullptr);
}

}  // namespace
}  // namespace topics::explanations
