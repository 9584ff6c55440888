// Two complex numbers: each in both forms with a table of its functions, then what the two give together.

#include <functional>

#include "base/number_text.h"
#include "numbers/bignum/complex.h"
#include "topics/tasks/catalogue/task_run.h"

namespace topics::tasks {
namespace {

using numbers::CSet;
using numbers::TComplex;

const TComplex kOne = CSet(1, 0);
const TComplex kI = CSet(0, 1);
const TComplex kMinusI = CSet(0, -1);
const TComplex kTen = CSet(10, 0);

/// Writes the result lines: the label, the rectangular form and the polar form that the box asks for.
class ComplexLines {
 public:
  explicit ComplexLines(TaskRun& run) : run_(run), degrees_(run.checked(1)) {}

  void result(const std::string& label, const TComplex& r) {
    std::string polar = degrees_ ? numbers::CToCisText(r) : numbers::CToPolarText(r, 10, 8, "%*.*f · CIS(%*.*f)");
    run_.add(label + "\t" + numbers::CToText(r, 10, 8, "%*.*f +%*.*f i") + "\t" + polar);
  }
  /// A result that has no value where the function has a singularity: shown as undefined.
  void guarded(const std::string& label, const std::function<TComplex()>& value) {
    TComplex r = CSet(numbers::NaND, numbers::NaND);
    try {
      r = value();
    } catch (const std::exception&) {
    }
    result(label, r);
  }
  void add(std::string line) { run_.add(std::move(line)); }

 private:
  TaskRun& run_;
  bool degrees_;
};

void functionsOf(ComplexLines& out, const TComplex& z, const std::string& name) {
  out.add("Absoluter Betrag |" + name + "|\t" + base::zahlzutext(numbers::CAbs(z), 1, 8));
  out.add("Winkelform\t" + numbers::CToCisText(z));
  out.result("Konjugierte Zahl", numbers::CConj(z));
  out.guarded("Reziprokes 1/" + name, [&] { return kOne / z; });
  out.result(name + "²", numbers::CSqr(z));
  out.result(name + "³", numbers::CIntPow(z, 3));
  out.result("Wurzel(" + name + "³)", numbers::CRealPow(z, 1.5));
  out.result(name + "^i", numbers::CPow(z, kI));
  out.result("i^" + name, numbers::CPow(kI, z));
  out.result(name + "^" + name, numbers::CPow(z, z));
  out.result(name + "^(-i)", numbers::CPow(z, kMinusI));
  out.result("(-i)^" + name, numbers::CPow(kMinusI, z));
  for (int degree = 2; degree <= 4; ++degree) {
    const std::string label = (degree == 2 ? "" : std::to_string(degree) + ".") + "Wurzel(" + name + ")";
    for (int k = 0; k < degree; ++k) out.result(label, numbers::CRoot(z, k, degree));
  }
  out.guarded("Logarithmus LN(" + name + ")", [&] { return numbers::CLn(z); });
  out.guarded("Logarithmus LG(" + name + ")", [&] { return numbers::CLn(z) / numbers::CLn(kTen); });
  out.guarded("Potenz EXP(" + name + ")", [&] { return numbers::CExp(z); });
  out.add(" ");
  out.result("Kosinus COS(" + name + ")", numbers::CCos(z));
  out.result("Sinus SIN(" + name + ")", numbers::CSin(z));
  out.result("Tangens TAN(" + name + ")", numbers::CClean(numbers::CTan(z)));
  out.result("Kotangens COT(" + name + ")", numbers::CClean(numbers::CCot(z)));
  out.result("Sekans SEC(" + name + ")", numbers::CClean(numbers::CSec(z)));
  out.result("Kosekans CSC(" + name + ")", numbers::CClean(numbers::CCsc(z)));
  out.result("Kosinus hyperbolicus COSH(" + name + ")", numbers::CCosh(z));
  out.result("Sinus hyperbolicus SINH(" + name + ")", numbers::CSinh(z));
  out.result("Tangens hyperbolicus TANH(" + name + ")", numbers::CTanh(z));
  out.result("Gamma-Funktion GAMMA(" + name + ")", numbers::CGamma(z));
  out.result("Ln(Gamma-Funktion)(" + name + ")", numbers::CLnGamma(z));
  out.result("BesselFunktion I0(" + name + ")", numbers::CBesselI0(z));
  out.result("BesselFunktion J0(" + name + ")", numbers::CBesselJ0(z));
}

void numberBlock(ComplexLines& out, const TComplex& z, const std::string& name) {
  out.result("Komplexe Zahl " + name, z);
  out.add(" ");
  if (numbers::CAbs(z) == 0)
    out.add("Zahl ist (0,0)");
  else
    functionsOf(out, z, name);
}

void komplexrechner(TaskRun& run) {
  ComplexLines out(run);
  constexpr double kLargest = 1e12;  // beyond it the powers of a and b leave the doubles
  const TComplex a = CSet(run.feldzahl(1, -kLargest, kLargest), run.feldzahl(2, -kLargest, kLargest));
  const TComplex b = CSet(run.feldzahl(3, -kLargest, kLargest), run.feldzahl(4, -kLargest, kLargest));
  numberBlock(out, a, "a");
  out.add(" ");
  numberBlock(out, b, "b");
  for (const char* line : {" ", "Operationen mit a und b", " "}) out.add(line);

  const bool aZero = numbers::CAbs(a) == 0, bZero = numbers::CAbs(b) == 0;
  out.result("a+b", a + b);
  out.result("a-b", a - b);
  out.result("a·b", a * b);
  if (!bZero) out.result("a/b", a / b);
  if (!aZero) out.result("b/a", b / a);
  out.result("a²+b²", numbers::CSqr(a) + numbers::CSqr(b));
  if (aZero && bZero) return;
  out.result("a^b", numbers::CPow(a, b));
  out.result("b^a", numbers::CPow(b, a));
  // 1/0 does not exist, so neither does the root of that degree.
  if (!bZero) out.result("a^(1/b)", numbers::CPow(a, kOne / b));
  if (!aZero) out.result("b^(1/a)", numbers::CPow(b, kOne / a));
}

const TaskRegistration registration({.task = 6, .run = komplexrechner});

}  // namespace
}  // namespace topics::tasks
