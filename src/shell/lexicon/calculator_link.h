#pragma once

/// Where the calculation panel meets the calculators.
namespace shell {

class CalculationPanel;

/// Adds what a calculator needs beyond its page's header: a third input, a wide one, today's date.
void eingabenvorbereiten(int number, CalculationPanel& panel);

/// Runs a calculator on the panel's inputs until it ends or finds `berechnungaktiv` cleared.
void berechnungausfuehren(int number, CalculationPanel& panel);

}  // namespace shell
