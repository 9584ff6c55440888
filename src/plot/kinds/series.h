#pragma once

#include "plot/kinds/context.h"

// Sequences, and the plots whose numbers stand in the value list.
namespace plot {

/// The members as dots, and a neighbourhood of the limit. The term is written in K; a recursive one calls the members
/// before it A(K-1) and A(K-2), or R and Q. Start index, start values, limit and ε are read from the command list.
void folgezeichnen(Context& context, const std::string& term, bool rekursiv);

/// The value list holds the number n of solutions and then records of x, y1 … yn.
void differenzialgleichungenzeichnen(Context& context);

/// The value list holds a header of six numbers and then the sample in ascending order.
void histogrammzeichnen(Context& context);
/// The value list holds the same header and then the heights.
void saeulenzeichnen(Context& context);

}  // namespace plot
